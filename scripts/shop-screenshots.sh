#!/usr/bin/env bash
# Renders the shop's pictures in docs/screenshots with the built game, offscreen, in a
# portrait and a landscape window: the ball list, the first-visit hints, the free packs and
# the pre-game outfit panel.
#   scripts/shop-screenshots.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=$(cd "${1:-build}" && pwd)
out=$root/docs/screenshots
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$out"
for window in portrait:720x1280 landscape:1280x720; do
  (cd "$scratch" && "$root/tests/e2e/run-script.sh" "$build/cadence" \
    "$build/cadence-content-server" "$build/content" "$root/scripts/shop-screenshots.script" \
    --size "${window#*:}" >/dev/null 2>&1)
  for shot in "$scratch"/*.png; do
    mv "$shot" "$out/$(basename "$shot" .png)-${window%%:*}.png"
  done
done
