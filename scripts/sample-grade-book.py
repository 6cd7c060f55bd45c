#!/usr/bin/env python3
"""Writes a made-up grade book in the United States English forms, for screenshots and
for trying the report: by default three children over eight weeks; with --runs, that many
runs of --children children, a few an hour over the years, as a district's grade books
merged would hold."""
import argparse
import datetime
import random

OPTIONS = ["  Add, Subtr", "  Add, Subtr, Mult, Div", "  Mult, Div", "  Add, Subtr, Mult, Div, 7X"]
COMMENTS = [(100, "Perfect, Outstanding Job!"), (95, "Excellent Almost Perfect!"),
            (90, "Great Job!"), (80, "Doing Good!"), (70, "Doing OK, Keep On Trying.")]


def clock(t):
    return f"{(t.hour + 11) % 12 + 1}:{t.minute:02}:{t.second:02} {'AM' if t.hour < 12 else 'PM'}"


def line(start, name, correct, total, options):
    finish = start + datetime.timedelta(seconds=40 * total + random.randint(0, 300))
    score = round(100 * correct / total)
    comment = next((c for floor, c in COMMENTS if score >= floor), "") if total >= 15 else ""
    return (f"{start.month}/{start.day}/{start.year} - Start: {clock(start)}  Finish:  - "
            f"{clock(finish)} - {name} - {score}% -  {correct} of {total} - Num Limit = 8 -- "
            f"{options} --- {comment}")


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
    arguments = parser.parse_args()
    random.seed(7)
    runs = district(arguments.runs, arguments.children) if arguments.runs else classroom()
    with open(arguments.file, "wb") as book:
        for run in runs:
            book.write(line(*run).encode() + b"\r\n")


main()
