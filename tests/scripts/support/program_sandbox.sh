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
