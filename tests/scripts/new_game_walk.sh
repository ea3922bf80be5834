#!/usr/bin/env bash
# Plays the start of the demo as a player does, with real X pointer events
# (xdotool) and real screenshots (ImageMagick): "New game" in the main menu,
# the opening video skipped, the courtyard shown once the opening comic has
# ended (its sky seen at the
# top of the window), a click on the library door, the library entered (its
# script's log line), then back to the main menu and Quit. The automatic
# save names the library, the scene the player was in.
# Arguments: the game folder (program and data) and the build folder.
set -euo pipefail

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
fi

source "$(dirname "$0")/support/program_sandbox.sh"
source "$(dirname "$0")/support/walk.sh"
zo_program_sandbox "$1"
folder=$documents

mkdir -p "$folder"
printf '%s\n' '<?xml version="1.0" ?>' '<WindowResolution x="800" y="600" />' \
  '<FullScreen value="0" />' '<MusicOn value="0" />' '<Language value="en" />' \
  >"$folder/options.xml"

(cd "$work" && exec ./game/zorvane) >"$work/stdout" 2>"$work/stderr" &
pid=$!
zo_wait_for_main_loop "$pid"

# "New game" is the first of the menu's five buttons: (0.5, 0.6) of the
# window less two steps of 60 pixels.
click_until 400 240 "$log" "[demo] entered Warp_0019"

# The opening video: a click on the screen shows its skip button at the
# bottom right, (0.82, 0.92) of the window, which ends it.
skipped=""
for _ in $(seq 30); do
  xdotool mousemove --window "$window" 400 300 click 1 2>/dev/null || true
  sleep 0.3
  xdotool mousemove --window "$window" 656 552 click 1 2>/dev/null || true
  sleep 0.5
  if grep -qF "[demo] video finished: Videos/Intro.ogv" "$log"; then
    skipped=1
    break
  fi
done
[ -n "$skipped" ] || fail "the opening video did not end after clicks on its skip button"

# The opening comic covers the scene for a few seconds; then the courtyard's
# sky is seen along the top of the window.
sky=""
for _ in $(seq 90); do
  read -r r g b < <(pixel 400 6) || true
  if [ -n "${b:-}" ] && [ "$b" -gt 150 ] && [ "$b" -gt "$r" ]; then
    sky="$r $g $b"
    break
  fi
  sleep 1
done
[ -n "$sky" ] || fail "the courtyard never showed its sky (last pixel: ${r:-?} ${g:-?} ${b:-?})"

# The library door, right of the centre as the courtyard is entered.
click_until 590 330 "$log" "[demo] entered Warp_0020"

# Back to the main menu with the in-game button at the top right: it saves
# the game first. Then Quit.
click_until 760 48 "$folder/save.xml" '<WarpName name="3D/cs/Warp_0020.wp" />'
sleep 3
zo_quit_from_main_menu "$pid" "$window"

grep -qF '<WarpName name="3D/cs/Warp_0020.wp" />' "$folder/save.xml" ||
  fail "save.xml does not name the library: $(grep WarpName "$folder/save.xml" || echo none)"
echo "new_game_walk: new game, courtyard (sky $sky), library through its door, saved, quit"
