#!/usr/bin/env bash
# Plays the demo's puzzle room as a player does, with real X pointer events
# (xdotool) and real screenshots (ImageMagick): "Continue" in the main menu
# into a game saved on the way into the room (its note by the door not read
# yet), every puzzle of the room solved through its own screen (the round
# door, the padlock, the speaking grille, the chest, the liquids, the balance
# of the planets and the column's six variants; see
# support/story_puzzle_room.sh), then back to the main menu, whose automatic
# save keeps every puzzle solved, and Quit.
# Arguments: the game folder (program and data) and the build folder.
set -euo pipefail

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
fi

source "$(dirname "$0")/support/program_sandbox.sh"
source "$(dirname "$0")/support/walk.sh"
source "$(dirname "$0")/support/story_puzzle_room.sh"
zo_program_sandbox "$1"
folder=$documents
# The puzzles' draws are the same on every run.
export ZO_TEST_PUZZLE_SEED=25

mkdir -p "$folder"
printf '%s\n' '<?xml version="1.0" ?>' '<WindowResolution x="800" y="600" />' \
  '<FullScreen value="0" />' '<MusicOn value="0" />' '<Language value="en" />' \
  >"$folder/options.xml"
# In from the chapel: the room needs nothing from the scenes before it.
printf '%s\n' '<?xml version="1.0" ?>' '<WarpName name="3D/cs/Warp_0025.wp" />' \
  >"$folder/save.xml"

(cd "$work" && exec ./game/zorvane) >"$work/stdout" 2>"$work/stderr" &
pid=$!
zo_wait_for_main_loop "$pid"
started=$(date +%s)

# "Continue" is the second of the menu's five buttons.
click_until 400 300 "$log" "[demo] entered Warp_0025"
echo "puzzle_room_walk: in the room at $SECONDS s"
await_notice "the note by the door"
story_puzzle_room

# Back to the main menu with the in-game button at the top right: it saves
# the game first. Then Quit.
click_until 760 48 "$folder/save.xml" '<Boolean name="roundDoorOpen" value="1" />'
for flag in padlockOpen grilleSpoke chestOpen roundDoorOpen columnDone liquidsJoined planetsLevel; do
  grep -qF "<Boolean name=\"$flag\" value=\"1\" />" "$folder/save.xml" ||
    fail "save.xml does not keep $flag"
done
sleep 3
zo_quit_from_main_menu "$pid" "$window"
echo "puzzle_room_walk: every puzzle of the room solved and saved in $(($(date +%s) - started)) s, quit"
