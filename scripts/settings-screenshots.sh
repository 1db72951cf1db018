#!/usr/bin/env bash
# Renders the settings screens' pictures in docs/screenshots with the built game, offscreen,
# in a portrait and a landscape window: the settings, the language list, the rating screen
# and the music delay calibration.
#   scripts/settings-screenshots.sh [BUILD_DIR]
set -euo pipefail
here=$(dirname "$0")
exec "$here/script-screenshots.sh" "$here/settings-screenshots.script" "" "${1:-$here/../build}"
