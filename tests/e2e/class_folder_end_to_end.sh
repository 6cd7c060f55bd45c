#!/usr/bin/env bash
# A classroom on one computer, set up as the README says: two pupils, each a real user, play
# one after the other with the built program on a virtual desktop, and both runs reach the
# class's folder; the teacher's tallyroo-report --csv of the folder lists both. First one
# shared grade book in a setgid folder of the class's group, then the hand-in arrangement:
# each pupil's own files in a folder that only the teachers' group reads.
# Needs root, to make the users; skipped (status 77) otherwise.
# Usage: class_folder_end_to_end.sh PATH_TO_TALLYROO PATH_TO_TALLYROO_REPORT
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [ "$(id -u)" -ne 0 ]; then
  echo "skipped: needs root, to make the pupils' users"
  exit 77
fi
if [ -z "${TALLYROO_INSIDE_DESKTOP:-}" ]; then
  exec "$here/../../scripts/with-desktop.sh" "$0" "$@"
fi

source "$here/lib.sh"

# Names of their own: other copies of this test may run at the same time.
class=tallyroo-class-$$
teachers=tallyroo-teach-$$
kid1=tallyroo-kid1-$$
kid2=tallyroo-kid2-$$
teacher=tallyroo-teacher-$$
root=$(mktemp -d)
pid=
made_users=()
made_groups=()
cleanup() {
  kill "$pid" 2>/dev/null || true
  for user in "${made_users[@]}"; do userdel "$user" || true; done
  for group in "${made_groups[@]}"; do groupdel "$group" || true; done
  rm -rf "$root"
}
trap cleanup EXIT
chmod 755 "$root"

for group in "$class" "$teachers"; do
  groupadd "$group"
  made_groups+=("$group")
done
add_user() {
  useradd --no-create-home --home-dir "$root/home/$1" --shell /usr/sbin/nologin --groups "$2" "$1"
  made_users+=("$1")
  mkdir -p "$root/home/$1" "$root/run/$1"
  chown "$1:" "$root/home/$1" "$root/run/$1"
  chmod 700 "$root/run/$1"
  # The virtual display lets this user in.
  xhost "+SI:localuser:$1" >/dev/null
}
add_user "$kid1" "$class"
add_user "$kid2" "$class"
add_user "$teacher" "$class,$teachers"

# Copies the users can run, and the computer's settings for every user.
mkdir "$root/bin" "$root/xdg"
cp "$1" "$root/bin/tallyroo"
cp "$2" "$root/bin/tallyroo-report"
chmod 755 "$root/bin" "$root/bin/"* "$root/xdg" "$root/home" "$root/run"
mkdir -m 755 "$root/xdg/Tallyroo"
conf="$root/xdg/Tallyroo/Tallyroo.conf"

# A build with sanitizers reads its suppressions from a file the users may not reach.
sanitizers=()
for variable in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
  value=${!variable:-}
  [ -n "$value" ] || continue
  suppressions=$(tr ':' '\n' <<<"$value" | sed -n 's/^suppressions=//p')
  if [ -n "$suppressions" ]; then
    install -m 644 "$suppressions" "$root/$variable.supp"
    value=${value/"$suppressions"/"$root/$variable.supp"}
  fi
  sanitizers+=("$variable=$value")
done

# Runs a command as user $1, with a login's own environment, umask 022 (the default that
# left the classroom's files unwritable by the next pupil) and this computer's settings.
as_user() {
  local user=$1
  shift
  (
    umask 022
    exec runuser -u "$user" -- env -i PATH=/usr/bin:/bin HOME="$root/home/$user" USER="$user" \
      LOGNAME="$user" LANG=C.UTF-8 DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb \
      XDG_RUNTIME_DIR="$root/run/$user" XDG_CONFIG_DIRS="$root/xdg" "${sanitizers[@]}" "$@"
  )
}

# One run by pupil $1: a wrong answer, File, Exit, the name $2 and Enter. A message box (a
# place refused) would keep the program from ending.
play() {
  as_user "$1" "$root/bin/tallyroo" &
  pid=$!
  main=$(wait_for_window 'Tallyroo:  Add, Subtr, Mult, Div') || fail "no main window for $1"
  xdotool windowactivate --sync "$main"
  answer_and_close_the_verdict '-999'
  choose_exit
  xdotool type --delay 50 -- "$2"
  xdotool key Return
  wait_for_the_end "after the name $2"
}

