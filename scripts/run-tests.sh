#!/usr/bin/env bash
# Installs what is missing, builds everything with the sanitizers on and runs
# the whole test suite. Tests that need a display run under Xvfb with Mesa's
# software OpenGL, and sound goes to OpenAL Soft's null output.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ZO_TEST_BUILD_DIR:-$root/build-tests}
jobs=${ZO_JOBS:-$(nproc)}

bash "$root/scripts/install-deps.sh"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZO_SANITIZE=ON -DZO_WERROR=ON \
  -DZO_BUILD_TESTS=ON -DZO_BUILD_BENCH=ON
cmake --build "$build" -j "$jobs"

xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  [ -n "${test_home:-}" ] && rm -rf "$test_home"
}
trap cleanup EXIT

if [ -z "${DISPLAY:-}" ]; then
  # Xvfb picks a free display number and writes it to the given descriptor.
  display_file=$(mktemp)
  Xvfb -displayfd 9 -screen 0 1280x1024x24 -nolisten tcp 9>"$display_file" >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$display_file" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  display_number=$(head -n1 "$display_file")
  rm -f "$display_file"
  if [ -z "$display_number" ]; then
    echo "run-tests.sh: no X display: Xvfb did not come up within 10 s" >&2
    exit 1
  fi
  export DISPLAY=":$display_number"
fi

# Never touch the real user's documents folder.
test_home=$(mktemp -d)
export HOME="$test_home"
unset XDG_DOCUMENTS_DIR XDG_CONFIG_HOME
export LIBGL_ALWAYS_SOFTWARE=1
export ALSOFT_DRIVERS=null
export SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_init_order=1"
export LSAN_OPTIONS="suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

cd "$build"
ctest_log="$build/Testing/run-tests.log"
mkdir -p "$build/Testing"
if ctest --output-on-failure -j "$jobs" --timeout 600 "$@" 2>&1 | tee "$ctest_log"; then
  exit 0
fi
# LeakSanitizer's own stop-the-world tracer now and then crashes at a test
# program's exit after the test passed ("Tracer caught signal 11"), which
# fails the test without any leak found. Only then are the failed tests run
# again, up to three times, as long as that is all that went wrong; any
# other failure stands.
tracer_crashed() {
  grep -q "Tracer caught signal 11" "$1" && grep -q "LeakSanitizer has encountered a fatal error" "$1"
}
for attempt in 1 2 3; do
  tracer_crashed "$ctest_log" || exit 1
  echo "run-tests.sh: LeakSanitizer's tracer crashed at a test's exit; running the failed tests again ($attempt)"
  if ctest --output-on-failure --timeout 600 --rerun-failed 2>&1 | tee "$ctest_log"; then
    exit 0
  fi
done
exit 1
