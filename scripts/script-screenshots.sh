#!/usr/bin/env bash
# Runs a screenshot script (scripts/*.script) with the built game, offscreen, in a portrait
# and a landscape window, and puts its pictures in docs/screenshots as
# PREFIX<shot>-portrait.png and PREFIX<shot>-landscape.png.
#   scripts/script-screenshots.sh SCRIPT PREFIX [BUILD_DIR]
set -euo pipefail
script=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
prefix=$2
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${3:-$root/build}" && pwd)
out=$root/docs/screenshots
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$out"
for window in portrait:720x1280 landscape:1280x720; do
  (cd "$scratch" && "$root/tests/e2e/run-script.sh" "$build/cadence" \
    "$build/cadence-content-server" "$build/content" "$script" \
    --size "${window#*:}" >/dev/null 2>&1)
  for shot in "$scratch"/*.png; do
    mv "$shot" "$out/$prefix$(basename "$shot" .png)-${window%%:*}.png"
  done
done
