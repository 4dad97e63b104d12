#!/usr/bin/env bash
# Quitting while the disk is full: the game tries once more, then exits with status 1 and a
# message naming the data folder, instead of reporting success over lost moves.
# Usage: full_disk_quit_test.sh SUDOKU_BINARY WORK_DIR
set -euo pipefail
bin=$(realpath "$1"); work=$(realpath -m "$2")
rm -rf "$work"; mkdir -p "$work"
printf '%s\n' 'tap StartScreen/ClassicButton' 'wait 1.9' 'tap NewbieGuidePanel/SkipButton' \
  'disk full true' 'tap 02' 'pad 2' 'wait 0.2' >"$work/full.script"
set +e
"$bin" --headless --now 2026-03-09T08:30:00 --data-dir "$work/data" --script "$work/full.script" 2>"$work/err.txt"
status=$?
set -e
cat "$work/err.txt"
[[ $status -eq 1 ]] || { echo "FAIL: exited with $status, not 1"; exit 1; }
grep -q "could not save the last changes to the data folder $work/data" "$work/err.txt" ||
  { echo "FAIL: the message does not name the data folder"; exit 1; }
echo "unsaved changes at quit: status 1 and the folder named"
