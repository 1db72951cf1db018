#!/usr/bin/env bash
# Renders the daily reward's pictures in docs/screenshots with the built game, offscreen, in a
# portrait and a landscape window: today's reward waiting, and the same day after the claim.
#   scripts/daily-reward-screenshots.sh [BUILD_DIR]
set -euo pipefail
here=$(dirname "$0")
exec "$here/script-screenshots.sh" "$here/daily-reward-screenshots.script" "" "${1:-$here/../build}"
