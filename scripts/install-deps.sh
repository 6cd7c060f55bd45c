#!/usr/bin/env bash
# Installs the Debian packages needed to build, run and test Tallyroo.
# Does nothing when they are all present; otherwise runs apt-get update once
# and installs only what is missing, as root or through sudo.
set -euo pipefail

packages=(
  cmake make g++ pkg-config
  qt6-base-dev qt6-charts-dev libqt6opengl6-dev qt6-qpa-plugins libgl-dev
  libbenchmark-dev
  fonts-liberation fonts-dejavu-core
  xvfb xauth openbox xdotool x11-utils imagemagick
  dbus at-spi2-core python3-pyatspi
  dpkg-dev file desktop-file-utils appstream lintian help2man man-db
  clang-14 libclang-rt-14-dev
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  qt6-speech-dev qt6-declarative-dev qt6-speech-speechd-plugin speech-dispatcher espeak-ng sox
  python3 hyperfine
  poppler-utils
  acl x11-xserver-utils passwd util-linux
  user-mode-linux debootstrap iproute2
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [ "$status" = installed ] || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sudo=()
else
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update
"${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
