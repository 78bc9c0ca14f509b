#!/usr/bin/env bash
# Runs the CI (.ci/run) the way a small, busy CI machine would: on a fresh
# clone in a temporary folder, pinned to two cores, one of which a busy loop
# shares the whole time. Prints the stage times and the result; the exit code
# is the CI's. The clone's log stays in the temporary folder for a failure.
# Usage: scripts/ci-stress.sh [branch or commit]   (default: main)
#        SV_STRESS_CORES=2,3 picks the two cores (default 0,1).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
rev="$(git -C "$root" rev-parse --verify "${1:-main}^{commit}")"
cores="${SV_STRESS_CORES:-0,1}"
work="$(mktemp -d "${TMPDIR:-/tmp}/sv-ci-stress.XXXXXX")"
log="$work/ci.log"

busy=""
cleanup() {
  if [ -n "$busy" ]; then kill "$busy" 2>/dev/null || true; fi
}
trap cleanup EXIT

git clone -q --no-checkout "$root" "$work/src"
git -C "$work/src" checkout -q --detach "$rev"
echo "ci-stress: $(git -C "$work/src" log -1 --format='%h %s') in $work, cores $cores"

# The busy loop shares the first of the two cores.
taskset -c "${cores%%,*}" sh -c 'while :; do :; done' &
busy=$!

start=$(date +%s)
set +e
taskset -c "$cores" bash "$work/src/.ci/run" >"$log" 2>&1
rc=$?
set -e
end=$(date +%s)

grep -E '^(== |setup:|[0-9]+% tests passed|The following tests FAILED|[[:space:]]+[0-9]+ - )' "$log" || true

# Where the time went: the slowest build steps of each stage (.ninja_log:
# start, end in ms, mtime, output, command hash; a step with several outputs
# once) and the slowest tests (ctest's last log).
# (sed rather than head: head would close the pipe early and, under
# pipefail, a late write of sort would end the script.)
for dir in "$work/src/build/test" "$work/src/build/asan"; do
  [ -d "$dir" ] || continue
  if [ -f "$dir/.ninja_log" ]; then
    echo "ci-stress: slowest build steps in ${dir##*/}"
    awk -F'\t' '!/^#/ && !seen[$5]++ { printf "%8.1f s  %s\n", ($2 - $1) / 1000, $4 }' "$dir/.ninja_log" | sort -rn | sed -n 1,10p
  fi
  last="$(ls "$dir"/Testing/Temporary/LastTest*.log 2>/dev/null | head -1 || true)"
  if [ -n "$last" ]; then
    echo "ci-stress: slowest tests in ${dir##*/}"
    awk '/^[0-9]+\/[0-9]+ Testing: / { name = $3 }
         /^Test time = / { printf "%8.2f s  %s\n", $4, name }' "$last" | sort -rn | sed -n 1,10p
  fi
done
printf 'ci-stress: whole run %d min %02d s, load %s\n' $(((end - start) / 60)) $(((end - start) % 60)) \
  "$(cut -d' ' -f1-3 /proc/loadavg)"
if [ "$rc" -eq 0 ]; then
  echo "ci-stress: PASSED"
  rm -rf "$work"
else
  echo "ci-stress: FAILED (exit $rc); log in $log"
fi
exit "$rc"
