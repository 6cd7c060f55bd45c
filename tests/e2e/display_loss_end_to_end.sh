#!/usr/bin/env bash
# The X server stops under a run with an answer counted, as at a logout that no session
# manager announces: the program ends, and the run is recorded once.
# Usage: display_loss_end_to_end.sh PATH_TO_TALLYROO
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"

root=$(mktemp -d)
pid=
server=
wm=
trap 'kill -KILL $pid $wm $server 2>/dev/null || true; rm -rf "$root"' EXIT

# A desktop of the test's own, whose X server it may stop: a free display, a window manager.
Xvfb -displayfd 3 -screen 0 1024x768x24 -dpi 96 -nolisten tcp 3>"$root/display" 2>/dev/null &
server=$!
for _ in $(seq 100); do [ -s "$root/display" ] && break; sleep 0.1; done
[ -s "$root/display" ] || fail "no X server"
export DISPLAY=":$(cat "$root/display")" QT_QPA_PLATFORM=xcb
unset XAUTHORITY QT_SCALE_FACTOR
openbox >/dev/null 2>&1 &
wm=$!
for _ in $(seq 200); do
  xprop -root _NET_SUPPORTED 2>/dev/null | grep -q '_NET_ACTIVE_WINDOW' && break
  sleep 0.1
done
export HOME="$root/home" XDG_DATA_HOME="$root/home/data" XDG_CONFIG_HOME="$root/home/config"
mkdir "$root/prog"
cp "$1" "$root/prog/tallyroo"

start_tallyroo "$root/prog/tallyroo"
answer_and_close_the_verdict '-999'

kill -TERM "$server"

for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the program did not end without its display"
book="$root/prog/Tallyroo_Grade-Book.TXT"
[ -f "$book" ] || fail "the run was lost with the display"
[ "$(grep -c '' "$book")" -eq 1 ] || fail "$book holds $(grep -c '' "$book") lines"
grep -qF ' - Name Not Entered - 0% -  0 of 1 - ' "$book" || fail "unexpected line: $(cat "$book")"
echo "display lost: $(tr -d '\r' <"$book")"
