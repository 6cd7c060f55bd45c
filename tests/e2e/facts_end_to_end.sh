#!/usr/bin/env bash
# A run's facts file, written as a child plays, on a virtual desktop with its own D-Bus
# session (the answers are read through the accessibility bus), then listed by
# tallyroo-report --facts.
# Usage: facts_end_to_end.sh PATH_TO_TALLYROO PATH_TO_TALLYROO_REPORT
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exec "$here/../../scripts/with-desktop.sh" \
  dbus-run-session -- /usr/bin/python3 "$here/facts_end_to_end.py" "$1" "$2"
