# Sourced by the play-through walks, after support/walk.sh and
# support/program_sandbox.sh: the demo's story outside the puzzle room,
# played with real X pointer events in an 800 x 600 window, one function per
# stretch. Every function says the scene and view it starts in and the one it
# leaves; each checks its progress by the scene scripts' "[demo] ..." lines
# of the log (`$log`) and, where the story saves, by the files in `$folder`.
# The walk sets `window`, `pid`, `log`, `folder` and `work`.
#
# The view of a scene is given by its yaw as the scene scripts write it
# (LookAt): 0 north, 90 west, 180 south, 270 east. A drag of 10 pixels turns
# the view by 3 degrees; dragging to the right turns it to the left (west
# of north).

# ---- Positions -------------------------------------------------------------
# Everywhere: the in-game menu's buttons and the screens over the scene.
pos_ingame_menu="760 48"   # top right: back to the main menu (saves first)
pos_inventory="760 552"    # bottom right: the inventory
pos_menu_diary="256 523"   # the inventory menu's diary button
pos_menu_recipes="352 523" # the inventory menu's recipe book button
pos_menu_back="544 523"    # the inventory menu's button back to the scene
pos_main_new="400 240"     # main menu: "New game"
pos_main_continue="400 300" # main menu: "Continue"
pos_video_wake="400 300"   # a click on a video shows its skip button
pos_video_skip="656 552"   # the video's skip button, bottom right
pos_comic_skip="770 98"    # the low edge of the comic's skip button, below the in-game menu button
pos_dialog_box="400 560"   # the dialogue box: a click skips the line
pos_answer_middle="400 360" # the middle of three answers
pos_pot_add="256 384"      # the pot's question: "add"
# The inventory's six slots of a page: three columns, two rows.
pos_slots=("215 163" "349 163" "483 163" "215 270" "349 270" "483 270")
pos_check_monk="662 359"   # the inventory's checkbox of the monk's habit (fourth of the column)

# Courtyard (Warp_0019), entered facing north (yaw 0) from the main menu.
pos_court_satchel="182 512"  # yaw 0: the satchel on the flagstones, left of the well
pos_court_well="368 470"     # yaw 0: the well
pos_court_library="600 330"  # yaw 0: the library door, right of the centre
pos_court_cell="285 345"     # yaw 0: the keeper's door in the arcade, left
pos_court_kitchen="430 330"  # yaw 90: the kitchen door in the west wall

# Library (Warp_0020), entered facing north from the courtyard, east from the chapel.
pos_lib_quill="595 470"      # yaw 0: the quill beside the diary on the reading table
pos_lib_chapel="400 335"     # yaw 90: the chapel door in the west wall
pos_lib_courtyard="400 335"  # yaw 180: the courtyard door in the south wall
pos_lib_blocks="439 256"     # yaw 150: the board of sliding blocks, right of the courtyard door
pos_lib_chart="361 256"      # yaw 210: the astral chart, left of the courtyard door

# The diary (inventory menu, diary button): the first spread shows the
# arrival page and the lamp's page; its zones lie over the whole spread.
pos_diary_letter="155 312"   # the letter tucked in the arrival page
pos_diary_lamp="547 285"     # the zone of the lamp's page, right of the middle
pos_plan_cross="571 226"     # the cross on the map of the island
pos_document_close="400 450" # a click on a document shown over the diary turns or closes it
pos_diary_close="400 523"    # the diary's own back button

# Kitchen (Warp_0021), entered facing north and looking down at the hearth.
pos_kit_pot="400 124"        # yaw 0: the pot over the fire
pos_kit_key="289 275"        # yaw 270: the brass key on the table
pos_kit_bread="573 272"      # yaw 270: the loaf of bread on the table
pos_kit_courtyard="439 180"  # yaw 270: the courtyard door in the east wall

# Chapel (Warp_0022), entered facing west (the altar) from the library,
# north from the cellar, south from the puzzle room.
pos_chap_cabinet="313 370"   # yaw 30: the keeper's cabinet in the north wall
pentagram_turn=-80           # the altar (yaw 90) -> the pentagram (yaw 10)
pos_chap_pentagram="400 217" # yaw 10: the carved pentagram, left of the puzzle room's door
pos_chap_rope="690 426"      # yaw 0: the red knob of the bell rope
pos_chap_puzzle_room="572 345" # yaw 340: the north door to the puzzle room
pos_chap_cellar="473 420"    # yaw 210: the cellar stairs in the south wall
pos_chap_library="400 351"   # yaw 270: the library door in the east wall

# Puzzle room (Warp_0025), entered facing north.
pos_room_chapel="400 340"    # yaw 180: the chapel door in the south wall

