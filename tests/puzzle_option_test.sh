#!/usr/bin/env bash
# --puzzle with a puzzle the game cannot play prints the reason (in the player's language) and
# exits with status 2, before anything is stored; a playable one opens on its grade.
# Usage: puzzle_option_test.sh SUDOKU_BINARY WORK_DIR
set -euo pipefail
bin=$(realpath "$1"); work=$(realpath -m "$2")
rm -rf "$work"; mkdir -p "$work"
line=53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79

refused() {  # expected message, then the game's extra arguments
  local want=$1
  shift
  rm -rf "$work/data"
  set +e
  "$bin" --headless --data-dir "$work/data" "$@" >"$work/out.txt" 2>"$work/err.txt"
  local status=$?
  set -e
  [[ $status -eq 2 ]] || { echo "FAIL: $* exited with $status, not 2"; cat "$work/err.txt"; exit 1; }
  [[ $(cat "$work/err.txt") == "sudoku: --puzzle: $want" ]] ||
    { echo "FAIL: $* said: $(cat "$work/err.txt")"; exit 1; }
  [[ ! -e $work/data/prefs.sqlite3 ]] || { echo "FAIL: $* made the store"; exit 1; }
}

refused "this puzzle has more than one solution" --puzzle "....7${line:5}"
refused "two 5s in row 1" --puzzle "55${line:2}"
refused "the puzzle has 80 cells, not 81" --puzzle "${line:1}"
refused "这道题无解" --lang zh --puzzle "531${line:3}"
refused "there is no puzzle to paste: copy a line of 81 characters or a 9-line grid first" --puzzle ""

printf 'wait 1\nexpect ImportPanel/Card/Difficulty text "Medium"\n' >"$work/shown.script"
"$bin" --headless --data-dir "$work/data" --puzzle "$line" --script "$work/shown.script"
echo "--puzzle: refused with status 2 and its reason, accepted on its grade"
