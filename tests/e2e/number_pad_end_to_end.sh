#!/usr/bin/env bash
# A whole run played with the number pad alone, by mouse clicks or through the
# accessibility bus, on a virtual desktop with its own D-Bus session.
# Usage: number_pad_end_to_end.sh PATH_TO_TALLYROO mouse|atspi
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exec "$here/../../scripts/with-desktop.sh" \
  dbus-run-session -- /usr/bin/python3 "$here/number_pad_end_to_end.py" "$1" "$2"
