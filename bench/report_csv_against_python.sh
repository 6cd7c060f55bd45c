#!/usr/bin/env bash
# tallyroo-report --csv on a grade book of 100,000 lines, side by side in one hyperfine
# run with a naive Python split of the same file, and the ratio of their mean times.
# Usage: bench/report_csv_against_python.sh PATH_TO_TALLYROO_REPORT [LINES]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
report=$(realpath "$1")
lines=${2:-100000}
# Debian's interpreter: a version manager's shim in front of it would add its own start-up.
python=${PYTHON:-/usr/bin/python3}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
book="$work/Tallyroo_Grade-Book.TXT"
"$python" "$here/../scripts/sample-grade-book.py" --runs "$lines" "$book"

naive='import sys; f=sys.argv[1]; print(sum(1 for l in open(f) if len(l.split(" - ")) > 5))'
# The sample is written in the United States forms: read them as this computer's own.
LANG=en_US.UTF-8 hyperfine --warmup 3 --runs 30 --shell=none --output=null \
  --export-json "$work/times.json" \
  --command-name "tallyroo-report --csv" "$report --csv $book" \
  --command-name "naive Python split" "$python -c '$naive' $book"

"$python" - "$work/times.json" <<'PYTHON'
import json, sys
report, python = json.load(open(sys.argv[1]))["results"]
print(f"tallyroo-report --csv: {report['mean'] * 1000:.0f} ms, naive Python split: "
      f"{python['mean'] * 1000:.0f} ms, ratio {report['mean'] / python['mean']:.2f}")
PYTHON
