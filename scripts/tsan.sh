#!/usr/bin/env bash
# Builds and runs the test suite under ThreadSanitizer (not part of CI yet).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/setup.sh"
export QT_QPA_PLATFORM=offscreen
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1"
cmake -S "$root" -B "$root/build/tsan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSV_SANITIZE=thread
cmake --build "$root/build/tsan" -j "$(nproc)"
ctest --test-dir "$root/build/tsan" --output-on-failure -j "$(nproc)" --timeout 600 "$@"
