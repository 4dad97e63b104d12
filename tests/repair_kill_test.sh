#!/usr/bin/env bash
# kill -9 at random moments of the repair of a damaged store, for both kinds of damaged file (a
# damaged page, a file that is not a database): every next start must play, on a store that
# passes SQLite's integrity check and keeps what still read. By hand (it sleeps; CTest runs the
# deterministic kill at every step of a repair in PrefsRepair instead):
#
#   tests/repair_kill_test.sh build/sudoku 100 [WORK_DIR]
#
# The store carries a few years of daily keys so that a repair lasts long enough to be hit. The
# first fifth of the kills fall anywhere in a start; the rest between the latest that came
# before the repair and the earliest that came after it.
# SUDOKU_KILL_SEED picks the random sequence (default 26).
set -euo pipefail
export TZ=UTC
bin=$(realpath "$1"); trials=${2:-10}; work=$(realpath -m "${3:-$(mktemp -d -t sudoku-repair-kill.XXXXXX)}")
RANDOM=${SUDOKU_KILL_SEED:-26}
rm -rf "$work"; mkdir -p "$work"
now=2026-03-09T08:30:00
sql() { sqlite3 -batch -noheader "$1" "$2" 2>&1; }

fixture=$work/fixture
printf '%s\n' 'tap StartScreen/ClassicButton' 'wait 1.9' 'tap NewbieGuidePanel/SkipButton' 'tap 02' 'pad 4' 'wait 0.2' >"$work/first.script"
"$bin" --headless --now "$now" --data-dir "$fixture" --script "$work/first.script" >/dev/null 2>&1 || true
sql "$fixture/prefs.sqlite3" "WITH RECURSIVE d(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM d WHERE n < 1500)
  INSERT OR IGNORE INTO prefs SELECT k || n, 'int', n FROM d,
  (SELECT 'DayOpenGame' AS k UNION SELECT 'DayStartGame' UNION SELECT 'DayWinGame' UNION SELECT 'DayTimeGame');" >/dev/null
board=$(sql "$fixture/prefs.sqlite3" "SELECT value FROM prefs WHERE key='savedEasyGame';")
printf '%s\n' 'tap StartScreen/ClassicButton' 'wait 1.9' >"$work/next.script"

damage() {  # kind, data folder
  if [[ $1 == page ]]; then
    old=$(od -An -tu1 -j4104 -N1 "$2/prefs.sqlite3" | tr -d ' ')
    printf "\\x$(printf %02x $((old ^ 4)))" | dd of="$2/prefs.sqlite3" bs=1 seek=4104 conv=notrunc status=none
  else
    echo "this is not a database, it is a shopping list" >"$2/prefs.sqlite3"
  fi
}

for kind in page notadb; do
  # How long an unkilled start with the repair takes: the kills fall within it.
  data=$work/trial; rm -rf "$data"; cp -r "$fixture" "$data"; damage $kind "$data"
  t0=$(date +%s%N)
  "$bin" --headless --now "$now" --data-dir "$data" --script "$work/next.script" >/dev/null 2>&1
  span=$(( ($(date +%s%N) - t0) / 1000 ))  # microseconds
  before=0 during=0 after=0 lo=0 hi=$span
  for ((t = 1; t <= trials; t++)); do
    rm -rf "$data"; cp -r "$fixture" "$data"; damage $kind "$data"
    if ((t <= (trials + 4) / 5 || hi <= lo)); then from=0 to=$span; else from=$lo to=$hi; fi
    delay=$(( from + (RANDOM << 15 | RANDOM) % (to - from + 1) ))
    "$bin" --headless --now "$now" --data-dir "$data" --script "$work/next.script" >/dev/null 2>&1 &
    pid=$!
    sleep "$(printf '0.%06d' "$delay")"
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    if ! compgen -G "$data/prefs.sqlite3.corrupt-*" >/dev/null; then
      before=$((before + 1)); ((delay > lo)) && lo=$delay
    elif [[ -e $data/prefs.sqlite3.repair || -e $data/prefs.sqlite3.repaired ]] ||
         [[ $(sql "$data/prefs.sqlite3" "PRAGMA quick_check;") != ok ]]; then during=$((during + 1))
    else
      after=$((after + 1)); ((delay < hi)) && hi=$delay
    fi
    set +e
    "$bin" --headless --now "$now" --data-dir "$data" --script "$work/next.script" >"$work/out" 2>&1
    status=$?
    set -e
    what="$kind, trial $t (killed after ${delay} us)"
    ((status == 0)) || { echo "FAIL: $what: the next start exited with $status"; cat "$work/out"; exit 1; }
    [[ $(sql "$data/prefs.sqlite3" "PRAGMA integrity_check;") == ok ]] || { echo "FAIL: $what: the store is damaged"; exit 1; }
    if [[ $kind == page ]]; then
      [[ $(sql "$data/prefs.sqlite3" "SELECT value FROM prefs WHERE key='savedEasyGame';") == "$board" ]] ||
        { echo "FAIL: $what: the saved game was lost"; exit 1; }
      [[ $(sql "$data/prefs.sqlite3" "SELECT count(*) FROM prefs WHERE key LIKE 'Day%';") -ge 6000 ]] ||
        { echo "FAIL: $what: the history was lost"; exit 1; }
    fi
  done
  echo "repair kill test ($kind): $trials kills within ${span} us of a start: $before before the repair began," \
    "$during during it, $after after it; every next start played on a sound store"
done
