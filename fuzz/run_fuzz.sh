#!/bin/sh
# Builds a logger parser fuzzer with clang and runs it on its seed corpus.
# Usage: fuzz/run_fuzz.sh [seconds] [tallyon|qordane]   (defaults: 60, tallyon)
set -e
. "$(dirname "$0")/common.sh"
family="${2:-tallyon}"
case "$family" in
    tallyon) seeds="$fuzz_root/fuzz/corpus" ;;
    qordane) seeds="$fuzz_root/fuzz/qordane_corpus" ;;
    *) echo "usage: $0 [seconds] [tallyon|qordane]" >&2; exit 2 ;;
esac
fuzz_run "fuzz_${family}parser" protocols "$seeds" "${1:-60}" -max_len=20000
