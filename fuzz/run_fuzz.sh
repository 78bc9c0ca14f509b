#!/bin/sh
# Builds a logger parser fuzzer with clang and runs it on its seed corpus.
# Usage: fuzz/run_fuzz.sh [seconds] [tallyon|qordane]   (defaults: 60, tallyon)
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined" >/dev/null
family="${2:-tallyon}"
case "$family" in
    tallyon) seeds="$root/fuzz/corpus" ;;
    qordane) seeds="$root/fuzz/qordane_corpus" ;;
    *) echo "usage: $0 [seconds] [tallyon|qordane]" >&2; exit 2 ;;
esac
cmake --build "$build" --target "fuzz_${family}parser" -j3
work="$build/corpus-$family"
mkdir -p "$work"
cp -n "$seeds"/* "$work"/ 2>/dev/null || true
QT_QPA_PLATFORM=offscreen "$build/tests/protocols/fuzz_${family}parser" -max_total_time="${1:-60}" -max_len=20000 "$work"
