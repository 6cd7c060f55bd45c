#!/usr/bin/env bash
# Runs a command on a virtual X display of its own with a small window manager, as on a
# desktop: the window manager is what gives the focus back when a dialog closes.
# Usage: scripts/with-desktop.sh COMMAND [ARG...]
#
# Each call has its own X server, cookie, window manager and files: desktops started side
# by side (ctest -j) share nothing. The command also finds, besides DISPLAY and XAUTHORITY,
# TALLYROO_DESKTOP_SERVER_PID, for a test that stops the X server under the program.
# TALLYROO_SCREEN sets the display's size and depth (1024x768x24).
set -euo pipefail

desktop=$(mktemp -d "${TMPDIR:-/tmp}/tallyroo-desktop.XXXXXX")
server=
wm=

# Whatever was started here ends with the script, however the script ends.
stop_desktop() {
  local pid
  for pid in $wm $server; do
    kill -TERM "$pid" 2>/dev/null || continue
    for _ in $(seq 50); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
  done
  wait 2>/dev/null || true
  rm -rf "$desktop"
}
trap stop_desktop EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

fail() {
  echo "with-desktop: $1" >&2
  if [ -s "$desktop/$2" ]; then
    echo "with-desktop: its output:" >&2
    sed 's/^/  /' "$desktop/$2" >&2
  fi
  exit 1
}

# A cookie of this desktop's own, for whichever display number the server takes: the
# entry names no number, so it fits any.
export XAUTHORITY=$desktop/Xauthority
touch "$XAUTHORITY"
printf 'ffff 0000  0000  0012 4d49542d4d414749432d434f4f4b49452d31 0010 %s\n' "$(mcookie)" |
  xauth -q -f "$XAUTHORITY" nmerge -

# The server takes the first display number free and writes it to fd 3 once it accepts
# clients: no number is guessed, so two desktops starting at once cannot take the same
# one. Without -noreset the server resets whenever its last client leaves, and a client
# still connecting at that moment is dropped: a window manager starting while the check
# below connects and leaves once failed that way on a busy machine.
Xvfb -displayfd 3 -noreset -nolisten tcp -auth "$XAUTHORITY" -screen 0 "${TALLYROO_SCREEN:-1024x768x24}" -dpi 96 \
  3>"$desktop/display" >"$desktop/server.log" 2>&1 &
server=$!
# A busy machine may take a while; no step waits for time alone, and each gives up when
# what it waits for has died.
for _ in $(seq 600); do
  [ -s "$desktop/display" ] && break
  kill -0 "$server" 2>/dev/null || fail "the X server did not start" server.log
  sleep 0.1
done
[ -s "$desktop/display" ] || fail "the X server did not start within a minute" server.log
display=$(head -n 1 "$desktop/display")
export DISPLAY=":$display"
for _ in $(seq 600); do
  xdpyinfo >/dev/null 2>&1 && break
  kill -0 "$server" 2>/dev/null || fail "the X server ended at its start" server.log
  sleep 0.1
done
xdpyinfo >/dev/null 2>&1 || fail "the X server on $DISPLAY does not answer" server.log

# Its own settings and log, not the user's; no session manager.
mkdir "$desktop/config" "$desktop/cache"
XDG_CONFIG_HOME=$desktop/config XDG_CACHE_HOME=$desktop/cache \
  openbox --sm-disable >"$desktop/openbox.log" 2>&1 &
wm=$!
# Ready once it is there and says it can activate windows: xdotool's windowactivate asks
# for that.
wm_ready() {
  local said
  said=$(xprop -root _NET_SUPPORTING_WM_CHECK _NET_SUPPORTED 2>/dev/null) || return 1
  [[ $said == *"window id"* && $said == *_NET_ACTIVE_WINDOW* ]]
}
for _ in $(seq 600); do
  wm_ready && break
  kill -0 "$wm" 2>/dev/null || fail "the window manager ended at its start" openbox.log
  sleep 0.1
done
wm_ready || fail "the window manager did not start within a minute" openbox.log

export QT_QPA_PLATFORM=xcb TALLYROO_INSIDE_DESKTOP=1 TALLYROO_DESKTOP_SERVER_PID=$server
# The desktop has no session manager; the user's, if any, is not this desktop's.
unset QT_SCALE_FACTOR SESSION_MANAGER
# In the foreground, as started: with the terminal and the signal actions it was given.
status=0
"$@" || status=$?
exit "$status"
