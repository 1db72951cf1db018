#!/usr/bin/env bash
# Runs the scripts of this folder in name order as launches of one player: each over the
# preference store the one before left in DATA_DIR (emptied first).
# Usage: run-relaunch.sh CADENCE CONTENT_SERVER CONTENT_DIR DATA_DIR
set -euo pipefail
cadence=$1 server=$2 content=$3 data=$4
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$data"
mkdir -p "$data"
for script in "$here"/*.script; do
  "$here/../run-script.sh" "$cadence" "$server" "$content" "$script" --data-dir "$data"
done
