# Sourced by the walks that play the demo's puzzle room (Warp_0025) with
# real X pointer events: `story_puzzle_room` solves its seven puzzles as a
# player does and checks each one's log line and notification. It starts
# just after the room was entered (the view facing north, as every entry
# sets it, in the 800 x 600 window) and returns in the room with the view
# as it found it: every turn of the view is undone by the opposite drag.
# Uses the walk's `window`, `log`, `pid` and `folder` and the helpers of
# walk.sh (`fail`, `pixel`, `held_click`, `drag`, `await_more`, ...).

# --- Where everything is -------------------------------------------------
# Window pixels of the room's hotspots, each seen from the view its turn
# leaves (see room_turn: a drag of 100 pixels turns the view 30 degrees).
room_door=(400 360)     # the round door's medallion, facing north
room_padlock=(327 401)  # the padlock's brass body on the grate, 30 degrees left
room_grille=(471 260)   # the speaking grille, 30 degrees right
room_chest=(400 420)    # the chest's lid, 90 degrees left, looking 12 degrees down
room_liquids=(400 475)  # the middle flask on the table, 90 degrees right
room_planets=(400 385)  # the balance's cabinet, 135 degrees right
room_column=(400 251)   # the carved column, 135 degrees left
# The turns, as drags in window pixels (x right, y down) with the pointer
# that drags the panorama along: to the right turns the view left, upwards
# tilts it down.
turn_padlock=(100 0)
turn_grille=(-100 0)
turn_chest=(300 -46)
turn_liquids=(-300 0)
turn_planets=(-450 0)
turn_column=(450 0)
# A point of the top-left corner of the notification banner, left of its
# text: parchment while a notification shows, stone otherwise.
notice_probe=(165 65)

# Points of the puzzle screens, in their 480 x 320 space (y upwards).
padlock_wheel_x=(156 212 268 324) # its four wheels; drag up +1, click -1
padlock_code=(1 6 4 2)
voice_left=(130 69)   # the left lever's middle notch
voice_right=(350 23)  # the right lever's bottom notch
voice_speak=(240 271) # the grille that sends the answer
chest_wheels=("155 164 5" "240 164 1" "325 164 9") # x y and turns to V - I - IX
# The door: distance right of the centre and clicks; near the centre the
# medallion and Saturn turn, further out Saturn and the Moon, then the
# Moon and Mars.
door_turns=("40 5" "100 4" "130 3")
column_up=(330 235)   # the arrow right of the upper drum
column_down=(330 105) # the arrow right of the lower drum
# The turns of the upper and lower drum for variants 1 to 6.
column_turns=("1 4" "2 0" "3 2" "5 1" "0 3" "4 5")
# The liquids: paths of cells "column row" from one flask to its twin; cell
# (c, r) is centred at (120 + 40 c, 40 + 40 r).
liquids_paths=("30 40 50 60 61 51 52 53 54 44 34"
  "32 22 12 13 14 04 05 15 16 26 36"
  "03 02 01 11 21 31 41 42 43 33 23 24 25 35 45 55 65 64 63")
exit_button=(450 290) # every XML puzzle screen's way back

# The balance of the planets, in window pixels: its stock's three check
# boxes, and the x of the slots on the arms (left outer, left inner, right
# inner, right outer). The arms hang 200 pixels apart, from y 100 on the sky
# scrolled to its top (arms 0 to 2) or to its bottom (arms 3 to 5).
declare -gA planets_kind=([small]="720 180" [medium]="720 270" [big]="720 360")
planets_slot_x=(216 276 396 456)
planets_scroll=(583 581 583 19) # a drag on the sky, bottom to top
# The weights to place: arm, slot (0 to 3 as planets_slot_x) and kind.
planets_steps=("0 3 big" "1 3 small" "1 2 big" "2 0 big" "2 1 big" "3 1 small"
  "3 3 medium" "4 0 medium" "5 3 big" "5 2 medium")

# --- Pointer (held_click and drag of walk.sh) ---------------------------
# A click at point (x, y) of the puzzle screens' 480 x 320 space.
screen_click() {
  held_click $(($1 * 800 / 480)) $((600 - $2 * 600 / 320))
}

screen_drag() {
  drag $(($1 * 800 / 480)) $((600 - $2 * 600 / 320)) \
    $(($3 * 800 / 480)) $((600 - $4 * 600 / 320))
}

