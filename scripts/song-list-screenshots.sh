#!/usr/bin/env bash
# Renders the song list's pictures in docs/screenshots with the built game, offscreen, in a
# portrait and a landscape window: its four tabs and a preview downloading.
#   scripts/song-list-screenshots.sh [BUILD_DIR]
set -euo pipefail
here=$(dirname "$0")
exec "$here/script-screenshots.sh" "$here/song-list-screenshots.script" song-list- "${1:-$here/../build}"
