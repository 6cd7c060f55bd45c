#!/usr/bin/env bash
# Runs a command on a private virtual X display with a small window manager, as on a
# desktop: the window manager is what gives the focus back when a dialog closes.
# Usage: scripts/with-desktop.sh COMMAND [ARG...]
# TALLYROO_SCREEN sets the display's size and depth (1024x768x24).
set -euo pipefail

if [ -z "${TALLYROO_INSIDE_DESKTOP:-}" ]; then
  export TALLYROO_INSIDE_DESKTOP=1
  exec xvfb-run -a -s "-screen 0 ${TALLYROO_SCREEN:-1024x768x24} -dpi 96" "$0" "$@"
fi

openbox >/dev/null 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null || true' EXIT
# Ready once it says it can activate windows: xdotool's windowactivate asks for that. A
# busy machine may take a while; a window manager that never gets there is a failure here,
# not a puzzle in the test that follows.
ready=
for _ in $(seq 600); do
  if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' &&
    xprop -root _NET_SUPPORTED 2>/dev/null | grep -q '_NET_ACTIVE_WINDOW'; then
    ready=1
    break
  fi
  sleep 0.1
done
[ -n "$ready" ] || { echo "with-desktop: the window manager did not start" >&2; exit 1; }

export QT_QPA_PLATFORM=xcb
unset QT_SCALE_FACTOR
"$@"
