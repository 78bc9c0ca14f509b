# Shared by the fuzz/*run_fuzz.sh scripts (sourced, POSIX sh).
# fuzz_run <target> <tests sub-folder> <seed corpus folder> <seconds> [libFuzzer options...]
# Builds the libFuzzer target with clang (build/fuzz, ASan + UBSan) and runs
# it on a working copy of the seeds for the given time.
fuzz_root=$(cd "$(dirname "$0")/.." && pwd)
fuzz_build="$fuzz_root/build/fuzz"

fuzz_run() {
    target=$1; area=$2; seeds=$3; seconds=$4
    shift 4
    bash "$fuzz_root/scripts/setup.sh" --fuzz
    CC=clang CXX=clang++ cmake -S "$fuzz_root" -B "$fuzz_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DSV_BUILD_FUZZ=ON -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined" >/dev/null
    cmake --build "$fuzz_build" --target "$target" -j3
    work="$fuzz_build/corpus-$target"
    mkdir -p "$work"
    cp -n "$seeds"/* "$work"/ 2>/dev/null || true
    # Leak checking stays on; fuzz/lsan.supp holds only the known leaks of
    # system libraries (the font library's caches). A crash or leak stops
    # the run and libFuzzer writes the input to the current folder.
    LSAN_OPTIONS="suppressions=$fuzz_root/fuzz/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}" \
    UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}" \
    QT_QPA_PLATFORM=offscreen \
        "$fuzz_build/tests/$area/$target" -max_total_time="$seconds" "$@" "$work"
}
