#!/usr/bin/env bash
# --version and --help answer on the terminal with no display at all (no X server, no
# platform chosen); any other argument is reported and the quiz still starts.
# Usage: command_line.sh PATH_TO_TALLYROO VERSION
set -euo pipefail
program=$1
version=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() { echo "FAIL: $*"; exit 1; }

# Runs the program with no display; leaves its output in $out and $err, its status in $status.
run_headless() {
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@" \
    >"$scratch/out" 2>"$scratch/err" || status=$?
  out=$(cat "$scratch/out")
  err=$(cat "$scratch/err")
}

run_headless --version
[ "$status" -eq 0 ] || fail "--version exited with $status: $err"
[ "$out" = "tallyroo $version" ] || fail "--version printed: $out"
[ -z "$err" ] || fail "--version wrote to stderr: $err"

for help in --help -h; do
  run_headless "$help"
  [ "$status" -eq 0 ] || fail "$help exited with $status: $err"
  grep -q '^Usage: tallyroo' <<<"$out" || fail "$help printed no usage: $out"
  grep -q -- '--version' <<<"$out" || fail "$help does not mention --version"
  [ -z "$err" ] || fail "$help wrote to stderr: $err"
done

# In the user's language, from the translations the build lays out beside the program;
# the first of LANGUAGE that Tallyroo speaks, English for one it does not.
for case in "LANG=de_DE.UTF-8|Aufruf: tallyroo" "LANGUAGE=sv:pl|Użycie: tallyroo" \
  "LANG=pt_BR.UTF-8|Uso: tallyroo" "LANGUAGE=en:fr|Usage: tallyroo" "LANG=ja_JP.UTF-8|Usage: tallyroo"; do
  out=$(env -u DISPLAY -u LANG -u LANGUAGE -u LC_ALL -u LC_MESSAGES "${case%%|*}" "$program" --help)
  out=${out%%$'\n'*}
  [ "${out%% [*}" = "${case#*|}" ] || fail "with ${case%%|*}, --help began: $out"
done

# Where the next run would be recorded, for this user, with no display: beside the program
# (not installed, its folder writable), or the folder a classroom's settings name.
export XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data"
run_headless --grade-book
[ "$status" -eq 0 ] || fail "--grade-book exited with $status: $err"
[ "$out" = "$(dirname "$(realpath "$program")")/Tallyroo_Grade-Book.TXT" ] ||
  fail "--grade-book printed: $out"
mkdir -p "$scratch/config/Tallyroo"
printf '[GradeBook]\nFolder=%s\n' "$scratch/class" >"$scratch/config/Tallyroo/Tallyroo.conf"
run_headless --grade-book
[ "$out" = "$scratch/class/Tallyroo_Grade-Book.TXT" ] || fail "--grade-book with a classroom folder printed: $out"
# A folder where the file should be cannot be written, so the next place is named.
mkdir -p "$scratch/class/Tallyroo_Grade-Book.TXT"
run_headless --grade-book
[ "$out" = "$(dirname "$(realpath "$program")")/Tallyroo_Grade-Book.TXT" ] ||
  fail "--grade-book with the classroom's grade book blocked printed: $out"
unset XDG_CONFIG_HOME XDG_DATA_HOME

# Qt's own options before it change nothing.
run_headless -platform xcb --version
[ "$status" -eq 0 ] && [ "$out" = "tallyroo $version" ] || fail "-platform xcb --version: $status $out $err"

# A full standard output is an error, not an answer.
if [ -w /dev/full ]; then
  status=0
  env -u DISPLAY "$program" --version >/dev/full 2>/dev/null || status=$?
  [ "$status" -ne 0 ] || fail "--version into a full output exited with 0"
fi

# An unknown argument is reported and ignored: the window opens and the program runs on
# until it is stopped.
status=0
QT_QPA_PLATFORM=offscreen timeout 3 "$program" --frobnicate >"$scratch/out" 2>"$scratch/err" ||
  status=$?
[ "$status" -eq 124 ] || fail "with an unknown argument the program ended with $status: $(cat "$scratch/err")"
grep -q 'ignoring the argument "--frobnicate"' "$scratch/err" || fail "no warning: $(cat "$scratch/err")"

echo "command line: all checks passed"
