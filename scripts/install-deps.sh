#!/usr/bin/env bash
# Installs the Debian packages the game, its tools and its tests need.
# Packages already present are skipped, so a second run costs only the check.
set -euo pipefail

packages=(
  # build
  cmake g++ ninja-build pkg-config clang
  # engine libraries
  libsdl2-dev libgl-dev libgl1-mesa-dri libopenal-dev libopenal1
  zlib1g-dev libpng-dev libjpeg62-turbo-dev
  liblua5.1-0-dev libtolua++5.1-dev libtinyxml-dev
  libogg-dev libvorbis-dev libtheora-dev
  # content tools: font baking and the free fonts they bake
  libfreetype-dev fonts-dejavu-core
  # content tools: the spoken lines of the dialogues
  espeak-ng
  # tests and benchmarks: GoogleTest, Google Benchmark, a virtual X display,
  # X input events and screen captures (ImageMagick) for the black-box tests
  libgtest-dev googletest libbenchmark-dev xvfb xauth xdotool imagemagick
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: everything is installed"
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  echo "install-deps: run as root to install packages" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
