#!/usr/bin/env bash
# The browser page's first frame and tap to repaint against a page that only paints a canvas,
# in the same run of Debian's headless Chromium (browser_bench.js says how and what the budgets
# are; it exits 1 when one is missed).
# Usage: bench/bench_browser/run.sh [BUILD_WEB_FOLDER [LOADS]]
#   (without a folder it builds the page first: scripts/web --build-only)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
if [[ -n ${1:-} ]]; then page=$(realpath "$1"); else "$root/scripts/web" --build-only; page=$root/build-web; fi
modules=$("$root/scripts/web-playwright")
work=$(mktemp -d)
server=
trap '[[ -n $server ]] && kill "$server" 2>/dev/null; rm -rf "$work"' EXIT
# One folder: the game's page and the canvas page beside it.
for f in "$page"/*; do ln -s "$f" "$work/"; done
ln -s "$here/canvas.html" "$work/canvas.html"
port=$(/usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
/usr/bin/python3 "$root/scripts/web-serve" "$work" 127.0.0.1 "$port" &
server=$!
for _ in $(seq 50); do
  if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then break; fi
  sleep 0.1
done
NODE_PATH=$modules node "$here/browser_bench.js" "http://127.0.0.1:$port/?ad=0" "http://127.0.0.1:$port/canvas.html" \
  "$page/bench-out" "${2:-9}"
