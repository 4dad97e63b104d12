#!/usr/bin/env bash
# Runs one end-to-end script headless in a fresh data directory.
# A line "# args: ..." in the script adds command-line arguments (e.g. --now, --lang).
set -euo pipefail
export TZ=UTC  # --now is local time; keep every run on the same zone
bin=$1; script=$2; out=$3
rm -rf "$out"; mkdir -p "$out"
args=$(sed -n 's/^# args: *//p' "$script" | head -n 1)
# shellcheck disable=SC2086
cd "$out" && exec "$bin" --headless --data-dir "$out/data" --script "$script" $args
