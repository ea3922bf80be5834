#!/usr/bin/env bash
# Starts the real program twice from a temporary copy of its folder, with HOME
# in a temporary folder, and ends each run the way the desktop asks a program
# to quit (SIGTERM, which SDL turns into the same quit event as closing the
# window). Checks the exit code, that the log in the documents folder was
# appended to (one block per run) and the order of the shutdown steps.
# Arguments: the game folder (program and data) and the build folder.
set -euo pipefail

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
fi

source "$(dirname "$0")/support/program_sandbox.sh"
zo_program_sandbox "$1"

fail() {
  echo "FAIL: $*" >&2
  [ -f "$log" ] && sed 's/^/  log: /' "$log" | cut -c1-200 >&2
  exit 1
}

# Waits until the log holds `count` lines equal to `line` (60 s at most).
wait_for_line() {
  local line=$1 count=$2
  for _ in $(seq 600); do
    [ -f "$log" ] && [ "$(grep -cxF "$line" "$log" || true)" -ge "$count" ] && return 0
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

run_once() {
  local run=$1
  (cd "$work" && exec ./game/zorvane) >"$work/stdout.$run" 2>"$work/stderr.$run" &
  pid=$!
  wait_for_line "[main] Main loop started." "$run" || fail "run $run: the main loop never started"
  sleep 1
  kill -TERM "$pid"
  local status=0
  for _ in $(seq 600); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    kill -KILL "$pid"
    fail "run $run: the program did not end after its window was asked to close"
  fi
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || fail "run $run: exit code $status"
  # Everything after start-up goes to the log, not to the terminal.
  [ ! -s "$work/stdout.$run" ] || fail "run $run: output outside the log: $(head -3 "$work/stdout.$run")"
}

run_once 1
run_once 2

[ -f "$log" ] || fail "no log at $log"
steps=$(grep -xF -e "[main] Zorvane started." -e "[main] Main loop started." \
  -e "[main] Application destroyed." -e "[ZoMainWindow::Close] Window closed." \
  -e "[main] Zorvane ended." "$log" | tr '\n' '|')
block="[main] Zorvane started.|[main] Main loop started.|[main] Application destroyed.|[ZoMainWindow::Close] Window closed.|[main] Zorvane ended.|"
[ "$steps" = "$block$block" ] || fail "log blocks or shutdown order: $steps"
echo "program_start_stop: 2 runs, exit 0, log appended, shutdown in order"
