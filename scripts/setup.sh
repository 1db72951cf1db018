#!/usr/bin/env bash
# Installs every Debian package the game, its tools and its tests need.
# Safe to run again: apt skips what is already installed.
set -euo pipefail

packages=(
  # toolchain, and Python for the layer check, the table lint, the art recipes and the audio
  # measurements
  g++ clang libclang-rt-14-dev cmake ninja-build pkg-config clang-format git python3
  # window, rendering, images, text
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libstb-dev libepoxy-dev libglm-dev
  libgl1-mesa-dri libegl-mesa0 xvfb xauth
  libfribidi-dev libharfbuzz-dev libfreetype-dev libicu-dev fontconfig
  fonts-noto-core fonts-noto-cjk fonts-dejavu-core
  # audio
  libmpg123-dev libmp3lame-dev libvorbis-dev libsamplerate0-dev libkissfft-dev libebur128-dev sox
  # network, crypto, storage
  libcurl4-openssl-dev libcpp-httplib-dev libssl-dev libsqlite3-dev sqlite3
  # the web server the download tests run against, as production's CDN would
  nginx
  # utilities
  nlohmann-json3-dev libtweeny-dev libspdlog-dev libfmt-dev libcli11-dev
  # art pipeline
  librsvg2-bin
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all ${#packages[@]} packages present"
  exit 0
fi

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get -o DPkg::Lock::Timeout=600 update -q
"${as_root[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -q --no-install-recommends "${missing[@]}"
echo "setup: installed ${#missing[@]} packages"
