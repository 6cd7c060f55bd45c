#!/usr/bin/env bash
# Tallyroo and tallyroo-report, copied into a folder of their own as when installed, on a
# virtual desktop: two runs of Tallyroo driven from the keyboard, each ended with a name,
# then tallyroo-report --csv, with no file named, lists both runs.
# Usage: report_end_to_end.sh PATH_TO_TALLYROO PATH_TO_TALLYROO_REPORT
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "${TALLYROO_INSIDE_DESKTOP:-}" ]; then
  exec "$here/../../scripts/with-desktop.sh" "$0" "$@"
fi

source "$here/lib.sh"

# One run: a wrong answer, File, Exit, the name $1 and Enter; the program then ends.
run_once() {
  start_tallyroo "$folder/tallyroo"
  answer_and_close_the_verdict '-999'
  choose_exit
  xdotool type --delay 50 -- "$1"
  xdotool key Return
  wait_for_the_end "after the name"
}

root=$(mktemp -d)
pid=
trap 'kill $pid 2>/dev/null || true; rm -rf "$root"' EXIT
export HOME="$root/home" XDG_DATA_HOME="$root/home/data"
folder="$root/bin"
mkdir "$folder"
cp "$1" "$folder/tallyroo"
cp "$2" "$folder/tallyroo-report"

run_once 'Pat Lee'
# A second run, by a child whose name needs quoting in a CSV.
run_once 'Sam, "Jo"'
echo "grade book:"
cat "$folder/Tallyroo_Grade-Book.TXT"

# The report finds the grade book beside the program on its own; no display is needed.
DISPLAY= "$folder/tallyroo-report" --csv >"$root/runs.csv" 2>"$root/errors.txt" ||
  fail "tallyroo-report --csv ended with status $?: $(cat "$root/errors.txt")"
[ ! -s "$root/errors.txt" ] || fail "lines not understood: $(cat "$root/errors.txt")"
echo "CSV:"
cat "$root/runs.csv"

python3 - "$root/runs.csv" <<'PYTHON' || fail "the CSV does not list both runs"
import csv, sys
with open(sys.argv[1], newline='', encoding='utf-8') as f:
    rows = list(csv.DictReader(f))
got = [(r['Line'], r['Name'], r['Score'], r['Correct'], r['Total'], r['Limit'],
        r['Operations'], r['Negatives']) for r in rows]
want = [('1', 'Pat Lee', '0', '0', '1', '8', 'Add, Subtr, Mult, Div', 'no'),
        ('2', 'Sam, "Jo"', '0', '0', '1', '8', 'Add, Subtr, Mult, Div', 'no')]
if got != want:
    sys.exit(f"got {got}")
if not all(r['Start date'] and r['Start time'] and r['Finish time'] for r in rows):
    sys.exit("a run without its times")
PYTHON

echo "end to end: both runs written by Tallyroo are listed by tallyroo-report --csv"
