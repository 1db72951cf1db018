#!/usr/bin/env bash
# Installs what is needed, builds the game and starts it. Arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake --preset release
cmake --build --preset release --parallel "$(nproc)"
# The local analytics receiver takes the game's events while it plays; summarise them with
# tools/receiver/report.py build/analytics-received.
./build/cadence-analytics-receiver --port 8766 --out build/analytics-received &
receiver=$!
trap 'kill "$receiver" 2>/dev/null || true' EXIT
./build/cadence "$@"
