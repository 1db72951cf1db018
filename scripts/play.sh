#!/usr/bin/env bash
# Installs what is needed, builds the game and starts it. Arguments go to the game.
# Unless a --content-url is given, the songs come from the local content server, started here
# in the background and stopped when the game ends.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake --preset release
cmake --build --preset release --parallel "$(nproc)"

for arg in "$@"; do
  case "$arg" in
    --content-url|--content-url=*) exec ./build/cadence "$@" ;;
  esac
done

log=$(mktemp)
./build/cadence-content-server --root build/content/server --port 0 >"$log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -f "$log"' EXIT
for _ in $(seq 100); do
  grep -q "listening on" "$log" && break
  sleep 0.05
done
address=$(sed -n 's/^listening on \(.*\)$/\1/p' "$log" | head -1)
[ -n "$address" ] || { echo "play: the content server did not start" >&2; cat "$log" >&2; exit 1; }
./build/cadence --content-url "http://$address/" "$@"
