#!/usr/bin/env bash
# Builds the packed content a second time in a fresh build folder and compares it byte for
# byte with the content of an existing build. Usage: check-content-reproducible.sh BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
first=$(realpath "${1:?usage: $0 BUILD_DIR}")
second=$(mktemp -d "${TMPDIR:-/tmp}/cadence-repro.XXXXXX")
trap 'rm -rf "$second"' EXIT
cmake -S . -B "$second" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$second" --target cadence_manifest --parallel "$(nproc)" >/dev/null
if diff -r "$first/content" "$second/content"; then
  echo "content is reproducible: $(find "$first/content" -type f | wc -l) files identical"
else
  echo "content differs between two builds" >&2
  exit 1
fi
