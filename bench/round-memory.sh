#!/usr/bin/env bash
# Peak memory of a headless round against chart length: plain steady-beat charts (written by
# bench_GameplayBench) played by the perfect bot with build/cadence under /usr/bin/time -v.
# Prints rows,frame_cap,ended,peak_rss_kib. Long charts play for more minutes than a benchmark
# should wait, so every round is capped at FRAMES frames; a capped round is marked ended=no
# (its level was built in full and it played the capped frames in steady state).
#   ROWS="1000 10000 100000"  chart lengths
#   FRAMES=N                  frame cap per round (default 36000: ten minutes of play)
#   SONG=ID                   song whose settings the charts play with (default: the first)
set -euo pipefail
cd "$(dirname "$0")/.."
rows_list=${ROWS:-1000 10000 100000}
frames=${FRAMES:-36000}

if [ ! -x /usr/bin/time ]; then
  sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q time
fi

cmake --preset release >/dev/null
cmake --build build --target cadence bench_GameplayBench >/dev/null
song=${SONG:-$(build/cadence --list-songs | head -n 1 | cut -f 1)}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo "song $song, frame cap $frames at 1/60 s"
echo "rows,frame_cap,ended,peak_rss_kib"
for rows in $rows_list; do
  chart=$work/chart-$rows.tsv
  build/bench/bench_GameplayBench --write-chart="$chart" --rows="$rows"
  status=0
  /usr/bin/time -v -o "$work/time.txt" build/cadence --headless --data-dir "$work/data-$rows" \
    --song "$song" --chart "$chart" --bot perfect --frames "$frames" --report /dev/null \
    2>"$work/stderr.txt" || status=$?
  case $status in
    0) ended=yes ;;
    3) grep -q "did not end" "$work/stderr.txt" || { cat "$work/stderr.txt" >&2; exit 3; }
       ended=no ;;  # the cap came first
    *) cat "$work/stderr.txt" "$work/time.txt" >&2; exit "$status" ;;
  esac
  peak=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$work/time.txt")
  echo "$rows,$frames,$ended,$peak"
done
