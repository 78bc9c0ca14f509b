#!/usr/bin/env bash
# Runs every benchmark (each sv_add_benchmark in bench/CMakeLists.txt), one
# after the other, to the end; a benchmark that fails or is missing is named
# and makes the script fail after the others have run. Extra arguments go to
# every benchmark, e.g. --benchmark_filter=Store or --benchmark_min_time=0.01.
# Without SV_BUILD_DIR it configures and builds a Release build in
# build/bench first; with SV_BUILD_DIR=<folder> (or --build <folder> as the
# first arguments) it runs what that build holds as it is, configuring and
# building nothing.
# Usage: scripts/bench.sh [--build <folder>] [benchmark arguments...]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${SV_BUILD_DIR:-}"
if [ "${1:-}" = "--build" ]; then
  [ $# -ge 2 ] || { echo "bench: --build needs a folder" >&2; exit 2; }
  build="$2"
  shift 2
fi
# The benchmarks by name, from their build file: never a folder or a helper
# program that happens to lie beside them.
mapfile -t names < <(sed -n 's/^[[:space:]]*sv_add_benchmark([[:space:]]*\([A-Za-z0-9_]*\).*/\1/p' \
  "$root/bench/CMakeLists.txt")
[ ${#names[@]} -gt 0 ] || { echo "bench: no sv_add_benchmark in bench/CMakeLists.txt" >&2; exit 2; }
if [ -z "$build" ]; then
  bash "$root/scripts/setup.sh"
  build="$root/build/bench"
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSV_BUILD_BENCH=ON >/dev/null
  cmake --build "$build" --target sv_benchmarks -j "$(nproc)"
fi
export QT_QPA_PLATFORM=offscreen
failed=()
ran=0
for name in "${names[@]}"; do
  b="$build/bench/$name"
  echo "== $name"
  if [ ! -f "$b" ] || [ ! -x "$b" ]; then
    echo "bench: $b is not built" >&2
    failed+=("$name (not built)")
    continue
  fi
  if "$b" "$@"; then
    ran=$((ran + 1))
  else
    failed+=("$name (exit $?)")
  fi
done
echo "== $ran of ${#names[@]} benchmarks ran to the end; load: $(cat /proc/loadavg)"
if [ ${#failed[@]} -gt 0 ]; then
  printf 'bench: failed: %s\n' "${failed[@]}" >&2
  exit 1
fi
