#!/usr/bin/env bash
# Takes screenshots of the number pad (answering, and the names at the close) and of
# "My Facts" in each language given, on a virtual desktop, over a made-up child's facts.
# Usage: scripts/number-pad-screenshots.sh BUILD_DIR OUTPUT_DIR LANGUAGE...
#   e.g. scripts/number-pad-screenshots.sh build docs en de
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(realpath "$1")
out=$(realpath -m "$2")
shift 2

if [ -z "${TALLYROO_INSIDE_DESKTOP:-}" ]; then
  mkdir -p "$out"
  exec "$here/with-desktop.sh" "$0" "$build" "$out" "$@"
fi

source "$here/desktop-windows.sh"

root=$(mktemp -d)
pid=
trap 'kill $pid 2>/dev/null || true; sleep 0.5; rm -rf "$root"' EXIT
mkdir -p "$root/bin" "$root/share" "$root/book" "$root/config/Tallyroo"
cp "$build/app/tallyroo" "$root/bin/"
cp -r "$build/share/tallyroo" "$root/share/"
export XDG_CONFIG_HOME="$root/config" XDG_DATA_HOME="$root/data"
printf '[GradeBook]\nFolder=%s\n[Input]\nNumberPad=true\n' "$root/book" \
  > "$root/config/Tallyroo/Tallyroo.conf"

# A month of Pat's times tables and sums to 8, most facts known by now, a few this week.
python3 - "$root/book/Tallyroo_Facts.jsonl" <<'PY'
import datetime, json, random, sys
random.seed(7)
now = datetime.datetime.now().replace(microsecond=0)
with open(sys.argv[1], "w", encoding="utf-8") as facts:
    for name in ["Pat", "Lee", "Sam Ng", "Alex", "Robin"]:
        for days_ago in range(30, -1, -2):
            start = now - datetime.timedelta(days=days_ago, hours=1)
            problems = []
            for position in range(24):
                a, b = random.randint(0, 8), random.randint(0, 8)
                operation = random.choice(["add", "multiply"])
                answer = a + b if operation == "add" else a * b
                sign = "+" if operation == "add" else "X"
                hard = (a * b if operation == "multiply" else a + b) / 64
                right = random.random() > hard * (days_ago + 5) / 25
                ms = int(1200 + 2500 * hard * random.random())
                typed = [str(answer)] if right else [str(answer + 1), str(answer)]
                problems.append({"text": " %d %s %d = " % (a, sign, b), "operation": operation,
                                 "first": a, "second": b, "answer": answer, "right": True,
                                 "tries": [{"typed": t, "ms": ms + 2000 * i}
                                           for i, t in enumerate(typed)]})
            facts.write(json.dumps({"format": 1, "gradeBookLine": "%s %s" % (name, start),
                                    "start": start.isoformat(),
                                    "finish": (start + datetime.timedelta(minutes=5)).isoformat(),
                                    "name": name, "problems": problems}) + "\n")
PY

for lang in "$@"; do
  export LANGUAGE=$lang LANG=$lang.UTF-8 LC_ALL=
  [ "$lang" = en ] && export LANGUAGE=en LANG=C.UTF-8
  suffix=$([ "$lang" = en ] && echo "" || echo "_$lang")
  "$root/bin/tallyroo" &
  pid=$!
  main=$(window '^Tallyroo:')
  xdotool windowactivate --sync "$main"
  xdotool type --delay 80 -- '-1'
  sleep 0.7
  import -frame -window "$main" "$out/number_pad$suffix.png"
  echo "$out/number_pad$suffix.png"
  xdotool key BackSpace BackSpace

  # My Facts, from the File menu by its keys, which each language has its own of.
  case $lang in
    de) keys="alt+d m" ;; es | pt_BR) keys="alt+a m" ;; nl) keys="alt+b m" ;;
    pl) keys="alt+p c" ;; *) keys="alt+f m" ;;
  esac
  xdotool key ${keys% *}
  sleep 0.5
  xdotool key ${keys#* }
  facts=$(window '^(My Facts|Meine Aufgaben|Mes calculs|Mis operaciones|Minhas contas|Le mie operazioni|Mijn sommen|Co już umiem)')
  sleep 0.5
  import -frame -window "$facts" "$out/my_facts_ask$suffix.png"
  xdotool type --delay 80 'Pat'
  xdotool key Return
  sleep 0.3
  xdotool key Right Right Down Down
  sleep 0.7
  import -frame -window "$facts" "$out/my_facts$suffix.png"
  echo "$out/my_facts$suffix.png"
  xdotool key Escape
  sleep 0.5

  # The names at the close.
  xdotool type --delay 80 -- '5'
  xdotool key Return
  sleep 0.7
  xdotool key Return
  sleep 0.7
  xdotool key alt+F4
  sleep 0.7
  import -frame -window "$main" "$out/number_pad_names$suffix.png"
  echo "$out/number_pad_names$suffix.png"
  kill $pid 2>/dev/null || true
  wait $pid 2>/dev/null || true
done
