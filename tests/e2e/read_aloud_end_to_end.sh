#!/usr/bin/env bash
# Reading aloud, end to end: the built program in German on a virtual desktop, with
# reading aloud switched on in its Tallyroo.conf, speaks through Qt's speech plugin to a
# Speech Dispatcher of the test's own, whose speech module writes each text it is given
# with its language and then its sound, as espeak-ng makes it, to a WAV file. No sound
# card is needed.
#   The module holds each text back until the test lets it go: the answer is typed and the
#   verdict comes up while the first problem is still being "said", so the window never
#   waits for the speech. Then the spoken problem is checked against the first problem the
#   facts file records, and the sound of the last text said is measured with sox.
# Usage: read_aloud_end_to_end.sh PATH_TO_TALLYROO
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$1

if [ -z "${TALLYROO_INSIDE_DESKTOP:-}" ]; then
  exec "$here/../../scripts/with-desktop.sh" "$0" "$@"
fi

source "$here/lib.sh"

root=$(mktemp -d)
speechd=
cleanup() {
  [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null || true
  [ -n "$speechd" ] && kill "$speechd" 2>/dev/null || true
  sleep 0.5
  rm -rf "$root"
}
trap cleanup EXIT

export HOME="$root/home" XDG_CONFIG_HOME="$root/home/config" XDG_DATA_HOME="$root/home/data"
export XDG_RUNTIME_DIR="$root/run"
mkdir -p "$XDG_CONFIG_HOME/Tallyroo" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR" "$root/speechd/modules" \
  "$root/said" "$root/class"
chmod 700 "$XDG_RUNTIME_DIR"
printf '[GradeBook]\nFolder=%s\n\n[Speech]\nReadProblemsAloud=true\n' "$root/class" \
  >"$XDG_CONFIG_HOME/Tallyroo/Tallyroo.conf"

said="$root/said"
hold="$said/hold"
# No sound card: libao's null output keeps the service up; the module writes files.
cat >"$root/speechd/speechd.conf" <<CONF
AudioOutputMethod "libao"
AddModule "recorder" "sd_generic" "recorder.conf"
DefaultModule recorder
CONF
# Each text is noted with its language, held while the hold file is there, then made into
# sound apart from the module, which stops a text it no longer waits for part way.
cat >"$root/recorder.sh" <<'SCRIPT'
#!/bin/sh
# Usage: recorder.sh LANGUAGE TEXT FOLDER
printf '%s|%s\n' "$1" "$2" >>"$3/said.txt"
n=$(wc -l <"$3/said.txt")
while [ -e "$3/hold" ]; do sleep 0.1; done
setsid sh -c 'printf %s "$2" | espeak-ng -v "$1" -w "$3/said-$4.wav" --stdin; touch "$3/said-$4.done"' \
  sh "$1" "$2" "$3" "$n" </dev/null >/dev/null 2>&1 &
SCRIPT
cat >"$root/speechd/modules/recorder.conf" <<CONF
GenericExecuteSynth "sh $root/recorder.sh \"\$LANGUAGE\" \\'\$DATA\\' $said"
GenericLanguage "de" "de" "utf-8"
GenericLanguage "en" "en-us" "utf-8"
AddVoice "de" "MALE1" "de"
AddVoice "en" "MALE1" "en-us"
CONF
touch "$hold"
speech-dispatcher -s -C "$root/speechd" -c unix_socket -S "$root/speechd.sock" -t 60 \
  -L "$root/speechd" >/dev/null 2>&1 &
speechd=$!
for _ in $(seq 100); do
  [ -S "$root/speechd.sock" ] && break
  sleep 0.1
done
[ -S "$root/speechd.sock" ] || fail "Speech Dispatcher did not start"
export SPEECHD_ADDRESS="unix_socket:$root/speechd.sock"

# A copy with its translations beside it, as the build and the package lay them out.
mkdir -p "$root/bin" "$root/share"
cp "$program" "$root/bin/tallyroo"
cp -r "$(dirname "$program")/../share/tallyroo" "$root/share/"
LANG=de_DE.UTF-8 LC_ALL= LANGUAGE= "$root/bin/tallyroo" &
pid=$!
main=$(wait_for_window 'Tallyroo:  Plus, Minus, Mal, Geteilt') || fail "no main window in German"
xdotool windowactivate --sync "$main"

# The first problem reaches the speech module, which holds it.
for _ in $(seq 200); do
  [ -s "$said/said.txt" ] && break
  sleep 0.1
done
[ -s "$said/said.txt" ] || fail "no problem was given to the speech engine"
first=$(head -n 1 "$said/said.txt")
echo "given to the speech engine: $first"

# While the speech is held, the child answers and the verdict comes up at once.
xdotool type --delay 50 -- '-999'
xdotool key Return
result=$(wait_for_window 'Ergebnis') || fail "the verdict did not come up while the problem was being said"
[ -e "$hold" ] && [ ! -e "$said/said-1.wav" ] || fail "the speech was not held"
echo "verdict shown while the problem was still being said"
wait_for_focus "$result" || fail "the result window did not take the keyboard"
xdotool key Return
wait_for_no_window 'Ergebnis' || fail "Enter did not close the result window"
wait_for_focus "$main" || fail "the keyboard did not come back to the main window"

# Let the speech go. The verdict and then the score came while the problem was held, and
# each cut short what was still being said, as a child who has answered needs no more of
# it: the sound made is that of the last.
rm "$hold"
last=
for _ in $(seq 200); do
  lines=$(wc -l <"$said/said.txt")
  if [ -e "$said/said-$lines.done" ] && [ "$lines" = "$last" ]; then
    break
  fi
  last=$lines
  sleep 0.2
done
echo "given to the speech engine, in turn:"
cat "$said/said.txt"
sed -n 2p "$said/said.txt" | grep -qx 'de|Leider falsch, versuch es noch einmal' ||
  fail "the verdict was not said in German"
wav="$said/said-$last.wav"
[ -s "$wav" ] || { ls -la "$said"; fail "no sound was made"; }
length=$(sox "$wav" -n stat 2>&1 | sed -n 's/^Length (seconds): *//p')
rms=$(sox "$wav" -n stat 2>&1 | sed -n 's/^RMS *amplitude: *//p')
echo "the sound of \"$(sed -n "${last}p" "$said/said.txt")\": $length s, RMS amplitude $rms"
awk -v l="$length" -v r="$rms" 'BEGIN { exit !(l > 0.5 && r > 0.01) }' ||
  fail "the sound is too short or silent"

# Name prompt, a name, and the run's facts: the first problem shown is the one said.
# Datei > Beenden by their access keys, as a German child's menus have them.
keys_until_windows 2 alt+d || fail "Alt+D did not open the Datei menu"
keys_until_windows 1 b || fail "b did not choose Beenden"
wait_for_focus "$main" || fail "the keyboard did not come back to the main window"
xdotool type --delay 50 -- 'Ana'
xdotool key Return
wait_for_the_end "after the name"
shown=$(python3 -c '
import json, sys
line = json.loads(open(sys.argv[1], encoding="utf-8").readline())
print(line["problems"][0]["text"].strip())' "$root/class/Tallyroo_Facts.jsonl")
echo "first problem shown: $shown"
read -r a sign b _ <<<"$shown"
case "$sign" in
  +) words="plus" ;;
  -) words="minus" ;;
  X) words="mal" ;;
  *) words="geteilt durch" ;;
esac
spoken_number() { [ "${1#-}" != "$1" ] && echo "minus ${1#-}" || echo "$1"; }
expected="de|$(spoken_number "$a") $words $(spoken_number "$b")"
[ "$first" = "$expected" ] || fail "said \"$first\", expected \"$expected\""
echo "PASS: the problem was said in German, and the window did not wait for it"