# Turns the view by a drag of (dx, dy) pixels centred on (400, 200): the
# same call with -dx -dy is the exact opposite drag. The pointer rests
# before the release, so the view keeps no speed.
room_turn() {
  drag $((400 - $1 / 2)) $((200 - $2 / 2)) $((400 + $1 / 2)) $((200 + $2 / 2))
}

# --- The log and the screen ----------------------------------------------
# A click on the scene at (x, y) that opens a puzzle (its "WakeUp" line).
open_with_click() {
  click_for_line held_click "$1" "$2" "$3" 8
}

# A click at puzzle point (x, y) confirmed by the puzzle's own log line.
screen_step() {
  click_for_line screen_click "$1" "$2" "$3" 4
}

notice_seen_at=0
# Waits for a notification banner over the scene. One shows for 2.8 s, so a
# check less than 3 s after the last one first lets that one go.
await_notice() {
  local what=$1 since r g b _
  since=$(($(date +%s%N) / 1000000 - notice_seen_at))
  [ "$since" -ge 3000 ] || sleep "$(((3000 - since) / 1000)).$(((3000 - since) % 1000 / 100))"
  for _ in $(seq 40); do
    read -r r g b < <(pixel "${notice_probe[@]}") || true
    if [ "${r:-0}" -gt 225 ] && [ "${b:-0}" -gt 175 ]; then
      notice_seen_at=$(($(date +%s%N) / 1000000))
      return 0
    fi
    sleep 0.1
  done
  fail "no notification for $what (banner pixel: ${r:-?} ${g:-?} ${b:-?})"
}

# Waits for the puzzle's "[demo] ..." line (once more than `count`), then its
# notification.
await_solved() {
  local line=$1 count=$2
  await_more "$line" "$count" 15 || fail "no \"$line\" in the log"
  await_notice "$line"
}

# --- The puzzles -----------------------------------------------------------
solve_round_door() {
  local seen distance clicks _
  seen=$(log_count "[demo] round door opened")
  open_with_click "${room_door[@]}" "PuzzlePuerta WakeUp"
  for turn in "${door_turns[@]}"; do
    read -r distance clicks <<<"$turn"
    for _ in $(seq "$clicks"); do
      screen_step $((240 + distance)) 160 "medallon = "
    done
  done
  await_solved "[demo] round door opened" "$seen"
}

# The wheels start at 0 at every opening: a try that did not open the lock
# (a drag the program saw as a click) is left by the way back and made
# again.
solve_padlock() {
  local seen wheel x n _ try
  seen=$(log_count "[demo] puzzle 0 won")
  room_turn "${turn_padlock[@]}"
  for try in 1 2 3; do
    open_with_click "${room_padlock[@]}" "PuzzleCadenas WakeUp"
    for wheel in 0 1 2 3; do
      x=${padlock_wheel_x[$wheel]}
      n=${padlock_code[$wheel]}
      if [ "$n" -le 5 ]; then
        for _ in $(seq "$n"); do screen_drag "$x" 110 "$x" 170; done
      else
        for _ in $(seq $((10 - n))); do screen_click "$x" 140; done
      fi
    done
    await_more "[demo] puzzle 0 won" "$seen" 5 && break
    [ "$try" -lt 3 ] || fail "the padlock did not open at 1642"
    slower_clicks
    screen_click "${exit_button[@]}"
    sleep 1
  done
  await_solved "[demo] puzzle 0 won" "$seen"
  room_turn $((-turn_padlock[0])) $((-turn_padlock[1]))
}

solve_voice() {
  local seen
  seen=$(log_count "[demo] voice answer 12")
  room_turn "${turn_grille[@]}"
  open_with_click "${room_grille[@]}" "PuzzleVoix WakeUp"
  screen_step "${voice_left[@]}" "left X = "
  screen_step "${voice_right[@]}" "Right X = "
  screen_click "${voice_speak[@]}"
  await_solved "[demo] voice answer 12" "$seen"
  room_turn $((-turn_grille[0])) $((-turn_grille[1]))
}

solve_chest() {
  local seen x y n wheel _
  seen=$(log_count "[demo] chest opened")
  room_turn "${turn_chest[@]}"
  open_with_click "${room_chest[@]}" "PuzzleCofre WakeUp"
  for wheel in "${chest_wheels[@]}"; do
    read -r x y n <<<"$wheel"
    for _ in $(seq "$n"); do screen_step "$x" "$y" "Center "; done
  done
  await_solved "[demo] chest opened" "$seen"
  room_turn $((-turn_chest[0])) $((-turn_chest[1]))
}

