#!/usr/bin/env bash
# Crash test: plays a long game as a series of runs on one data folder, each run killed at a
# random moment, and after each kill checks that the store is intact (SQLite's integrity check),
# that it holds the moves as a clean prefix of the game (no torn or half-written state) and that
# no committed move is lost. Every run starts by checking that the game itself shows the stored
# moves. A round ends one move before the board is full; the next one starts a fresh folder.
#
# Usage: tests/crash_test.sh SUDOKU_BINARY [TRIALS=5] [WORK_DIR] [crash|kill]
#   crash (default, for CTest): a run ends with the script command `crash` (the game SIGKILLs
#         itself) after a seeded-random number of moves and frames. Deterministic; every move
#         made before the crash was committed and must be in the store.
#   kill: this script SIGKILLs the game after a random wall-clock delay, so a kill can land in
#         the middle of a commit. The store must be intact and hold at least the moves it held
#         before the run (a move the kill beat to the disk was never committed).
# SUDOKU_CRASH_SEED picks the random sequence (default 14).
set -euo pipefail
export TZ=UTC
bin=$(realpath "$1"); trials=${2:-5}; work=$(realpath -m "${3:-$(mktemp -d -t sudoku-crash-test.XXXXXX)}"); mode=${4:-crash}
[[ $mode == crash || $mode == kill ]] || { echo "mode is crash or kill, not $mode"; exit 2; }
root=$(cd "$(dirname "$0")/.." && pwd)
RANDOM=${SUDOKU_CRASH_SEED:-14}
data=$work/data; db=$data/prefs.sqlite3
now=2026-03-09T08:30:00

sql() { sqlite3 -batch -noheader "$db" "$@"; }

run_game() {  # script file; the game's exit status is in $status
  set +e
  { "$bin" --headless --now "$now" --data-dir "$data" --script "$1" >>"$work/game.log" 2>&1; } 2>/dev/null
  status=$?
  set -e
}

moves=()  # "CELL DIGIT" for each empty cell of the level, in cell order
fresh_round() {
  rm -rf "$data"
  printf '%s\n' 'tap StartScreen/ClassicButton' 'wait 1.9' 'tap NewbieGuidePanel/SkipButton' 'wait 0.2' >"$work/first.script"
  run_game "$work/first.script"
  [[ $status -eq 0 ]] || { echo "FAIL: the first start of a round exited with $status"; tail "$work/game.log"; exit 1; }
  local level
  level=$(sql "SELECT value FROM prefs WHERE key='LastLoadedEasy';")
  mapfile -t moves < <(sqlite3 -batch -noheader :memory: \
    "SELECT printf('%02d %d', key, json_extract(value, '\$.andNum'))
       FROM json_each(readfile('$root/data/levels/Easy/level_$level.json'), '\$.blocks')
      WHERE json_extract(value, '\$.canEdit') AND json_extract(value, '\$.num') = 0 ORDER BY key;")
  stored=0
}

# How many of the moves the store holds; fails when they are not a clean prefix.
count_stored() {
  local board i cell digit n=0 gap=0
  board=$(sql "SELECT group_concat(json_extract(b.value, '\$.num'), '') FROM prefs, json_each(prefs.value, '\$.blocks') b
               WHERE prefs.key = 'savedEasyGame';")
  for ((i = 0; i < ${#moves[@]}; i++)); do
    read -r cell digit <<<"${moves[i]}"
    if [[ ${board:$((10#$cell)):1} == "$digit" ]]; then
      ((gap)) && { echo "FAIL: move $i is stored but an earlier one is not (board $board)"; exit 1; }
      n=$((n + 1))
    else
      gap=1
    fi
  done
  echo "$n"
}

mkdir -p "$work"; : >"$work/game.log"
trials_done=0; lost=0; beat=0; committed=0; kills_mid=0
fresh_round
for ((t = 1; t <= trials; t++)); do
  left=$(( ${#moves[@]} - 1 - stored ))  # stop one short of a full board (no win)
  if ((left < 1)); then fresh_round; left=$(( ${#moves[@]} - 1 )); fi
  k=$(( 1 + RANDOM % 8 )); ((k > left)) && k=$left
  script=$work/trial.script
  {
    echo 'tap StartScreen/ClassicButton'
    echo 'wait 1.9'
    # The game shows what the store holds: the last stored move, and the next cell still empty.
    if ((stored > 0)); then read -r cell digit <<<"${moves[stored - 1]}"; echo "expect $cell/lbl text \"$digit\""; fi
    read -r cell digit <<<"${moves[stored]}"; echo "expect $cell/lbl text \"\""
    for ((m = stored; m < stored + k; m++)); do
      read -r cell digit <<<"${moves[m]}"
      printf 'tap %s\npad %s\nwait 0.%d\n' "$cell" "$digit" $((RANDOM % 10))
    done
    if [[ $mode == crash ]]; then printf 'wait %d.%02d\ncrash\n' $((RANDOM % 2)) $((RANDOM % 100)); fi
    if [[ $mode == kill ]]; then echo 'wait 20'; fi  # the clock goes on saving the time each second
  } >"$script"
  if [[ $mode == crash ]]; then
    run_game "$script"
    [[ $status -eq 137 ]] || { echo "FAIL: trial $t ended with status $status, not a kill"; tail "$work/game.log"; exit 1; }
    expect=$((stored + k))
  else
    set +e
    "$bin" --headless --now "$now" --data-dir "$data" --script "$script" >>"$work/game.log" 2>&1 &
    pid=$!
    sleep "0.$(printf "%03d" $((RANDOM % 40)))"  # a run takes some tens of milliseconds
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    status=$?
    set -e
    if ((status == 137)); then kills_mid=$((kills_mid + 1)); elif ((status != 0)); then
      echo "FAIL: trial $t: the game failed before the kill ($status)"; tail "$work/game.log"; exit 1
    fi
    expect=$stored  # at least what was committed before
  fi
  check=$(sql "PRAGMA integrity_check;")
  [[ $check == ok ]] || { echo "FAIL: trial $t: the store is damaged: $check"; exit 1; }
  now_stored=$(count_stored)
  if ((now_stored < expect)); then lost=$((lost + expect - now_stored)); fi
  if [[ $mode == kill ]] && ((status == 137)); then beat=$((beat + stored + k - now_stored)); fi
  committed=$((committed + (now_stored > stored ? now_stored - stored : 0)))
  stored=$now_stored
  trials_done=$t
done
summary="crash test ($mode): $trials_done trials, $committed moves committed, $lost committed moves lost, store intact every time"
if [[ $mode == kill ]]; then summary+="; $kills_mid kills landed while the game ran ($beat moves of those runs not yet made or committed)"; fi
echo "$summary"
((lost == 0))
