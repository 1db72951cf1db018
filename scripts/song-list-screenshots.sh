#!/usr/bin/env bash
# Renders the song list's pictures in docs/screenshots with the built game, offscreen, in a
# portrait and a landscape window: its four tabs and a preview downloading.
#   scripts/song-list-screenshots.sh [BUILD_DIR]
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
    "$build/cadence-content-server" "$build/content" "$root/scripts/song-list-screenshots.script" \
    --size "${window#*:}" >/dev/null 2>&1)
  for shot in "$scratch"/*.png; do
    mv "$shot" "$out/song-list-$(basename "$shot" .png)-${window%%:*}.png"
  done
done
