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

zo_wait_for_main_loop "$pid"

# The main menu follows two splash screens; then its Quit button.
zo_quit_from_main_menu "$pid" "$window"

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
