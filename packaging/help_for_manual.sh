#!/usr/bin/env bash
# Answers help2man's --help and --version for PROGRAM as the installed program would,
# so its manual page describes the installed copy: no display is needed, the version is
# the project's (tallyroo-report has no --version), and the folders that the help names
# are those of an installed copy (/usr/bin, the user's home), not of the build. Each
# further usage line is marked "or:", which help2man takes into the synopsis.
# Usage: help_for_manual.sh PROGRAM VERSION --help|--version
set -euo pipefail
program=$1
version=$2
case $3 in
  --version)
    echo "$(basename "$program") $version"
    ;;
  --help)
    home=$(mktemp -d)
    trap 'rm -rf "$home"' EXIT
    env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$home" \
      "$program" --help |
      sed -e "s|$(dirname "$(dirname "$program")")/[^/ ]*/|/usr/bin/|g" -e "s|$home/|~/|g" \
        -e "/^Usage:/,/^$/s/^ \{2,\}\($(basename "$program") \)/  or: \1/"
    ;;
  *)
    echo "help_for_manual.sh: expected --help or --version, not $3" >&2
    exit 2
    ;;
esac
