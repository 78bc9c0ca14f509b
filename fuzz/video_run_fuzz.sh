#!/bin/sh
# Builds a video fuzzer with clang and runs it on its seed corpus: the video
# window's block reader, or the player's decoder on whole files.
# Usage: fuzz/video_run_fuzz.sh [seconds] [block|file]   (defaults: 60, block)
set -e
. "$(dirname "$0")/common.sh"
case "${2:-block}" in
    block) fuzz_run fuzz_videoblock video "$fuzz_root/fuzz/video_corpus" "${1:-60}" -max_len=4000 ;;
    file)  fuzz_run fuzz_videofile video "$fuzz_root/fuzz/videofile_corpus" "${1:-60}" -max_len=20000 ;;
    *) echo "usage: $0 [seconds] [block|file]" >&2; exit 2 ;;
esac
