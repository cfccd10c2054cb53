#!/usr/bin/env bash
# Installs what is missing, builds, and runs the game; arguments go to swarmhold.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh"
build="${SWARMHOLD_BUILD_DIR:-$root/build}"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSWARMHOLD_BENCH=OFF >/dev/null
cmake --build "$build" --target swarmhold -j"$(nproc)"
exec "$build/swarmhold" "$@"
