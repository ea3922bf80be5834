# Sourced by the play-through walk after story_island.sh: the four puzzles
# outside the puzzle room, each played through its own screen with held
# clicks (walk.sh). The walk fixes the puzzles' draws with
# ZO_TEST_PUZZLE_SEED=7, which sets the rings of the pentagram and of the
# astral chart as the tables below say; the dice read their hidden throw
# from the log. A click the program missed leaves a puzzle unsolved: its
# screen is then left by its own way back and opened again, which draws the
# same start, and the puzzle is played once more with slower clicks.

# --- Where everything is (800 x 600 window, y down) -------------------------
# Every Lua puzzle screen's way back, top right (the dice's is a little to
# the left). The in-game menu's button lies under it: it is clicked only
# while the screen is surely open.
puzzle_exit=(760 42)
dice_exit=(752 48)

# The keeper's dice: five dice across the tray (a click turns one to its
# next face, from 1), the button that shows them below.
dice_x=(160 280 400 520 640)
dice_y=330
dice_ok=(400 480)

# The pentagram's ring buttons, outermost first, in a column on the right;
# each click turns its ring a fifth of a turn (and none while one turns).
pentagram_button_y=(108 204 300 396 492)
pentagram_button_x=688
# The turns that bring every point up from the rings' start with seed 7.
pentagram_turns=(0 4 2 4 3)

# The astral chart's six ring buttons in two columns of three, and the
# year counter's plus buttons (tens, units).
chart_button_x=(640 640 640 720 720 720)
chart_button_y=(132 216 300 132 216 300)
chart_tens_plus=(640 384)
chart_units_plus=(720 384)
# The steps of 30 degrees that bring each ring to its mark from its start
# with seed 7 (even rings up, odd rings down).
chart_turns=(0 4 3 3 7 7)

# The sliding blocks: a board of 6 x 6 cells, 598 x 564 pixels from its top
# left corner at (62, 18). A block moves along its length by a click on its
# half towards where it goes. The moves were found by a breadth-first
# search of the board: "column row length direction", the block's first
# (left or top) cell before the move.
blocks_left=62
blocks_top=18
blocks_width=598
blocks_height=564
blocks_moves=("0 1 2 up" "5 1 2 up" "0 3 2 down" "5 3 2 up" "2 4 3 right" "2 2 2 down"
  "3 2 2 left" "4 0 2 down" "1 0 3 right" "2 5 3 right" "2 3 2 down" "3 3 2 left"
  "4 1 2 down" "1 1 3 right" "1 2 2 up" "1 1 2 up" "2 2 2 left" "1 2 2 left" "2 3 2 left"
  "1 3 2 left")
# The drawer's pull, shown in the middle square once it is clear.
blocks_drawer=(360 300)

# --- Playing a puzzle again ---------------------------------------------------
# Runs `play` (a function that opens the puzzle and plays it) until the log
# has `line` once more, three times at most; between tries the screen, still
# open, is left by its way back at (exit_x, exit_y). A puzzle screen stays
# open until solved: the dice close by themselves only when a round is lost,
# which a missed click cannot do at the first showing.
retry_puzzle() {
  local play=$1 line=$2 exit_x=$3 exit_y=$4 seen try
  seen=$(log_count "$line")
  for try in 1 2 3; do
    "$play" && await_more "$line" "$seen" 15 && return 0
    [ "$try" -lt 3 ] || break
    echo "story: $play missed a click; the puzzle is played again"
    slower_clicks
    held_click "$exit_x" "$exit_y"
    sleep 1.5
  done
  fail "no \"$line\" after three tries of $play"
}

# Waits for the spoken line `id` to end a time more than `count`: while a
# line plays, its box at the bottom takes the next press (a click skips the
# line), which would cost a click on the puzzle or a drag of the view.
await_line_end() {
  await_more "[demo] line finished $1" "$2" 30 || fail "the line $1 did not end"
}

