#!/usr/bin/env bash
# Plays the round door of the demo's puzzle room as a player does, with real
# X pointer events (xdotool) and real screenshots (ImageMagick): "Continue"
# in the main menu into a game saved in the puzzle room, a click on the
# round door in the north wall, its medallion seen over the scene, twelve
# clicks on its rings (the script's log line that it opened), then back to
# the main menu and Quit. The automatic save keeps the door open.
# Arguments: the game folder (program and data) and the build folder.
set -euo pipefail

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
fi

source "$(dirname "$0")/support/program_sandbox.sh"
source "$(dirname "$0")/support/walk.sh"
zo_program_sandbox "$1"
folder=$documents

# One click at point (x, y) of the puzzle screens' 480 x 320 space (y
# upwards) in the 800 x 600 window.
click_screen() {
  xdotool mousemove --window "$window" $(($1 * 800 / 480)) $((600 - $2 * 600 / 320)) click 1
  sleep 0.3
}

mkdir -p "$folder"
printf '%s\n' '<?xml version="1.0" ?>' '<WindowResolution x="800" y="600" />' \
  '<FullScreen value="0" />' '<MusicOn value="0" />' '<Language value="en" />' \
  >"$folder/options.xml"
printf '%s\n' '<?xml version="1.0" ?>' '<WarpName name="3D/cs/Warp_0025.wp" />' \
  '<Boolean name="puzzleNoteRead" value="1" />' >"$folder/save.xml"

(cd "$work" && exec ./game/zorvane) >"$work/stdout" 2>"$work/stderr" &
pid=$!
zo_wait_for_main_loop "$pid"

# "Continue" is the second of the menu's five buttons.
click_until 400 300 "$log" "[demo] entered Warp_0025"
sleep 1
# The round door, just below the centre of the view of the north wall.
click_until 400 345 "$log" "PuzzlePuerta WakeUp"
sleep 1
read -r r g b < <(pixel 400 300) || true
[ "${r:-0}" -gt 150 ] && [ "${r:-0}" -gt "${b:-0}" ] ||
  fail "no brass medallion at the centre (pixel: ${r:-?} ${g:-?} ${b:-?})"

# Five clicks on the medallion, four on Saturn, three on the Moon.
for distance_clicks in "40 5" "100 4" "130 3"; do
  read -r distance clicks <<<"$distance_clicks"
  for _ in $(seq "$clicks"); do
    click_screen $((240 + distance)) 160
  done
done
for _ in $(seq 60); do
  grep -qF "[demo] round door opened" "$log" && break
  sleep 0.5
done
grep -qF "[demo] round door opened" "$log" || fail "the round door did not open"

# Back to the main menu with the in-game button at the top right: it saves
# the game first. Then Quit.
click_until 760 48 "$folder/save.xml" '<Boolean name="roundDoorOpen" value="1" />'
sleep 3
zo_quit_from_main_menu "$pid" "$window"
echo "puzzles_walk: continue into the puzzle room, round door opened (medallion $r $g $b), saved, quit"
