# Sourced by the black-box scripts that start the real program: a temporary
# work folder (removed at exit) holding a copy of the program beside links
# to its data, and HOME inside it so that the documents folder is fresh.
# Sets `work`, `HOME`, `documents` (the program's folder in the documents)
# and `log`. Argument: the game folder (program and data).
zo_program_sandbox() {
  local game_dir
  game_dir=$(cd "$1" && pwd)
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  export HOME=$work/home
  unset XDG_DOCUMENTS_DIR XDG_CONFIG_HOME
  export LIBGL_ALWAYS_SOFTWARE=1 ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy
  mkdir -p "$HOME" "$work/game"
  # The program itself is copied; its data is shared read-only.
  cp "$game_dir/zorvane" "$work/game/"
  local entry
  for entry in "$game_dir"/*; do
    [ "$(basename "$entry")" = zorvane ] || ln -s "$entry" "$work/game/"
  done
  documents="$HOME/Documents/Veridane Part 2"
  log="$documents/logs.txt"
}

# Clicks the main menu's Quit button until the program `pid` ends: the fifth
# of the five 240x48 buttons stacked 12 px apart around (0.5, 0.6) of the
# window, (400, 480) in 800x600. The click is repeated, so a slow machine
# only takes longer. Fails (through the script's `fail`) when it never ends
# or ends with another status than 0. Arguments: the pid and the window.
zo_quit_from_main_menu() {
  local _
  for _ in $(seq 80); do
    kill -0 "$1" 2>/dev/null || break
    xdotool mousemove --window "$2" 400 480 click 1 2>/dev/null || true
    sleep 0.5
  done
  ! kill -0 "$1" 2>/dev/null || fail "the program did not end after clicks on the Quit button"
  local status=0
  wait "$1" || status=$?
  [ "$status" -eq 0 ] || fail "exit code $status"
}

# Waits (up to a minute) for the program `pid` to log the start of its main
# loop, then for its window; sets `window`. Reads `log`; fails through the
# script's `fail`.
zo_wait_for_main_loop() {
  local _
  for _ in $(seq 600); do
    [ -f "$log" ] && grep -qxF "[main] Main loop started." "$log" && break
    kill -0 "$1" 2>/dev/null || fail "the program ended before its main loop started"
    sleep 0.1
  done
  grep -qxF "[main] Main loop started." "$log" 2>/dev/null || fail "the main loop never started"
  window=$(timeout 20 xdotool search --sync --name "Veridane Part 2" | head -1) ||
    fail "no window named \"Veridane Part 2\""
}
