#!/usr/bin/env bash
# Builds and runs the test suite under ThreadSanitizer (not part of CI yet).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/setup.sh"
export QT_QPA_PLATFORM=offscreen
# The suppressions hide the toolkit's own internals; the test programs of this
# build also tell the sanitizer what Qt's mutexes, wait conditions and thread
# joins synchronise (tests/tsan), so what is left are races of our own.
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$root/scripts/tsan.supp"
cmake -S "$root" -B "$root/build/tsan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSV_SANITIZE=thread
cmake --build "$root/build/tsan" -j "$(nproc)"
ctest --test-dir "$root/build/tsan" --output-on-failure -j "$(nproc)" --timeout 600 "$@"
