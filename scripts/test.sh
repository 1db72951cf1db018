#!/usr/bin/env bash
# Installs what is needed, builds the release, sanitizer and fuzz configurations and runs every
# test (in the fuzz build: each fuzz target over its seed corpus).
set -euo pipefail
cd "$(dirname "$0")/.."
# The three builds take about 7 GB; a full disk shows only as odd compiler errors later.
free_mb=$(df -Pm . | awk 'NR == 2 {print $4}')
if [ "$free_mb" -lt 8192 ]; then
  echo "test.sh: warning: only $free_mb MB free here; the builds need about 7 GB" >&2
fi
./scripts/setup.sh
jobs=$(nproc)
for preset in release asan fuzz; do
  cmake --preset "$preset"
  cmake --build --preset "$preset" --parallel "$jobs"
  ctest --preset "$preset" --parallel "$jobs"
done
