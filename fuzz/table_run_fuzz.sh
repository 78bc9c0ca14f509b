#!/bin/sh
# Builds the table block fuzzer with clang and runs it on the seed corpus.
# Usage: fuzz/table_run_fuzz.sh [seconds]   (default 60)
set -e
. "$(dirname "$0")/common.sh"
fuzz_run fuzz_tableblock table "$fuzz_root/fuzz/table_corpus" "${1:-60}" -max_len=4000
