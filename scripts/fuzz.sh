#!/usr/bin/env bash
# Builds every fuzz target with clang++ under ASan+UBSan and runs each for FUZZ_SECONDS (default 20)
# on a copy of its seed corpus, so the committed corpus only changes when someone adds to it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh"
build="${SWARMHOLD_BUILD_DIR:-$root/build-fuzz}"
seconds="${FUZZ_SECONDS:-20}"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSWARMHOLD_WERROR=ON \
  -DSWARMHOLD_FUZZ=ON -DSWARMHOLD_SANITIZE=ON -DSWARMHOLD_BENCH=OFF "${launcher[@]}" >/dev/null
cmake --build "$build" -j"$(nproc)" --target swarm_fuzz
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
status=0
for exe in "$build"/fuzz/fuzz_*; do
  [ -x "$exe" ] || continue
  name="$(basename "$exe")"; name="${name#fuzz_}"
  work="$build/fuzz-work/$name"; rm -rf "$work"; mkdir -p "$work"
  [ -d "$root/fuzz/corpus/$name" ] && cp -r "$root/fuzz/corpus/$name/." "$work/"
  echo "fuzz: $name for ${seconds}s"
  if ! (cd "$build" && "$exe" -max_total_time="$seconds" -max_len=65536 -print_final_stats=1 \
        -artifact_prefix="$build/fuzz-crash-$name-" "$work" 2>"$build/fuzz-$name.log"); then
    status=1; tail -40 "$build/fuzz-$name.log"
  fi
  grep -E 'stat::number_of_executed_units' "$build/fuzz-$name.log" | sed "s/^/fuzz: $name /" || true
done
exit $status
