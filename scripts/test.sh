#!/usr/bin/env bash
# Installs what is needed, builds the release, sanitizer and fuzz configurations and runs every
# test (in the fuzz build: each fuzz target over its seed corpus).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
jobs=$(nproc)
for preset in release asan fuzz; do
  cmake --preset "$preset"
  cmake --build --preset "$preset" --parallel "$jobs"
  ctest --preset "$preset" --parallel "$jobs"
done
