#!/usr/bin/env bash
# Takes a screenshot of the report over a made-up grade book on a virtual desktop.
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
trap 'rm -rf "$book"' EXIT
"$here/sample-grade-book.py" "$book/Tallyroo_Grade-Book.TXT"

# The sample is written in the United States forms; the report reads them in those.
LANG=en_US.UTF-8 LC_ALL= "$program" "$book/Tallyroo_Grade-Book.TXT" 2>/dev/null &
pid=$!
trap 'kill $pid 2>/dev/null || true; rm -rf "$book"' EXIT

for _ in $(seq 100); do
  window=$(xdotool search --onlyvisible --name 'Tallyroo Report' 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "no report window" >&2; exit 1; }
xdotool windowactivate --sync "$window"
# Pat, the second child, and the newest run marked on the chart.
xdotool key Down
xdotool key alt+r
xdotool key Home
sleep 1
import -frame -window "$window" "$out/report_window.png"
echo "screenshot in $out/report_window.png"
