#!/usr/bin/env bash
# Plays the keeper's conversation as a player does, with real X pointer
# events (xdotool) and real screenshots (ImageMagick): "New game", the
# courtyard once the opening comic has ended, a click on the keeper's door,
# the cell entered; the keeper's four lines rise in the parchment box one
# after another and are reported in order; the question's middle answer is
# clicked and the keeper's reply to it is spoken. Back in the main menu the
# automatic save holds the lines heard, then Quit.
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

# "New game" is the first of the menu's five buttons.
click_until 400 240 "$log" "[demo] entered Warp_0019"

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

# The keeper's door, in the arcade left of the centre.
click_until 292 345 "$log" "[demo] entered Warp_0024"

# The first line rises: the parchment box stands at the bottom of the window.
box=""
for _ in $(seq 40); do
  read -r r g b < <(pixel 400 585) || true
  if [ -n "${b:-}" ] && [ "$r" -gt 200 ] && [ "$g" -gt 190 ] && [ "$b" -gt 150 ]; then
    box="$r $g $b"
    break
  fi
  sleep 0.25
done
[ -n "$box" ] || fail "no dialogue box at the bottom of the window (last pixel: ${r:-?} ${g:-?} ${b:-?})"

# The four lines play to their end, one after another.
await_log "[demo] line finished keeper.ask" 90
finished=$(grep -o '^\[demo\] line finished [a-zA-Z.]*' "$log" | cut -d' ' -f4 | paste -sd' ')
[ "$finished" = "keeper.hello keeper.light keeper.lamp keeper.ask" ] ||
  fail "lines finished out of order: $finished"

# The middle of the three answers.
click_until 400 360 "$log" "[demo] answered keeper.answerDiary"
await_log "[demo] line finished keeper.replyDiary" 60

# Back to the main menu with the in-game button at the top right: it saves
# the game first. Then Quit.
click_until 760 48 "$folder/save.xml" '<Played id="keeper.replyDiary" />'
sleep 3
zo_quit_from_main_menu "$pid" "$window"

for id in keeper.hello keeper.light keeper.lamp keeper.ask keeper.replyDiary; do
  grep -qF "<Played id=\"$id\" />" "$folder/save.xml" || fail "save.xml misses the line $id"
done
echo "dialogue_walk: courtyard (sky $sky), keeper's cell, box ($box), four lines in order, answer, reply, saved, quit"
