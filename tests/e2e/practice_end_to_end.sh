#!/usr/bin/env bash
# Practice of one child's facts, started from the keyboard on a virtual desktop with its own
# D-Bus session (the problems are read through the accessibility bus), then the records it
# left read by tallyroo-report --facts.
# Usage: practice_end_to_end.sh PATH_TO_TALLYROO PATH_TO_TALLYROO_REPORT
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exec "$here/../../scripts/with-desktop.sh" \
  dbus-run-session -- /usr/bin/python3 "$here/practice_end_to_end.py" "$1" "$2"
