#!/usr/bin/env bash
# Builds the benchmarks (Release, build/bench) and runs them; extra arguments
# go to every benchmark, e.g. --benchmark_filter=Store.
# Usage: scripts/bench.sh [benchmark arguments...]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/setup.sh"
build="$root/build/bench"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSV_BUILD_BENCH=ON >/dev/null
cmake --build "$build" --target sv_benchmarks -j "$(nproc)"
export QT_QPA_PLATFORM=offscreen
for b in "$build"/bench/bench_*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" "$@"
done
