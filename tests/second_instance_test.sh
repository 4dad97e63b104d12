#!/usr/bin/env bash
# A second game on a data folder that a running game holds says so in one line and exits 1,
# leaving the first game's store alone. The "running game" is this script holding the folder's
# locks (the same advisory locks the game takes: the lock file, then the folder itself), so
# nothing here depends on timing.
# Usage: second_instance_test.sh SUDOKU_BINARY WORK_DIR
set -euo pipefail
bin=$(realpath "$1"); work=$(realpath -m "$2")
rm -rf "$work"; mkdir -p "$work/data"
printf 'wait 0.1\n' >"$work/short.script"
run() { "$bin" --headless --data-dir "$work/data" --script "$work/short.script"; }

run  # a first start makes the store
exec 9>"$work/data/sudoku.lock"
flock -n 9
set +e
run >"$work/out.txt" 2>"$work/err.txt"
status=$?
set -e
cat "$work/err.txt"
[[ $status -eq 1 ]] || { echo "FAIL: the second game exited with $status, not 1"; exit 1; }
[[ $(wc -l <"$work/err.txt") -eq 1 ]] || { echo "FAIL: expected one line on stderr"; exit 1; }
grep -q "already running with the data folder $work/data" "$work/err.txt" ||
  { echo "FAIL: the message does not name the folder"; exit 1; }
exec 9>&-
# A running game also holds the folder itself: with its lock file deleted, a second game is
# still refused.
exec 8<"$work/data"
flock -n 8
rm -f "$work/data/sudoku.lock"
set +e
run >"$work/out.txt" 2>"$work/err.txt"
status=$?
set -e
[[ $status -eq 1 ]] && grep -q "already running with the data folder $work/data" "$work/err.txt" ||
  { echo "FAIL: with the lock file deleted a second game started (status $status)"; cat "$work/err.txt"; exit 1; }
exec 8<&-
run  # and once the first game is gone, the folder is free again
echo "second instance refused (also with the lock file deleted), folder free afterwards"
