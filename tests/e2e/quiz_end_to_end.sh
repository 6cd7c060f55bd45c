#!/usr/bin/env bash
# The built program on a virtual desktop, driven with the keyboard as a child would:
# a wrong answer and Enter bring up the result window, Enter closes it, the quiz goes on.
# Usage: quiz_end_to_end.sh PATH_TO_TALLYROO
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$1

if [ -z "${TALLYROO_INSIDE_DESKTOP:-}" ]; then
  exec "$here/../../scripts/with-desktop.sh" "$0" "$@"
fi

source "$here/lib.sh"

# A copy in a folder of its own: stopping it at the end records the run there, not in
# the build tree.
root=$(mktemp -d)
cp "$program" "$root/tallyroo"
export XDG_CONFIG_HOME="$root/config" XDG_DATA_HOME="$root/data"
"$root/tallyroo" &
pid=$!
trap 'kill $pid 2>/dev/null || true; sleep 0.5; rm -rf "$root"' EXIT

main=$(wait_for_window 'Tallyroo:  Add, Subtr, Mult, Div') || fail "no main window with the start-up caption"
echo "main window: $(xdotool getwindowname "$main")"
xdotool windowactivate --sync "$main"

# Centred on the screen frame and all, as the window manager drew it.
for _ in $(seq 100); do
  xprop -id "$main" _NET_FRAME_EXTENTS | grep -q '=' && break
  sleep 0.1
done
sleep 0.2
read -r left right top bottom < <(xprop -id "$main" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
x=$(xwininfo -id "$main" | sed -n 's/.*Absolute upper-left X: *//p')
y=$(xwininfo -id "$main" | sed -n 's/.*Absolute upper-left Y: *//p')
width=$(xwininfo -id "$main" | sed -n 's/.*Width: *//p')
height=$(xwininfo -id "$main" | sed -n 's/.*Height: *//p')
screen_width=$(xwininfo -root | sed -n 's/.*Width: *//p')
screen_height=$(xwininfo -root | sed -n 's/.*Height: *//p')
off_x=$(( x - left + (left + width + right) / 2 - screen_width / 2 ))
off_y=$(( y - top + (top + height + bottom) / 2 - screen_height / 2 ))
echo "frame centre off the screen's centre by $off_x,$off_y"
(( off_x * off_x <= 4 && off_y * off_y <= 4 )) || fail "the window is not centred on the screen"

# The answer box has the focus from the start. No problem of the default quiz has a
# negative answer, so this one is wrong.
xdotool type --delay 50 -- '-999'
xdotool key Return
result=$(wait_for_window 'Result') || fail "no result window after a wrong answer"
echo "result window: $(xdotool getwindowname "$result")"
wait_for_focus "$result" || fail "the result window did not take the keyboard"

# The first result window too stands centred over the main window.
client_centre() {
  local info
  info=$(xwininfo -id "$1")
  local x y w h
  x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  w=$(sed -n 's/.*Width: *//p' <<<"$info")
  h=$(sed -n 's/.*Height: *//p' <<<"$info")
  echo "$(( x + w / 2 )) $(( y + h / 2 ))"
}
read -r main_x main_y < <(client_centre "$main")
read -r result_x result_y < <(client_centre "$result")
echo "result window's centre off the main window's by $((result_x - main_x)),$((result_y - main_y))"
(( (result_x - main_x) ** 2 <= 4 && (result_y - main_y) ** 2 <= 4 )) ||
  fail "the result window is not centred over the main window"

xdotool key Return
wait_for_no_window 'Result' || fail "Enter did not close the result window"
kill -0 "$pid" 2>/dev/null || fail "the program ended"
wait_for_window 'Tallyroo:  Add, Subtr, Mult, Div' >/dev/null || fail "the main window is gone"
wait_for_focus "$main" || fail "the keyboard did not come back to the main window"

# The focus came back to the answer box: a second wrong answer brings the window again.
answer_and_close_the_verdict '-999'

# A drill chosen from the keyboard: File, down to Multiplication Tables, into the
# submenu, down to "7 Times". The order question is answered No, so the 7 times table
# starts at 1 X 7.
keys_until_windows 2 alt+f || fail "Alt+F did not open the File menu"
keys_until_windows 3 Down Down Down Down Down Right || fail "no Multiplication Tables submenu"
xdotool key Down Down Down Down Down Down Down Return
question=$(wait_for_window 'Order or Mix Up') || fail "no order question after choosing 7 Times"
wait_for_focus "$question" || fail "the order question did not take the keyboard"
xdotool key n
wait_for_no_window 'Order or Mix Up' || fail "N did not answer the order question"
wait_for_window 'Tallyroo:  Add, Subtr, Mult, Div, 7X' >/dev/null || fail "the caption does not name the 7 times table"
wait_for_focus "$main" || fail "the keyboard did not come back to the main window"
answer_and_close_the_verdict '7'

echo "end to end: two wrong answers, then one drill problem, each with the result window"
