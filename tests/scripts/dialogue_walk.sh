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
zo_program_sandbox "$1"
folder=$documents
# ImageMagick's own programs, whatever else is on the PATH.
import=/usr/bin/import
convert=/usr/bin/convert

fail() {
  kill -KILL "${pid:-}" 2>/dev/null || true
  echo "FAIL: $*" >&2
  [ -f "$log" ] && tail -40 "$log" | sed 's/^/  log: /' | cut -c1-200 >&2
  [ -s "$work/stderr" ] && tail -40 "$work/stderr" | sed 's/^/  stderr: /' | cut -c1-200 >&2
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

# Waits up to `seconds` for the log to have `line`.
await_log() {
  local line=$1 seconds=$2
  for _ in $(seq $((seconds * 4))); do
    grep -qF "$line" "$log" 2>/dev/null && return 0
    kill -0 "$pid" 2>/dev/null || fail "the program ended while waiting for \"$line\""
    sleep 0.25
  done
  fail "no \"$line\" in the log after $seconds s"
}

mkdir -p "$folder"
printf '%s\n' '<?xml version="1.0" ?>' '<WindowResolution x="800" y="600" />' \
  '<FullScreen value="0" />' '<MusicOn value="0" />' '<Language value="en" />' \
  >"$folder/options.xml"

(cd "$work" && exec ./game/zorvane) >"$work/stdout" 2>"$work/stderr" &
pid=$!
for _ in $(seq 600); do
  grep -qxF "[main] Main loop started." "$log" 2>/dev/null && break
  kill -0 "$pid" 2>/dev/null || fail "the program ended before its main loop started"
  sleep 0.1
done
window=$(timeout 20 xdotool search --sync --name "Veridane Part 2" | head -1) ||
  fail "no window named \"Veridane Part 2\""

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
for _ in $(seq 80); do
  kill -0 "$pid" 2>/dev/null || break
  xdotool mousemove --window "$window" 400 480 click 1 2>/dev/null || true
  sleep 0.5
done
! kill -0 "$pid" 2>/dev/null || fail "the program did not end after clicks on the Quit button"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "exit code $status"

for id in keeper.hello keeper.light keeper.lamp keeper.ask keeper.replyDiary; do
  grep -qF "<Played id=\"$id\" />" "$folder/save.xml" || fail "save.xml misses the line $id"
done
echo "dialogue_walk: courtyard (sky $sky), keeper's cell, box ($box), four lines in order, answer, reply, saved, quit"
