#!/usr/bin/env bash
# The built program on a virtual desktop, stopped by the system instead of by the child:
# SIGTERM (a shutdown), SIGHUP (a closed terminal or remote session), SIGINT (Ctrl+C).
# With answers counted the run is recorded once, quietly, and the program ends; with
# nothing counted nothing is written.
# Usage: signals_end_to_end.sh PATH_TO_TALLYROO
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "${TALLYROO_INSIDE_DESKTOP:-}" ]; then
  exec "$here/../../scripts/with-desktop.sh" "$0" "$@"
fi

source "$here/lib.sh"

root=$(mktemp -d)
pid=
trap 'kill -KILL $pid 2>/dev/null || true; rm -rf "$root"' EXIT
export HOME="$root/home" XDG_DATA_HOME="$root/home/data" XDG_CONFIG_HOME="$root/home/config"

# A fresh copy of the program in folder $1, started.
start_copy() {
  mkdir "$1"
  cp "$program" "$1/tallyroo"
  start_tallyroo "$1/tallyroo"
}

# The program ends by itself, with status 0, and no message box was left waiting.
ended_by() {
  wait_for_the_end "after $1"
}

# Exactly one line in $1, holding $2.
one_line_with() {
  local book=$1/Tallyroo_Grade-Book.TXT
  [ -f "$book" ] || fail "no grade book in $1"
  [ "$(grep -c '' "$book")" -eq 1 ] || fail "$book holds $(grep -c '' "$book") lines"
  grep -qF -- "$2" "$book" || fail "the line is not as expected: $(cat "$book")"
  echo "$(basename "$1"): $(tr -d '\r' <"$book")"
}

program=$1

# Answers counted, in the middle of the quiz: SIGTERM.
start_copy "$root/term"
answer_and_close_the_verdict '-999'
kill -TERM "$pid"
ended_by SIGTERM
one_line_with "$root/term" ' - Name Not Entered - 0% -  0 of 1 - Num Limit = 8 -- '

# At the name prompt with a name typed: SIGHUP keeps the name.
start_copy "$root/hup"
answer_and_close_the_verdict '-999'
choose_exit
xdotool type --delay 50 -- 'Sam'
kill -HUP "$pid"
ended_by SIGHUP
one_line_with "$root/hup" ' - Sam - 0% -  0 of 1 - '

# While a verdict is up, two signals close together: one line.
start_copy "$root/twice"
xdotool type --delay 50 -- '-999'
xdotool key Return
wait_for_window 'Result' >/dev/null || fail "no result window"
kill -TERM "$pid"
kill -INT "$pid" 2>/dev/null || true
ended_by "two signals during a verdict"
one_line_with "$root/twice" ' - Name Not Entered - 0% -  0 of 1 - '

# Started to ignore SIGHUP (nohup): it stays ignored, and SIGTERM still records the run.
mkdir "$root/nohup"
cp "$program" "$root/nohup/tallyroo"
nohup "$root/nohup/tallyroo" >/dev/null 2>&1 &
pid=$!
main=$(wait_for_window 'Tallyroo:  Add, Subtr, Mult, Div') || fail "no main window under nohup"
xdotool windowactivate --sync "$main"
answer_and_close_the_verdict '-999'
kill -HUP "$pid"
sleep 1
kill -0 "$pid" 2>/dev/null || fail "SIGHUP ended a program started with nohup"
[ ! -e "$root/nohup/Tallyroo_Grade-Book.TXT" ] || fail "SIGHUP under nohup wrote a line"
kill -TERM "$pid"
ended_by "SIGTERM under nohup"
one_line_with "$root/nohup" ' - Name Not Entered - 0% -  0 of 1 - '

# Nothing counted: the program ends and writes nothing.
start_copy "$root/nothing"
kill -TERM "$pid"
ended_by "SIGTERM with nothing counted"
[ ! -e "$root/nothing/Tallyroo_Grade-Book.TXT" ] || fail "a line was written with nothing counted"
[ ! -e "$XDG_DATA_HOME/Tallyroo" ] || fail "something was written to the data folder"

echo "signals end to end: each run recorded once, quietly, and the program ended"
