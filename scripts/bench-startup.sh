#!/usr/bin/env bash
# Times start-up to a shown main window against an empty widgets window,
# paired in one run (alternating, N times each), and prints min/median/max of
# both and the ratio of the medians: first on an X display (Xvfb, the xcb
# platform, as a user's desktop connects), then offscreen, where the empty
# window costs far less than on any real display.
# Usage: scripts/bench-startup.sh [N]   (default 20)
# SV_BUILD_DIR picks an existing build to use (default build/bench, Release).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
n="${1:-20}"
. "$root/scripts/bench-common.sh"
bench_build sciventa4 sv_videoplugin startup_empty
bench_fresh_home
xvfb=""
trap '[ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$home"' EXIT

# A display of its own: Xvfb picks a free number and writes it to the pipe.
Xvfb -displayfd 4 -screen 0 1920x1080x24 -nolisten tcp 4>"$home/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$home/display" ] && break; sleep 0.1; done
[ -s "$home/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
display=":$(head -n1 "$home/display")"

# One start; prints the milliseconds from launch to the shown window.
shown() {
  SV_STARTUP_MARK="$(date +%s%N)" "$@" 2>/dev/null | awk '/^shown /{print $2}'
}

stats() { sort -n "$1" | awk '{v[NR]=$1} END{m=(NR%2)?v[(NR+1)/2]:(v[NR/2]+v[NR/2+1])/2; printf "%d %.1f %.1f %.1f\n", NR, v[1], m, v[NR]}'; }

# N paired starts on one platform, and their figures.
pair() {
  local label="$1"
  export QT_QPA_PLATFORM="$2"
  shown "$build/App/sciventa4" >/dev/null  # warms the file cache for both
  : >"$home/app" ; : >"$home/empty"
  for _ in $(seq "$n"); do
    shown "$build/bench/startup_empty" >>"$home/empty"
    shown "$build/App/sciventa4" >>"$home/app"
  done
  read -r na amin amed amax < <(stats "$home/app")
  read -r ne emin emed emax < <(stats "$home/empty")
  if [ "$na" -ne "$n" ] || [ "$ne" -ne "$n" ]; then
    echo "$label: only $na program and $ne empty-window starts reported a shown window of $n" >&2
    exit 1
  fi
  printf '%-14s %9s %9s %9s  (ms, %d starts each, %s)\n' "" min median max "$n" "$label"
  printf '%-14s %9.1f %9.1f %9.1f\n' "empty window" "$emin" "$emed" "$emax" "program" "$amin" "$amed" "$amax"
  awk -v a="$amed" -v e="$emed" 'BEGIN{printf "ratio of medians: %.2fx (goal <= 1.25x)\n\n", a/e}'
}

DISPLAY="$display" pair "Xvfb, xcb" xcb
pair "offscreen" offscreen
echo "load: $(uptime)"
