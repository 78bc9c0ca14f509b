#!/bin/sh
# Builds the project-file fuzzer with clang and runs it on the seed corpus.
# Usage: fuzz/project_run_fuzz.sh [seconds]   (default 60)
# -len_control=0: inputs reach the full length from the start, so files with
# large record and window counts are generated, not only short ones.
set -e
. "$(dirname "$0")/common.sh"
fuzz_run fuzz_project project "$fuzz_root/fuzz/project_corpus" "${1:-60}" -max_len=20000 -len_control=0
