#!/usr/bin/env bash
# Takes screenshots of both programs in each language given, on a virtual desktop, to see
# that every text fits: the main window, its File menu, the verdicts of a wrong answer and
# of a third one, the name prompt; the report over a made-up grade book, and its facts.
# Usage: scripts/language-screenshots.sh BUILD_DIR OUTPUT_DIR LANGUAGE...
#   e.g. scripts/language-screenshots.sh build /tmp/shots de fr es pt_BR it nl pl
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(realpath "$1")
out=$(realpath -m "$2")
shift 2

if [ -z "${TALLYROO_INSIDE_DESKTOP:-}" ]; then
  mkdir -p "$out"
  exec "$here/with-desktop.sh" "$0" "$build" "$out" "$@"
fi

source "$here/desktop-windows.sh"

# The whole screen cut to the program's windows: a menu is a window of its own.
screen_shot() {
  sleep 0.7
  import -window root -trim "$out/$1"
  echo "$out/$1"
}

root=$(mktemp -d)
pid=
trap 'kill $pid 2>/dev/null || true; sleep 0.5; rm -rf "$root"' EXIT
mkdir -p "$root/bin" "$root/share"
cp "$build/app/tallyroo" "$build/app/tallyroo-report" "$root/bin/"
cp -r "$build/share/tallyroo" "$root/share/"
export XDG_CONFIG_HOME="$root/config" XDG_DATA_HOME="$root/data"
mkdir -p "$root/book"
"$here/sample-grade-book.py" --facts "$root/book/Tallyroo_Grade-Book.TXT" >/dev/null

for lang in "$@"; do
  export LANGUAGE=$lang LANG=$lang.UTF-8 LC_ALL=
  "$root/bin/tallyroo" &
  pid=$!
  main=$(window '^Tallyroo:')
  xdotool windowactivate --sync "$main"
  sleep 0.5
  import -frame -window "$main" "$out/${lang}_main_window.png"
  for try in 1 2 3; do
    xdotool type --delay 50 -- '-999'
    xdotool key Return
    sleep 0.7
    result=$(xdotool getactivewindow)
    [ "$try" = 2 ] || import -frame -window "$result" "$out/${lang}_verdict_$try.png"
    xdotool key Return
    sleep 0.5
  done
  # The File menu, the first of the bar, by the pointer: its access key is the language's.
  xdotool mousemove --window "$main" 20 10 click 1
  screen_shot "${lang}_file_menu.png"
  xdotool key Escape
  xdotool mousemove 0 0
  xdotool windowactivate --sync "$main"
  xdotool key alt+F4
  sleep 0.7
  import -frame -window "$main" "$out/${lang}_name_prompt.png"
  xdotool type --delay 50 -- 'Ana'
  xdotool key Return
  wait "$pid" 2>/dev/null || true
  pid=

  # The sample is written in the United States forms; the report reads them in any.
  "$root/bin/tallyroo-report" "$root/book/Tallyroo_Grade-Book.TXT" 2>/dev/null &
  pid=$!
  sleep 2
  report=$(xdotool search --onlyvisible --class tallyroo-report | head -n 1)
  xdotool windowactivate --sync "$report"
  xdotool key Down
  sleep 0.7
  import -frame -window "$report" "$out/${lang}_report.png"
  xdotool key alt+a
  sleep 0.7
  import -frame -window "$report" "$out/${lang}_report_facts.png"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=
  echo "$lang: screenshots in $out"
done
