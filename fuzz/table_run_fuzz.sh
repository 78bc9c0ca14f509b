#!/bin/sh
# Builds the table block fuzzer with clang and runs it on the seed corpus.
# Usage: fuzz/table_run_fuzz.sh [seconds]   (default 60)
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined" >/dev/null
cmake --build "$build" --target fuzz_tableblock -j3
work="$build/table_corpus"
mkdir -p "$work"
cp -n "$root"/fuzz/table_corpus/* "$work"/ 2>/dev/null || true
QT_QPA_PLATFORM=offscreen "$build/tests/table/fuzz_tableblock" -max_total_time="${1:-60}" -max_len=4000 "$work"
