#!/usr/bin/python3
"""A whole run played with the number pad alone: each answer given by its keys, each verdict
closed by its OK, File > Exit, and the name chosen from the names on record at the close,
then Enter on the pad. "mouse" clicks each key where the screen shows it (xdotool);
"atspi" presses each through the accessibility bus, as a switch or a screen reader does.
Neither touches the keyboard. Run inside a D-Bus session on a desktop:
number_pad_end_to_end.sh sets that up.

Usage: number_pad_end_to_end.py PATH_TO_TALLYROO mouse|atspi
"""
import os
import shutil
import subprocess
import sys
import tempfile

import pyatspi

from practice_end_to_end import earlier_run, problem
from screen_reader import (expected_answer, fail, problem_heard, the_program, wait_for, window,
                           with_role, xdotool)

PROBLEMS = 3


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def press(accessible, how):
    """A click where the control is on screen, or its action through the bus."""
    if how == "mouse":
        x, y, width, height = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        if width <= 0 or height <= 0:
            fail("%r has no place on screen" % accessible.name)
        xdotool("mousemove", "--sync", str(x + width // 2), str(y + height // 2), "click", "1")
    else:
        action = accessible.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        index = names.index("press") if "press" in names else 0
        action.doAction(index)


def control(parent, role, name):
    """A control on show by its role (or one of its roles) and name."""
    roles = role if isinstance(role, tuple) else (role,)
    return wait_for("%s %r" % (roles[0], name), lambda: next(
        (each for each in with_role_in(parent, roles) if each.name == name and showing(each)),
        None))


def with_role_in(parent, roles):
    return [each for role in roles for each in with_role(parent, role)]


def pad_key(main, name):
    return control(main, "push button", name)


def answer_by_pad(main, typed, how):
    for key in typed:
        press(pad_key(main, "minus" if key == "-" else key), how)
    box = control(main, "text", "Answer")
    wait_for("%r in the answer box" % typed, lambda: box.queryText().getText(0, -1) == typed)
    press(pad_key(main, "Enter"), how)
    result = wait_for("result window", lambda: window(the_program(), r"^Result$"))
    ok = control(result, "push button", "OK")
    verdict = ok.description
    press(ok, how)
    wait_for("result window to close", lambda: window(the_program(), r"^Result$") is None)
    return verdict


def main():
    if len(sys.argv) != 3 or sys.argv[2] not in ("mouse", "atspi"):
        fail("usage: number_pad_end_to_end.py PATH_TO_TALLYROO mouse|atspi")
    how = sys.argv[2]
    folder = tempfile.mkdtemp()
    program = shutil.copy(sys.argv[1], os.path.join(folder, "tallyroo"))
    # Robin and Sam are on record; the pad is this user's choice.
    runs = [earlier_run("Robin", 2, [problem(2, 3, ["6"], True)]),
            earlier_run("Sam", 1, [problem(4, 4, ["16"], True)])]
    with open(os.path.join(folder, "Tallyroo_Grade-Book.TXT"), "w", newline="") as book:
        book.write("".join(line + "\r\n" for line, _ in runs))
    with open(os.path.join(folder, "Tallyroo_Facts.jsonl"), "w", encoding="utf-8") as facts:
        facts.write("".join(json_line + "\n" for _, json_line in runs))
    os.makedirs(os.path.join(folder, "config", "Tallyroo"))
    with open(os.path.join(folder, "config", "Tallyroo", "Tallyroo.conf"), "w") as conf:
        conf.write("[Input]\nNumberPad=true\n")
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                       XDG_CONFIG_HOME=os.path.join(folder, "config"),
                       XDG_DATA_HOME=os.path.join(folder, "data"))
    process = subprocess.Popen([program], env=environment, cwd=folder)
    verdicts = []
    try:
        application = wait_for("program on the accessibility bus", the_program)
        main_window = wait_for("main window", lambda: window(application, r"^Tallyroo:"))
        xdotool("search", "--sync", "--onlyvisible", "--name", "^Tallyroo:", "windowactivate",
                "--sync")
        for _ in range(PROBLEMS):
            heard = wait_for("a problem", lambda: problem_heard(main_window)
                             if problem_heard(main_window).endswith(" equals") else None)
            verdicts.append(answer_by_pad(main_window, str(expected_answer(heard)), how))
        if any(not verdict.startswith("Correct") for verdict in verdicts):
            fail("verdicts: %r" % verdicts)

        press(control(main_window, ("menu", "menu item"), "File"), how)
        press(control(application, ("menu item", "menu"), "Exit"), how)
        control(main_window, "text", "Your name")
        press(control(main_window, "push button", "Robin"), how)
        box = control(main_window, "text", "Your name")
        wait_for("Robin in the box", lambda: box.queryText().getText(0, -1) == "Robin")
        press(pad_key(main_window, "Enter"), how)
        process.wait(timeout=20)
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()
            fail("the program did not end after the name; verdicts %r" % verdicts)
    with open(os.path.join(folder, "Tallyroo_Grade-Book.TXT"), encoding="utf-8",
              newline="") as book:
        lines = book.read().split("\r\n")
    if len(lines) != 4 or " - Robin - 100% - " not in lines[2] or \
            " %d of %d " % (PROBLEMS, PROBLEMS) not in lines[2]:
        fail("the run's grade-book line: %r" % lines)
    print("played by %s: %r; recorded %r" % (how, verdicts, lines[2]))
    subprocess.run(["rm", "-rf", folder], check=True)


if __name__ == "__main__":
    main()
