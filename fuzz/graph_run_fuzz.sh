#!/bin/sh
# Builds the graph block fuzzer with clang and runs it on the seed corpus.
# Usage: fuzz/graph_run_fuzz.sh [seconds]   (default 60)
set -e
. "$(dirname "$0")/common.sh"
fuzz_run fuzz_graphblock graph "$fuzz_root/fuzz/graph_corpus" "${1:-60}" -max_len=4000
