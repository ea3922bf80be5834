# Sourced by the black-box walks that play the real program with X pointer
# events (xdotool) and screen captures (ImageMagick). They set `pid` (the
# program), `window` (its window), `log` and `work` (zo_program_sandbox).

# ImageMagick's own programs, whatever else is on the PATH.
import=/usr/bin/import

# Ends the walk: the program killed, the message and the ends of its log and
# standard error shown.
fail() {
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
  local x=$1 y=$2 file=$3 line=$4
  for _ in $(seq 120); do
    grep -qF "$line" "$file" 2>/dev/null && return 0
    kill -0 "$pid" 2>/dev/null || fail "the program ended while waiting for \"$line\""
    xdotool mousemove --window "$window" "$x" "$y" click 1 2>/dev/null || true
    sleep 0.5
  done
  fail "no \"$line\" in $(basename "$file") after clicks at ($x, $y)"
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
