#!/usr/bin/env bash
# Plays the demo's shortest way to its end in two sittings, as a player
# does, with real X pointer events (xdotool) in an 800 x 600 window: "New
# game", the bread from the kitchen, the vial of old oil from the cold
# cellar under the chapel, the lamp oil cooked in the kitchen's pot; back to
# the main menu (the game saves) and Quit. The program started again,
# "Continue" comes back to the kitchen with the oil cooked and the story so
# far; on through the courtyard to the keeper (his lines and a question), up
# to the tower, the lamp lit, the ending video, the main menu and Quit.
# Arguments: the game folder (program and data) and the build folder.
set -euo pipefail

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
fi

source "$(dirname "$0")/support/program_sandbox.sh"
source "$(dirname "$0")/support/walk.sh"
source "$(dirname "$0")/support/story_island.sh"
story_sandbox "$1"

# First sitting: the inventory fills slot by slot, the bread first.
story_start_program
story_new_game
story_courtyard_to_kitchen 90
story_kitchen_pantry 0
story_kitchen_to_courtyard
story_courtyard_to_chapel
story_cellar_vial
story_chapel_to_courtyard
story_courtyard_to_kitchen -90
story_kitchen_cook 1 0
story_leave_to_main_menu '<Boolean name="lampOil" value="1" />'
zo_quit_from_main_menu "$pid" "$window"
first=$((SECONDS - started))

# Second sitting: the saved game comes back.
story_start_program
clicks_until "$log" "[demo] entered Warp_0021" "$pos_main_continue"
sleep 1
for line in '<Boolean name="lampOil" value="1" />' '<Boolean name="fiol" value="1" />' \
  '<Boolean name="pain" value="1" />' '<Boolean name="letterFound" value="1" />'; do
  grep -qF "$line" "$folder/save.xml" || fail "save.xml has no $line"
done
grep -qF '<Object id="A_Pain" />' "$folder/save.xml" && fail "the bread is still in the bag"
story_kitchen_to_courtyard
story_keeper_dialogue
story_tower_ending
story_leave_to_main_menu '<Boolean name="endingSeen" value="1" />'
zo_quit_from_main_menu "$pid" "$window"
echo "playthrough_resume_walk: oil cooked and saved in $first s, continued, lamp lit, ending seen in $((SECONDS - started)) s"
