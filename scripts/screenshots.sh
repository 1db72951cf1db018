#!/usr/bin/env bash
# Renders the pictures in docs/screenshots with the built game, offscreen (no display needed):
#   scripts/screenshots.sh [BUILD_DIR]
# The scenery pictures are single frames of a round (--screenshot), each world chosen through
# the profile's "SelectScene" in a scratch data folder. The screens are taken by the scripts
# in scripts/screenshots/, run beside a local content server at 1280x720 and 1080x1920; a
# script's "x.png" becomes "x-landscape.png" and "x-portrait.png", and the language script
# runs once per device language (LC_ALL) with the language in the name.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "${1:-build}" && pwd)
out=$PWD/docs/screenshots
scratch=$(mktemp -d)
server_pid=
trap '[ -z "$server_pid" ] || kill "$server_pid" 2>/dev/null || true; rm -rf "$scratch"' EXIT
mkdir -p "$out"

# The songs' audio comes from a local content server over the build's server tree.
"$build/cadence-content-server" --root "$build/content/server" --port 0 \
  >"$scratch/server.log" 2>&1 &
server_pid=$!
for _ in $(seq 100); do
  grep -q "listening on" "$scratch/server.log" && break
  sleep 0.05
done
url="http://$(sed -n 's/^listening on \(.*\)$/\1/p' "$scratch/server.log" | head -1)/"

shot() {  # data-folder song seconds file
  "$build/cadence" --data-dir "$scratch/$1" --content-url "$url" --song "$2" --at "$3" \
    --size 540x960 --screenshot "$out/$4" >"$scratch/shot.log" 2>&1 ||
    { cat "$scratch/shot.log" >&2; return 1; }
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

screens() {  # script size tag [locale]: runs the script and files its pictures under the tag
  local dir="$scratch/run-$(basename "$1" .script)-$3"
  mkdir -p "$dir"
  (cd "$dir" && env -u DISPLAY -u WAYLAND_DISPLAY LC_ALL="${4:-C.UTF-8}" "$build/cadence" \
    --headless --fixed-dt 0.0166667 --content-dir "$build/content" --content-url "$url" \
    --script "$OLDPWD/$1" --size "$2" >log.txt 2>&1) || { cat "$dir/log.txt" >&2; return 1; }
  for picture in "$dir"/*.png; do
    mv "$picture" "$out/$(basename "$picture" .png)-$3.png"
  done
}

for size in 1280x720:landscape 1080x1920:portrait; do
  screens scripts/screenshots/first-launch.script "${size%%:*}" "${size##*:}"
  screens scripts/screenshots/round.script "${size%%:*}" "${size##*:}"
done
for language in ar_EG:arabic th_TH:thai zh_CN:chinese; do
  screens scripts/screenshots/languages.script 1080x1920 "${language##*:}-portrait" \
    "${language%%:*}.UTF-8"
done
screens scripts/screenshots/languages.script 1280x720 arabic-landscape ar_EG.UTF-8
