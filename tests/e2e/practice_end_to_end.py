#!/usr/bin/python3
"""Practice as a child starts it from the keyboard, read through AT-SPI: a facts file in
which Robin missed 7 X 8 twice (among other children's runs), File > Practise My Facts by
its keys, the name, then 7 X 8 within the first four problems, missed again and back
within three. At the close the name prompt offers Robin; the run's grade-book line names
practice, its facts line is written, and tallyroo-report --facts counts all four times of
7 X 8. Run inside a D-Bus session on a desktop: practice_end_to_end.sh sets that up.

Usage: practice_end_to_end.py PATH_TO_TALLYROO PATH_TO_TALLYROO_REPORT
"""
import csv
import datetime
import io
import json
import os
import shutil
import subprocess
import sys
import tempfile

import pyatspi

from facts_end_to_end import answer
from screen_reader import (expected_answer, fail, problem_heard, the_program, wait_for, window,
                           with_role, xdotool)

SEVEN_EIGHTS = "7 times 8 equals"


def earlier_run(name, days_ago, problems):
    """A grade-book line and its facts line, as Tallyroo writes them, of a run days ago."""
    start = datetime.datetime.now().replace(microsecond=0) - datetime.timedelta(days=days_ago)
    finish = start + datetime.timedelta(minutes=5)
    right = sum(1 for problem in problems if problem["right"])
    line = ("%d/%d/%d - Start: %s  Finish:  - %s - %s - %d%% -  %d of %d - Num Limit = 8 --   "
            "Add, Subtr, Mult, Div --- " % (start.month, start.day, start.year,
                                           start.strftime("%-I:%M:%S %p"),
                                           finish.strftime("%-I:%M:%S %p"), name,
                                           100 * right // len(problems), right, len(problems)))
    facts = {"format": 1, "gradeBookLine": line, "start": start.isoformat(),
             "finish": finish.isoformat(), "name": name, "problems": problems}
    return line, json.dumps(facts, separators=(",", ":"), sort_keys=True, ensure_ascii=False)


def problem(first, second, typed, right):
    return {"text": " %d X %d = " % (first, second), "operation": "multiply", "first": first,
            "second": second, "answer": first * second, "right": right,
            "tries": [{"typed": each, "ms": 2500 * (number + 1)}
                      for number, each in enumerate(typed)]}


def write_history(folder):
    missed = problem(7, 8, ["54", "58", "48"], False)
    runs = [earlier_run("Robin", 2, [problem(2, 3, ["6"], True), missed]),
            earlier_run("Sam", 2, [problem(7, 8, ["56"], True)]),
            earlier_run("Robin", 1, [missed, problem(4, 4, ["16"], True)]),
            earlier_run("Robina", 1, [missed])]
    with open(os.path.join(folder, "Tallyroo_Grade-Book.TXT"), "w", newline="") as book:
        book.write("".join(line + "\r\n" for line, _ in runs))
    with open(os.path.join(folder, "Tallyroo_Facts.jsonl"), "w", encoding="utf-8") as facts:
        facts.write("".join(json_line + "\n" for _, json_line in runs))


def answer_box(main, name):
    return wait_for("answer box named %r" % name, lambda: next(
        (each for each in with_role(main, "text") if each.name == name), None))


def main():
    if len(sys.argv) != 3:
        fail("usage: practice_end_to_end.py PATH_TO_TALLYROO PATH_TO_TALLYROO_REPORT")
    folder = tempfile.mkdtemp()
    program = shutil.copy(sys.argv[1], os.path.join(folder, "tallyroo"))
    write_history(folder)
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                       XDG_CONFIG_HOME=os.path.join(folder, "config"),
                       XDG_DATA_HOME=os.path.join(folder, "data"))
    process = subprocess.Popen([program], env=environment, cwd=folder)
    heard = []  # each problem as heard, in turn
    try:
        application = wait_for("program on the accessibility bus", the_program)
        main_window = wait_for("main window", lambda: window(application, r"^Tallyroo:"))
        xdotool("search", "--sync", "--onlyvisible", "--name", "^Tallyroo:", "windowactivate",
                "--sync")
        xdotool("key", "alt+f")
        wait_for("File menu", lambda: any(each.name.startswith("Practise My Facts")
                                          for each in with_role(application, "menu item")))
        xdotool("key", "p")
        answer_box(main_window, "Who is practising")
        if problem_heard(main_window) != "Who Is Practising?":
            fail("the practice prompt reads %r" % problem_heard(main_window))
        xdotool("type", "--delay", "50", "Robin")
        xdotool("key", "Return")
        answer_box(main_window, "Answer")

        def next_problem():
            heard.append(wait_for("a problem", lambda: problem_heard(main_window)
                                  if problem_heard(main_window).endswith(" equals") else None))
            return heard[-1]

        while next_problem() != SEVEN_EIGHTS:
            if len(heard) == 4:
                fail("7 X 8 is not among the first four problems: %r" % heard)
            answer(main_window, str(expected_answer(heard[-1])))
        for wrong in ["55", "54", "57"]:
            answer(main_window, wrong)
        missed_at = len(heard)
        while next_problem() != SEVEN_EIGHTS:
            if len(heard) - missed_at == 3:
                fail("7 X 8 missed did not come back within three problems: %r" % heard)
            answer(main_window, str(expected_answer(heard[-1])))
        answer(main_window, "56")
        if xdotool_caption() != "Check Answer **":
            fail("the button says %r during practice" % xdotool_caption())

        xdotool("key", "alt+F4")
        box = answer_box(main_window, "Your name")
        offered = box.queryText().getText(0, -1)
        if offered != "Robin":
            fail("the name prompt offers %r, not Robin" % offered)
        xdotool("key", "Return")
        process.wait(timeout=20)
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()
            fail("the program did not end after the name; heard %r" % heard)
    print("problems heard: %r" % heard)
    check_records(folder, heard)
    check_report(sys.argv[2], folder)
    subprocess.run(["rm", "-rf", folder], check=True)


def xdotool_caption():
    buttons = with_role(window(the_program(), r"^Tallyroo:"), "push button")
    return buttons[0].name if buttons else ""


def check_records(folder, heard):
    with open(os.path.join(folder, "Tallyroo_Grade-Book.TXT"), encoding="utf-8",
              newline="") as book:
        lines = book.read().split("\r\n")
    if len(lines) != 6 or " - Robin - " not in lines[4] or \
            "--   Add, Subtr, Mult, Div, Practice --- " not in lines[4]:
        fail("the run's grade-book line: %r" % lines)
    with open(os.path.join(folder, "Tallyroo_Facts.jsonl"), encoding="utf-8") as facts_file:
        facts_lines = facts_file.read().split("\n")
    run = json.loads(facts_lines[4])
    if run["name"] != "Robin" or run["gradeBookLine"] != lines[4]:
        fail("the run's facts line: %r" % facts_lines[4])
    tried = [p for p in run["problems"] if p["tries"]]
    if len(tried) != len(heard):
        fail("%d problems tried in the facts line, %d heard" % (len(tried), len(heard)))


def check_report(report, folder):
    """tallyroo-report --facts counts the four times Robin met 7 X 8."""
    result = subprocess.run([report, "--facts", folder], capture_output=True, timeout=60,
                            env=dict(os.environ, DISPLAY=""))
    if result.returncode != 0 or result.stderr:
        fail("tallyroo-report --facts: status %d, %r" % (result.returncode, result.stderr))
    rows = list(csv.DictReader(io.StringIO(result.stdout.decode("utf-8"), newline="")))
    robin = [row for row in rows if row["Child"] == "Robin"
             and row["Operation"] == "multiply" and row["First"] == "7" and row["Second"] == "8"]
    if len(robin) != 1 or robin[0]["Times met"] != "4" or robin[0]["State"] != "still missed":
        fail("tallyroo-report --facts on Robin's 7 X 8: %r" % robin)
    print("tallyroo-report --facts, Robin's 7 X 8: %r" % robin[0])


if __name__ == "__main__":
    main()
