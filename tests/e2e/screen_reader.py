#!/usr/bin/python3
"""Reads the running program through AT-SPI as a screen reader does, while answering one
problem wrong and then right with the keyboard, and then closing the window, which brings
up the name prompt while the focus stays in the answer box. Run inside a D-Bus session on a desktop: screen_reader_end_to_end.sh
sets that up. Prints every event heard, in turn, as the log of what a screen reader hears.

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

# The events a screen reader speaks from, each as it came, with the name and description
# its object had when the event was handled.
EVENTS = ["object:state-changed:focused", "object:property-change:accessible-name",
          "object:property-change:accessible-description", "object:state-changed:showing"]
heard = []  # (event, detail1, role, name, description)


def on_event(event):
    try:
        source = event.source
        entry = (event.type, event.detail1, source.getRoleName(), source.name, source.description)
    except Exception:  # an object that went away before it was read
        return
    heard.append(entry)


def focus_events(entries, names):
    """The focus arrivals on an object of one of the names."""
    return [entry for entry in entries
            if entry[0] == "object:state-changed:focused" and entry[1] and entry[3] in names]


def notices(entries):
    """What notifications said as they appeared."""
    return [entry[3] for entry in entries
            if entry[0] == "object:state-changed:showing" and entry[1] and entry[2] == "notification"]


def show(entries):
    for kind, detail, role, name, description in entries:
        if kind == "object:state-changed:focused":
            kind += " %d" % detail
        print("    %-46s %-12s %r %r" % (kind, role, name, description))


def fail(message):
    print("FAIL: " + message)
    print("  every event heard:")
    show(heard)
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


def settle(seconds=0.5):
    """Lets the events that are still on their way come in."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while GLib.MainContext.default().iteration(False):
            pass
        time.sleep(0.05)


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


NUMBER = r"(negative )?(\d+)"
OPERATIONS = {"plus": lambda a, b: a + b, "minus": lambda a, b: a - b,
              "times": lambda a, b: a * b, "divided by": lambda a, b: a // b if b else 0}


def expected_answer(spoken):
    """The answer to a problem heard in words, such as 'negative 3 minus 4 equals'."""
    match = re.fullmatch(NUMBER + " (plus|minus|times|divided by) " + NUMBER + " equals", spoken)
    if not match:
        fail("the problem is not heard in words: %r" % spoken)
    first = int(match.group(2)) * (-1 if match.group(1) else 1)
    second = int(match.group(5)) * (-1 if match.group(4) else 1)
    return OPERATIONS[match.group(3)](first, second)


def problem_heard(main):
    return with_role(main, "label")[0].name


def answer(main, typed, verdict, face):
    """Types an answer and Enter; checks the verdict and face heard in the result window.
    Returns what was heard from then until the focus is back in the answer box."""
    start = len(heard)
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

    xdotool("key", "Return")
    wait_for("result window to close", lambda: window(the_program(), r"^Result$") is None)
    box = wait_for("answer box", lambda: next(
        (each for each in with_role(main, "text") if each.name == "Answer"), None))
    wait_for("focus back in the answer box", lambda: box.getState().contains(pyatspi.STATE_FOCUSED))
    settle()
    return heard[start:]


def check_return(entries, expected):
    """The last focus arrival on the answer box says the score and the problem in words,
    and nothing says them again."""
    back = focus_events(entries, ["Answer"])
    if not back or back[-1][4] != expected:
        fail("on its return to the answer box the screen reader heard %r, not %r"
             % (back[-1][4] if back else None, expected))
    if notices(entries):
        fail("a notification repeated the return: %r" % notices(entries))
    print("heard as the focus came back to the answer box: %r" % expected)
    show(entries)


def main():
    folder = tempfile.mkdtemp()
    program = shutil.copy(sys.argv[1], os.path.join(folder, "tallyroo"))
    for event in EVENTS:
        pyatspi.Registry.registerEventListener(on_event, event)
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    process = subprocess.Popen([program], env=environment, cwd=folder)
    try:
        application = wait_for("program on the accessibility bus", the_program)
        main = wait_for("main window", lambda: window(application, r"^Tallyroo:"))
        labels = with_role(main, "label")
        if len(labels) != 2:
            fail("expected the problem and the score labels, heard %r" % [l.name for l in labels])
        problem = problem_heard(main)
        print("problem heard: %r" % problem)
        xdotool("search", "--sync", "--onlyvisible", "--name", "^Tallyroo:", "windowactivate", "--sync")
        wait_for("focus in the answer box", lambda: focus_events(heard, ["Answer"]))
        settle()
        first = focus_events(heard, ["Answer"])[-1][4]
        if first != problem:
            fail("the answer box is heard with %r before any answer, not the problem %r"
                 % (first, problem))
        print("heard as the window opened:")
        show(heard)

        # A wrong answer keeps the problem; the score comes first.
        wrong = str(expected_answer(problem) + 1)
        entries = answer(main, wrong, "Sorry, Wrong Answer, Try Again", "Sad face")
        check_return(entries, "Score 0 percent, 0 of 1. " + problem)

        # Right at last: the score of 0 % before it shows no face.
        entries = answer(main, str(expected_answer(problem)), "Correct, Way to Go", "No face")
        problem = problem_heard(main)
        check_return(entries, "Score 50 percent, 1 of 2. " + problem)
        expected_answer(problem)  # the next problem is in words too
        score = with_role(main, "label")[1]
        if (score.name, score.description) != ("50 %", " 1 of 2  "):
            fail("the score is heard as %r, %r" % (score.name, score.description))

        # Closing with an answer counted turns the window into the name prompt, with the
        # focus staying in the box, so no focus event brings it: a notification appears
        # with the prompt's words, once, and the box is named for the name.
        start = len(heard)
        xdotool("key", "alt+F4")
        wait_for("name prompt heard", lambda: notices(heard[start:]))
        settle()
        if notices(heard[start:]) != ["Input Your Name"]:
            fail("the name prompt was heard as %r" % notices(heard[start:]))
        box = next((each for each in with_role(main, "text") if each.name == "Your name"), None)
        if box is None or not box.getState().contains(pyatspi.STATE_FOCUSED):
            fail("the focused box is not named for the name")
        print("heard as the name prompt came up: notification 'Input Your Name'")
        show(heard[start:])
    finally:
        process.kill()
        process.wait()
        shutil.rmtree(folder, ignore_errors=True)
    print("screen reader: the problem and the score in words, both verdicts, the faces and "
          "the name prompt are heard")


if __name__ == "__main__":
    main()
