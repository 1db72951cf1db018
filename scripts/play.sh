#!/usr/bin/env bash
# Installs what is needed, builds the game and starts it in a window from its loading screen,
# or as the arguments ask of the game.
# Unless a --content-url is given, the songs come from the local content server, started here
# in the background and stopped when the game ends.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake --preset release
cmake --build --preset release --parallel "$(nproc)"

log=$(mktemp)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; wait 2>/dev/null || true; rm -f "$log"' EXIT
# The local analytics receiver takes the game's events while it plays; summarise them with
# tools/receiver/report.py build/analytics-received.
./build/cadence-analytics-receiver --port 8766 --out build/analytics-received &
pids+=($!)

for arg in "$@"; do
  case "$arg" in
    --content-url|--content-url=*) ./build/cadence "$@"; exit $? ;;
  esac
done

./build/cadence-content-server --root build/content/server --port 0 >"$log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  grep -q "listening on" "$log" && break
  sleep 0.05
done
address=$(sed -n 's/^listening on \(.*\)$/\1/p' "$log" | head -1)
[ -n "$address" ] || { echo "play: the content server did not start" >&2; cat "$log" >&2; exit 1; }
./build/cadence --content-url "http://$address/" "$@"
