#!/usr/bin/env bash
# Installs what is missing, checks that includes and links go down through
# the rooms (scripts/check-rooms.py), builds and runs the tests: every test in
# a normal build, then, under AddressSanitizer + UndefinedBehaviorSanitizer, the tests
# labelled "sanitize" (parsers, file readers, the data store, threads; see
# tests/CMakeLists.txt). SV_SANITIZE_ALL=1 runs every test in both stages.
# The normal stage also builds the benchmarks and compiles the fuzz entries
# (neither runs here: scripts/bench.sh, fuzz/*run_fuzz.sh), so that they keep
# building.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
t0=$(date +%s)
bash "$root/scripts/setup.sh"
jobs="$(nproc)"
export QT_QPA_PLATFORM=offscreen
# Full stacks on malloc so that suppressions can match frames in system libraries.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:halt_on_error=1:fast_unwind_on_malloc=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp"
times=()
now() { date +%s; }
took() { printf '%d min %02d s' $((($2 - $1) / 60)) $((($2 - $1) % 60)); }
times+=("packages $(took "$t0" "$(now)")")

# run_stage <name> <build dir> <build target> <ctest arguments> -- <cmake arguments>
run_stage() {
  local name="$1" dir="$2" target="$3" filter="$4"
  shift 5
  local b0 b1 t1
  echo "== $name stage: build"
  b0=$(now)
  cmake -S "$root" -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" --target "$target" -j "$jobs"
  b1=$(now)
  local rc=0
  if [ "$name" = normal ]; then
    # No built binary may take libraries from the current folder (a second or two).
    echo "== $name stage: run paths"
    bash "$root/scripts/check-runpath.sh" "$dir" || rc=1
  fi
  echo "== $name stage: tests"
  # shellcheck disable=SC2086
  ctest --test-dir "$dir" --output-on-failure -j "$jobs" --timeout 600 $filter || rc=$?
  t1=$(now)
  times+=("$name build $(took "$b0" "$b1"), tests $(took "$b1" "$t1")")
  echo "== $name stage: build $(took "$b0" "$b1"), tests $(took "$b1" "$t1")"
  return "$rc"
}

# Includes and library links go down through the rooms only, and the check
# still finds each kind of fault planted in a copy of the house (seconds).
echo "== rooms"
r0=$(now)
python3 "$root/scripts/check-rooms.py"
python3 "$root/scripts/check-rooms.py" --self-test
times+=("rooms $(took "$r0" "$(now)")")

status=0
run_stage normal "$root/build/test" all "" -- -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSV_BUILD_BENCH=ON || status=1
if [ "${SV_SANITIZE_ALL:-0}" = 1 ]; then
  run_stage sanitizer "$root/build/asan" all "" -- -DCMAKE_BUILD_TYPE=Debug -DSV_SANITIZE=address || status=1
else
  run_stage sanitizer "$root/build/asan" sv_sanitize_tests "-L sanitize" -- \
    -DCMAKE_BUILD_TYPE=Debug -DSV_SANITIZE=address || status=1
fi
echo "== times: ${times[*]/%/;} whole $(took "$t0" "$(now)")"
exit "$status"
