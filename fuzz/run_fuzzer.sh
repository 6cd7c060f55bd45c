#!/usr/bin/env bash
# Runs one libFuzzer target for a bounded time over its committed seeds and its own corpus.
# Usage: run_fuzzer.sh [--fresh] FUZZER SEED_DIR WORK_DIR SECONDS
# New inputs go into WORK_DIR/corpus, a failing input into WORK_DIR/crashes/; --fresh
# empties WORK_DIR first, so the run starts from the seeds alone.
set -euo pipefail
fresh=false
if [ "${1:-}" = --fresh ]; then
  fresh=true
  shift
fi
fuzzer=$1
seeds=$2
work=$3
seconds=$4

if $fresh; then
  rm -rf "$work"
fi
mkdir -p "$work/corpus" "$work/crashes"
export UBSAN_OPTIONS=print_stacktrace=1
status=0
"$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$work/crashes/" "$work/corpus" "$seeds" || status=$?
if [ "$status" -ne 0 ]; then
  echo "$(basename "$fuzzer") failed; rerun the saved input with: $fuzzer $work/crashes/<file>"
fi
exit "$status"
