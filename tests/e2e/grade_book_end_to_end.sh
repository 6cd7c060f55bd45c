#!/usr/bin/env bash
# The built program, copied into a folder of its own, on a virtual desktop: one answer,
# then File, Exit from the keyboard, a name and Enter. The program ends and the grade
# book beside it holds exactly that run's line.
# Usage: grade_book_end_to_end.sh PATH_TO_TALLYROO
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "${TALLYROO_INSIDE_DESKTOP:-}" ]; then
  exec "$here/../../scripts/with-desktop.sh" "$0" "$@"
fi

fail() { echo "FAIL: $*"; exit 1; }

wait_for_window() {
  local id
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

wait_for_no_window() {
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp "$1" "$folder/tallyroo"
export HOME="$folder/home" XDG_DATA_HOME="$folder/home/data"
book="$folder/Tallyroo_Grade-Book.TXT"

"$folder/tallyroo" &
pid=$!
trap 'kill $pid 2>/dev/null || true; rm -rf "$folder"' EXIT

main=$(wait_for_window 'Tallyroo:  Add, Subtr, Mult, Div') || fail "no main window"
xdotool windowactivate --sync "$main"

# A wrong answer: one problem counted.
xdotool type --delay 50 -- '-999'
xdotool key Return
wait_for_window 'Result' >/dev/null || fail "no result window"
xdotool key Return
wait_for_no_window 'Result' || fail "Enter did not close the result window"

# File, Exit by its access key: the close is refused and the name prompt comes up.
xdotool key alt+f
sleep 0.3
xdotool key x
sleep 0.5
kill -0 "$pid" 2>/dev/null || fail "Exit closed the program without asking for a name"
[ ! -e "$book" ] || fail "a line was written before the name was given"

xdotool type --delay 50 -- 'Pat Lee'
xdotool key Return
for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the program did not end after the name was confirmed"
wait "$pid" || fail "the program ended with status $?"

[ -f "$book" ] || fail "no grade book beside the program"
lines=$(grep -c '' "$book")
[ "$lines" -eq 1 ] || fail "the grade book holds $lines lines"
line=$(cat "$book")
echo "grade book: $line"
case "$line" in
  *" - Pat Lee - 0% -  0 of 1 - Num Limit = 8 --   Add, Subtr, Mult, Div --- "$'\r') ;;
  *) fail "unexpected line" ;;
esac
[ "$(tail -c 2 "$book" | od -An -tx1 | tr -d ' ')" = "0d0a" ] || fail "the line does not end in CR LF"
[ ! -e "$XDG_DATA_HOME/Tallyroo" ] || fail "a fallback grade book was written too"
echo "end to end: one run, one line in the grade book beside the program"
