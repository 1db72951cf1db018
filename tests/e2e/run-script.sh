#!/usr/bin/env bash
# Runs one end-to-end script with the game, headless at a fixed frame time, beside a local
# content server over the build's server tree (the songs' audio comes from there). A script
# line "# content-server: OPTIONS" gives the server those options; "none" starts no server
# and points the game at a port where nothing listens. A line "# ads: SETTINGS" runs the
# simulated advertisement network with those settings (see --ads); without one the script
# runs with no advertisements, rewarded videos granted at once.
# Usage: run-script.sh CADENCE CONTENT_SERVER CONTENT_DIR SCRIPT [EXTRA_ARGS...]
set -euo pipefail
cadence=$1 server=$2 content=$3 script=$4
shift 4
options=$(sed -n 's/^# content-server: *//p' "$script" | head -1)
ads=$(sed -n 's/^# ads: *//p' "$script" | head -1)
log=$(mktemp)
server_pid=
trap '[ -z "$server_pid" ] || kill "$server_pid" 2>/dev/null || true; rm -f "$log"' EXIT
if [ "$options" = none ]; then
  address=127.0.0.1:9
else
  # shellcheck disable=SC2086 # the options are words
  "$server" --root "$content/server" --port 0 $options >"$log" 2>&1 &
  server_pid=$!
  for _ in $(seq 100); do
    grep -q "listening on" "$log" && break
    sleep 0.05
  done
  address=$(sed -n 's/^listening on \(.*\)$/\1/p' "$log" | head -1)
  [ -n "$address" ] || { echo "run-script: the content server did not start" >&2; cat "$log" >&2; exit 1; }
fi
env -u DISPLAY -u WAYLAND_DISPLAY "$cadence" --headless --fixed-dt 0.0166667 \
  --content-dir "$content" --content-url "http://$address/" --script "$script" --ads "${ads:-off}" "$@"
