#!/bin/sh
# Builds the calculator's evaluator fuzzer with clang and runs it on its seed corpus.
# Usage: fuzz/expression_run_fuzz.sh [seconds]   (default 60)
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined" >/dev/null
cmake --build "$build" --target fuzz_expression -j3
work="$build/expression_corpus"
mkdir -p "$work"
cp -n "$root"/fuzz/expression_corpus/* "$work"/ 2>/dev/null || true
"$build/tests/calculator/fuzz_expression" -max_total_time="${1:-60}" -max_len=1200 -timeout=5 \
    -dict="$root/fuzz/expression.dict" "$work"
