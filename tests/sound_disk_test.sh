#!/usr/bin/env bash
# The sound reaches the audio device: the game plays in a window (under its own X server) with
# SDL's "disk" audio driver, which writes what the device would play to a file. A digit entered
# after a few silent seconds (the device closes after 4 s of silence, and reopening it starts the
# file again) leaves its clip in the file as non-silent samples; with the sound switched off in
# the settings, a digit (and the taps before it) opens no device and leaves no sound.
# Usage: sound_disk_test.sh SUDOKU_BINARY WORK_DIR
set -euo pipefail
bin=$(realpath "$1"); work=$(realpath -m "$2")
rm -rf "$work"; mkdir -p "$work"

play() {  # data folder, audio file, then the script's lines
  local data=$1 audio=$2
  shift 2
  printf '%s\n' "$@" >"$work/run.script"
  SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$audio" \
    "$(dirname "$0")/with_x_server.sh" "$bin" --now 2026-03-09T08:30:00 --data-dir "$data" \
    --script "$work/run.script"
}
sounding() { [[ -s $1 ]] && [[ $(tr -d '\000' <"$1" | head -c 1 | wc -c) -eq 1 ]]; }

# Cell 02 of the first Easy level holds 2; 04 holds 9.
play "$work/on" "$work/on.raw" 'tap StartScreen/ClassicButton' 'wait 1.9' 'tap NewbieGuidePanel/SkipButton' \
  'wait 5' 'tap 02' 'pad 2' 'wait 1'
sounding "$work/on.raw" || { echo "FAIL: no sound reached the device after a digit"; exit 1; }
echo "a digit: $(tr -d '\000' <"$work/on.raw" | wc -c) non-zero bytes of sound"

play "$work/off" "$work/off-1.raw" 'tap StartScreen/ClassicButton' 'wait 1.9' 'tap NewbieGuidePanel/SkipButton' \
  'tap SettingsButton' 'wait 0.5' 'tap SettingMenu/IsSound' 'expect pref isSound 0' 'tap SettingMenu/BackButton' \
  'wait 0.5'
play "$work/off" "$work/off.raw" 'tap StartScreen/ClassicButton' 'wait 1.9' 'tap 04' 'pad 9' 'tap 02' 'pad 5' 'wait 1'
if [[ -e $work/off.raw ]] && sounding "$work/off.raw"; then
  echo "FAIL: sound reached the device with the sound switched off"
  exit 1
fi
echo "sound switched off: silence"