# Cellar (Warp_0023), entered facing north down the stairs.
pos_cel_vial="348 380"       # yaw 20: the vial of old oil on the shelf
pos_cel_stairs="400 519"     # yaw 180: the stairs up to the chapel

# Keeper's cell (Warp_0024), entered facing the keeper (north) from the
# courtyard, west from the tower.
pos_cell_dice="472 411"      # yaw 330: the dice on their green cloth
pos_cell_courtyard="400 351" # yaw 180: the courtyard door in the south wall
pos_cell_tower="563 351"     # yaw 270: the tower door in the east wall

# Tower (Warp_0026), entered facing the lamp (east).
pos_tower_lamp="400 280"     # yaw 270: the glass of the great lamp

# ---- Pointer (held_click, drag and clicks_until of walk.sh) ---------------
# Turns the view by `degrees` (positive: to the left, west of north) with
# drags of the scene along the middle of the window, 90 degrees at most each,
# in steps of 20 pixels. The pointer rests before the release so that the
# view keeps no speed.
story_turn() {
  local left=$(( $1 * 10 / 3 )) step from to x
  while [ "$left" -ne 0 ]; do
    step=$left
    [ "$step" -gt 300 ] && step=300
    [ "$step" -lt -300 ] && step=-300
    from=$((400 - step / 2))
    to=$((from + step))
    # The pointer rests at the start first, so that the press is taken there.
    xdotool mousemove --window "$window" "$from" 300
    sleep 0.2
    xdotool mousedown 1
    sleep 0.1
    for x in $(seq "$from" $((step > 0 ? 20 : -20)) "$to") "$to"; do
      xdotool mousemove --window "$window" "$x" 300
      sleep 0.02
    done
    sleep 0.4
    xdotool mouseup 1
    sleep 0.3
    left=$((left - step))
  done
}

# Waits after a click that makes a story save. Writing the save may stall a
# few frames, and the program takes one event a frame: the walk's next drag
# starts once it has caught up.
story_settle() {
  sleep 2
}

# Enters a scene through the exit at `position` ("x y"): clicks until the
# scene script logs it is entered once more than before.
story_enter() {
  local scene=$1 position=$2 before
  before=$(log_count "[demo] entered $scene")
  # The cross-fade takes a second; clicks during it are lost.
  # shellcheck disable=SC2086
  click_until_more "[demo] entered $scene" "$before" $position 0.5 60 ||
    fail "$scene not entered after clicks at ($position)"
  sleep 1.2
}

# True when the inventory's parchment shows at two of its corners.
story_inventory_shown() {
  local at r g b
  for at in "110 430" "690 80"; do
    # shellcheck disable=SC2086
    read -r r g b < <(pixel $at) || return 1
    [ "${r:-0}" -gt 200 ] && [ "${g:-0}" -gt 185 ] && [ "${b:-0}" -gt 150 ] || return 1
  done
}

# Opens the inventory (a click during a scene's cross-fade is lost).
story_open_inventory() {
  local _
  for _ in $(seq 20); do
    # shellcheck disable=SC2086
    held_click $pos_inventory
    sleep 1
    story_inventory_shown && return 0
  done
  fail "the inventory did not open"
}

# Goes back from the inventory to the scene: a click the program missed
# would leave the inventory over the scene and take the next drag.
story_close_inventory() {
  local _
  for _ in $(seq 10); do
    # shellcheck disable=SC2086
    held_click $pos_menu_back
    sleep 1
    story_inventory_shown || return 0
    slower_clicks
  done
  fail "the inventory did not close"
}

# Selects the object in inventory slot `n` (0 to 5 of the first page) and
# goes back to the scene.
story_select() {
  local before
  before=$(log_count "OnObjectSelected")
  story_open_inventory
  # shellcheck disable=SC2086
  click_until_more "OnObjectSelected" "$before" ${pos_slots[$1]} 0.5 30 ||
    fail "inventory slot $1 not selected"
  story_close_inventory
}

# A video playing: clicks show its skip button, which ends it.
story_skip_video() {
  local path=$1 _
  for _ in $(seq 40); do
    grep -qF "[demo] video finished: $path" "$log" && return 0
    # shellcheck disable=SC2086
    held_click $pos_video_wake
    sleep 0.3
    # shellcheck disable=SC2086
    held_click $pos_video_skip
    sleep 0.5
  done
  fail "the video $path did not end after clicks on its skip button"
}

# True when the courtyard's sky shows along the top of the window (no comic
# or menu over it).
story_sky_seen() {
  local r g b
  read -r r g b < <(pixel 400 6) || return 1
  [ -n "${b:-}" ] && [ "$b" -gt 150 ] && [ "$b" -gt "$r" ]
}

