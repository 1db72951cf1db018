#!/usr/bin/env bash
# Reliability run of the resumable download: 20 times, start a headless round of a song that is
# not cached, SIGKILL the game at a random moment of its download, and check the cache: a song
# file there is always the server's whole file, never a part of it. Then one run to the end must
# leave the server's exact bytes in the cache.
# Usage: scripts/download-reliability.sh [BUILD_DIR] [RUNS] [CONTENT_DIR]
# (CONTENT_DIR: the packed content the game and server read, by default BUILD_DIR/content.)
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
runs=${2:-20}
content=$(cd "${3:-$build/content}" && pwd)
work=$(mktemp -d)
server_pid=
cleanup() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# The third song: not in the streaming folder, so it must come from the server.
song_id=3
song_file=$(ls "$content/server/marivel/resources/Songs" | sort | head -1)
name=$("$build/cadence" --data-dir "$work/probe" --content-dir "$content" --list-songs 2>/dev/null | awk -F'\t' -v id=$song_id '$1==id {print $2}')
[ -n "$name" ] || { echo "reliability: no song $song_id" >&2; exit 1; }

# Slow enough (about a second per song) that the kills land inside the transfer.
"$build/cadence-content-server" --root "$content/server" --port 0 --rate 2500000 \
  >"$work/server.log" 2>&1 &
server_pid=$!
for _ in $(seq 100); do grep -q "listening on" "$work/server.log" && break; sleep 0.05; done
url="http://$(sed -n 's/^listening on //p' "$work/server.log" | head -1)/"

data="$work/data"
cache="$data/Cache/resources/Songs"
play() {
  "$build/cadence" --headless --song $song_id --data-dir "$data" --content-dir "$content" \
    --content-url "$url" --report "$work/report.json" >"$work/game.log" 2>&1
}
partial_seen=0
for run in $(seq "$runs"); do
  # The game itself, not a subshell around it, is what gets killed.
  "$build/cadence" --headless --song $song_id --data-dir "$data" --content-dir "$content" \
    --content-url "$url" --report "$work/report.json" >"$work/game.log" 2>&1 &
  game=$!
  sleep "0.$(( RANDOM % 9 + 1 ))$(( RANDOM % 10 ))"
  kill -KILL "$game" 2>/dev/null || true
  wait "$game" 2>/dev/null || true
  for file in "$cache"/*.mp3; do
    [ -e "$file" ] || continue
    if ! cmp -s "$file" "$content/server/marivel/resources/Songs/$(basename "$file")"; then
      echo "reliability: run $run left a cached file that is not the server's: $file" >&2
      exit 1
    fi
  done
  ls "$cache"/*.temp >/dev/null 2>&1 && partial_seen=$((partial_seen + 1))
  # A finished song is removed so that every run downloads again, resuming the part.
  find "$cache" -name '*.mp3' -delete 2>/dev/null || true
done

play || { echo "reliability: the last run failed:" >&2; tail -20 "$work/game.log" >&2; exit 1; }
expected="$content/server/marivel/resources/Songs"
cached=$(ls "$cache"/*.mp3)
cmp "$cached" "$expected/$(basename "$cached")"
requests=$(grep -c '^GET' "$work/server.log")
echo "reliability: $runs kills, $partial_seen left a partial file, $requests requests;" \
     "the cached song is byte-identical to the server's"
