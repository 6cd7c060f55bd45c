#!/usr/bin/env bash
# The verdict memory benchmark where users meet the program: on an X display with a
# window manager, then with the screen reader bridge (AT-SPI) on, and, when the AT-SPI
# bindings for Python (Debian gir1.2-atspi-2.0) are installed, with a screen reader
# listening too. `make bench` runs it off screen.
# Usage: bench/verdict_memory_on_desktops.sh [BUILD_DIR]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
bench=$(realpath "${1:-build}")/bench/tallyroo_bench_verdict_memory
desktop=$here/../scripts/with-desktop.sh
# Qt joins the accessibility bus only once it runs, as it does on a desktop.
start_bus='dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null'

echo "== X11 under Xvfb"
"$desktop" "$bench"

echo "== X11, screen reader bridge on"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 dbus-run-session -- "$desktop" bash -c "$start_bus && '$bench'"

if /usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null; then
  echo "== X11, screen reader bridge on, a screen reader listening"
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 dbus-run-session -- "$desktop" bash -c "
    $start_bus
    '$here/screen_reader_listener.py' & listener=\$!
    sleep 2
    '$bench'; status=\$?
    kill \$listener
    exit \$status"
fi
