#!/bin/sh
# Builds the calculator's evaluator fuzzer or the notes block fuzzer with
# clang and runs it on its seed corpus.
# Usage: fuzz/calc_run_fuzz.sh [seconds] [expression|notesblock]   (defaults: 60, expression)
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined" >/dev/null
case "${2:-expression}" in
    expression) target=expression; area=calculator; options="-max_len=1200 -dict=$root/fuzz/expression.dict" ;;
    notesblock) target=notesblock; area=notes; options="-max_len=20000" ;;
    *) echo "usage: $0 [seconds] [expression|notesblock]" >&2; exit 2 ;;
esac
cmake --build "$build" --target "fuzz_$target" -j3
work="$build/${target}_corpus"
mkdir -p "$work"
cp -n "$root/fuzz/${target}_corpus"/* "$work"/ 2>/dev/null || true
# The widget toolkit keeps caches for the life of the process: no leak check.
ASAN_OPTIONS="detect_leaks=0:$ASAN_OPTIONS" QT_QPA_PLATFORM=offscreen \
    "$build/tests/$area/fuzz_$target" -max_total_time="${1:-60}" -timeout=10 $options "$work"
