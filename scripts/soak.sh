#!/usr/bin/env bash
# Plays the real program at random for a while, under an X server of its
# own, with real pointer events and keys (xdotool): clicks biased towards
# where the buttons are (main menu, in-game buttons, arrows, saved-game
# slots), drags across the view, keys (arrows, Escape, Return, Alt+Enter
# for full screen, F12 for a screenshot). At the end the program is asked to
# quit and the run fails on a crash, a sanitizer or leak report, an
# unexpected error line in the log, or resident memory that grew by more
# than 5 % after the first part of the run.
#
#   scripts/soak.sh [minutes (default 10)] [game folder]
#
# The game folder (program and data) is best the sanitizer build's:
# default $ZO_GAME_DIR, else build-tests/game, else build/game. The
# program's log, standard error and the memory samples are kept in
# $ZO_SOAK_OUT (default: a new folder under /tmp), named at the end.
set -euo pipefail
trap 'echo "soak.sh: stopped by a failed command at line $LINENO" >&2' ERR

root=$(cd "$(dirname "$0")/.." && pwd)
minutes=${1:-10}
game_dir=${2:-${ZO_GAME_DIR:-}}
if [ -z "$game_dir" ]; then
  for candidate in "$root/build-tests/game" "$root/build/game"; do
    [ -x "$candidate/zorvane" ] && game_dir=$candidate && break
  done
fi
[ -n "$game_dir" ] && [ -x "$game_dir/zorvane" ] || {
  echo "soak.sh: no program: give the game folder (build with the sanitizers first)" >&2
  exit 2
}
game_dir=$(cd "$game_dir" && pwd)

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash "$0" "$minutes" "$game_dir"
fi

out=${ZO_SOAK_OUT:-$(mktemp -d /tmp/zo-soak-XXXXXX)}
mkdir -p "$out"
source "$root/tests/scripts/support/program_sandbox.sh"
# The walks' held clicks (a frame sees each); the soak's own `fail` follows.
source "$root/tests/scripts/support/walk.sh"
zo_program_sandbox "$game_dir"
# A small quarantine: freed blocks held back for use-after-free checks would
# otherwise fill up to 256 MB over the first minutes and hide the trend of
# resident memory. Freed memory goes back to the system every second, so
# that resident memory follows what the program holds: kept by the
# allocator, the peak of one heavy moment (a large scene and its neighbours
# loading) would stay resident for the rest of the run and pass for growth.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:quarantine_size_mb=32:allocator_release_to_os_interval_ms=1000"
export LSAN_OPTIONS="suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

mkdir -p "$documents"
printf '%s\n' '<?xml version="1.0" ?>' '<WindowResolution x="800" y="600" />' \
  '<FullScreen value="0" />' '<MusicOn value="1" />' '<Language value="en" />' \
  >"$documents/options.xml"
# "Continue" first leads into the puzzle room, a story slot into the cellar;
# the game's own saves replace them as it goes.
printf '%s\n' '<?xml version="1.0" ?>' '<WarpName name="3D/cs/Warp_0025.wp" />' \
  '<Boolean name="puzzleNoteRead" value="1" />' >"$documents/save.xml"
printf '%s\n' '<?xml version="1.0" ?>' '<WarpName name="3D/cs/Warp_0023.wp" />' \
  '<PlayedTime value="120" />' >"$documents/1.xml"

