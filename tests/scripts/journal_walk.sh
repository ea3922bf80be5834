#!/usr/bin/env bash
# Plays the documents, the diary and the cooking as a player does, with real
# X pointer events (xdotool) in an 800 x 600 window, from a saved game in
# the kitchen: the flask of oil already in the pot, the bread in hand, the
# letter found. "Continue"; the in-game menu, its diary button, the letter
# tucked in the diary's first page opened, turned and put away; the bread
# selected, back to the scene and offered to the hearth, "add" answered:
# the lamp oil is ready. Then back to the main menu and Quit; the automatic
# save keeps the diary's pages and the emptied pot is gone.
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
  for _ in $(seq 60); do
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
cat >"$folder/save.xml" <<'XML'
<?xml version="1.0" ?>
<GameVersion major="1" minor="0" />
<Inventory><Page><Slot><Object id="A_Pain" /></Slot></Page></Inventory>
<DocumentsBrowser><Page><Slot><Document id="D_Lettre" /></Slot></Page></DocumentsBrowser>
<Dialog />
<Diary><Page id="D_Arrivee" /><Page id="D_Phare" /></Diary>
<Recipies><Page id="R_Huile" /><Page id="EmptyRight" /></Recipies>
<Cooking><Cooking name="marmite"><Ingredient name="A_Fiole_huile" /></Cooking></Cooking>
<WarpName name="3D/cs/Warp_0021.wp" />
<Orientation x="0.000000" y="0.000000" />
<Music path="" />
<HealthValue value="1.000000" />
<PlayedTime value="60.000000" />
<PuzzleDisjoncteur State="0" />
<Boolean name="introSeen" value="1" />
<Boolean name="diaryBegun" value="1" />
<Boolean name="letterFound" value="1" />
<Boolean name="recipeFound" value="1" />
XML

(cd "$work" && exec ./game/zorvane) >"$work/stdout" 2>"$work/stderr" &
pid=$!
zo_wait_for_main_loop "$pid"

# "Continue" is the second of the main menu's five buttons.
clicks_until "$log" "[demo] entered Warp_0021" 400 300
sleep 2

# The inventory button (bottom right), the menu's diary button, then the
# letter tucked in the diary's first page: its zone tells the diary's script.
clicks_until "$log" "[demo] diary D_Arrivee button0" 760 552 256 523 236 325
# The letter shows over the diary: two clicks turn its two pages, and the
# view closes past the last one.
clicks_until "$log" "[demo] put away D_Lettre" 400 300

# The diary's close button, the bread in the inventory's first slot, back
# to the scene, and the pot over the fire.
clicks_until "$log" "OnObjectSelected" 400 523 215 163
clicks_until "$log" "[demo] offered A_Pain to the pot" 544 523 400 124
# The question's "add" button: with the flask already in the pot, the oil
# is cooked.
clicks_until "$log" "[demo] the pot: add A_Pain" 256 384
grep -qF "[demo] the lamp oil is ready" "$log" || fail "the oil was not cooked"

# Back to the main menu with the in-game button at the top right: it saves
# the game first. Then Quit.
clicks_until "$folder/save.xml" '<Boolean name="lampOil" value="1" />' 760 48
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
grep -qF '<Page id="D_Phare" />' "$folder/save.xml" || fail "save.xml lost the diary's pages"
! grep -qF '<Ingredient' "$folder/save.xml" || fail "save.xml still has something in the pot"
echo "journal_walk: letter read from the diary, bread added to the pot, lamp oil cooked, quit"
