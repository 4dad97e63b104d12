#!/usr/bin/env bash
# Runs each fuzz target of a build folder made with -DSUDOKU_FUZZ=ON for SECONDS (default 20),
# starting from the shipped level files, and prints how many inputs each one tried.
# Usage: tests/fuzz/run_fuzzers.sh BUILD_DIR [SECONDS]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(realpath "$1"); seconds=${2:-20}
work=$build/fuzz-runs
for target in fuzz_board_json fuzz_level_file fuzz_store_pages; do
  corpus=$work/$target-corpus
  mkdir -p "$corpus"
  if [[ $target == fuzz_store_pages ]]; then
    # A small store to start from: a few rows and a board on overflow pages.
    [[ -e $corpus/store ]] || sqlite3 "$corpus/store" "PRAGMA page_size=512;
      CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value NOT NULL);
      INSERT INTO prefs VALUES('Hints', 'int', 3), ('EasyTime', 'float', 61.5), ('big', 'string', hex(zeroblob(700)));"
  else
    # A few real boards to start from (a saved game is the same JSON form).
    cp -n "$root"/data/levels/{Easy,Expert}/level_{0,1,2}.json "$corpus"/ 2>/dev/null || true
  fi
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
