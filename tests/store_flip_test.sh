#!/usr/bin/env bash
# One flipped byte anywhere in a store holding a game in progress: the game either starts and
# saves the next move into a store that passes SQLite's integrity check, or refuses to start
# with a clear message. Never does it play on while every commit fails.
#
# Usage: tests/store_flip_test.sh SUDOKU_BINARY [TRIALS=12] [WORK_DIR]
#   The first trial flips offset 4104 (the first data page's first cell pointer); the others
#   flip a seeded-random byte to a random other value. SUDOKU_FLIP_SEED picks the sequence
#   (default 26). CTest runs 12 trials; tests/store_flip_test.sh build/sudoku 300 by hand.
set -euo pipefail
export TZ=UTC
bin=$(realpath "$1"); trials=${2:-12}; work=$(realpath -m "${3:-$(mktemp -d -t sudoku-flip-test.XXXXXX)}")
root=$(cd "$(dirname "$0")/.." && pwd)
RANDOM=${SUDOKU_FLIP_SEED:-26}
rm -rf "$work"; mkdir -p "$work"
now=2026-03-09T08:30:00

play() {  # data folder, script; the exit status lands in $status, stderr in $work/err
  set +e
  "$bin" --headless --now "$now" --data-dir "$1" --script "$2" >"$work/out" 2>"$work/err"
  status=$?
  set -e
}
sql() { sqlite3 -batch -noheader "$1" "$2" 2>&1; }

# The fixture: an Easy game with three moves made, the guide skipped, the store closed cleanly.
fixture=$work/fixture
printf '%s\n' 'tap StartScreen/ClassicButton' 'wait 1.9' 'tap NewbieGuidePanel/SkipButton' 'wait 0.2' >"$work/first.script"
play "$fixture" "$work/first.script"
level=$(sql "$fixture/prefs.sqlite3" "SELECT value FROM prefs WHERE key='LastLoadedEasy';")
mapfile -t moves < <(sqlite3 -batch -noheader :memory: \
  "SELECT printf('%02d %d', key, json_extract(value, '\$.andNum'))
     FROM json_each(readfile('$root/data/levels/Easy/level_$level.json'), '\$.blocks')
    WHERE json_extract(value, '\$.canEdit') AND json_extract(value, '\$.num') = 0 ORDER BY key LIMIT 4;")
{
  echo 'tap StartScreen/ClassicButton'
  echo 'wait 1.9'
  for m in 0 1 2; do read -r cell digit <<<"${moves[m]}"; printf 'tap %s\npad %s\nwait 0.2\n' "$cell" "$digit"; done
} >"$work/moves.script"
play "$fixture" "$work/moves.script"
[[ $status -eq 0 ]] || { echo "FAIL: the fixture game exited with $status"; cat "$work/err"; exit 1; }
read -r cell digit <<<"${moves[3]}"
printf '%s\n' 'tap StartScreen/ClassicButton' 'wait 1.9' "tap $cell" "pad $digit" 'wait 0.5' >"$work/next.script"
printf '%s\n' 'tap StartScreen/ClassicButton' 'wait 1.9' >"$work/again.script"
size=$(stat -c %s "$fixture/prefs.sqlite3")
starts() { sql "$1/prefs.sqlite3" "SELECT value FROM prefs WHERE key='TotalOpenGame';"; }

saved=0 other=0 changed=0 refused=0 repaired=0
for ((t = 1; t <= trials; t++)); do
  data=$work/trial
  rm -rf "$data"; cp -r "$fixture" "$data"
  if ((t == 1)); then offset=4104; else offset=$(( (RANDOM << 15 | RANDOM) % size )); fi
  old=$(od -An -tu1 -j"$offset" -N1 "$data/prefs.sqlite3" | tr -d ' ')
  new=$(( (old + 1 + RANDOM % 255) % 256 ))
  printf "\\x$(printf %02x "$new")" | dd of="$data/prefs.sqlite3" bs=1 seek="$offset" conv=notrunc status=none
  what="trial $t (offset $offset: $old -> $new)"
  play "$data" "$work/next.script"
  if ((status == 1)) && grep -q "^sudoku: cannot open the preferences file" "$work/err" && ! [[ -e $data/host-calls.jsonl ]]; then
    refused=$((refused + 1)); continue  # refusing to start is allowed, with a clear message
  fi
  moved=1
  if ((status == 1)) && grep -q "^sudoku: script .*next.script: line [0-9]*: tap: " "$work/err"; then
    moved=0  # the flip changed the game (the guide again, a dialog over the board): no move made
  elif ((status != 0)); then
    echo "FAIL: $what: the game exited with $status"; cat "$work/err"; exit 1
  fi
  check=$(sql "$data/prefs.sqlite3" "PRAGMA integrity_check;")
  [[ $check == ok ]] || { echo "FAIL: $what: the store is damaged after the run: $check"; exit 1; }
  if compgen -G "$data/prefs.sqlite3.corrupt-*" >/dev/null; then repaired=$((repaired + 1)); fi
  # Whatever the flip changed, the store saves: the next start counts itself in it.
  before=$(starts "$data")
  play "$data" "$work/again.script"
  [[ $status -eq 0 && $(starts "$data") == $((before + 1)) ]] ||
    { echo "FAIL: $what: the next start did not save (status $status, starts $before -> $(starts "$data"))"; cat "$work/err"; exit 1; }
  if ((!moved)); then changed=$((changed + 1)); continue; fi
  mode=$(sql "$data/prefs.sqlite3" "SELECT value FROM prefs WHERE key='GameInitMode';")
  board=$(sql "$data/prefs.sqlite3" "SELECT value FROM prefs WHERE key='saved' || CASE '${mode:-0}'
            WHEN '1' THEN 'Medium' WHEN '2' THEN 'Hard' WHEN '3' THEN 'Expert' ELSE 'Easy' END || 'Game';")
  placed=$(sqlite3 -batch -noheader :memory: "SELECT json_extract('$board', '\$.blocks[$((10#$cell))].num');" 2>/dev/null || true)
  if [[ $placed == "$digit" ]]; then saved=$((saved + 1)); else other=$((other + 1)); fi
done
echo "store flip test: $trials trials: $saved saved the move, $other saved it on another board and $changed could not make it" \
  "(the flip changed the game), $refused refused to start with a message; $repaired repaired a damaged store;" \
  "every store that started passed its integrity check and saved the next start"
