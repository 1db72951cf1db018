#!/usr/bin/env bash
# Renders the shop's pictures in docs/screenshots with the built game, offscreen, in a
# portrait and a landscape window: the ball list, the first-visit hints, the free packs and
# the pre-game outfit panel.
#   scripts/shop-screenshots.sh [BUILD_DIR]
set -euo pipefail
here=$(dirname "$0")
exec "$here/script-screenshots.sh" "$here/shop-screenshots.script" "" "${1:-$here/../build}"
