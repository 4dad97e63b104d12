#!/usr/bin/env bash
# Runs one end-to-end script headless in a fresh data directory.
# A line "# args: ..." in the script adds command-line arguments (e.g. --now, --lang).
# A line "# host-config: {...}" writes the dev host's host-config.json before the first phase.
#
# A line "# restart" splits the script into phases: the game runs the first phase, exits, and
# is started again on the same data directory for the next one (quitting mid-game and coming
# back). A phase may carry its own "# args:" line; without one it takes the first phase's.
# Every phase file keeps the line numbers of the whole script, so failures point at the
# right line.
set -euo pipefail
export TZ=UTC  # --now is local time; keep every run on the same zone
bin=$(realpath "$1"); script=$(realpath "$2"); out=$(realpath -m "$3")
rm -rf "$out"; mkdir -p "$out"
# A line "# host-config: {...}" gives the dev host's remote configuration (host-config.json).
config=$(sed -n 's/^# host-config: *//p' "$script" | head -n 1)
if [[ -n $config ]]; then mkdir -p "$out/data"; printf '%s\n' "$config" >"$out/data/host-config.json"; fi

phases=$(grep -c '^# restart *$' "$script" || true)
first_args=""
for ((p = 0; p <= phases; p++)); do
  part="$out/phase$p.script"
  # Lines of other phases become empty lines.
  awk -v want="$p" 'BEGIN { n = 0 } /^# restart *$/ { n++; print ""; next } { print (n == want ? $0 : "") }' \
    "$script" >"$part"
  args=$(sed -n 's/^# args: *//p' "$part" | head -n 1)
  if ((p == 0)); then first_args=$args; elif [[ -z $args ]]; then args=$first_args; fi
  if ((phases > 0)); then echo "phase $p${args:+ ($args)}"; fi
  # shellcheck disable=SC2086
  (cd "$out" && "$bin" --headless --data-dir "$out/data" --script "$part" $args)
done
