# Shared by the end-to-end scripts: waits on what a person would see, never on time alone,
# so a busy machine makes them slower, not flaky.

fail() { echo "FAIL: $*"; exit 1; }

# Waits up to 20 s for a visible window whose whole title is $1; prints its id.
wait_for_window() {
  local id
  for _ in $(seq 200); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

wait_for_no_window() {
  for _ in $(seq 200); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}

# Waits until the keyboard focus is in window $1, so typed keys reach it.
wait_for_focus() {
  for _ in $(seq 200); do
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

# The program's visible windows: its main window, dialogs and open menus.
program_windows() {
  xdotool search --onlyvisible --class tallyroo 2>/dev/null | wc -l
}

# Presses keys $2... and waits until the program shows $1 windows.
keys_until_windows() {
  local count=$1
  shift
  xdotool key "$@"
  for _ in $(seq 200); do
    [ "$(program_windows)" -eq "$count" ] && return 0
    sleep 0.1
  done
  return 1
}

# Starts the program $1; sets pid and main (its window's id) and gives it the keyboard.
start_tallyroo() {
  "$1" &
  pid=$!
  main=$(wait_for_window 'Tallyroo:  Add, Subtr, Mult, Div') || fail "no main window"
  xdotool windowactivate --sync "$main"
}

# Types the answer $1 and Enter, then closes the result window with Enter; the keyboard
# is back in the main window afterwards.
answer_and_close_the_verdict() {
  xdotool type --delay 50 -- "$1"
  xdotool key Return
  local result
  result=$(wait_for_window 'Result') || fail "no result window"
  wait_for_focus "$result" || fail "the result window did not take the keyboard"
  xdotool key Return
  wait_for_no_window 'Result' || fail "Enter did not close the result window"
  wait_for_focus "$main" || fail "the keyboard did not come back to the main window"
}

# File, Exit by its access key; with answers counted the name prompt comes up.
choose_exit() {
  keys_until_windows 2 alt+f || fail "Alt+F did not open the File menu"
  keys_until_windows 1 x || fail "x did not choose Exit"
  kill -0 "$pid" 2>/dev/null || fail "Exit closed the program without asking for a name"
  wait_for_focus "$main" || fail "the keyboard did not come back to the main window"
}

# Waits up to 10 s for the program to end, and for its exit status to be 0.
wait_for_the_end() {
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && fail "the program did not end: $1"
  wait "$pid" || fail "the program ended with status $?"
}
