#!/usr/bin/env bash
# Walks the menus as a player does, with real X pointer events (xdotool) and
# screen captures (ImageMagick): in the options menu the music is turned on,
# the permanent help off and the inverted look on, each box seen to change;
# back in the main menu, "Continue" enters the saved scene (the library),
# the in-game main-menu button leads back to the main menu, "Continue" enters
# the library again, and the program is left. "options.xml" then holds the
# three changes.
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
  '<FullScreen value="0" />' '<MusicOn value="0" />' '<PermanentHelp value="1" />' \
  '<InverseLook value="0" />' '<Language value="en" />' >"$folder/options.xml"
# An automatic save in the library: "Continue" goes straight there.
printf '%s\n' '<?xml version="1.0" ?>' '<WarpName name="3D/cs/Warp_0020.wp" />' \
  >"$folder/save.xml"

(cd "$work" && exec ./game/zorvane) >"$work/stdout" 2>"$work/stderr" &
pid=$!
zo_wait_for_main_loop "$pid"

# Whether window pixel (x, y) shows the lit box of a ticked option (lantern
# yellow) or, with "off", anything else.
box_is() {
  local r="" g="" b=""
  read -r r g b < <(pixel "$1" "$2") || true
  [ -n "$b" ] || return 1
  if [ "$3" = on ]; then
    [ "$r" -gt 200 ] && [ "$g" -gt 150 ] && [ "$b" -lt 150 ]
  else
    ! { [ "$r" -gt 200 ] && [ "$g" -gt 150 ] && [ "$b" -lt 150 ]; }
  fi
}

# Whether window pixel (x, y) shows a button's brass frame.
brass_at() {
  local r="" g="" b=""
  read -r r g b < <(pixel "$1" "$2") || true
  [ -n "$b" ] || return 1
  [ "$r" -gt 170 ] && [ "$r" -lt 230 ] && [ "$g" -gt 135 ] && [ "$g" -lt 195 ] && [ "$b" -lt 125 ]
}

# Whether the main menu is on screen: the brass frames of its first and last
# buttons. One pixel is not enough: the brass band of the planks passes over
# it while they open, and a slow machine can be caught there.
main_menu_shown() {
  brass_at 281 240 && brass_at 281 480
}

# Clicks (x, y) until the command that follows succeeds, looking for two
# seconds after each click, so that a slow frame never turns a box twice.
click_until_seen() {
  local x=$1 y=$2 what=$3
  shift 3
  for _ in $(seq 30); do
    kill -0 "$pid" 2>/dev/null || fail "the program ended while waiting for $what"
    xdotool mousemove --window "$window" "$x" "$y" click 1 2>/dev/null || true
    for _ in $(seq 4); do
      "$@" && return 0
      sleep 0.25
    done
  done
  fail "no $what after clicks at ($x, $y)"
}

# The rows of the options sit at 0.3, 0.4 and 0.5 of the window's height,
# their boxes 190 pixels left of the centre. "Options" is the fourth of the
# main menu's buttons; the permanent help box, lit, shows the screen.
click_until_seen 400 420 "options menu" box_is 211 240 on
click_until_seen 300 180 "music box ticked" box_is 211 180 on
click_until_seen 300 240 "permanent help box cleared" box_is 211 240 off
click_until_seen 300 300 "inverted look box ticked" box_is 211 300 on
# "Back", the last of the three buttons along the bottom.
click_until_seen 560 504 "main menu" main_menu_shown

entered() { grep -cF "[demo] entered Warp_0020" "$log" 2>/dev/null || true; }
twice() { [ "$(entered)" -ge 2 ]; }

# "Continue", the second button; the in-game main-menu button at the top
# right (ignored while the planks still open); then "Continue" again.
click_until 400 300 "$log" "[demo] entered Warp_0020"
click_until_seen 760 48 "main menu after the game" main_menu_shown
click_until_seen 400 300 "the library entered again" twice
click_until_seen 760 48 "main menu after the second game" main_menu_shown
zo_quit_from_main_menu "$pid" "$window"

for element in '<MusicOn value="1" />' '<PermanentHelp value="0" />' \
  '<InverseLook value="1" />' '<WindowResolution x="800" y="600" />'; do
  grep -qF "$element" "$folder/options.xml" ||
    fail "options.xml lacks $element: $(tr '\n' ' ' <"$folder/options.xml")"
done
grep -qF '<WarpName name="3D/cs/Warp_0020.wp" />' "$folder/save.xml" ||
  fail "save.xml does not name the library: $(grep WarpName "$folder/save.xml" || echo none)"
echo "menus_walk: three options set by clicks and written at exit; the library left for the" \
  "main menu and continued"
