#!/bin/sh
# Builds the notes block fuzzer with clang and runs it on its seed corpus.
# Usage: fuzz/notesblock_run_fuzz.sh [seconds]   (default 60)
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined" >/dev/null
cmake --build "$build" --target fuzz_notesblock -j3
work="$build/notesblock_corpus"
mkdir -p "$work"
cp -n "$root"/fuzz/notesblock_corpus/* "$work"/ 2>/dev/null || true
ASAN_OPTIONS="detect_leaks=0:$ASAN_OPTIONS" QT_QPA_PLATFORM=offscreen \
    "$build/tests/notes/fuzz_notesblock" -max_total_time="${1:-60}" -max_len=20000 -timeout=10 "$work"
