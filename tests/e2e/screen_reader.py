#!/usr/bin/python3
"""Reads the running program through AT-SPI as a screen reader does, while answering one
problem right and one wrong with the keyboard. Run inside a D-Bus session on a desktop:
screen_reader_end_to_end.sh sets that up.

Usage: screen_reader.py PATH_TO_TALLYROO
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

heard = []  # (role, name, description) of each object that took the focus, in turn


def on_focus(event):
    if event.detail1:
        source = event.source
        heard.append((source.getRoleName(), source.name, source.description))


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def wait_for(what, probe, seconds=10):
    """Runs probe until it gives something, letting AT-SPI events in meanwhile."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while GLib.MainContext.default().iteration(False):
            pass
        try:
            found = probe()
        except Exception:  # an object that went away while it was read
            found = None
        if found:
            return found
        time.sleep(0.05)
    fail("no " + what)


def descendants(accessible):
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is not None:
            yield child
            yield from descendants(child)


def the_program():
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.name == "Tallyroo":
            return application
    return None


def window(application, pattern):
    for child in application:
        if child is not None and re.match(pattern, child.name or ""):
            return child
    return None


def with_role(accessible, role):
    return [each for each in descendants(accessible) if each.getRoleName() == role]


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True)


def expected_answer(problem):
    match = re.fullmatch(r" (-?\d+) ([-+X\u00F7]) (-?\d+) = ", problem)
    if not match:
        fail("the problem is not heard as a problem: %r" % problem)
    first, operator, second = int(match.group(1)), match.group(2), int(match.group(3))
    return {"+": first + second, "-": first - second, "X": first * second,
            "\u00F7": first // second if second else 0}[operator]


def answer(main, typed, verdict, face):
    """Types an answer and Enter; checks the verdict and face heard in the result window,
    and that the focus comes back to the answer box with the new problem."""
    heard.clear()
    xdotool("type", "--delay", "50", "--", typed)
    xdotool("key", "Return")
    application = the_program()
    result = wait_for("result window", lambda: window(application, r"^Result$"))
    ok = wait_for("OK button", lambda: next(iter(with_role(result, "push button")), None))
    wait_for("focus on OK", lambda: ok.getState().contains(pyatspi.STATE_FOCUSED))
    if ok.description != verdict:
        fail("the OK button is heard with %r, not the verdict %r" % (ok.description, verdict))
    texts = with_role(result, "text")
    shown = texts[0].queryText().getText(0, -1) if texts else ""
    if shown.strip() != verdict:
        fail("the verdict reads %r" % shown)
    faces = [each.name for each in descendants(result) if each.name and "face" in each.name.lower()]
    if faces != [face]:
        fail("the face is heard as %r, not %r" % (faces, face))
    print("heard in the result window: %r, %r" % (verdict, face))

    xdotool("key", "Return")
    wait_for("result window to close", lambda: window(the_program(), r"^Result$") is None)
    box = wait_for("answer box", lambda: next(
        (each for each in with_role(main, "text") if each.name == "Answer"), None))
    wait_for("focus back in the answer box", lambda: box.getState().contains(pyatspi.STATE_FOCUSED))
    problem = with_role(main, "label")[0].name
    back = [entry for entry in heard if entry[1] == "Answer"]
    if not back or back[-1][2] != problem.strip():
        fail("on its return to the answer box the screen reader heard %r, not the problem %r"
             % (back[-1:] , problem))
    print("heard as the focus came back: %r" % (back[-1],))
    return problem


def main():
    folder = tempfile.mkdtemp()
    program = shutil.copy(sys.argv[1], os.path.join(folder, "tallyroo"))
    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    process = subprocess.Popen([program], env=environment, cwd=folder)
    try:
        application = wait_for("program on the accessibility bus", the_program)
        main = wait_for("main window", lambda: window(application, r"^Tallyroo:"))
        labels = with_role(main, "label")
        if len(labels) != 2:
            fail("expected the problem and the score labels, heard %r" % [l.name for l in labels])
        problem = labels[0].name
        print("problem heard: %r" % problem)
        xdotool("search", "--sync", "--onlyvisible", "--name", "^Tallyroo:", "windowactivate", "--sync")

        problem = answer(main, str(expected_answer(problem)), "Correct, Way to Go", "Plain face")
        score = with_role(main, "label")[1]
        if (score.name, score.description) != ("100 %", " 1 of 1  "):
            fail("the score is heard as %r, %r" % (score.name, score.description))
        print("score heard: %r, counts %r" % (score.name, score.description))

        answer(main, "-999" if expected_answer(problem) != -999 else "1",
               "Sorry, Wrong Answer, Try Again", "Sad face")
        score = with_role(main, "label")[1]
        if (score.name, score.description) != ("50 %", " 1 of 2  "):
            fail("the score is heard as %r, %r" % (score.name, score.description))
        print("score heard: %r, counts %r" % (score.name, score.description))
    finally:
        process.kill()
        process.wait()
        shutil.rmtree(folder, ignore_errors=True)
    print("screen reader: the problem, both verdicts, the faces, the score and the counts are heard")


if __name__ == "__main__":
    main()