# --- The puzzles ----------------------------------------------------------------
# Keeper's cell: opens the dice, turns each die to the face of the hidden
# throw the log gives, and shows them. A wrong throw leaves the screen open
# with the keeper's comment (or ends the round: then it is opened again).
play_dice() {
  local faces d n _ spoken
  spoken=$(log_count "[demo] line finished Co3328")
  # shellcheck disable=SC2086
  open_with_click ${pos_cell_dice} "PuzzleDices WakeUp"
  # The keeper explains the game first; his box covers the button.
  await_line_end Co3328 "$spoken"
  read -r -a faces < <(grep -F "solution " "$log" | tail -n1 | sed 's/.*solution //')
  [ "${#faces[@]}" -eq 5 ] || fail "the dice's hidden throw is not in the log"
  for d in 0 1 2 3 4; do
    n=$((faces[d] - 1))
    for _ in $(seq "$n"); do held_click "${dice_x[$d]}" "$dice_y"; done
  done
  held_click "${dice_ok[@]}"
  sleep 1
}

play_pentagram() {
  local ring _
  # shellcheck disable=SC2086
  open_with_click ${pos_chap_pentagram} "PuzzlePentagram WakeUp"
  for ring in 0 1 2 3 4; do
    for _ in $(seq "${pentagram_turns[$ring]}"); do
      held_click "$pentagram_button_x" "${pentagram_button_y[$ring]}"
      # A ring turns for 0.35 s and takes no click meanwhile.
      sleep 0.4
    done
  done
}

play_chart() {
  local ring _
  # shellcheck disable=SC2086
  open_with_click ${pos_lib_chart} "PuzzleAstralTheme WakeUp"
  for ring in 0 1 2 3 4 5; do
    for _ in $(seq "${chart_turns[$ring]}"); do
      held_click "${chart_button_x[$ring]}" "${chart_button_y[$ring]}"
    done
  done
  # The rings take half a second to stop; then the counter runs the
  # years to the twelfth.
  sleep 1.5
  held_click "${chart_tens_plus[@]}"
  sleep 1
  held_click "${chart_units_plus[@]}"
  sleep 1
  held_click "${chart_units_plus[@]}"
}

# Clicks the middle of the half of a block towards `direction`: the block's
# first cell is (column, row) and it is `length` cells long. Positions are
# counted in quarters of a cell.
blocks_click() {
  local column=$1 row=$2 length=$3 x=$(($1 * 4 + 2)) y=$(($2 * 4 + 2))
  case $4 in
    left) x=$((column * 4 + length)) ;;
    right) x=$((column * 4 + 3 * length)) ;;
    up) y=$((row * 4 + length)) ;;
    down) y=$((row * 4 + 3 * length)) ;;
  esac
  held_click $((blocks_left + x * blocks_width / 24)) $((blocks_top + y * blocks_height / 24))
}

play_blocks() {
  local move
  # shellcheck disable=SC2086
  open_with_click ${pos_lib_blocks} "PuzzleLibrary WakeUp"
  for move in "${blocks_moves[@]}"; do
    # shellcheck disable=SC2086
    blocks_click $move
  done
  sleep 0.5
  held_click "${blocks_drawer[@]}"
}

# Keeper's cell, facing the keeper -> the same: the dice game won.
story_keeper_dice() {
  local spoken
  story_turn -30
  spoken=$(log_count "[demo] line finished Co3337")
  retry_puzzle play_dice "[demo] dice answered true" "${dice_exit[@]}"
  await_line_end Co3337 "$spoken"
  story_turn 30
}

# Chapel, facing the altar -> the same: the pentagram made whole.
story_chapel_pentagram() {
  story_turn "$pentagram_turn"
  retry_puzzle play_pentagram "[demo] pentagram whole" "${puzzle_exit[@]}"
  story_turn $((-pentagram_turn))
}

# Library, yaw 0 -> the same: the sliding blocks cleared and the astral
# chart set and counted to its twelfth year, either side of the courtyard
# door.
story_library_puzzles() {
  local spoken
  story_turn 150
  retry_puzzle play_blocks "[demo] sliding blocks cleared" "${puzzle_exit[@]}"
  sleep 3
  story_turn 60
  spoken=$(log_count "[demo] line finished Ma1103")
  retry_puzzle play_chart "[demo] astral chart set" "${puzzle_exit[@]}"
  await_line_end Ma1103 "$spoken"
  story_turn -210
}
