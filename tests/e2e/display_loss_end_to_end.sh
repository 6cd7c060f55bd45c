#!/usr/bin/env bash
# The X server stops under a run with an answer counted, as at a logout that no session
# manager announces: the program ends, and the run is recorded once.
# Usage: display_loss_end_to_end.sh PATH_TO_TALLYROO
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

# A desktop of the test's own, whose X server it may stop.
if [ -z "${TALLYROO_INSIDE_DESKTOP:-}" ]; then
  exec "$here/../../scripts/with-desktop.sh" "$0" "$@"
fi

source "$here/lib.sh"

root=$(mktemp -d)
pid=
trap 'kill -KILL $pid 2>/dev/null || true; rm -rf "$root"' EXIT

export HOME="$root/home" XDG_DATA_HOME="$root/home/data" XDG_CONFIG_HOME="$root/home/config"
mkdir "$root/prog"
cp "$1" "$root/prog/tallyroo"

start_tallyroo "$root/prog/tallyroo"
answer_and_close_the_verdict '-999'

kill -TERM "$TALLYROO_DESKTOP_SERVER_PID"

for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the program did not end without its display"
book="$root/prog/Tallyroo_Grade-Book.TXT"
[ -f "$book" ] || fail "the run was lost with the display"
[ "$(grep -c '' "$book")" -eq 1 ] || fail "$book holds $(grep -c '' "$book") lines"
grep -qF ' - Name Not Entered - 0% -  0 of 1 - ' "$book" || fail "unexpected line: $(cat "$book")"
echo "display lost: $(tr -d '\r' <"$book")"
