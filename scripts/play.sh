#!/usr/bin/env bash
# Installs what is needed, builds the game and starts it. Arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake --preset release
cmake --build --preset release --parallel "$(nproc)"
exec ./build/cadence "$@"
