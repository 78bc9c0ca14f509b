#!/bin/sh
# Builds the video window's block fuzzer with clang and runs it on the seed corpus.
# Usage: fuzz/video_run_fuzz.sh [seconds]   (default 60)
set -e
. "$(dirname "$0")/common.sh"
fuzz_run fuzz_videoblock video "$fuzz_root/fuzz/video_corpus" "${1:-60}" -max_len=4000
