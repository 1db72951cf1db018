#!/usr/bin/env bash
# Runs the scripts of FOLDER in name order as launches of one player: each over the profile
# and download cache the one before left in DATA_DIR (emptied first).
# Usage: run-relaunch.sh CADENCE CONTENT_SERVER CONTENT_DIR FOLDER DATA_DIR
set -euo pipefail
cadence=$1 server=$2 content=$3 folder=$4 data=$5
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$data"
mkdir -p "$data"
for script in "$folder"/*.script; do
  "$here/run-script.sh" "$cadence" "$server" "$content" "$script" --data-dir "$data"
done
