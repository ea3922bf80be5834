#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, address and undefined-behaviour
# sanitizers) and runs each one for a given time, one after the other.
#
#   fuzz/run.sh [seconds per target (default 600)] [target name pattern (default: all)]
#
# Build folder: $ZO_FUZZ_BUILD_DIR, else build-fuzz beside the sources.
# Every tool target named zo_fuzz_*_seeds is run first with the seed folder
# as its argument and writes <seeds>/<target>/...; the growing corpus of each
# target is kept in <build>/fuzz-corpus/<target> between runs, and crashes
# land in <build>/fuzz-artifacts/. The inputs that once broke a reader are
# kept in fuzz/regressions/<target>/ and start every run of their target.
# A summary line per target ends the run: executions, corpus size, coverage
# (cov: code edges, ft: features) and the findings of this run: crashes,
# leaks, timeouts and out-of-memory inputs. Slow units (over 10 s, which a
# stalled machine also produces) are counted apart, for a look by hand.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ZO_FUZZ_BUILD_DIR:-$root/build-fuzz}
seconds=${1:-600}
pattern=${2:-.}
jobs=${ZO_JOBS:-2}

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZO_SANITIZE=ON -DZO_BUILD_FUZZ=ON -DZO_BUILD_TESTS=OFF \
  >/dev/null

all_targets=$(cmake --build "$build" --target help | sed -n 's/^\(fuzz_[A-Za-z0-9_]*\):.*/\1/p')
seed_tools=$(cmake --build "$build" --target help | sed -n 's/^\(zo_fuzz_[A-Za-z0-9_]*_seeds\):.*/\1/p')
targets=$(echo "$all_targets" | grep -E -- "$pattern" || true)
if [ -z "$targets" ]; then
  echo "no fuzz target matches '$pattern'" >&2
  exit 1
fi
# shellcheck disable=SC2086
cmake --build "$build" -j "$jobs" --target $targets $seed_tools

seeds="$build/fuzz-seeds"
for tool in $seed_tools; do
  "$(find "$build" -type f -name "$tool" -perm -u+x | head -n1)" "$seeds"
done

mkdir -p "$build/fuzz-artifacts" "$build/fuzz-logs"
export ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
summary=""
# What libFuzzer has written for a target so far: its findings, its slow units.
count_findings() {
  find "$build/fuzz-artifacts" -maxdepth 1 \( -name "$1-crash-*" -o -name "$1-leak-*" \
    -o -name "$1-timeout-*" -o -name "$1-oom-*" \) | wc -l
}
count_slow_units() {
  find "$build/fuzz-artifacts" -maxdepth 1 -name "$1-slow-unit-*" | wc -l
}
for target in $targets; do
  binary=$(find "$build" -type f -name "$target" -perm -u+x | head -n1)
  corpus="$build/fuzz-corpus/$target"
  mkdir -p "$corpus"
  log="$build/fuzz-logs/$target.log"
  folders=("$corpus")
  [ -d "$seeds/$target" ] && folders+=("$seeds/$target")
  [ -d "$root/fuzz/regressions/$target" ] && folders+=("$root/fuzz/regressions/$target")
  findings_before=$(count_findings "$target")
  slow_before=$(count_slow_units "$target")
  set +e
  "$binary" "${folders[@]}" -max_total_time="$seconds" \
    -rss_limit_mb=2560 -timeout=20 -print_final_stats=1 \
    -artifact_prefix="$build/fuzz-artifacts/$target-" >"$log" 2>&1
  status=$?
  set -e
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n1)
  # The last status line of libFuzzer: "#N ... cov: C ft: F corp: ...".
  last=$(grep -a -E '^#[0-9]+.* cov: ' "$log" | tail -n1)
  cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$last")
  ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$last")
  findings=$(($(count_findings "$target") - findings_before))
  slow=$(($(count_slow_units "$target") - slow_before))
  line="$target: exit $status, ${runs:-?} runs, corpus $(ls "$corpus" | wc -l) files,"
  line+=" cov ${cov:-?} ft ${ft:-?}, $findings findings"
  if [ "$slow" -gt 0 ]; then line+=" ($slow slow units)"; fi
  echo "$line"
  summary+="$line"$'\n'
done
echo
echo "$summary"
