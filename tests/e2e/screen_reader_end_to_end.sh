#!/usr/bin/env bash
# The built program read through the accessibility bus, as a screen reader reads it, on a
# virtual desktop with its own D-Bus session.
# Usage: screen_reader_end_to_end.sh PATH_TO_TALLYROO
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exec "$here/../../scripts/with-desktop.sh" \
  dbus-run-session -- /usr/bin/python3 "$here/screen_reader.py" "$1"
