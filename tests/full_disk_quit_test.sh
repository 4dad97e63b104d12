#!/usr/bin/env bash
# Quitting while the disk is full: the game tries once more, then exits with status 1 and a
# message naming the data folder, instead of reporting success over lost moves. Also when the
# last change is written as the screens go (a won game's best time, booked a moment after the
# win, quit before that moment).
# Usage: full_disk_quit_test.sh SUDOKU_BINARY WORK_DIR
set -euo pipefail
bin=$(realpath "$1"); work=$(realpath -m "$2")
root=$(cd "$(dirname "$0")/.." && pwd)
rm -rf "$work"; mkdir -p "$work"

quit_unsaved() {  # name, then the script's lines: the run must end in status 1 naming the folder
  local name=$1 status
  shift
  printf '%s\n' 'tap StartScreen/ClassicButton' 'wait 1.9' 'tap NewbieGuidePanel/SkipButton' "$@" >"$work/$name.script"
  set +e
  "$bin" --headless --now 2026-03-09T08:30:00 --data-dir "$work/$name" --script "$work/$name.script" 2>"$work/$name.err"
  status=$?
  set -e
  cat "$work/$name.err"
  [[ $status -eq 1 ]] || { echo "FAIL ($name): exited with $status, not 1"; exit 1; }
  grep -q "could not save the last changes to the data folder $work/$name" "$work/$name.err" ||
    { echo "FAIL ($name): the message does not name the data folder"; exit 1; }
}

quit_unsaved move 'disk full true' 'tap 02' 'pad 2' 'wait 0.2'

# Every empty cell of the first Easy level with its digit: the last one wins the game.
mapfile -t win < <(sqlite3 -batch -noheader :memory: \
  "SELECT printf('tap %02d', key) || char(10) || printf('pad %d', json_extract(value, '\$.andNum'))
     FROM json_each(readfile('$root/data/levels/Easy/level_0.json'), '\$.blocks')
    WHERE json_extract(value, '\$.canEdit') AND json_extract(value, '\$.num') = 0 ORDER BY key;")
quit_unsaved best_time "${win[@]}" 'wait 0.1' 'disk full true'

echo "unsaved changes at quit: status 1 and the folder named"
