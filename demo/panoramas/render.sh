#!/bin/sh
# Renders the faces of the demo panoramas with POV-Ray into
# demo/panoramas/faces/<look>/ (committed; the build packs them with the pick
# cells of the scene sources). zo_panorama_render writes the POV-Ray files.
#
#   demo/panoramas/render.sh BUILD_FOLDER [SCENE_NAME ...]
#
# Without scene names every scene is rendered. ZO_POV_OPTIONS adds one POV-Ray
# option (e.g. "+A0.3" for a quicker, rougher picture). Took about 40
# minutes on two shared, busy cores.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${1:?usage: render.sh BUILD_FOLDER [SCENE_NAME ...]}
shift
tool="$build/tools/panorama/zo_panorama_render"
[ -x "$tool" ] || { echo "render.sh: build zo_panorama_render first ($tool)" >&2; exit 1; }
command -v povray >/dev/null || { echo "render.sh: povray is not installed" >&2; exit 1; }

work=$(mktemp -d)
trap '[ -n "${ZO_POV_KEEP:-}" ] || rm -rf "$work"' EXIT
cp "$here"/pov/*.inc "$work"/

if [ $# -eq 0 ]; then
  for scene in "$here"/scenes/*.scene; do
    name=${scene##*/}
    set -- "$@" "${name%.scene}"
  done
fi
for name in "$@"; do
  "$tool" --pov "$work" "$here/scenes/$name.scene" >>"$work/jobs"
done

count=$(wc -l <"$work/jobs")
done_count=0
start=$(date +%s)
while read -r pov picture width height; do
  mkdir -p "$here/faces/$(dirname "$picture")"
  # Modest anti-aliasing and two threads: the machine is shared. On a busy
  # machine POV-Ray may give up starting its threads: try again.
  for attempt in 1 2 3 4; do
    if nice -n 10 povray +I"$work/$pov" +O"$work/out.jpg" +FJ92 +W"$width" +H"$height" \
        +A0.08 +AM2 +R2 -J +WT2 -D +L"$work" ${ZO_POV_OPTIONS:+"$ZO_POV_OPTIONS"} >"$work/log" 2>&1; then
      break
    fi
    if [ "$attempt" = 4 ] || ! grep -q "Timed out waiting for worker thread" "$work/log"; then
      cat "$work/log" >&2
      exit 1
    fi
    sleep 5
  done
  mv "$work/out.jpg" "$here/faces/$picture"
  done_count=$((done_count + 1))
  echo "render.sh: $done_count/$count $picture ($(( $(date +%s) - start )) s)"
done <"$work/jobs"
