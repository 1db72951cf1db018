#!/usr/bin/env bash
# Renders the pictures in docs/screenshots with the built game, offscreen (no display needed):
#   scripts/screenshots.sh [BUILD_DIR]
# Each world is chosen through the profile's "SelectScene" in a scratch data folder.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=docs/screenshots
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$out"

shot() {  # data-folder song seconds file
  "$build/cadence" --data-dir "$scratch/$1" --song "$2" --at "$3" --size 540x960 \
    --screenshot "$out/$4" >/dev/null 2>&1
}
choose() {  # profile-key outfit-id: a scratch profile with that outfit selected
  mkdir -p "$scratch/$2"
  "$build/cadence" --data-dir "$scratch/$2" --headless --frames 1 >/dev/null 2>&1
  sqlite3 "$scratch/$2/prefs.db" "INSERT OR REPLACE INTO prefs VALUES ('$1', 1, $2)"
}
world() {  # SelectScene-id name
  choose SelectScene "$1"
  shot "$1" 2 8 "world-$2.png"
}
road() {  # SelectRoad-id name
  choose SelectRoad "$1"
  shot "$1" 3 6 "road-$2.png"
}

shot start 1 0.3 start.png
shot start 1 1.2 long-road.png
shot start 1 20 colour-change.png
world 3000 city
world 3001 desert
world 3002 ocean
world 3003 space
world 9999 default  # no such outfit: the default scenery
road 2002 wood
road 2005 candy
road 2006 stone
for theme in 5:1 15:2 25:3; do shot 9999 5 "${theme%%:*}" "theme-${theme##*:}.png"; done
