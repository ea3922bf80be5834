#!/usr/bin/env bash
# Installs what is missing, builds the game and its demo data, and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ZO_BUILD_DIR:-$root/build}

bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZO_BUILD_TESTS=OFF
cmake --build "$build" -j "$(nproc)" --target zorvane demo_data
exec "$build/game/zorvane"
