#!/usr/bin/env bash
# Installs the built game into a temporary prefix with `cmake --install`,
# checks the installed tree (program, data, menu entry, icons), and starts
# the installed program from another folder: it must find its data in
# ../share/zorvane, show the main menu in the window the command line asks
# for, end through the main menu's Quit button, and leave "options.xml" as
# a first run writes it (the command line's window is for one run only).
# Arguments: the game folder (unused: the installed tree is started) and the
# build folder.
set -euo pipefail

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
fi

build=$(cd "$2" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
export HOME=$work/home
unset XDG_DOCUMENTS_DIR XDG_CONFIG_HOME
export LIBGL_ALWAYS_SOFTWARE=1 ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy
mkdir -p "$HOME" "$work/elsewhere"
source "$(dirname "$0")/support/program_sandbox.sh"
documents="$HOME/Documents/Veridane Part 2"
log="$documents/logs.txt"
options="$documents/options.xml"

fail() {
  kill -KILL "${pid:-}" 2>/dev/null || true
  echo "FAIL: $*" >&2
  [ -f "$log" ] && sed 's/^/  log: /' "$log" | grep -v '^  log: GL_' | cut -c1-200 >&2
  [ -s "$work/stderr" ] && head -20 "$work/stderr" | sed 's/^/  stderr: /' >&2
  exit 1
}

cmake --install "$build" --prefix "$prefix" >"$work/install.txt" 2>&1 ||
  fail "cmake --install: $(tail -5 "$work/install.txt")"

[ -x "$prefix/bin/zorvane" ] || fail "no bin/zorvane"
[ -d "$prefix/share/zorvane/GUI" ] || fail "no game data in share/zorvane"
[ ! -e "$prefix/share/zorvane/zorvane" ] || fail "the program was copied into the data folder"
entry="$prefix/share/applications/zorvane.desktop"
[ -f "$entry" ] || fail "no share/applications/zorvane.desktop"
for line in "Exec=zorvane" "Icon=zorvane" "Type=Application"; do
  grep -qxF "$line" "$entry" || fail "the menu entry lacks $line"
done
# Each icon is a PNG of its folder's size (IHDR width and height).
for size in 16 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/zorvane.png"
  [ -f "$icon" ] || fail "no icon $icon"
  header=$(od -An -tx1 -j12 -N12 "$icon" | tr -d ' \n')
  printf -v expected '49484452%08x%08x' "$size" "$size"
  [ "$header" = "$expected" ] || fail "icon $size: header $header, not $expected"
done

"$prefix/bin/zorvane" --version | grep -q '^Zorvane ' || fail "--version prints no version"
status=0
"$prefix/bin/zorvane" --no-such-option >/dev/null 2>"$work/usage" || status=$?
[ "$status" -eq 2 ] || fail "an unknown option ended with $status, not 2"
grep -q '^Usage: zorvane' "$work/usage" || fail "an unknown option printed no usage"

(cd "$work/elsewhere" && exec "$prefix/bin/zorvane" --windowed 800x600) \
  >"$work/stdout" 2>"$work/stderr" &
pid=$!

zo_wait_for_main_loop "$pid"
grep -qxF "[main] Game data in $prefix/share/zorvane" "$log" ||
  fail "the installed program did not take its data from $prefix/share/zorvane"

geometry=$(xdotool getwindowgeometry "$window" | grep Geometry | awk '{print $2}')
[ "$geometry" = "800x600" ] || fail "the window measures $geometry, not 800x600"

# The main menu follows two splash screens; then its Quit button.
zo_quit_from_main_menu "$pid" "$window"
grep -qxF "[main] Zorvane ended." "$log" || fail "no \"[main] Zorvane ended.\" in the log"
# A first run is full screen; --windowed did not change that for good.
grep -qF '<FullScreen value="1" />' "$options" ||
  fail "options.xml took the command line's window: $(tr '\n' ' ' <"$options")"
echo "install_walk: installed into a prefix; the installed program found its data and quit from the main menu"
