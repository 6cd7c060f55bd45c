#!/usr/bin/env bash
# --version, --help and --grade-book answer on the terminal with no display at all (no X
# server, no platform chosen); a wrong command line is told there too, with status 2.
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
# A classroom's folder not there (a share not mounted) is passed over, as a run passes it.
run_headless --grade-book
[ "$out" = "$(dirname "$(realpath "$program")")/Tallyroo_Grade-Book.TXT" ] ||
  fail "--grade-book with the classroom's folder missing printed: $out"
mkdir "$scratch/class"
run_headless --grade-book
[ "$out" = "$scratch/class/Tallyroo_Grade-Book.TXT" ] || fail "--grade-book with a classroom folder printed: $out"
# A hand-in folder: this user's own file there.
printf '[GradeBook]\nFolder=%s\nFiles=PerUser\n' "$scratch/class" >"$scratch/config/Tallyroo/Tallyroo.conf"
run_headless --grade-book
login=$(id -un 2>/dev/null) || login="uid $(id -u)"
[ "$out" = "$scratch/class/Tallyroo_Grade-Book ($login).TXT" ] || fail "--grade-book in a hand-in folder printed: $out"
printf '[GradeBook]\nFolder=%s\n' "$scratch/class" >"$scratch/config/Tallyroo/Tallyroo.conf"
# A folder where the file should be cannot be written, so the next place is named.
mkdir -p "$scratch/class/Tallyroo_Grade-Book.TXT"
run_headless --grade-book
[ "$out" = "$(dirname "$(realpath "$program")")/Tallyroo_Grade-Book.TXT" ] ||
  fail "--grade-book with the classroom's grade book blocked printed: $out"
unset XDG_CONFIG_HOME XDG_DATA_HOME

# The whole command line is checked before any display is asked for: Qt's own options are
# let through with their values, anything else is an error with status 2.
while IFS='|' read -r expected arguments; do
  read -r -a words <<<"$arguments"
  run_headless "${words[@]}"
  [ "$status" -eq "$expected" ] || fail "$arguments: status $status: $err"
  if [ "$expected" -eq 2 ]; then
    [ -z "$out" ] || fail "$arguments wrote to stdout: $out"
    grep -q '^Try tallyroo --help.$' <<<"$err" || fail "$arguments: $err"
  else
    [ "$out" = "tallyroo $version" ] || fail "$arguments printed: $out"
  fi
done <<'CASES'
0|-platform xcb --version
0|--version -style=fusion
0|-session 1234abc --version -reverse
0|--platform offscreen --version
2|--bogus
2|--version --bogus
2|--bogus --version
2|stray-file --version
2|--version -platform
CASES
run_headless --bogus
[ "$err" = $'tallyroo: unknown option --bogus\nTry tallyroo --help.' ] || fail "--bogus said: $err"
run_headless --version -style
grep -q '^tallyroo: -style needs a value$' <<<"$err" || fail "-style without a value said: $err"

# A full standard output is an error, not an answer.
if [ -w /dev/full ]; then
  status=0
  env -u DISPLAY "$program" --version >/dev/full 2>/dev/null || status=$?
  [ "$status" -ne 0 ] || fail "--version into a full output exited with 0"
fi

# With Qt's options only, the window opens and the program runs on until it is stopped.
status=0
timeout 3 "$program" -platform offscreen -style fusion >"$scratch/out" 2>"$scratch/err" || status=$?
[ "$status" -eq 124 ] || fail "with -platform offscreen -style fusion the program ended with $status: $(cat "$scratch/err")"

echo "command line: all checks passed"
