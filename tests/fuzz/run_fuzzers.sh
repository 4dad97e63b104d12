#!/usr/bin/env bash
# Runs each fuzz target of a build folder made with -DSUDOKU_FUZZ=ON for SECONDS (default 20),
# starting from the shipped level files, and prints how many inputs each one tried.
# Usage: tests/fuzz/run_fuzzers.sh BUILD_DIR [SECONDS]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(realpath "$1"); seconds=${2:-20}
work=$build/fuzz-runs
for target in fuzz_board_json fuzz_level_file; do
  corpus=$work/$target-corpus
  mkdir -p "$corpus"
  # A few real boards to start from (a saved game is the same JSON form).
  cp -n "$root"/data/levels/{Easy,Expert}/level_{0,1,2}.json "$corpus"/ 2>/dev/null || true
  log=$work/$target.log
  if ! (cd "$work" && "$build/tests/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
        -max_len=16384 "$corpus" >"$log" 2>&1); then
    tail -n 40 "$log"
    echo "fuzz: $target FAILED (crash input in $work)"
    exit 1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  echo "fuzz: $target ran $runs inputs in ${seconds}s without a failure"
done
