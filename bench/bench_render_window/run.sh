#!/usr/bin/env bash
# Window figures under Xvfb: time from exec to the first painted frame and to the board with its
# digits (median of 5 starts), resident memory after 60 s of play, CPU used over 10 s with a
# board shown and the clock ticking. Usage: bench/bench_render_window/run.sh [path/to/sudoku]
# (starts its own Xvfb when there is no display; needs xvfb, xdotool and a C compiler)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=$(realpath "${1:-$here/../../build/sudoku}")
if [[ -z ${DISPLAY:-} ]]; then exec xvfb-run -a -s "-screen 0 1024x1280x24" "$0" "$game"; fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cc -O2 "$here/first_paint.c" -lX11 -o "$work/first_paint"

measure() {
  local first=() board=()
  for i in 1 2 3 4 5; do
    read -r f b < <("$work/first_paint" "$game" --data-dir "$work/start$i")
    first+=("$f"); board+=("$b")
  done
  median() { printf '%s\n' "$@" | sort -n | sed -n 3p; }
  echo "first painted frame: $(median "${first[@]}") ms after exec (runs: ${first[*]})"
  echo "board with its digits: $(median "${board[@]}") ms after exec (runs: ${board[*]})"

  "$game" --data-dir "$work/play" 2>/dev/null &
  local pid=$!
  sleep 1
  local wid
  wid=$(xdotool search --sync --pid "$pid" | head -1)
  # A minute of play in notes mode (no mistakes end it): taps on cells, digits, arrows, undo.
  xdotool key --window "$wid" n
  local end=$((SECONDS + 60)) k=0
  while ((SECONDS < end)); do
    xdotool mousemove --window "$wid" $((40 + (k * 56) % 480)) $((190 + (k * 56 / 480 % 9) * 56)) click 1
    xdotool key --window "$wid" $((k % 9 + 1)) Right $(((k + 4) % 9 + 1))
    if ((k % 10 == 9)); then xdotool key --window "$wid" u; fi
    sleep 0.5
    k=$((k + 1))
  done
  sleep 3
  echo "resident memory after 60 s of play: $(awk '/VmRSS/ {print $2}' /proc/$pid/status) kB (peak $(awk '/VmHWM/ {print $2}' /proc/$pid/status) kB)"
  local t0 t1
  t0=$(cut -d' ' -f1 /proc/$pid/schedstat)
  sleep 10
  t1=$(cut -d' ' -f1 /proc/$pid/schedstat)
  echo "CPU over 10 s with the board shown and the clock ticking: $(( (t1 - t0) / 1000 )) us"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}
measure
