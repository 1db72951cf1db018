#!/usr/bin/env bash
# Makes the packed content of a build folder a second time, with the tools already built, and
# compares it byte for byte with the first. Usage: check-content-reproducible.sh BUILD_DIR
# (Run alone: the content is remade in place.)
set -euo pipefail
build=$(realpath "${1:?usage: $0 BUILD_DIR}")
first=$(mktemp -d "${TMPDIR:-/tmp}/cadence-repro.XXXXXX")
trap 'rm -rf "$first"' EXIT
cp -a "$build/content" "$first/content"
# Every file the content steps write; the folders and the files written when the build is
# configured stay.
find "$build/content/Resources" "$build/content/StreamingAssets" \
     "$build/content/server/marivel/resources" "$build/art" "$build/generated/charts" \
     "$build/generated/events" -type f -delete
cmake --build "$build" --target cadence_manifest --parallel "$(nproc)" >/dev/null
if diff -r "$first/content" "$build/content"; then
  echo "content is reproducible: $(find "$build/content" -type f | wc -l) files identical"
else
  echo "content differs between two runs of the content steps" >&2
  exit 1
fi
