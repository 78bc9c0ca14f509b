#!/usr/bin/env bash
# Builds and runs the whole test suite under ThreadSanitizer (not part of CI:
# it takes far longer than the normal stage). Arguments go to ctest (e.g.
# -R tst_endtoend); SV_JOBS sets the parallel jobs (default: the usable cores,
# so `taskset -c 2-7 bash scripts/tsan.sh` stays on those). Prints the build
# and test times and the load at the end.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/setup.sh"
jobs="${SV_JOBS:-$(nproc)}"
export QT_QPA_PLATFORM=offscreen
# The suppressions hide the toolkit's own internals; the test programs of this
# build also tell the sanitizer what Qt's mutexes, wait conditions and thread
# joins synchronise (tests/tsan), so what is left are races of our own.
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$root/scripts/tsan.supp"
now() { date +%s; }
took() { printf '%d min %02d s' $((($2 - $1) / 60)) $((($2 - $1) % 60)); }
b0=$(now)
cmake -S "$root" -B "$root/build/tsan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSV_SANITIZE=thread >/dev/null
cmake --build "$root/build/tsan" -j "$jobs"
b1=$(now)
# The test programs' own timeouts (tests/CMakeLists.txt) are stretched for
# sanitizer builds; --timeout only covers a test without one.
rc=0
ctest --test-dir "$root/build/tsan" --output-on-failure -j "$jobs" --timeout 900 "$@" || rc=$?
echo "== tsan: build $(took "$b0" "$b1"), tests $(took "$b1" "$(now)"), load $(cut -d' ' -f1-3 /proc/loadavg)," \
  "$([ "$rc" = 0 ] && echo clean || echo FAILED)"
exit "$rc"
