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
zo_program_sandbox "$1"
folder=$documents
# ImageMagick's own programs, whatever else is on the PATH.
import=/usr/bin/import
convert=/usr/bin/convert

fail() {
  kill -KILL "${pid:-}" 2>/dev/null || true
  echo "FAIL: $*" >&2
  [ -f "$log" ] && tail -40 "$log" | sed 's/^/  log: /' | cut -c1-200 >&2
  exit 1
}

# The colour of window pixel (x, y) as "r g b". The screen is captured
# whole (an OpenGL window captured alone reads black).
pixel() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$window")"
  local x=$((X + $1)) y=$((Y + $2))
  "$import" -silent -window root "$work/shot.png" 2>/dev/null || return 1
  "$convert" "$work/shot.png" -format \
    "%[fx:int(255*p{$x,$y}.r)] %[fx:int(255*p{$x,$y}.g)] %[fx:int(255*p{$x,$y}.b)]" info:
}

# Clicks (x, y) every half second until `file` has `line`.
click_until() {
  local x=$1 y=$2 file=$3 line=$4
  for _ in $(seq 120); do
    grep -qF "$line" "$file" 2>/dev/null && return 0
    kill -0 "$pid" 2>/dev/null || fail "the program ended while waiting for \"$line\""
    xdotool mousemove --window "$window" "$x" "$y" click 1 2>/dev/null || true
    sleep 0.5
  done
  fail "no \"$line\" in $(basename "$file") after clicks at ($x, $y)"
}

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
for _ in $(seq 600); do
  grep -qxF "[main] Main loop started." "$log" 2>/dev/null && break
  kill -0 "$pid" 2>/dev/null || fail "the program ended before its main loop started"
  sleep 0.1
done
window=$(timeout 20 xdotool search --sync --name "Veridane Part 2" | head -1) ||
  fail "no window named \"Veridane Part 2\""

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
for _ in $(seq 80); do
  kill -0 "$pid" 2>/dev/null || break
  xdotool mousemove --window "$window" 400 480 click 1 2>/dev/null || true
  sleep 0.5
done
! kill -0 "$pid" 2>/dev/null || fail "the program did not end after clicks on the Quit button"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "exit code $status"
echo "puzzles_walk: continue into the puzzle room, round door opened (medallion $r $g $b), saved, quit"
