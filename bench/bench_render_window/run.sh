#!/usr/bin/env bash
# Window figures under Xvfb, each a median of several runs:
# - first painted frame after exec, of the game and, in the same run and measured the same way,
#   of a bare SDL2 window with the same framebuffer hint (bare_window.c), and their ratio;
# - the board with its digits after exec;
# - key press and click to the repaint they cause, on the board of a game in progress;
# - wakes and write calls in 10 s on the start screen and behind the pause window, where nothing
#   moves (the floor is none: the game sleeps until input);
# - resident memory after 60 s of play, CPU per second with a board shown and the clock ticking,
#   and in the same spans a bare SDL2 window that repaints a clock-sized rectangle each second;
#   with strace, the reads of the X connection per wake;
# - below that, what this machine charges any program for waking once a second, and for
#   waking a sleeping peer with one write at each wake, as a window's update wakes the X server
#   (wake_floor.c): the part of the idle figure that no window showing a clock can avoid.
# Budgets: first paint at most 1.5 times the bare window's, key to repaint at most 5 ms, no wake
# and no write in the still spans, idle CPU at most 0.3 ms per second and at most 1.2 times the
# bare window's in the same spans, one read of the X connection per wake; the script says which
# ones are kept and exits 1 when one is not.
# Usage: bench/bench_render_window/run.sh [path/to/sudoku]
# (starts its own Xvfb when there is no display; needs xvfb, xdotool, SDL2 and a C compiler)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=$(realpath "${1:-$here/../../build/sudoku}")
if [[ -z ${DISPLAY:-} ]]; then exec "$(dirname "$0")/../../tests/with_x_server.sh" "$0" "$game"; fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cc -O2 -I"$here" "$here/first_paint.c" -lX11 -o "$work/first_paint"
# libXtst's runtime library comes with xdotool; its headers are not needed.
cc -O2 -I"$here" "$here/input_latency.c" -lX11 -l:libXtst.so.6 -o "$work/input_latency"
# shellcheck disable=SC2046
cc -O2 "$here/bare_window.c" $(pkg-config --cflags --libs sdl2) -o "$work/bare_window"
cc -O2 "$here/wake_floor.c" -o "$work/wake_floor"

