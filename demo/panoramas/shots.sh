#!/bin/sh
# Takes the README's pictures of four scenes with the panorama viewer (the
# still panoramas, as packed into the built game folder) into docs/.
#
#   demo/panoramas/shots.sh BUILD_FOLDER
#
# Needs a display (under Xvfb: xvfb-run -a -s "-screen 0 1280x1024x24").
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${1:?usage: shots.sh BUILD_FOLDER}
docs="$here/../../docs"
viewer=$(cd "$build/tools/panorama" && pwd)/warpview
game=$(cd "$build/game/3D/cs" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$docs"

# scene, picture name, yaw, pitch
while read -r scene name yaw pitch; do
  # (run away from the game folder: the pictures show no hotspot markers)
  (cd "$work" && LIBGL_ALWAYS_SOFTWARE=1 ASAN_OPTIONS=detect_leaks=0 "$viewer" \
    "$game/$scene.wp" --size 800x450 --yaw "$yaw" --pitch "$pitch" --fov 75 \
    --shot "$work/$name.png" >>"$work/log" 2>&1)
  convert "$work/$name.png" -quality 85 "$docs/$name.jpg"
done <<'SHOTS'
Warp_0019 courtyard 20 8
Warp_0020 library 0 -5
Warp_0022 chapel 270 2
Warp_0026 tower 315 -4
SHOTS
