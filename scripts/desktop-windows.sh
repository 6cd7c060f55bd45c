# Sourced by the screenshot scripts, inside the virtual desktop.

# The id of the first window shown whose title matches $1, once there is one (10 s at most).
window() {
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 && return 0
    sleep 0.1
  done
  echo "no window named $1" >&2
  return 1
}