# ---- The game ---------------------------------------------------------------
# The program's sandbox (see zo_program_sandbox) for the game folder `dir`;
# sets `folder` (the documents folder), fixes the puzzles' draws and starts
# the walk's clock `started`.
story_sandbox() {
  zo_program_sandbox "$1"
  folder=$documents
  export ZO_TEST_PUZZLE_SEED=7
  started=$SECONDS
}

# Writes options.xml (800 x 600 window, music off, English) and starts the
# program; sets `pid` and `window`.
story_start_program() {
  mkdir -p "$folder"
  printf '%s\n' '<?xml version="1.0" ?>' '<WindowResolution x="800" y="600" />' \
    '<FullScreen value="0" />' '<MusicOn value="0" />' '<Language value="en" />' \
    >"$folder/options.xml"
  # A second start writes a fresh log: the first one is kept aside.
  [ -f "$log" ] && mv "$log" "$work/previous-log.txt"
  (cd "$work" && exec ./game/zorvane) >>"$work/stdout" 2>>"$work/stderr" &
  pid=$!
  zo_wait_for_main_loop "$pid"
}

# In a scene: the in-game menu button leads back to the main menu, which
# saves the game first (save.xml gets `line`).
story_leave_to_main_menu() {
  clicks_until "$folder/save.xml" "$1" "$pos_ingame_menu"
  sleep 3
}

# Main menu -> courtyard, facing north, the opening video and comic over.
story_new_game() {
  clicks_until "$log" "[demo] entered Warp_0019" "$pos_main_new"
  story_skip_video "Videos/Intro.ogv"
  local _
  for _ in $(seq 90); do
    story_sky_seen && return 0
    # shellcheck disable=SC2086
    held_click $pos_comic_skip
    sleep 1
  done
  fail "the opening comic never gave way to the courtyard's sky"
}

# Courtyard, yaw 0 -> the same: the satchel taken (its tools, Aurel's
# clothes, the first story save) and shown over the well.
story_courtyard_satchel() {
  clicks_until "$log" "[demo] took the satchel" "$pos_court_satchel"
  story_settle
  [ -f "$folder/0.xml" ] || fail "no story save 0.xml once the satchel is taken"
  story_select 0
  clicks_until "$log" "[demo] the satchel over the well" "$pos_court_well"
}

# Courtyard, yaw 0 -> library, yaw 0: the letter, the map and the diary's
# lamp page found on entering, the quill taken; in the diary the letter is
# read and the lamp's page opens the map, whose cross is clicked.
story_library_documents() {
  story_enter Warp_0020 "$pos_court_library"
  clicks_until "$log" "[demo] took A_Plume" "$pos_lib_quill"
  story_open_inventory
  clicks_until "$log" "[demo] diary D_Arrivee button0" "$pos_menu_diary" "$pos_diary_letter"
  # Two clicks turn the letter's pages and put it away.
  held_click $pos_document_close
  sleep 1
  held_click $pos_document_close
  sleep 1
  clicks_until "$log" "[demo] diary D_Phare button0" "$pos_diary_lamp"
  clicks_until "$log" "[demo] document D_Plan_zoomed_0 button0" "$pos_plan_cross"
  held_click $pos_document_close
  sleep 1
  held_click $pos_diary_close
  sleep 1
  story_close_inventory
}

# Library, yaw 0 -> courtyard, yaw 180.
story_library_to_courtyard() {
  story_turn 180
  story_enter Warp_0019 "$pos_lib_courtyard"
}

# Courtyard -> kitchen, facing the hearth. Argument: the turn from the
# courtyard's view to the kitchen door (90 from north, -90 from south).
story_courtyard_to_kitchen() {
  story_turn "$1"
  story_enter Warp_0021 "$pos_court_kitchen"
}

# Kitchen, facing the hearth -> the same: the recipe book read, the brass
# key (when `with_key` is 1) and the bread taken from the table.
story_kitchen_pantry() {
  local with_key=$1
  story_turn -90
  [ "$with_key" = 1 ] && clicks_until "$log" "[demo] took A_Cle_laiton" "$pos_kit_key"
  clicks_until "$log" "[demo] took A_Pain" "$pos_kit_bread"
  story_turn 90
}

# Kitchen, facing the hearth -> courtyard, facing east.
story_kitchen_to_courtyard() {
  story_turn -90
  story_enter Warp_0019 "$pos_kit_courtyard"
}

# Courtyard, facing east -> library, yaw 0 -> chapel, facing the altar.
story_courtyard_to_chapel() {
  story_turn 90
  story_enter Warp_0020 "$pos_court_library"
  story_turn 90
  story_enter Warp_0022 "$pos_lib_chapel"
}

