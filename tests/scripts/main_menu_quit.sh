#!/usr/bin/env bash
# Starts the real program in an 800x600 window chosen by an options file and
# quits it the way a player does: a mouse click on the main menu's Quit
# button (an X pointer event sent by xdotool). Checks the exit code, the
# shutdown lines of the log, and that the options file was written back with
# the options that were read.
# Arguments: the game folder (program and data) and the build folder.
set -euo pipefail

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
fi

source "$(dirname "$0")/support/program_sandbox.sh"
zo_program_sandbox "$1"
folder=$documents
options="$folder/options.xml"

# Ends the program if it still runs, then reports.
fail() {
  kill -KILL "${pid:-}" 2>/dev/null || true
  echo "FAIL: $*" >&2
  [ -f "$log" ] && sed 's/^/  log: /' "$log" | cut -c1-200 >&2
  [ -s "$work/stderr" ] && head -20 "$work/stderr" | sed 's/^/  stderr: /' >&2
  exit 1
}

# A small window; the music is off, so the file written at exit shows that
# the options were read.
mkdir -p "$folder"
printf '%s\n' '<?xml version="1.0" ?>' '<WindowResolution x="800" y="600" />' \
  '<FullScreen value="0" />' '<MusicOn value="0" />' '<Language value="en" />' >"$options"

(cd "$work" && exec ./game/zorvane) >"$work/stdout" 2>"$work/stderr" &
pid=$!

for _ in $(seq 600); do
  [ -f "$log" ] && grep -qxF "[main] Main loop started." "$log" && break
  kill -0 "$pid" 2>/dev/null || fail "the program ended before its main loop started"
  sleep 0.1
done
grep -qxF "[main] Main loop started." "$log" 2>/dev/null || fail "the main loop never started"

window=$(timeout 20 xdotool search --sync --name "Veridane Part 2" | head -1) ||
  fail "no window named \"Veridane Part 2\""

# The main menu follows two splash screens. The five 240x48 buttons are
# stacked 12 px apart around (0.5, 0.6) of the window: Quit, the fifth, is
# centred 2 * (48 + 12) px below that point, (400, 480) in 800x600. The click
# is repeated until the program ends, so a slow machine only takes longer.
for _ in $(seq 80); do
  kill -0 "$pid" 2>/dev/null || break
  xdotool mousemove --window "$window" 400 480 click 1 2>/dev/null || true
  sleep 0.5
done
! kill -0 "$pid" 2>/dev/null || fail "the program did not end after clicks on the Quit button"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "exit code $status"

for line in "[main] Application destroyed." "[main] Zorvane ended."; do
  grep -qxF "$line" "$log" || fail "no \"$line\" in the log"
done
for element in '<GameVersion major="1" minor="0" />' '<WindowResolution x="800" y="600" />' \
  '<FullScreen value="0" />' '<MusicOn value="0" />' '<Language value="en" />'; do
  grep -qF "$element" "$options" || fail "options.xml lacks $element: $(tr '\n' ' ' <"$options")"
done
leftovers=$(find "$folder" -maxdepth 1 -name 'options.xml.*')
[ -z "$leftovers" ] || fail "temporary files left: $leftovers"
echo "main_menu_quit: the Quit button ended the program (exit 0), options written back"
