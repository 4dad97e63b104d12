#!/usr/bin/env bash
# Runs a command under an X server of its own (Xvfb), for tests that open real windows.
#
#   tests/with_x_server.sh [--screen WxHxD] COMMAND [ARGS...]
#
# Many test suites run at once on a shared machine. `xvfb-run -a` picks the first display
# number without a lock file in /tmp and then starts the server on it: two runs starting
# together can pick the same number, and one of them then talks to the other's server (refused
# for the wrong cookie, or gone when the other run ends: "no display found"). Here Xvfb takes a
# free display itself (-displayfd, under its own lock) and says which one; the command gets that
# display, a cookie of its own and a private XDG_RUNTIME_DIR. The server does not reset when the
# last window closes, so a test's next window finds it. The command's exit status is this
# script's; the server is stopped after it.
set -euo pipefail
screen=1024x1280x24
if [[ ${1:-} == --screen ]]; then
  screen=$2
  shift 2
fi
[[ $# -gt 0 ]] || { echo "usage: $0 [--screen WxHxD] COMMAND [ARGS...]" >&2; exit 2; }

work=$(mktemp -d -t sudoku-x.XXXXXX)
server=
stop() {
  if [[ -n $server ]]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap stop EXIT

# A cookie for any display number: the server reads every entry of its -auth file, and the
# client takes the entry that matches any display.
cookie=$(mcookie)
printf 'ffff 0000  0000  0012 4d49542d4d414749432d434f4f4b49452d31 0010 %s\n' "$cookie" |
  XAUTHORITY=$work/auth xauth -q nmerge - 2>/dev/null
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset -auth "$work/auth" \
  3>"$work/display" </dev/null >"$work/server.log" 2>&1 &
server=$!
# The number comes once the server listens; nothing comes (end of file) when it failed.
read -r number <"$work/display" || true
if [[ -z ${number:-} ]]; then
  echo "with_x_server: Xvfb did not start:" >&2
  tail -n 3 "$work/server.log" >&2
  exit 1
fi
mkdir -m 700 "$work/runtime"
set +e
DISPLAY=:$number XAUTHORITY=$work/auth XDG_RUNTIME_DIR=$work/runtime "$@"
status=$?
set -e
exit "$status"
