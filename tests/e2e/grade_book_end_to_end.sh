#!/usr/bin/env bash
# The built program, copied into a folder of its own, on a virtual desktop: one answer,
# then File, Exit from the keyboard, a name and Enter. The program ends and the grade
# book beside it holds exactly that run's line.
# Also: a classroom's configured folder, an installed copy (which writes to the user's data
# folder quietly), and a named pipe where the grade book should be.
# Usage: grade_book_end_to_end.sh PATH_TO_TALLYROO BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "${TALLYROO_INSIDE_DESKTOP:-}" ]; then
  exec "$here/../../scripts/with-desktop.sh" "$0" "$@"
fi

source "$here/lib.sh"

# One run of a fresh copy of the program in $1: a wrong answer, File, Exit, the name
# $2 and Enter. With $3 set, a message box titled Tallyroo is expected before the end.
run_once() {
  local folder=$1 name=$2 message=${3:-}
  start_tallyroo "$folder/tallyroo"
  answer_and_close_the_verdict '-999' # wrong: one problem counted
  choose_exit
  xdotool type --delay 50 -- "$name"
  xdotool key Return
  if [ -n "$message" ]; then
    box=$(wait_for_window 'Tallyroo') || fail "no message about the grade book"
    wait_for_focus "$box" || fail "the message did not take the keyboard"
    xdotool key Return
  fi
  wait_for_the_end "after the name was confirmed"
}

# A run in $1 left only through the window manager's close (Alt+F4) with no name: the
# first close brings the name prompt, the next two are refused, the fourth writes the
# line and ends the program.
run_closing_by_window_manager() {
  local folder=$1
  start_tallyroo "$folder/tallyroo"
  answer_and_close_the_verdict '-999'
  for request in 1 2 3; do
    xdotool key alt+F4
    sleep 1
    kill -0 "$pid" 2>/dev/null || fail "close request $request ended the program"
    [ ! -e "$folder/Tallyroo_Grade-Book.TXT" ] || fail "close request $request wrote a line"
    wait_for_focus "$main" || fail "the main window lost the keyboard"
  done
  xdotool key alt+F4
  wait_for_the_end "after the fourth close request"
}

# Exactly one line, for this name, ending in CR LF.
check_book() {
  local book=$1 name=$2
  [ -f "$book" ] || fail "no grade book at $book"
  local lines
  lines=$(grep -c '' "$book")
  [ "$lines" -eq 1 ] || fail "$book holds $lines lines"
  echo "grade book: $(cat "$book")"
  case "$(cat "$book")" in
    *" - $name - 0% -  0 of 1 - Num Limit = 8 --   Add, Subtr, Mult, Div --- "$'\r') ;;
    *) fail "unexpected line" ;;
  esac
  [ "$(tail -c 2 "$book" | od -An -tx1 | tr -d ' ')" = "0d0a" ] || fail "the line does not end in CR LF"
}

root=$(mktemp -d)
pid=
trap 'kill $pid 2>/dev/null || true; rm -rf "$root"' EXIT
export HOME="$root/home" XDG_DATA_HOME="$root/home/data" XDG_CONFIG_HOME="$root/home/config"
fallback="$XDG_DATA_HOME/Tallyroo/Tallyroo_Grade-Book.TXT"

# The program's folder is writable: the line goes beside the program.
mkdir "$root/writable"
cp "$1" "$root/writable/tallyroo"
run_once "$root/writable" 'Pat Lee'
check_book "$root/writable/Tallyroo_Grade-Book.TXT" 'Pat Lee'
[ ! -e "$fallback" ] || fail "a fallback grade book was written too"

# Left by the window manager's close alone: one line, with no name.
mkdir "$root/closed"
cp "$1" "$root/closed/tallyroo"
run_closing_by_window_manager "$root/closed"
check_book "$root/closed/Tallyroo_Grade-Book.TXT" 'Name Not Entered'

# Nothing can be written where the grade book should be (a folder of that name stops
# root too): the line goes to the user's data folder, and a message says so.
mkdir -p "$root/unwritable/Tallyroo_Grade-Book.TXT"
cp "$1" "$root/unwritable/tallyroo"
run_once "$root/unwritable" 'Sam' message
check_book "$fallback" 'Sam'

# Neither can be written: a message says why, and the program still ends.
rm "$fallback"
mkdir "$fallback"
run_once "$root/unwritable" 'Kim' message
rmdir "$fallback"

# A named pipe where the grade book should be: refused at once, never waited on.
mkdir "$root/pipe"
cp "$1" "$root/pipe/tallyroo"
mkfifo "$root/pipe/Tallyroo_Grade-Book.TXT"
run_once "$root/pipe" 'Lou' message
check_book "$fallback" 'Lou'
[ -p "$root/pipe/Tallyroo_Grade-Book.TXT" ] || fail "the pipe was replaced"
rm "$fallback"

# A classroom's folder set in the user's settings wins over the program's own folder.
mkdir -p "$XDG_CONFIG_HOME/Tallyroo" "$root/class"
printf '[GradeBook]\nFolder=%s\n' "$root/class" >"$XDG_CONFIG_HOME/Tallyroo/Tallyroo.conf"
run_once "$root/writable" 'Cy'
check_book "$root/class/Tallyroo_Grade-Book.TXT" 'Cy'
[ "$(grep -c '' "$root/writable/Tallyroo_Grade-Book.TXT")" -eq 1 ] ||
  fail "the line went beside the program too"
rm "$XDG_CONFIG_HOME/Tallyroo/Tallyroo.conf"

# Installed: the line goes to the user's data folder with no message, and nothing is
# written into the install folder, even by root.
prefix="$root/prefix"
cmake --install "$2" --prefix "$prefix" >/dev/null || fail "cmake --install"
[ "$(env -u DISPLAY "$prefix/bin/tallyroo" --grade-book)" = "$fallback" ] ||
  fail "an installed copy names another grade book: $(env -u DISPLAY "$prefix/bin/tallyroo" --grade-book)"
run_once "$prefix/bin" 'Ivy'
check_book "$fallback" 'Ivy'
[ ! -e "$prefix/bin/Tallyroo_Grade-Book.TXT" ] || fail "an installed copy wrote into its own folder"

echo "end to end: each run one line, where the rule says, with a message only when a place failed"
