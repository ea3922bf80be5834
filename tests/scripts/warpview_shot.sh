#!/usr/bin/env bash
# The panorama viewer's shot mode on the demo's first scene: exit 0 and a PNG
# picture; a file that cannot be loaded gives a message and a non-zero exit.
# Arguments: the game folder (program and data) and the build folder.
set -euo pipefail
game_dir=$1
build_dir=$2

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
fi

export LIBGL_ALWAYS_SOFTWARE=1
viewer=$build_dir/tools/panorama/warpview
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$viewer" "$game_dir/3D/cs/Warp_0019.wp" --size 320x200 --yaw 90 --pitch 10 --shot "$work/shot.png"
if [ "$(head -c 8 "$work/shot.png" | od -An -tx1 | tr -d ' \n')" != 89504e470d0a1a0a ]; then
  echo "FAIL: the shot is not a PNG picture" >&2
  exit 1
fi

if "$viewer" "$work/missing.wp" --shot "$work/none.png" 2>"$work/err.txt"; then
  echo "FAIL: a missing panorama was reported as success" >&2
  exit 1
fi
grep -q "cannot load" "$work/err.txt" || { echo "FAIL: no message for a missing panorama" >&2; exit 1; }
[ ! -e "$work/none.png" ] || { echo "FAIL: a shot was written for a missing panorama" >&2; exit 1; }
echo "warpview shot: ok"
