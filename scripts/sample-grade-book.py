#!/usr/bin/env python3
"""Writes a made-up grade book in the United States English forms, for screenshots and
for trying the report: by default three children over eight weeks; with --runs, that many
runs of --children children, a few an hour over the years, as a district's grade books
merged would hold. With --facts, the facts file beside it too, every problem of each run
with its tries, as Tallyroo keeps them: each child knows the easy facts sooner."""
import argparse
import datetime
import json
import os
import random

OPTIONS = ["  Add, Subtr", "  Add, Subtr, Mult, Div", "  Mult, Div", "  Add, Subtr, Mult, Div, 7X"]
COMMENTS = [(100, "Perfect, Outstanding Job!"), (95, "Excellent Almost Perfect!"),
            (90, "Great Job!"), (80, "Doing Good!"), (70, "Doing OK, Keep On Trying.")]


def clock(t):
    return f"{(t.hour + 11) % 12 + 1}:{t.minute:02}:{t.second:02} {'AM' if t.hour < 12 else 'PM'}"


def line(start, name, correct, total, options, finish):
    score = round(100 * correct / total)
    comment = next((c for floor, c in COMMENTS if score >= floor), "") if total >= 15 else ""
    return (f"{start.month}/{start.day}/{start.year} - Start: {clock(start)}  Finish:  - "
            f"{clock(finish)} - {name} - {score}% -  {correct} of {total} - Num Limit = 8 -- "
            f"{options} --- {comment}")


def finish_of(start, total):
    return start + datetime.timedelta(seconds=40 * total + random.randint(0, 300))


SIGNS = {"add": "+", "subtract": "-", "multiply": "X", "divide": "\u00F7"}


def problem_of(dice, operation, a, b, table=0):
    """The problem as Tallyroo shows it: the larger number first in a subtraction, a
    division by b of a product."""
    if operation == "subtract" and a < b:
        a, b = b, a
    if operation == "divide":
        b = b or 1
        first, second, answer = a * b, b, a
    else:
        first, second = a, b
        answer = {"add": a + b, "subtract": a - b, "multiply": a * b}[operation]
    problem = {"text": f" {first} {SIGNS[operation]} {second} = ", "operation": operation,
               "first": first, "second": second, "answer": answer}
    if table:
        problem["timesTable"] = table
    return problem


def run_facts(dice, grade_book_line, finish, start, name, correct, total, options, skill):
    """The problems of a run that fit its counts: a problem right at the first try counts
    1 of 1, one right at the second or third try 1 of 2, three misses 0 of 1. The hardest
    facts for the child are those missed."""
    table = int(options.rsplit(", ", 1)[1][:-1]) if options.endswith("X") else 0
    operations = [word for short, word in (("Add", "add"), ("Subtr", "subtract"),
                                           ("Mult", "multiply"), ("Div", "divide"))
                  if short in options]
    late = dice.randint(0, max(0, min(correct, total - correct)))
    outcomes = (["first"] * (correct - late) + ["late"] * late
                + ["missed"] * (total - correct - late))
    drawn = []
    for _ in outcomes:
        if table:
            drawn.append(("multiply", dice.randint(1, 12), table, table))
        else:
            drawn.append((dice.choice(operations), dice.randint(0, 8), dice.randint(0, 8), 0))
    # The facts the child finds hardest take the misses.
    hardness = {each: skill(each[0], each[1], each[2]) + dice.random() for each in drawn}
    by_hardness = sorted(drawn, key=lambda each: hardness[each])
    problems = []
    for outcome, (operation, a, b, table_of) in zip(outcomes, by_hardness):
        problem = problem_of(dice, operation, a, b, table_of)
        right = str(problem["answer"])
        wrong = str(problem["answer"] + dice.choice([-2, -1, 1, 2, 10]))
        pace = 900 + int(900 * hardness[(operation, a, b, table_of)]) + dice.randint(0, 800)
        if outcome == "first":
            tries = [(right, pace)]
        elif outcome == "late":
            tries = [(wrong, pace), (right, pace + dice.randint(1500, 5000))]
        else:
            tries = [(wrong, pace), (wrong, pace + 3000), (wrong, pace + 6500)]
        problem["tries"] = [{"typed": typed, "ms": ms} for typed, ms in tries]
        problem["right"] = outcome != "missed"
        problems.append(problem)
    dice.shuffle(problems)
    # The problem on the screen when the run ended, never tried.
    last = problem_of(dice, *(drawn[0][:3] if not table else ("multiply", 1, table)), table)
    problems.append(dict(last, tries=[], right=False))
    return {"format": 1, "gradeBookLine": grade_book_line, "start": start.isoformat(),
            "finish": finish.isoformat(), "name": name, "problems": problems}


def skill_of(name, when):
    """How hard each fact is for the child at that time: larger numbers are harder, and
    every child gets better over the weeks."""
    weeks = when / 7
    gift = sum(map(ord, name)) % 5 / 4

    def skill(operation, a, b):
        size = {"add": a + b, "subtract": a + b, "multiply": a * b / 3, "divide": a * b / 2.5}
        return max(0.0, size[operation] / 8 - weeks / 3 - gift)
    return skill


def classroom():
    runs = []
    first = datetime.datetime(2024, 9, 2, 15, 30)
    for name, begin, gain in [("Pat", 58, 0.7), ("Lee", 72, 0.35), ("Sam Ng", 45, 0.9)]:
        for week in range(8):
            for day in random.sample(range(5), 3):
                start = first + datetime.timedelta(days=7 * week + day,
                                                   minutes=random.randint(0, 150),
                                                   seconds=random.randint(0, 59))
                total = random.randint(12, 30)
                rate = min(1.0, (begin + gain * (7 * week + day) + random.randint(-8, 8)) / 100)
                runs.append((start, name, round(rate * total), total,
                             OPTIONS[min(week // 2, len(OPTIONS) - 1)]))
    runs.sort()
    return runs


def district(count, children):
    start = datetime.datetime(2015, 1, 5, 8, 0)
    for i in range(count):
        total = random.randint(5, 44)
        start += datetime.timedelta(seconds=random.randint(60, 600))
        yield (start, f"Child {random.randrange(children) + 1}",
               round(total * random.randint(40, 100) / 100), total, OPTIONS[i % len(OPTIONS)])


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("file", metavar="FILE",
                        help="where to write the grade book (replaced if it exists)")
    parser.add_argument("--runs", type=int, help="this many runs instead of the classroom")
    parser.add_argument("--children", type=int, default=1000,
                        help="with --runs, how many children take turns (default 1000)")
    parser.add_argument("--facts", action="store_true",
                        help="also write Tallyroo_Facts.jsonl beside the grade book")
    arguments = parser.parse_args()
    random.seed(7)
    # The facts have dice of their own, so the grade book is the same with them or not.
    dice = random.Random(11)
    runs = district(arguments.runs, arguments.children) if arguments.runs else classroom()
    facts_path = os.path.join(os.path.dirname(os.path.abspath(arguments.file)),
                              "Tallyroo_Facts.jsonl")
    first = None
    with open(arguments.file, "wb") as book, \
            open(facts_path if arguments.facts else os.devnull, "wb") as facts:
        for run in runs:
            finish = finish_of(run[0], run[3])
            text = line(*run, finish)
            book.write(text.encode() + b"\r\n")
            if arguments.facts:
                start, name = run[0], run[1]
                first = first or start
                skill = skill_of(name, (start - first).days)
                facts.write(json.dumps(run_facts(dice, text, finish, *run, skill), ensure_ascii=False,
                                       separators=(",", ":")).encode() + b"\n")


main()