median() { printf '%s\n' "$@" | sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
# CPU time (ns), times scheduled in, and write calls of a process so far.
counters() { echo "$(cut -d' ' -f1,3 "/proc/$1/schedstat") $(awk '/^syscw/ {print $2}' "/proc/$1/io")"; }
# A still span of 10 s: wakes and write calls of the game, with budgets of none.
still() {  # NAME PID
  local a b
  read -r -a a < <(counters "$2")
  sleep 10
  read -r -a b < <(counters "$2")
  echo "$1: $((b[1] - a[1])) wakes and $((b[2] - a[2])) write calls in 10 s (floor: none; CPU $(awk -v x="${a[0]}" -v y="${b[0]}" 'BEGIN {printf "%.3f", (y - x) / 1e7}') ms/s)"
  budget "$1, wakes in 10 s" "$((b[1] - a[1]))" 0 ""
  budget "$1, write calls in 10 s" "$((b[2] - a[2]))" 0 ""
}
failed=0
budget() {  # NAME VALUE LIMIT UNIT
  if awk -v v="$2" -v l="$3" 'BEGIN {exit !(v <= l)}'; then
    echo "  budget kept: $1 $2 $4 <= $3 $4"
  else
    echo "  BUDGET MISSED: $1 $2 $4 > $3 $4"
    failed=1
  fi
}

# A data folder in which the guide of the first start has been seen, as a returning player's.
prepared() {
  printf 'tap StartScreen/ClassicButton\nwait 1\ntap NewbieGuidePanel/SkipButton\nwait 1\n' >"$work/prep.script"
  "$game" --headless --data-dir "$1" --script "$work/prep.script" >/dev/null 2>&1
}

first=() board=() bare=()
for i in 1 2 3 4 5 6 7; do
  read -r f _ < <("$work/first_paint" "$work/bare_window")
  bare+=("$f")
  read -r f b < <("$work/first_paint" "$game" --data-dir "$work/start$i" --window 540x960)
  first+=("$f"); board+=("$b")
done
mf=$(median "${first[@]}") mb=$(median "${bare[@]}")
echo "first painted frame: $mf ms after exec (runs: ${first[*]})"
echo "bare SDL2 window, same hint: $mb ms after exec (runs: ${bare[*]})"
ratio=$(awk -v a="$mf" -v b="$mb" 'BEGIN {printf "%.2f", a / b}')
echo "first paint ratio, game / bare window: $ratio"
budget "first paint ratio" "$ratio" 1.5 "x"
echo "board with its digits: $(median "${board[@]}") ms after exec (runs: ${board[*]})"

prepared "$work/play"
# The idle figure's floor, measured in the same spans: a bare SDL2 window repainting a
# clock-sized rectangle each second (opened first, so that the game's window keeps the focus).
"$work/bare_window" tick &
bare_pid=$!
sleep 1
"$game" --data-dir "$work/play" --window 540x960 2>/dev/null &
pid=$!
sleep 1
wid=$(xdotool search --sync --pid "$pid" | head -1)
export BENCH_WINDOW=$wid
sleep 2
still "start screen" "$pid"
# Into the game from the start screen (its Classic button, at 50% across and 48% down).
xdotool mousemove --window "$wid" 270 458 click 1
sleep 2
read -r key keys < <("$work/input_latency" key Right Left)
echo "key press to repaint: $key ms (runs: $keys)"
budget "key to repaint" "$key" 5 "ms"
# Two cells of the top row (the board starts 191 px down a 540x960 window).
read -r click clicks < <("$work/input_latency" click 100 218 160 218)
echo "click to repaint: $click ms (runs: $clicks)"

# A minute of play in notes mode (no mistakes end it): taps on cells, digits, arrows, undo.
xdotool key --window "$wid" n
end=$((SECONDS + 60)) k=0
while ((SECONDS < end)); do
  xdotool mousemove --window "$wid" $((40 + (k * 56) % 480)) $((190 + (k * 56 / 480 % 9) * 56)) click 1
  xdotool key --window "$wid" $((k % 9 + 1)) Right $(((k + 4) % 9 + 1))
  if ((k % 10 == 9)); then xdotool key --window "$wid" u; fi
  sleep 0.5
  k=$((k + 1))
done
sleep 3
echo "resident memory after 60 s of play: $(awk '/VmRSS/ {print $2}' /proc/$pid/status) kB (peak $(awk '/VmHWM/ {print $2}' /proc/$pid/status) kB)"
# Idle: five spans of 10 s with the board shown and the clock ticking, and the bare window in the
# same spans. What any program pays to wake, measured in the same spell on another CPU.
"$work/wake_floor" 14 >"$work/wake_floor.txt" &
floor_pid=$!
sleep 2
idle=() floor=() ratios=()
for i in 1 2 3 4 5; do
  read -r -a a < <(counters "$pid")
  read -r -a c < <(counters "$bare_pid")
  sleep 10
  read -r -a b < <(counters "$pid")
  read -r -a d < <(counters "$bare_pid")
  idle+=("$(awk -v x="${a[0]}" -v y="${b[0]}" 'BEGIN {printf "%.3f", (y - x) / 1e7}')")
  floor+=("$(awk -v x="${c[0]}" -v y="${d[0]}" 'BEGIN {printf "%.3f", (y - x) / 1e7}')")
  ratios+=("$(awk -v g="${idle[-1]}" -v f="${floor[-1]}" 'BEGIN {printf "%.2f", g / f}')")
  wakes=$((b[1] - a[1]))
done
mi=$(median "${idle[@]}") mfl=$(median "${floor[@]}") mr=$(median "${ratios[@]}")
echo "CPU with the board shown and the clock ticking: $mi ms per second, $wakes wakes in the last 10 s (runs: ${idle[*]})"
echo "bare SDL2 window repainting a clock-sized rectangle each second, same spans: $mfl ms per second (runs: ${floor[*]})"
echo "idle ratio, game / bare window, span by span: $mr (runs: ${ratios[*]})"
budget "idle CPU" "$mi" 0.3 "ms/s"
budget "idle ratio" "$mr" 1.2 "x"
if command -v strace >/dev/null; then
  # Ten seconds under strace against the wakes of the last span without it (strace's own stops
  # would count as wakes).
  strace -c -p "$pid" -o "$work/strace.txt" 2>/dev/null &
  st=$!
  sleep 10
  kill -INT "$st"
  wait "$st" 2>/dev/null || true
  reads=$(awk '$NF == "recvmsg" {print $4}' "$work/strace.txt")
  per=$(awk -v r="${reads:-0}" -v w="$wakes" 'BEGIN {printf "%.1f", r / (w ? w : 1)}')
  echo "reads of the X connection per wake, board idle: $per (${reads:-0} reads in 10 s under strace, $wakes wakes in 10 s without)"
  budget "X reads per wake" "$per" 1 ""
fi
kill "$bare_pid"
wait "$bare_pid" 2>/dev/null || true
# Behind the pause window the clock stands: nothing moves.
xdotool key --window "$wid" p
sleep 2
still "pause window" "$pid"
kill "$pid"
wait "$pid" 2>/dev/null || true
if wait "$floor_pid" && read -r sleep_only with_write <"$work/wake_floor.txt"; then
  echo "any program waking once a second: $sleep_only ms per second; with one write that wakes a sleeping peer: $with_write ms per second"
fi
exit $failed