# Chapel, facing the altar -> cellar, facing north: the vial of old oil
# taken while the cold eats the health -> chapel, facing north.
story_cellar_vial() {
  story_turn 120
  story_enter Warp_0023 "$pos_chap_cellar"
  story_turn 20
  clicks_until "$log" "[demo] took A_Fiole_huile" "$pos_cel_vial"
  story_turn 160
  story_enter Warp_0022 "$pos_cel_stairs"
}

# Chapel, facing north -> library, facing east -> courtyard, facing south.
story_chapel_to_courtyard() {
  story_turn -90
  story_enter Warp_0020 "$pos_chap_library"
  story_turn -90
  story_enter Warp_0019 "$pos_lib_courtyard"
}

# Offers the object of inventory slot `n` to the pot and answers "add";
# waits for the pot's answer line.
story_offer_to_pot() {
  local slot=$1 id=$2
  story_select "$slot"
  clicks_until "$log" "[demo] offered $id to the pot" "$pos_kit_pot"
  clicks_until "$log" "[demo] the pot: add $id" "$pos_pot_add"
  sleep 1
}

# Kitchen, facing the hearth -> the same: the vial (slot `vial`) and the
# bread (slot `bread`) go into the pot and the lamp oil is cooked.
story_kitchen_cook() {
  story_offer_to_pot "$1" A_Fiole_huile
  story_offer_to_pot "$2" A_Pain
  await_log "[demo] the lamp oil is ready" 20
  # The question screen fades out before the view can turn again.
  sleep 1.5
}

# Courtyard, facing east -> the keeper's cell, facing the keeper: the
# keeper's four lines (each skipped by a click on the box), the middle
# answer and the keeper's reply to it.
story_keeper_dialogue() {
  story_turn 90
  story_enter Warp_0024 "$pos_court_cell"
  clicks_until "$log" "[demo] line finished keeper.ask" "$pos_dialog_box"
  clicks_until "$log" "[demo] answered keeper.answerDiary" "$pos_answer_middle"
  clicks_until "$log" "[demo] line finished keeper.replyDiary" "$pos_dialog_box"
}

# Keeper's cell, facing the keeper -> tower, facing the lamp: the lamp lit
# with the cooked oil, the ending video skipped.
story_tower_ending() {
  story_turn -90
  story_enter Warp_0026 "$pos_cell_tower"
  clicks_until "$log" "[demo] the lamp is lit" "$pos_tower_lamp"
  story_skip_video "Videos/Fin.ogv"
}

# Chapel, facing the altar -> the same: the brass key (inventory slot `key`)
# opens the keeper's cabinet (the spyglass and the habit), the bell rope is
# pulled (a story save), Ysolde puts the habit on.
story_chapel_cabinet_bell() {
  story_turn -60
  story_select "$1"
  clicks_until "$log" "[demo] cabinet opened" "$pos_chap_cabinet"
  sleep 1
  story_turn -30
  clicks_until "$log" "[demo] bell rope pulled" "$pos_chap_rope"
  story_settle
  # The habit last: the change of dress fades the screen, and the view
  # turns only after it.
  story_open_inventory
  clicks_until "$log" "[demo] dressed as a monk in the chapel" "$pos_check_monk"
  sleep 1.5
  story_close_inventory
  [ -f "$folder/3.xml" ] || fail "no story save 3.xml once the bell has rung"
  story_turn 90
}

# In a scene -> the same, entered afresh: back to the main menu (the game
# saves, save.xml gets `line`) and "Continue", which sets the scene's view
# as on entering it. The play-through saves and continues this way in the
# chapel after the bell, in the middle of the story.
story_save_and_continue() {
  local scene=$1 line=$2 before
  before=$(log_count "[demo] entered $scene")
  story_leave_to_main_menu "$line"
  # shellcheck disable=SC2086
  click_until_more "[demo] entered $scene" "$before" $pos_main_continue 1 60 ||
    fail "$scene not entered again by Continue"
  sleep 1.5
}

# Keeper's cell, facing the keeper -> puzzle room, facing north, through
# the courtyard, the library and the chapel.
story_cell_to_puzzle_room() {
  story_turn 180
  story_enter Warp_0019 "$pos_cell_courtyard"
  story_turn 180
  story_enter Warp_0020 "$pos_court_library"
  story_turn 90
  story_enter Warp_0022 "$pos_lib_chapel"
  story_turn -110
  story_enter Warp_0025 "$pos_chap_puzzle_room"
}

# Puzzle room, facing north -> keeper's cell, facing the keeper, through
# the chapel, the library and the courtyard.
story_puzzle_room_to_cell() {
  story_turn 180
  story_enter Warp_0022 "$pos_room_chapel"
  story_turn 90
  story_enter Warp_0020 "$pos_chap_library"
  story_turn -90
  story_enter Warp_0019 "$pos_lib_courtyard"
  story_turn 180
  story_enter Warp_0024 "$pos_court_cell"
}
