#!/usr/bin/env bash
# The whole program streaming 100,000 samples/s from the Tallyon simulator
# with a graph, a table and a meters window open: the process's, the GUI
# thread's and the logger link's receive (rx) and parse threads'
# CPU share (% of one core), the stored values per second and the
# gaps between graph paints (ms), N runs, min/median/max of each.
# Usage: scripts/bench-live.sh [N] [SECONDS]     (default 5 runs of 20 s)
# SV_BUILD_DIR picks an existing build (default build/bench, Release);
# SV_LIVE_PLATFORM=xvfb runs under Xvfb instead of offscreen;
# SV_LIVE_MEMORY=1 adds the memory per stored value (RSS growth over the run),
# split into what the run takes at its start and what each value adds;
# SV_LIVE_SAMPLES sets the run's announced length (default 16,000,000);
# SV_LIVE_WINDOWS lists the windows beside the graph (default table,meters).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
n="${1:-5}"
seconds="${2:-20}"
. "$root/scripts/bench-common.sh"
bench_build live_run tallyon-sim >/dev/null
bench_fresh_home

extra=()
[ "${SV_LIVE_MEMORY:-0}" = 1 ] && extra+=(--memory)
[ -n "${SV_LIVE_SAMPLES:-}" ] && extra+=(--samples "$SV_LIVE_SAMPLES")
[ -n "${SV_LIVE_WINDOWS:-}" ] && extra+=(--windows "graph,$SV_LIVE_WINDOWS")
cmd=("$build/bench/live_run" --sim "$build/tests/sim/tallyon-sim" --seconds "$seconds" "${extra[@]}")
if [ "${SV_LIVE_PLATFORM:-offscreen}" = xvfb ]; then
  platform="Xvfb"
  cmd=(xvfb-run -a -s "-screen 0 1920x1080x24" "${cmd[@]}")
else
  platform="offscreen"
  export QT_QPA_PLATFORM=offscreen
fi

: >"$home/results"
for i in $(seq "$n"); do
  line="$("${cmd[@]}" 2>"$home/err" | grep '^cpu=' || true)"
  if [ -z "$line" ]; then
    echo "run $i reported nothing:" >&2
    cat "$home/err" >&2
    exit 1
  fi
  echo "run $i: $line"
  echo "$line" >>"$home/results"
done

# min/median/max of each key=value field over the runs.
printf '%-16s %10s %10s %10s   (%d runs of %s s, %s)\n' "" min median max "$n" "$seconds" "$platform"
for key in cpu gui rx parse stored gap_min gap_p50 gap_p99 gap_max paints meter_paints_s table_paints_s bytes_per_value start_mb growth_per_value; do
  grep -o "\b$key=[-0-9.]*" "$home/results" | cut -d= -f2 | sort -g >"$home/col" || true
  [ -s "$home/col" ] || continue
  awk -v k="$key" '{v[NR]=$1} END{m=(NR%2)?v[(NR+1)/2]:(v[NR/2]+v[NR/2+1])/2; printf "%-16s %10.1f %10.1f %10.1f\n", k, v[1], m, v[NR]}' "$home/col"
done
echo "goal: cpu <= 8, stored = 100000, gap_p99 <= 55, gap_max <= 70 (Xvfb 1920x1080, quiet machine)"
echo "load: $(uptime)"
