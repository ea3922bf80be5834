#!/usr/bin/env bash
# Plays the whole demo as a player does, with real X pointer events
# (xdotool) in an 800 x 600 window: "New game", the opening video and comic,
# every scene and every puzzle of the story, the lamp lit at the top of the
# tower, the ending video, back to the main menu and Quit; then the saved
# game holds the story's progress. The puzzle draws follow a fixed seed.
# Arguments: the game folder (program and data) and the build folder.
set -euo pipefail

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
fi

here=$(dirname "$0")
source "$here/support/program_sandbox.sh"
source "$here/support/walk.sh"
source "$here/support/story_island.sh"
source "$here/support/story_island_puzzles.sh"
source "$here/support/story_puzzle_room.sh"
story_sandbox "$1"

story_start_program
story_new_game
story_courtyard_satchel               # inventory slot 0: the satchel
story_library_documents               # slot 1: the quill
story_library_puzzles
story_library_to_courtyard
story_courtyard_to_kitchen -90
story_kitchen_pantry 1                # slots 2 and 3: the key and the bread
story_kitchen_to_courtyard
story_courtyard_to_chapel
story_chapel_pentagram
story_chapel_cabinet_bell 2           # slot 2: the spyglass instead of the key
story_save_and_continue Warp_0022 '<Boolean name="bellRung" value="1" />'
story_cellar_vial                     # slot 4: the vial
story_chapel_to_courtyard
story_courtyard_to_kitchen -90
story_kitchen_cook 4 3
story_kitchen_to_courtyard
story_keeper_dialogue
story_keeper_dice
story_cell_to_puzzle_room
story_puzzle_room
story_puzzle_room_to_cell
story_tower_ending
story_leave_to_main_menu '<Boolean name="endingSeen" value="1" />'
zo_quit_from_main_menu "$pid" "$window"

for line in '<Boolean name="sac" value="1" />' '<Boolean name="letterFound" value="1" />' \
  '<Boolean name="cabinetOpen" value="1" />' '<Boolean name="bellRung" value="1" />' \
  '<Boolean name="habitWorn" value="1" />' '<Boolean name="lampOil" value="1" />' \
  '<Boolean name="keeperMet" value="1" />' '<Boolean name="blocksCleared" value="1" />' \
  '<Boolean name="chartSet" value="1" />' '<Boolean name="pentagramWhole" value="1" />' \
  '<Boolean name="diceWon" value="1" />' '<Boolean name="columnDone" value="1" />' \
  '<Object id="A_Longue_vue" />' \
  '<Object id="A_Plume" />' '<Object id="A_Sacoche" />'; do
  grep -qF "$line" "$folder/save.xml" || fail "save.xml has no $line"
done
for slot in 0.xml 3.xml 5.xml 6.xml; do
  [ -f "$folder/$slot" ] || fail "no story save $slot"
done
echo "playthrough_walk: the story played from the main menu to the ending video in $((SECONDS - started)) s"
