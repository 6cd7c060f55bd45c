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
