#!/usr/bin/python3
"""A run as a child plays it, read through AT-SPI to know the answers: three problems, the
first right only at the third try, then the name. The facts file beside the grade book
holds one line for the run, with every problem and every try, and tallyroo-report --facts
lists each fact met with how it went. Run inside a D-Bus session on a desktop:
facts_end_to_end.sh sets that up.

Usage: facts_end_to_end.py PATH_TO_TALLYROO PATH_TO_TALLYROO_REPORT
"""
import csv
import io
import json
import statistics
import os
import shutil
import subprocess
import sys
import tempfile

import pyatspi

from screen_reader import (expected_answer, fail, problem_heard, the_program, wait_for, window,
                           with_role, xdotool)


def answer(main, typed):
    """Types an answer and Enter, closes the verdict with Enter, waits for the box again."""
    xdotool("type", "--delay", "50", "--", typed)
    xdotool("key", "Return")
    result = wait_for("result window", lambda: window(the_program(), r"^Result$"))
    # Shown is not yet given the keyboard: on a busy machine an Enter pressed at once went
    # to the main window, and the verdict stayed up.
    ok = wait_for("OK button", lambda: next(iter(with_role(result, "push button")), None))
    wait_for("focus on OK", lambda: ok.getState().contains(pyatspi.STATE_FOCUSED))
    xdotool("key", "Return")
    wait_for("result window to close", lambda: window(the_program(), r"^Result$") is None)
    box = wait_for("answer box", lambda: next(
        (each for each in with_role(main, "text") if each.name == "Answer"), None))
    wait_for("focus back in the answer box", lambda: box.getState().contains(pyatspi.STATE_FOCUSED))


def main():
    if len(sys.argv) != 3:
        fail("usage: facts_end_to_end.py PATH_TO_TALLYROO PATH_TO_TALLYROO_REPORT")
    folder = tempfile.mkdtemp()
    program = shutil.copy(sys.argv[1], os.path.join(folder, "tallyroo"))
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                       XDG_CONFIG_HOME=os.path.join(folder, "config"))
    process = subprocess.Popen([program], env=environment, cwd=folder)
    try:
        application = wait_for("program on the accessibility bus", the_program)
        main_window = wait_for("main window", lambda: window(application, r"^Tallyroo:"))
        xdotool("search", "--sync", "--onlyvisible", "--name", "^Tallyroo:", "windowactivate",
                "--sync")
        typed = []  # the tries of each problem, in turn
        for number in range(3):
            right = str(expected_answer(problem_heard(main_window)))
            tries = [str(int(right) + 1), str(int(right) + 2), right] if number == 0 else [right]
            for each in tries:
                answer(main_window, each)
            typed.append(tries)
        xdotool("key", "alt+F4")
        wait_for("name prompt", lambda: next(
            (each for each in with_role(main_window, "text") if each.name == "Your name"), None))
        xdotool("type", "--delay", "50", "Pat")
        xdotool("key", "Return")
        process.wait(timeout=20)
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()
            fail("the program did not end after the name")

    with open(os.path.join(folder, "Tallyroo_Facts.jsonl"), encoding="utf-8") as facts_file:
        lines = facts_file.read().split("\n")
    if len(lines) != 2 or lines[1] != "":
        fail("expected one facts line ending in a line feed, found %r" % lines)
    facts = json.loads(lines[0])
    with open(os.path.join(folder, "Tallyroo_Grade-Book.TXT"), encoding="utf-8",
              newline="") as book:
        book_lines = book.read().split("\r\n")
    if facts["gradeBookLine"] != book_lines[0] or len(book_lines) != 2:
        fail("the facts line does not pair with the grade book's line: %r / %r"
             % (facts["gradeBookLine"], book_lines))
    if facts["name"] != "Pat":
        fail("the facts name %r" % facts["name"])
    problems = facts["problems"]
    # Three answered, and the fourth shown when the name was asked for, never tried.
    heard = [[each["typed"] for each in problem["tries"]] for problem in problems]
    if heard != typed + [[]]:
        fail("the tries recorded are %r, not %r" % (heard, typed + [[]]))
    if [problem["right"] for problem in problems] != [True, True, True, False]:
        fail("counted right: %r" % [problem["right"] for problem in problems])
    times = [each["ms"] for each in problems[0]["tries"]]
    if times != sorted(times) or times[0] <= 0:
        fail("the times of the first problem's tries do not grow: %r" % times)
    print("facts: %d problems, tries %r, first problem's times %r ms"
          % (len(problems), heard, times))
    check_report(sys.argv[2], folder, problems)
    subprocess.run(["rm", "-rf", folder], check=True)


def expected_rows(problems):
    """Each fact met, by the rules the report states: a time is a problem tried; right at the
    first try when right with one try; known when the last two times were that within 3 s,
    right once when the only time was, still missed when one of them was not right at the
    first try."""
    times = {}
    for problem in problems:
        if problem["tries"]:
            key = (problem["operation"], problem["first"], problem["second"])
            times.setdefault(key, []).append(problem)
    rows = {}
    for key, met in times.items():
        first_right = [len(p["tries"]) == 1 and p["right"] for p in met]
        quick = [right and p["tries"][0]["ms"] <= 3000 for right, p in zip(first_right, met)]
        if not all(first_right[-2:]):
            state = "still missed"
        elif not all(quick[-2:]):
            state = "right but slow"
        elif len(met) >= 2:
            state = "known"
        else:
            state = "right once"
        median = statistics.median(p["tries"][0]["ms"] for p in met) / 1000
        rows[key] = (len(met), sum(first_right), median, state)
    return rows


def check_report(report, folder, problems):
    """tallyroo-report --facts on the folder lists Pat's facts as the facts file holds them."""
    result = subprocess.run([report, "--facts", folder], capture_output=True, timeout=60,
                            env=dict(os.environ, DISPLAY=""))
    if result.returncode != 0 or result.stderr:
        fail("tallyroo-report --facts: status %d, %r" % (result.returncode, result.stderr))
    rows = list(csv.DictReader(io.StringIO(result.stdout.decode("utf-8"), newline="")))
    got = {(row["Operation"], int(row["First"]), int(row["Second"])):
           (int(row["Times met"]), int(row["Right at the first try"]),
            float(row["Median seconds"]), row["State"]) for row in rows}
    want = expected_rows(problems)
    if [row["Child"] for row in rows] != ["Pat"] * len(want) or got.keys() != want.keys() or any(
            got[key][:2] + got[key][3:] != want[key][:2] + want[key][3:]
            or abs(got[key][2] - want[key][2]) > 0.0005 for key in want):
        fail("tallyroo-report --facts listed %r, not %r" % (got, want))
    if want[(problems[0]["operation"], problems[0]["first"], problems[0]["second"])][3] \
            != "still missed":
        fail("the problem missed twice is not still missed: %r" % got)
    print("tallyroo-report --facts: %r" % got)


if __name__ == "__main__":
    main()