# The names of the runs that `tallyroo-report --csv ARGUMENTS...`, run by user $1, lists.
names_in_report() {
  local user=$1
  shift
  as_user "$user" "$root/bin/tallyroo-report" --csv "$@" >"$root/runs.csv" ||
    fail "tallyroo-report --csv $* as $user ended with status $?"
  python3 -c 'import csv, sys
print(",".join(r["Name"] for r in csv.DictReader(open(sys.argv[1], newline="", encoding="utf-8"))))' \
    "$root/runs.csv"
}

# $1's mode in octal and its group.
mode_of() { stat -c '%a %G' "$1"; }

nothing_at_home() {
  local user
  for user in "$kid1" "$kid2"; do
    [ -z "$(find "$root/home/$user" -name 'Tallyroo_*')" ] || fail "a run went to $user's home"
  done
}

# One grade book for the class, in a setgid folder of the class's group.
mkdir "$root/class"
chgrp "$class" "$root/class"
chmod 2770 "$root/class"
printf '[GradeBook]\nFolder=%s\n' "$root/class" >"$conf"
book="$root/class/Tallyroo_Grade-Book.TXT"
play "$kid1" 'Pat Lee'
ls -l "$root/class"
[ "$(mode_of "$book")" = "664 $class" ] || fail "the grade book is $(mode_of "$book")"
[ "$(mode_of "$root/class/Tallyroo_Facts.jsonl")" = "664 $class" ] ||
  fail "the facts file is $(mode_of "$root/class/Tallyroo_Facts.jsonl")"
[ "$(as_user "$kid2" "$root/bin/tallyroo" --grade-book)" = "$book" ] ||
  fail "the second pupil's next run would go elsewhere"
play "$kid2" 'Sam'
[ "$(grep -c '' "$book")" -eq 2 ] || fail "the grade book holds $(grep -c '' "$book") lines"
[ "$(grep -c '' "$root/class/Tallyroo_Facts.jsonl")" -eq 2 ] || fail "the facts file lacks a run"
nothing_at_home
[ "$(names_in_report "$teacher" "$root/class")" = "Pat Lee,Sam" ] ||
  fail "the teacher's report lists $(names_in_report "$teacher" "$root/class")"
echo "shared: both runs in $book"

# Hand-in: setgid and sticky, of the teachers' group; pupils may add and search, not list.
mkdir "$root/handin"
chgrp "$teachers" "$root/handin"
chmod 3753 "$root/handin"
printf '[GradeBook]\nFolder=%s\nFiles=PerUser\n' "$root/handin" >"$conf"
own1="$root/handin/Tallyroo_Grade-Book ($kid1).TXT"
[ "$(as_user "$kid1" "$root/bin/tallyroo" --grade-book)" = "$own1" ] ||
  fail "--grade-book names another file than $own1"
play "$kid1" 'Pat Lee'
play "$kid2" 'Sam'
ls -l "$root/handin"
for user in "$kid1" "$kid2"; do
  for file in "Tallyroo_Grade-Book ($user).TXT" "Tallyroo_Facts ($user).jsonl"; do
    [ "$(mode_of "$root/handin/$file")" = "640 $teachers" ] ||
      fail "$file is $(mode_of "$root/handin/$file")"
    [ "$(grep -c '' "$root/handin/$file")" -eq 1 ] || fail "$file does not hold one run"
  done
done
nothing_at_home
! as_user "$kid2" cat "$own1" >/dev/null 2>&1 || fail "a pupil read a classmate's grade book"
[ "$(names_in_report "$teacher" "$root/handin")" = "Pat Lee,Sam" ] ||
  fail "the teacher's report of the folder lists $(names_in_report "$teacher" "$root/handin")"
# Without a file named, the teacher's report reads the whole folder, a pupil's their own.
[ "$(names_in_report "$teacher")" = "Pat Lee,Sam" ] ||
  fail "the teacher's report lists $(names_in_report "$teacher")"
[ "$(names_in_report "$kid2")" = "Sam" ] || fail "a pupil's report lists $(names_in_report "$kid2")"
echo "hand-in: each pupil's own files, read by the teachers' group alone"

echo "end to end: every pupil's run reached the classroom's folder, and the teacher's report"
