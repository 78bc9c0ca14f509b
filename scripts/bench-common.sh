# Shared by the benchmark scripts that run the program itself; sourced.
# bench_build TARGET...: builds the targets in $build (SV_BUILD_DIR, else a
# Release build in build/bench made here). A given build folder of this tree
# is configured with the benchmarks and built; one of another tree (another
# worktree's, say) is neither configured nor built, its programs run as
# they are. bench_fresh_home: a new HOME and XDG folders, removed on exit, so
# settings and first-run state are the same every time.
build="${SV_BUILD_DIR:-$root/build/bench}"

bench_build() {
  if [ -z "${SV_BUILD_DIR:-}" ]; then
    bash "$root/scripts/setup.sh"
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSV_BUILD_BENCH=ON >/dev/null
  elif ! grep -qx "CMAKE_HOME_DIRECTORY:INTERNAL=$root" "$build/CMakeCache.txt" 2>/dev/null; then
    echo "bench: using $build as it is (not a build of $root)" >&2
    return 0
  else
    cmake -S "$root" -B "$build" -DSV_BUILD_BENCH=ON >/dev/null
  fi
  cmake --build "$build" --target "$@" -j "$(nproc)"
}

bench_fresh_home() {
  home="$(mktemp -d)"
  trap 'rm -rf "$home"' EXIT
  export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share"
  export XDG_RUNTIME_DIR="$home/run"
  mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
}
