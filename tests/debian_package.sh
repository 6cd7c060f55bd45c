#!/usr/bin/env bash
# Builds the Debian package as `make package` does, from the built tree, and checks what it
# holds: the program, and for each desktop entry a valid entry, its icon in every hicolor
# size and valid metainfo, all named by the same application id; the copyright, the
# changelog and a manual page for each program; and that lintian finds no error in it.
# The translations it installs are the build's own lrelease output, each language's, and
# the packaged programs speak them.
# Usage: debian_package.sh CPACK_CONFIG WORK_DIR VERSION BUILT_TRANSLATIONS_DIR ICON_SIZE...
set -euo pipefail
config=$1
work=$2
version=$3
built_translations=$4
shift 4
sizes=("$@")

fail() { echo "FAIL: $*"; exit 1; }

rm -rf "$work"
mkdir -p "$work"
cpack --config "$config" -B "$work" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack"; }
debs=("$work"/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one package, found: ${debs[*]}"
deb=${debs[0]}
echo "package: $(basename "$deb")"

dpkg-deb -c "$deb" | awk '{ print $NF }' | sed 's|^\./|/|' >"$work/files"
cat "$work/files"
grep -v -e '^/usr/' -e '^/$' "$work/files" && fail "files outside /usr"

[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "version $(dpkg-deb -f "$deb" Version)"
depends=$(dpkg-deb -f "$deb" Depends)
echo "depends: $depends"
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libqt6charts6 libqt6texttospeech6 \
  qt6-speech-speechd-plugin qt6-translations-l10n; do
  grep -q "$needed" <<<"$depends" || fail "$needed is not a dependency"
done
recommends=$(dpkg-deb -f "$deb" Recommends)
echo "recommends: $recommends"
for wanted in speech-dispatcher espeak-ng; do
  grep -q "$wanted" <<<"$recommends" || fail "$wanted is not recommended"
done

root=$work/root
dpkg-deb -x "$deb" "$root"

entries=("$root"/usr/share/applications/*.desktop)
[ -f "${entries[0]}" ] || fail "no desktop entry"
for entry in "${entries[@]}"; do
  id=$(basename "$entry" .desktop)
  desktop-file-validate "$entry" || fail "$id.desktop does not validate"
  grep -qx "Icon=$id" "$entry" || fail "$id.desktop does not name the icon $id"
  program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
  [ -x "$root/usr/bin/$program" ] || fail "$id.desktop starts $program, which is not in /usr/bin"

  for size in "${sizes[@]}"; do
    icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png
    [ -f "$icon" ] || fail "no ${size}x${size} icon for $id"
    file -b "$icon" | grep -q "^PNG image data, $size x $size," || fail "$icon: $(file -b "$icon")"
  done

  metainfo=$root/usr/share/metainfo/$id.metainfo.xml
  if [ -f "$metainfo" ]; then
    appstreamcli validate --no-net "$metainfo" || fail "$id.metainfo.xml does not validate"
    grep -q "<id>$id</id>" "$metainfo" || fail "$id.metainfo.xml has another id"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
      fail "$id.metainfo.xml does not launch $id.desktop"
  fi
done
metainfos=("$root"/usr/share/metainfo/*.metainfo.xml)
[ -f "${metainfos[0]}" ] || fail "no metainfo"
for metainfo in "${metainfos[@]}"; do
  # Software centres show the summary above the description: it must not say it again.
  python3 - "$metainfo" <<'EOF_PY' || fail "$(basename "$metainfo") repeats its summary"
import sys
import xml.etree.ElementTree as tree
component = tree.parse(sys.argv[1]).getroot()
words = lambda text: " ".join((text or "").split()).rstrip(".").lower()
summary = words(component.findtext("summary"))
first = words(component.find("description").find("p").text)
sys.exit(1 if not summary or first.startswith(summary) else 0)
EOF_PY
done

# What Debian's policy asks of every package.
doc=$root/usr/share/doc/tallyroo
head -n 1 "$doc/copyright" 2>/dev/null |
  grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "no machine-readable /usr/share/doc/tallyroo/copyright"
gzip -t "$doc/changelog.gz" 2>/dev/null || fail "no compressed /usr/share/doc/tallyroo/changelog.gz"
zcat "$doc/changelog.gz" | head -n 1 | grep -q "^tallyroo ($version) " ||
  fail "the changelog's newest entry is not version $version"
for program in "$root"/usr/bin/*; do
  name=$(basename "$program")
  page=$root/usr/share/man/man1/$name.1.gz
  [ -f "$page" ] || fail "no manual page for $name"
  zcat "$page" | grep -q '^\.SH NAME' || fail "the manual page of $name has no NAME section"
done

# Debian's own checker: every error fails; the rest is shown.
command -v lintian >/dev/null || fail "lintian is not installed (scripts/install-deps.sh)"
status=0
lintian --display-info --pedantic --fail-on error "$deb" >"$work/lintian.log" 2>&1 || status=$?
echo "lintian (status $status):"
grep -v 'running with root privileges' "$work/lintian.log" || true
[ "$status" -eq 0 ] || fail "lintian found errors in the package"

# The packaged program answers without a display.
answer=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/tallyroo" --version)
[ "$answer" = "tallyroo $version" ] || fail "the packaged tallyroo --version said: $answer"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/tallyroo-report" --help |
  grep -q -- '--csv' || fail "the packaged tallyroo-report --help does not explain --csv"

# Every language's .qm, byte for byte what lrelease made in the build, and nothing else.
packaged=$root/usr/share/tallyroo/translations
built=("$built_translations"/tallyroo_*.qm)
[ -f "${built[0]}" ] || fail "no .qm files built in $built_translations"
[ "$(ls "$packaged")" = "$(cd "$built_translations" && ls tallyroo_*.qm)" ] ||
  fail "the package's translations are $(ls "$packaged" | tr '\n' ' ')"
for qm in "${built[@]}"; do
  cmp -s "$qm" "$packaged/$(basename "$qm")" || fail "$(basename "$qm") is not the build's"
done
# The whole help read, then its first line: a reader that stops early would cut it off.
answer=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANGUAGE= LC_ALL= LC_MESSAGES= \
  LANG=de_DE.UTF-8 "$root/usr/bin/tallyroo-report" --help)
answer=${answer%%$'\n'*}
[ "$answer" = "Aufruf: tallyroo-report [PFAD...]" ] ||
  fail "the packaged tallyroo-report --help in German said: $answer"

echo "debian package: all checks passed"
