# Sourced by the black-box walks that play the real program with X pointer
# events (xdotool) and screen captures (ImageMagick). They set `pid` (the
# program), `window` (its window), `log` and `work` (zo_program_sandbox).

# ImageMagick's own programs, whatever else is on the PATH.
import=/usr/bin/import

# Ends the walk: the program killed, the message and the ends of its log and
# standard error shown.
fail() {
  # ZO_WALK_FAIL_SHOT names a file for a capture of the screen as it was;
  # the whole log is kept beside it.
  if [ -n "${ZO_WALK_FAIL_SHOT:-}" ]; then
    "$import" -silent -window root "$ZO_WALK_FAIL_SHOT" 2>/dev/null || true
    cp "$log" "$ZO_WALK_FAIL_SHOT.log" 2>/dev/null || true
  fi
  kill -KILL "${pid:-}" 2>/dev/null || true
  echo "FAIL: $*" >&2
  [ -f "$log" ] && tail -40 "$log" | sed 's/^/  log: /' | cut -c1-200 >&2
  [ -s "$work/stderr" ] && tail -40 "$work/stderr" | sed 's/^/  stderr: /' | cut -c1-200 >&2
  exit 1
}

# The colour of window pixel (x, y) as "r g b". Only that pixel of the
# root window is read (an OpenGL window captured alone reads black), which is
# much quicker than a whole capture.
pixel() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$window")"
  "$import" -silent -window root -crop "1x1+$((X + $1))+$((Y + $2))" -depth 8 txt:- 2>/dev/null |
    sed -n 's/^0,0: (\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p'
}

# Clicks (x, y) every half second until `file` has `line`.
click_until() {
  local x=$1 y=$2
  clicks_until "$3" "$4" "$x $y"
}

# Clicks each position ("x y") in turn, every half second, until `file` has
# `line`; fails after a minute or so. The program may be busy: clicks are
# repeated until it answers.
clicks_until() {
  local file=$1 line=$2 _ at rounds
  shift 2
  rounds=$((120 / $#))
  for _ in $(seq "$rounds"); do
    for at in "$@"; do
      grep -qF "$line" "$file" 2>/dev/null && return 0
      kill -0 "$pid" 2>/dev/null || fail "the program ended while waiting for \"$line\""
      # shellcheck disable=SC2086
      xdotool mousemove --window "$window" $at click 1 2>/dev/null || true
      sleep 0.5
    done
  done
  grep -qF "$line" "$file" 2>/dev/null && return 0
  fail "no \"$line\" in $(basename "$file") after clicks at $*"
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

# ---- Clicks and drags that a frame always sees ----------------------------
# The program reads the button's state once a frame, so a press and release
# within one frame would be lost: a click holds the button down, then waits
# up, for `click_hold` seconds each. `slower_clicks` doubles the hold (up to
# 0.8 s) once a click was missed on a slow machine.
click_hold=0.15
slower_clicks() {
  click_hold=$(awk -v h="$click_hold" 'BEGIN { h *= 2; print (h > 0.8 ? 0.8 : h) }')
}

held_click() {
  xdotool mousemove --window "$window" "$1" "$2" mousedown 1 2>/dev/null || true
  sleep "$click_hold"
  xdotool mouseup 1 2>/dev/null || true
  sleep "$click_hold"
}

# A press at (x1, y1), a move to (x2, y2) and a release, held still at both
# ends: a frame sees the press where it began, and the pointer has no speed
# when released, so a dragged view stops where the pointer did. The program
# takes one event a frame and measures the pointer's speed over the moves
# of the last 50 ms it took: after a stalled frame it would take the long
# move and the release in quick succession and let the view spin on. A few
# moves of one pixel to and fro come between them, so the last moves it
# takes before the release are always tiny.
drag() {
  local _
  xdotool mousemove --window "$window" "$1" "$2" mousedown 1 2>/dev/null || true
  sleep "$click_hold"
  sleep 0.05
  xdotool mousemove --window "$window" "$3" "$4" 2>/dev/null || true
  sleep "$click_hold"
  for _ in 1 2 3 4; do
    xdotool mousemove --window "$window" $(($3 + 1)) "$4" 2>/dev/null || true
    sleep 0.03
    xdotool mousemove --window "$window" "$3" "$4" 2>/dev/null || true
    sleep 0.03
  done
  sleep 0.1
  xdotool mouseup 1 2>/dev/null || true
  sleep "$click_hold"
}

# ---- The log ----------------------------------------------------------------
log_count() {
  grep -cF "$1" "$log" 2>/dev/null || true
}

# Waits up to `seconds` for the log to hold `line` more than `count` times;
# returns 1 when it does not.
await_more() {
  local line=$1 count=$2 seconds=$3 _
  for _ in $(seq $((seconds * 10))); do
    [ "$(log_count "$line")" -gt "$count" ] && return 0
    kill -0 "$pid" 2>/dev/null || fail "the program ended while waiting for \"$line\""
    sleep 0.1
  done
  return 1
}

# Held clicks at (x, y), one every `interval` seconds, until the log holds
# `line` more than `count` times; returns 1 when `tries` clicks did not do.
click_until_more() {
  local line=$1 count=$2 x=$3 y=$4 interval=$5 tries=$6 _
  for _ in $(seq "$tries"); do
    [ "$(log_count "$line")" -gt "$count" ] && return 0
    kill -0 "$pid" 2>/dev/null || fail "the program ended while waiting for \"$line\""
    held_click "$x" "$y"
    sleep "$interval"
  done
  [ "$(log_count "$line")" -gt "$count" ]
}

# Clicks with `click` (held_click or a walk's own) at (x, y) until the log
# has `line` once more, waiting `seconds` for it after each click: a click
# the program did not see is repeated, and only after a long wait, so a
# slow machine never gets a second one.
click_for_line() {
  local click=$1 x=$2 y=$3 line=$4 seconds=$5 before _
  before=$(log_count "$line")
  for _ in 1 2 3; do
    "$click" "$x" "$y"
    await_more "$line" "$before" "$seconds" && return 0
    slower_clicks
  done
  fail "no \"$line\" after clicks ($click) at ($x, $y)"
}
