#!/bin/sh
# Builds the project-file fuzzer with clang and runs it on the seed corpus.
# Usage: fuzz/project_run_fuzz.sh [seconds]   (default 60)
# -len_control=0: inputs reach the full length from the start, so files with
# large record and window counts are generated, not only short ones.
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined" >/dev/null
cmake --build "$build" --target fuzz_project -j3
work="$build/project_corpus"
mkdir -p "$work"
cp -n "$root"/fuzz/project_corpus/* "$work"/ 2>/dev/null || true
"$build/tests/project/fuzz_project" -max_total_time="${1:-60}" -max_len=20000 -len_control=0 "$work"
