#!/usr/bin/env bash
# Plays the inventory as a player does, with real X pointer events (xdotool)
# and real screenshots (ImageMagick), in an 800 x 600 window: "New game",
# the courtyard shown once the opening comic has ended, the satchel taken
# from the flagstones, the inventory opened and the satchel selected in its
# first slot, back to the scene and the satchel used on the well (the
# scene script's log line), then back to the main menu and Quit. The
# automatic save holds the satchel in the inventory and the two tools of the
# tool box.
# Arguments: the game folder (program and data) and the build folder.
set -euo pipefail

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
fi

source "$(dirname "$0")/support/program_sandbox.sh"
source "$(dirname "$0")/support/walk.sh"
zo_program_sandbox "$1"
folder=$documents

click() {
  xdotool mousemove --window "$window" "$1" "$2" click 1 2>/dev/null || true
}

# Clicks each (x, y) pair in turn, every half second, until `file` has
# `line`.
clicks_until() {
  local file=$1 line=$2
  shift 2
  for _ in $(seq 120); do
    grep -qF "$line" "$file" 2>/dev/null && return 0
    kill -0 "$pid" 2>/dev/null || fail "the program ended while waiting for \"$line\""
    local args=("$@")
    for ((i = 0; i < ${#args[@]}; i += 2)); do
      click "${args[i]}" "${args[i + 1]}"
      sleep 0.5
    done
  done
  fail "no \"$line\" in $(basename "$file") after clicks at $*"
}

mkdir -p "$folder"
printf '%s\n' '<?xml version="1.0" ?>' '<WindowResolution x="800" y="600" />' \
  '<FullScreen value="0" />' '<MusicOn value="0" />' '<Language value="en" />' \
  >"$folder/options.xml"

(cd "$work" && exec ./game/zorvane) >"$work/stdout" 2>"$work/stderr" &
pid=$!
zo_wait_for_main_loop "$pid"

# "New game" is the first of the menu's five buttons.
clicks_until "$log" "[demo] entered Warp_0019" 400 240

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

# The satchel lies on the flagstones left of the well.
clicks_until "$log" "[demo] took the satchel" 182 512

# The inventory button (bottom right), then the first slot of the grid:
# selecting an object writes its line in the log.
clicks_until "$log" "OnObjectSelected" 760 552 215 163

# Back to the scene with the menu's back button, then the well: with the
# satchel selected, the scene script answers.
clicks_until "$log" "[demo] the satchel over the well" 544 523 368 470

# Back to the main menu with the in-game button at the top right: it saves
# the game first. Then Quit.
clicks_until "$folder/save.xml" '<Object id="A_Sacoche" />' 760 48
sleep 3
for _ in $(seq 80); do
  kill -0 "$pid" 2>/dev/null || break
  click 400 480
  sleep 0.5
done
! kill -0 "$pid" 2>/dev/null || fail "the program did not end after clicks on the Quit button"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "exit code $status"

for id in O_Chiffon O_Tournevis; do
  grep -qF "<Object id=\"$id\" />" "$folder/save.xml" ||
    fail "save.xml does not hold the tool $id"
done
echo "inventory_walk: satchel taken, selected in the inventory, used on the well, saved, quit"
