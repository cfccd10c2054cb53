#!/usr/bin/env bash
# Installs what is missing, builds everything (warnings are errors) and runs the whole suite.
# SWARMHOLD_SANITIZE=ON builds with AddressSanitizer and UndefinedBehaviorSanitizer instead.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh"
sanitize="${SWARMHOLD_SANITIZE:-OFF}"
build="${SWARMHOLD_BUILD_DIR:-$root/build-test}"
[ "$sanitize" = "ON" ] && build="${SWARMHOLD_BUILD_DIR:-$root/build-asan}"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSWARMHOLD_WERROR=ON \
  -DSWARMHOLD_SANITIZE="$sanitize" -DSWARMHOLD_BENCH=ON "${launcher[@]}" >/dev/null
cmake --build "$build" -j"$(nproc)"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
cd "$build" && ctest --output-on-failure -j"$(nproc)" --timeout 600
