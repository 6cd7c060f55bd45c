#!/usr/bin/env bash
# Takes screenshots of the main window and of the result window on a virtual desktop.
# Usage: scripts/screenshots.sh PATH_TO_TALLYROO OUTPUT_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "$1")
out=$(realpath "$2")

if [ -z "${TALLYROO_INSIDE_DESKTOP:-}" ]; then
  mkdir -p "$out"
  exec "$here/with-desktop.sh" "$0" "$program" "$out"
fi

source "$here/desktop-windows.sh"

# A copy in a folder of its own: stopping it at the end records the run there.
root=$(mktemp -d)
cp "$program" "$root/tallyroo"
export XDG_CONFIG_HOME="$root/config" XDG_DATA_HOME="$root/data"
"$root/tallyroo" &
pid=$!
trap 'kill $pid 2>/dev/null || true; sleep 0.5; rm -rf "$root"' EXIT

main=$(window '^Tallyroo:')
xdotool windowactivate --sync "$main"
sleep 0.5
import -frame -window "$main" "$out/main_window.png"

xdotool type --delay 50 -- '-999'
xdotool key Return
result=$(window '^Result$')
sleep 0.5
import -frame -window "$result" "$out/result_window.png"
xdotool key Return
kill $pid 2>/dev/null || true
wait $pid 2>/dev/null || true

# The same window in German, with the translations beside the copy as the build has them.
mkdir -p "$root/bin" "$root/share"
cp "$program" "$root/bin/tallyroo"
cp -r "$(dirname "$program")/../share/tallyroo" "$root/share/"
LANGUAGE=de "$root/bin/tallyroo" &
pid=$!
main=$(window '^Tallyroo:')
xdotool windowactivate --sync "$main"
sleep 0.5
import -frame -window "$main" "$out/main_window_de.png"
echo "screenshots in $out"
