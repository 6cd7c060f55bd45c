#!/usr/bin/env python3
"""Checks a class folder the share test's writers wrote to, against what each writer was
told: every line told written is there once and whole, no NUL byte anywhere, nothing there
that no writer wrote, and tallyroo-report --csv reads every run.

  check_share.py FOLDER OUTPUTS RUNS TALLYROO_REPORT

OUTPUTS holds one file a writer, named by its id, of "written ID K" and "facts ID K" lines.
Writer 15 was killed with -9: the one run it was writing may be there untold.
"""
import csv
import io
import json
import re
import subprocess
import sys
from pathlib import Path

KILLED = 15
LINE = re.compile(
    rb"^\d+/\d+/\d{4} - Start: [^\r\n]* - Writer (\d+) - 100% -  10 of 10 - Num Limit = 12"
    rb" -- Addition - Mixed --- run (\d+) of writer \1$")

folder, outputs, runs, report = Path(sys.argv[1]), Path(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
faults = []


def told(kind):
    said = set()
    for output in outputs.iterdir():
        if output.suffix:
            continue
        for line in output.read_text().splitlines():
            word, writer, run = line.split()
            if word == kind:
                said.add((int(writer), int(run)))
    return said


def lines_of(path, ending):
    if not path.exists():
        faults.append(f"{path.name}: not there")
        return []
    data = path.read_bytes()
    zeros = data.count(b"\0")
    if zeros:
        faults.append(f"{path.name}: {zeros} NUL bytes")
    if data and not data.endswith(ending):
        faults.append(f"{path.name}: its last line is not whole")
    return data.split(ending)[:-1] if data else []


def check(name, lines, runs_of_line, kind):
    found = {}
    for number, line in enumerate(lines, 1):
        run = runs_of_line(line)
        if run is None:
            faults.append(f"{name} line {number} is not whole: {line[:120]!r}")
        elif run in found:
            faults.append(f"{name}: run {run} twice, lines {found[run]} and {number}")
        else:
            found[run] = number
    said = told(kind)
    lost = said - found.keys()
    untold = {run for run in found.keys() - said if run[0] != KILLED}
    if lost:
        faults.append(f"{name}: {len(lost)} lines told written are not there: {sorted(lost)[:10]}")
    if untold:
        faults.append(f"{name}: {len(untold)} lines no writer was told of: {sorted(untold)[:10]}")
    if len({run for run in found.keys() - said if run[0] == KILLED}) > 1:
        faults.append(f"{name}: more than the one run the killed writer was writing, untold")
    return found


def book_run(line):
    match = LINE.match(line)
    return (int(match[1]), int(match[2])) if match else None


def facts_run(line):
    try:
        facts = json.loads(line)
    except ValueError:
        return None
    match = LINE.match(facts.get("gradeBookLine", "").encode())
    return (int(match[1]), int(match[2])) if match else None


book = folder / "Tallyroo_Grade-Book.TXT"
runs_in_book = check(book.name, lines_of(book, b"\r\n"), book_run, "written")
check("Tallyroo_Facts.jsonl", lines_of(folder / "Tallyroo_Facts.jsonl", b"\n"), facts_run, "facts")

# Each writer that was not killed recorded every run it was asked to.
for writer in [writer * 10 + pupil for writer in (1, 2) for pupil in (1, 2, 3, 4)]:
    missing = [run for run in range(runs) if (writer, run) not in runs_in_book]
    if missing:
        errors = (outputs / f"{writer}.err").read_text().splitlines()
        faults.append(f"writer {writer}: {len(missing)} of {runs} runs not in the grade book"
                      f" ({errors[:3]})")

listed = subprocess.run([report, "--csv", str(book)], capture_output=True, check=False)
rows = list(csv.DictReader(io.StringIO(listed.stdout.decode("utf-8"))))
if listed.returncode != 0 or len(rows) != len(runs_in_book):
    faults.append(f"tallyroo-report --csv listed {len(rows)} runs of {len(runs_in_book)}"
                  f" (status {listed.returncode}): {listed.stderr.decode()[:300]}")

print(f"{folder.name}: {len(runs_in_book)} runs in the grade book")
for fault in faults:
    print(f"{folder.name}: {fault}")
sys.exit(1 if faults else 0)
