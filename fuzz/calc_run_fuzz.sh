#!/bin/sh
# Builds the calculator's evaluator fuzzer or the notes block fuzzer with
# clang and runs it on its seed corpus.
# Usage: fuzz/calc_run_fuzz.sh [seconds] [expression|notesblock]   (defaults: 60, expression)
set -e
. "$(dirname "$0")/common.sh"
case "${2:-expression}" in
    expression) fuzz_run fuzz_expression calculator "$fuzz_root/fuzz/expression_corpus" "${1:-60}" \
                    -max_len=1200 -dict="$fuzz_root/fuzz/expression.dict" ;;
    # Most inputs leave the widget toolkit's font and glyph caches larger,
    # and libFuzzer hunts a leak in each such input by running it again and
    # scanning the whole heap: that alone holds the rate to a few dozen a
    # second. The leak check at the end of the run stays on.
    notesblock) fuzz_run fuzz_notesblock notes "$fuzz_root/fuzz/notesblock_corpus" "${1:-60}" \
                    -max_len=20000 -timeout=10 -detect_leaks=0 ;;
    *) echo "usage: $0 [seconds] [expression|notesblock]" >&2; exit 2 ;;
esac
