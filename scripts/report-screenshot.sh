#!/usr/bin/env bash
# Takes screenshots of the report on a virtual desktop: over a made-up grade book, its facts
# on their tab, and over a classroom's folder of grade books, one a computer.
# Usage: scripts/report-screenshot.sh PATH_TO_TALLYROO_REPORT OUTPUT_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "$1")
out=$(realpath "$2")

if [ -z "${TALLYROO_INSIDE_DESKTOP:-}" ]; then
  mkdir -p "$out"
  exec "$here/with-desktop.sh" "$0" "$program" "$out"
fi

book=$(mktemp -d)
pid=
trap 'kill $pid 2>/dev/null || true; rm -rf "$book"' EXIT
"$here/sample-grade-book.py" --facts "$book/Tallyroo_Grade-Book.TXT"
# The classroom: the same runs as played on three computers, each its own grade book.
mkdir "$book/classroom"
awk -v folder="$book/classroom" \
  '{ print > (folder "/Tallyroo_Grade-Book (PC " (NR % 3 + 1) ").TXT") }' \
  "$book/Tallyroo_Grade-Book.TXT"

# Shows the report over $1 and takes a picture of its window as $2, with Pat, the second
# child, chosen, then the keys $3... pressed.
screenshot() {
  local from=$1 picture=$2
  shift 2
  # The sample is written in the United States forms; the report reads them in those.
  LANG=en_US.UTF-8 LC_ALL= "$program" "$from" 2>/dev/null &
  pid=$!
  local window=
  # The window is up at once; its title names the grade books once they are read.
  for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --name ' - Tallyroo Report$' 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || { echo "no report window" >&2; exit 1; }
  xdotool windowactivate --sync "$window"
  xdotool key Down
  for key in "$@"; do
    xdotool key "$key"
  done
  sleep 1
  import -frame -window "$window" "$out/$picture"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=
  echo "screenshot in $out/$picture"
}

# The newest run marked on the chart.
screenshot "$book/Tallyroo_Grade-Book.TXT" report_window.png alt+r Home
screenshot "$book/classroom" report_classroom.png alt+r Home
# The Facts tab, multiplication, 7 X 8 chosen in the grid.
screenshot "$book/Tallyroo_Grade-Book.TXT" report_facts.png alt+a Tab Tab Right Right Tab \
  Home Down Down Down Down Down Down Down End