# One path: pressed on its first flask, dragged through the empty cells,
# released on the twin flask. Each empty cell waits for the puzzle's log
# line that it was painted: a move that skipped a cell would end the path
# there. The twin's own cell takes no paint.
draw_liquid_path() {
  local cells cell i line seen
  read -r -a cells <<<"$1"
  for i in "${!cells[@]}"; do
    cell=${cells[$i]}
    line="Case End: ${cell:0:1} x ${cell:1:1} = "
    [ "$i" -gt 0 ] || line="Case Init: ${cell:0:1} x ${cell:1:1} = "
    seen=$(log_count "$line")
    xdotool mousemove --window "$window" $(((120 + 40 * ${cell:0:1}) * 800 / 480)) \
      $((600 - (40 + 40 * ${cell:1:1}) * 600 / 320)) 2>/dev/null || true
    [ "$i" -gt 0 ] || xdotool mousedown 1 2>/dev/null || true
    [ "$i" -eq $((${#cells[@]} - 1)) ] && break
    await_more "$line" "$seen" 5 || fail "the liquid did not reach cell $cell"
  done
  sleep "$click_hold"
  xdotool mouseup 1 2>/dev/null || true
  sleep "$click_hold"
}

solve_liquids() {
  local seen path
  seen=$(log_count "[demo] puzzle 6 won")
  room_turn "${turn_liquids[@]}"
  open_with_click "${room_liquids[@]}" "PuzzleLiquides WakeUp"
  for path in "${liquids_paths[@]}"; do draw_liquid_path "$path"; done
  await_solved "[demo] puzzle 6 won" "$seen"
  room_turn $((-turn_liquids[0])) $((-turn_liquids[1]))
}

solve_planets() {
  local seen step arm slot kind x y scrolled=""
  seen=$(log_count "[demo] planets level")
  room_turn "${turn_planets[@]}"
  open_with_click "${room_planets[@]}" "PuzzlePlanets WakeUp"
  for step in "${planets_steps[@]}"; do
    read -r arm slot kind <<<"$step"
    if [ "$arm" -ge 3 ] && [ -z "$scrolled" ]; then
      drag "${planets_scroll[@]}"
      drag "${planets_scroll[@]}"
      scrolled=1
    fi
    read -r x y <<<"${planets_kind[$kind]}"
    held_click "$x" "$y"
    held_click "${planets_slot_x[$slot]}" $((100 + 200 * (arm % 3)))
  done
  await_solved "[demo] planets level" "$seen"
  room_turn $((-turn_planets[0])) $((-turn_planets[1]))
}

# The drums turn without a log line: when a click was not seen, every
# position of the two drums is tried, six turns of the upper one for each
# turn of the lower one, until the variant is solved.
search_column() {
  local line=$1 seen=$2 _
  slower_clicks
  for _ in $(seq 6); do
    for _ in $(seq 6); do
      await_more "$line" "$seen" 1 && return 0
      screen_click "${column_up[@]}"
    done
    screen_click "${column_down[@]}"
  done
  await_more "$line" "$seen" 3
}

# The column's six variants one after the other: each opening shows the
# next until the sixth is solved.
solve_column() {
  local variant up down _ seen line
  room_turn "${turn_column[@]}"
  for variant in 1 2 3 4 5 6; do
    line="[demo] column variant $variant solved"
    seen=$(log_count "$line")
    open_with_click "${room_column[@]}" "PuzzleCapilla WakeUp"
    read -r up down <<<"${column_turns[$((variant - 1))]}"
    for _ in $(seq "$up"); do screen_click "${column_up[@]}"; done
    for _ in $(seq "$down"); do screen_click "${column_down[@]}"; done
    await_more "$line" "$seen" 5 || search_column "$line" "$seen" ||
      fail "column variant $variant not solved"
  done
  await_notice "the column"
  room_turn $((-turn_column[0])) $((-turn_column[1]))
}

story_puzzle_room() {
  local r g b puzzle
  for puzzle in round_door padlock voice chest liquids planets column; do
    "solve_$puzzle"
    echo "story_puzzle_room: $puzzle solved at $SECONDS s"
  done
  # Facing north again: the round door's brass medallion in the middle.
  read -r r g b < <(pixel 400 300) || true
  [ "${r:-0}" -gt 150 ] && [ "${r:-0}" -gt "${b:-0}" ] && [ "${g:-0}" -gt "${b:-0}" ] ||
    fail "the view is not back on the round door (pixel: ${r:-?} ${g:-?} ${b:-?})"
}
