#!/usr/bin/env bash
# Takes screenshots of the report on a virtual desktop: over a made-up grade book, its facts
# on their tab, the class's on theirs, over a classroom's folder of grade books, one a
# computer, and the first page of the PDF of a child (pdftoppm).
# Usage: scripts/report-screenshot.sh PATH_TO_TALLYROO_REPORT OUTPUT_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "$1")
out=$(realpath "$2")

if [ -z "${TALLYROO_INSIDE_DESKTOP:-}" ]; then
  mkdir -p "$out"
  # A laptop's screen, on which the report opens with room for the class's grid.
  TALLYROO_SCREEN=1440x900x24 exec "$here/with-desktop.sh" "$0" "$program" "$out"
fi

book=$(mktemp -d)
pid=
trap 'kill $pid 2>/dev/null || true; rm -rf "$book"' EXIT
"$here/sample-grade-book.py" --facts "$book/Tallyroo_Grade-Book.TXT"
# A class of 24 with their facts.
mkdir "$book/class"
"$here/sample-grade-book.py" --facts --runs 1500 --children 24 "$book/class/Tallyroo_Grade-Book.TXT"
# The classroom: the same runs as played on three computers, each its own grade book.
mkdir "$book/classroom"
awk -v folder="$book/classroom" \
  '{ print > (folder "/Tallyroo_Grade-Book (PC " (NR % 3 + 1) ").TXT") }' \
  "$book/Tallyroo_Grade-Book.TXT"

# Shows the report over $1 with Pat, the second child, chosen, then the keys $2... pressed;
# its window is $window.
start_report() {
  local from=$1
  shift
  # The sample is written in the United States forms; the report reads them in those.
  LANG=en_US.UTF-8 LC_ALL= "$program" "$from" 2>/dev/null &
  pid=$!
  window=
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
}

stop_report() {
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=
}

# Shows the report over $1 and takes a picture of its window as $2, with Pat, the second
# child, chosen, then the keys $3... pressed.
screenshot() {
  local picture=$2
  start_report "$1" "${@:3}"
  import -frame -window "$window" "$out/$picture"
  stop_report
  echo "screenshot in $out/$picture"
}

# The newest run marked on the chart.
screenshot "$book/Tallyroo_Grade-Book.TXT" report_window.png alt+r Home
screenshot "$book/classroom" report_classroom.png alt+r Home
# The Facts tab, multiplication, 7 X 8 chosen in the grid.
screenshot "$book/Tallyroo_Grade-Book.TXT" report_facts.png alt+a Tab Tab Right Right Tab \
  Home Down Down Down Down Down Down Down End
# The Class tab over a class of 24, multiplication, 7 X 8 chosen in the grid.
screenshot "$book/class" report_class.png alt+l Tab Tab Right Right Tab Home Down Down \
  Down Down Down Down Down End
# File > Export PDF of Pat's page; its first page as a picture.
start_report "$book/Tallyroo_Grade-Book.TXT" ctrl+shift+p
xdotool key Return
sleep 1
xdotool type --delay 20 "$book/pat.pdf"
xdotool key Return
for _ in $(seq 100); do
  [ -s "$book/pat.pdf" ] && break
  sleep 0.1
done
stop_report
pdftoppm -png -r 90 -f 1 -l 1 -singlefile "$book/pat.pdf" "$out/report_pdf_page"
echo "screenshot in $out/report_pdf_page.png"
