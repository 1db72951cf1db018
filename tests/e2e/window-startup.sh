#!/usr/bin/env bash
# Starts the game as a new player in a real window on a virtual X server for a few hundred
# frames and checks, from the pixels of the last one, that it shows the loading screen or the
# first song's pre-game screen.
# Usage: window-startup.sh XVFB_RUN CADENCE CONTENT_DIR WORK_DIR [FRAMES]
set -euo pipefail
xvfb=$1 cadence=$2 content=$3 work=$4 frames=${5:-300}
rm -rf "$work"
mkdir -p "$work"
"$xvfb" -a "$cadence" --frames "$frames" --size 180x320 --capture "$work/startup.png" \
  --content-dir "$content" --data-dir "$work/data"
python3 "$(dirname "$0")/start-screen-check.py" "$work/startup.png"