pid=""
window=""
keep_outputs() {
  [ -f "$log" ] && cp "$log" "$out/log.txt"
  [ -f "$work/stderr" ] && cp "$work/stderr" "$out/stderr.txt"
  [ -d "$documents/Screenshots" ] && cp -r "$documents/Screenshots" "$out/"
  return 0
}
fail() {
  [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null || true
  keep_outputs
  echo "soak.sh: FAIL: $*" >&2
  [ -s "$work/stderr" ] && tail -30 "$work/stderr" | sed 's/^/  stderr: /' | cut -c1-200 >&2
  echo "soak.sh: outputs in $out" >&2
  exit 1
}

# Button places as fractions of the window (x, y from the top left): the
# main menu's New game, Continue, Load and Options and its lantern; the
# in-game main menu, help and inventory buttons and the four arrows; the
# video's and the comic's skip buttons; the saved-game strip of the loading
# menu and its Back button; Yes and No of the confirmations; the middle of
# the view, where scenes put what can be clicked; the Back button of the
# how-to and credits screens.
hotspots=(
  "0.5 0.4" "0.5 0.4" "0.5 0.4" "0.5 0.5" "0.5 0.5" "0.5 0.5" "0.5 0.6" "0.5 0.7" "0.07 0.85"
  "0.95 0.08" "0.05 0.92" "0.95 0.92" "0.03 0.5" "0.97 0.5" "0.5 0.05" "0.5 0.95"
  "0.82 0.92" "0.955 0.065" "0.2 0.45" "0.5 0.45" "0.8 0.45" "0.5 0.87" "0.4 0.6" "0.6 0.6"
  "0.5 0.55" "0.4 0.5" "0.6 0.5" "0.5 0.84"
)
keys=(Left Right Up Down Escape Return space Tab i h BackSpace)

# The puzzle room draws a player's attention: where its hotspots are, and
# the drags that face them from the view every entry sets, come from the
# puzzle-room walk (room_turn, held_click and the room_* / turn_* places).
source "$root/tests/scripts/support/story_puzzle_room.sh"
room_spots=(door padlock grille chest liquids planets column)
room_entries=0  # "[demo] entered Warp_0025" lines seen so far
scene_entries=0 # "[demo] entered" lines seen so far
entry_sample_at=0 entry_scene=""
room_fresh=0    # the view is still as the room's entry set it
in_room=0       # the room is the scene entered last
puzzle_tries=0

# A random number in [0, n).
random_below() {
  echo $((RANDOM % $1))
}

# The window's size: WIDTH and HEIGHT.
window_size() {
  eval "$(xdotool getwindowgeometry --shell "$window" 2>/dev/null)" || true
  WIDTH=${WIDTH:-800}
  HEIGHT=${HEIGHT:-600}
}

# A point near a button place, or anywhere; half of the time kept off the
# main menu's Quit button (0.5, 0.8), so that the program runs longer (the
# how-to and credits screens have their Back button just below it).
pick_point() {
  local fx fy
  if [ "$(random_below 100)" -lt 75 ]; then
    read -r fx fy <<<"${hotspots[$(random_below ${#hotspots[@]})]}"
    px=$(awk -v f="$fx" -v w="$WIDTH" -v j="$(random_below 21)" 'BEGIN {print int(f * w) + j - 10}')
    py=$(awk -v f="$fy" -v h="$HEIGHT" -v j="$(random_below 21)" 'BEGIN {print int(f * h) + j - 10}')
  else
    px=$(random_below "$WIDTH")
    py=$(random_below "$HEIGHT")
  fi
  if [ "$(random_below 2)" -eq 0 ] && [ $((px * 100)) -gt $((WIDTH * 33)) ] && [ $((px * 100)) -lt $((WIDTH * 67)) ] &&
    [ $((py * 100)) -gt $((HEIGHT * 74)) ] && [ $((py * 100)) -lt $((HEIGHT * 86)) ]; then
    py=$((HEIGHT * 70 / 100))
  fi
}

# Without a window manager (as under this X server) the X window keeps its
# size in full screen while the game lays out for the desktop's, and clicks
# miss what they aim at: full screen is left again a few events later.
clicks=0 drags=0 keys_sent=0 fullscreen_toggles=0 screenshots=0 windowed_in=-1
toggle_full_screen() {
  xdotool key --window "$window" alt+Return 2>/dev/null || true
  fullscreen_toggles=$((fullscreen_toggles + 1))
}

# Follows the scenes by the log: in the puzzle room or not, a new entry into
# it (its view fresh again), and a new entry into any scene, whose resident
# memory is sampled a few seconds later.
follow_scene() {
  local entered last all
  (grep -a -o "\[demo\] entered Warp_00[0-9][0-9]" "$log" || true) >"$work/entries"
  all=$(wc -l <"$work/entries")
  entered=$(grep -c -F "[demo] entered Warp_0025" "$work/entries" || true)
  last=$(tail -n1 "$work/entries")
  in_room=0
  [ "$last" = "[demo] entered Warp_0025" ] && in_room=1
  if [ "$entered" -gt "$room_entries" ]; then
    room_entries=$entered
    room_fresh=1
  fi
  if [ "$all" -gt "$scene_entries" ]; then
    scene_entries=$all
    entry_sample_at=$(($(date +%s) + 3))
    entry_scene=${last##* }
  fi
}

# In the puzzle room with its view fresh: a turn towards one of its
# hotspots and a click on it, which opens its puzzle; the random clicks
# that follow play in the puzzle. Otherwise back to the main menu (the game
# saves the room) and "Continue", which enters the room afresh.
room_action() {
  local spot turn place
  if [ "$room_fresh" -eq 1 ] && [ "$WIDTH" -eq 800 ] && [ "$HEIGHT" -eq 600 ]; then
    spot=${room_spots[$(random_below ${#room_spots[@]})]}
    if [ "$spot" != door ]; then
      turn="turn_$spot[@]"
      room_turn "${!turn}"
      drags=$((drags + 1))
    fi
    place="room_$spot[@]"
    held_click "${!place}"
    clicks=$((clicks + 1))
    puzzle_tries=$((puzzle_tries + 1))
    room_fresh=0
  else
    xdotool mousemove --window "$window" $((WIDTH * 95 / 100)) $((HEIGHT * 8 / 100)) click 1 \
      2>/dev/null || true
    sleep 3
    xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT / 2)) click 1 2>/dev/null || true
    clicks=$((clicks + 2))
  fi
}

soak_random_action() {
  if [ "$windowed_in" -ge 0 ]; then
    windowed_in=$((windowed_in - 1))
    [ "$windowed_in" -ge 0 ] || toggle_full_screen
  fi
  window_size
  follow_scene
  local roll
  roll=$(random_below 100)
  if [ "$in_room" -eq 1 ] && [ "$roll" -lt 15 ]; then
    room_action
  elif [ "$roll" -lt 70 ]; then
    pick_point
    xdotool mousemove --window "$window" "$px" "$py" click 1 2>/dev/null || true
    clicks=$((clicks + 1))
  elif [ "$roll" -lt 84 ]; then
    pick_point
    local x0=$px y0=$py step
    pick_point
    xdotool mousemove --window "$window" "$x0" "$y0" mousedown 1 2>/dev/null || true
    for step in 1 2 3 4 5; do
      xdotool mousemove --window "$window" $((x0 + (px - x0) * step / 5)) \
        $((y0 + (py - y0) * step / 5)) 2>/dev/null || true
      sleep 0.05
    done
    xdotool mouseup 1 2>/dev/null || true
    drags=$((drags + 1))
    room_fresh=0
  elif [ "$roll" -lt 96 ]; then
    xdotool key --window "$window" "${keys[$(random_below ${#keys[@]})]}" 2>/dev/null || true
    keys_sent=$((keys_sent + 1))
    room_fresh=0
  elif [ "$roll" -lt 98 ] && [ "$windowed_in" -lt 0 ]; then
    toggle_full_screen
    windowed_in=3
  else
    xdotool key --window "$window" F12 2>/dev/null || true
    screenshots=$((screenshots + 1))
  fi
  sleep "0.$((2 + $(random_below 5)))"
}

# Log lines that say something went wrong, less the expected ones: the
# list of OpenGL extensions; the scripts' warp commands, which go
# to both the imported animation warp and the scene's warp while only one
# of them holds the entry; the events the game sends to every scene script
# ("OnHealthChanged", "OnDressChanged", ...), which only the scenes that care
# define.
unexpected_log_lines() {
  local words="error|fail|missing|cannot|can't|could not|not found|invalid|assert"
  words+="|impossible|aucune|hors de|n'existe pas"
  grep -a -i -E "$words" "$log" |
    grep -a -v -E '^GL_' |
    grep -a -v -E "Impossible de trouver l'(animation|objet) [^ ]+ dans le Warp\." |
    grep -a -v -E 'La fonction : "On[A-Za-z]+" n'"'"'existe pas\.' || true
}

# The first and last sample ("first last scene") in `samples` taken `settle`
# seconds or more after their program run began (the periodic samples give
# each run's start), for the run and scene with the most such samples, when
# they are at least `least`.
first_and_last_sample() {
  local periodic=$1 samples=$2 settle=$3 least=$4
  awk -v s="$settle" -v least="$least" '
    NR == FNR { if (!($2 in begun)) begun[$2] = $1; next }
    ($2 in begun) && $1 - begun[$2] >= s { k = $2 " " $4; if (!count[k]++) from[k] = $3; to[k] = $3 }
    END { for (k in count) if (count[k] > best) { best = count[k]; f = from[k]; t = to[k]; n = k }
          if (best >= least) { split(n, part, " "); print f, t, part[2] } }' "$periodic" "$samples"
}

# Memory is compared from ten minutes on, or from half of a shorter run:
# the first game and scenes load what stays. What the program holds
# depends on where the player is (a menu holds less than a scene and its
# neighbours), so like is compared with like: within one program run, the
# first and the last sample taken just after entering the same scene, for
# the scene entered most often. Without two such samples, the first and
# last of the periodic samples of the longest run are compared instead.
memory_growth() {
  local settle=$((minutes * 30)) first="" last="" scene="" growth what
  [ "$settle" -le 600 ] || settle=600
  what="just after entering"
  read -r first last scene < <(first_and_last_sample "$rss_file" "$entry_rss_file" "$settle" 2) || true
  if [ -z "$first" ]; then
    what="periodically in"
    scene="the longest program run"
    read -r first last < <(first_and_last_sample "$rss_file" "$rss_file" "$settle" 1) || true
  fi
  if [ -n "$first" ] && [ -n "$last" ] && [ "$first" -gt 0 ]; then
    growth=$(awk -v a="$first" -v b="$last" 'BEGIN {printf "%.1f", (b - a) * 100 / a}')
    echo "soak.sh: resident memory sampled $what $scene after the run's first $settle s:" \
      "$first kB -> $last kB ($growth %)"
    awk -v g="$growth" 'BEGIN {exit !(g > 5)}' && problems+="memory grew by $growth %; "
  fi
  return 0
}

soak_report() {
  local status=$1 scenes games puzzles problems
  # Counted anywhere in a line: some log lines lack their line break.
  scenes=$( (grep -a -o "\[demo\] entered Warp_" "$log" || true) | wc -l)
  games=$( (grep -a -o "\[GameWarp::Init\] A game starts\." "$log" || true) | wc -l)
  puzzles=$( (grep -a -o -E "Puzzle[A-Za-z]+ WakeUp" "$log" || true) | wc -l)
  echo "soak.sh: $minutes minutes, $events events ($clicks clicks, $drags drags, $keys_sent keys," \
    "$fullscreen_toggles Alt+Enter, $screenshots screenshots), program started $starts times"
  echo "soak.sh: $games games started, $scenes scenes entered, $puzzles puzzles opened" \
    "($puzzle_tries aimed at in the puzzle room), $saves saves written"
  echo "soak.sh: resident memory (seconds, program start, kB):"
  sed 's/^/  /' "$rss_file"
  echo "soak.sh: resident memory 3 s after entering a scene (seconds, program start, kB, scene):"
  sed 's/^/  /' "$entry_rss_file"
  problems=""
  memory_growth
  [ "$status" -eq 0 ] || problems+="exit status $status; "
  grep -a -q -E "ERROR: (Address|Leak)Sanitizer|runtime error:" "$work/stderr" &&
    problems+="sanitizer report in stderr; "
  local unexpected
  unexpected=$(unexpected_log_lines)
  if [ -n "$unexpected" ]; then
    echo "soak.sh: unexpected log lines:"
    printf "%s\n" "$unexpected" | sort | uniq -c | sed 's/^/  /' | head -40 || true
    problems+="unexpected log lines; "
  fi
  echo "soak.sh: outputs in $out"
  [ -z "$problems" ] || { echo "soak.sh: FAIL: $problems" >&2; exit 1; }
  echo "soak.sh: passed"
}

# The program's resident memory in kB (0 once it is gone).
resident_kb() {
  awk '/^VmRSS:/ {print $2}' "/proc/$pid/status" 2>/dev/null || echo 0
}

start_program() {
  (cd "$work" && exec ./game/zorvane) >"$work/stdout" 2>>"$work/stderr" &
  pid=$!
  zo_wait_for_main_loop "$pid"
  starts=$((starts + 1))
}

events=0
starts=0
rss_file="$out/rss.txt"
entry_rss_file="$out/rss-entries.txt"
: >"$rss_file"
: >"$entry_rss_file"
start_program
begin=$(date +%s)
end=$((begin + minutes * 60))
next_sample=$begin
declare -A save_times=()
saves=0
# Only what the game writes counts as a save, not the saves written above.
for file in "$documents"/*.xml; do
  save_times[$file]=$(stat -c %.9Y "$file")
done
while [ "$(date +%s)" -lt "$end" ]; do
  if ! kill -0 "$pid" 2>/dev/null; then
    status=0
    wait "$pid" || status=$?
    # A random click may find the Quit button of a menu: a clean end is
    # not a fault, the program starts again.
    [ "$status" -eq 0 ] || fail "the program ended with status $status"
    grep -q "ERROR: \(Address\|Leak\)Sanitizer\|runtime error:" "$work/stderr" &&
      fail "sanitizer report"
    echo "soak.sh: the program quit at $(($(date +%s) - begin)) s (a menu's Quit button);" \
      "starting it again"
    start_program
  fi
  now=$(date +%s)
  if [ "$now" -ge "$next_sample" ]; then
    echo "$((now - begin)) $starts $(resident_kb)" >>"$rss_file"
    next_sample=$((now + 30))
  fi
  if [ "$entry_sample_at" -gt 0 ] && [ "$now" -ge "$entry_sample_at" ]; then
    echo "$((now - begin)) $starts $(resident_kb) $entry_scene" >>"$entry_rss_file"
    entry_sample_at=0
  fi
  soak_random_action
  events=$((events + 1))
  for file in "$documents"/*.xml "$documents"/Backup/*.xml; do
    [ -f "$file" ] || continue
    case $file in */options.xml) continue ;; esac
    stamp=$(stat -c %.9Y "$file" 2>/dev/null) || continue
    if [ "${save_times[$file]:-}" != "$stamp" ]; then
      saves=$((saves + 1))
      save_times[$file]=$stamp
    fi
  done
done

# The end: SDL turns SIGTERM into the quit event; the sanitizers report at
# the exit.
kill -TERM "$pid" 2>/dev/null || true
for _ in $(seq 120); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.5
done
kill -0 "$pid" 2>/dev/null && fail "the program did not end within a minute of SIGTERM"
status=0
wait "$pid" || status=$?
keep_outputs
soak_report "$status"
