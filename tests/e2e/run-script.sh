#!/usr/bin/env bash
# Runs one end-to-end script with the game, headless at a fixed frame time, beside a local
# content server over the build's server tree (the songs' audio comes from there).
# Usage: run-script.sh CADENCE CONTENT_SERVER CONTENT_DIR SCRIPT [EXTRA_ARGS...]
set -euo pipefail
cadence=$1 server=$2 content=$3 script=$4
shift 4
log=$(mktemp)
server_pid=
trap '[ -z "$server_pid" ] || kill "$server_pid" 2>/dev/null || true; rm -f "$log"' EXIT
"$server" --root "$content/server" --port 0 >"$log" 2>&1 &
server_pid=$!
for _ in $(seq 100); do
  grep -q "listening on" "$log" && break
  sleep 0.05
done
address=$(sed -n 's/^listening on \(.*\)$/\1/p' "$log" | head -1)
[ -n "$address" ] || { echo "run-script: the content server did not start" >&2; cat "$log" >&2; exit 1; }
env -u DISPLAY -u WAYLAND_DISPLAY "$cadence" --headless --fixed-dt 0.0166667 \
  --content-dir "$content" --content-url "http://$address/" --script "$script" "$@"
