#!/usr/bin/env bash
# Takes the README's screenshots of the main window, one per tool-bar tab,
# on a virtual X display (Xvfb) and writes them to docs/screenshots/.
# Re-run it whenever what the main window shows has changed.
#
#   bash scripts/screenshots.sh [build dir]     (default: build/screenshots)
#
# The pictures come from the layout test (tests/app/tst_layout.cpp), which
# builds the main window as the program does, with a recorded series and a
# fake logger reporting sensors; its rows that name a screenshot write it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build/screenshots}"
out="$root/docs/screenshots"

bash "$root/scripts/setup.sh"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" --target tst_layout

mkdir -p "$out"
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
# A home of its own: the program's settings and data stay out of the user's.
HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
XDG_CACHE_HOME="$home/.cache" SV_SCREENSHOT_DIR="$out" QT_QPA_PLATFORM=xcb \
  xvfb-run -a -s "-screen 0 1600x1000x24" \
  "$build/tests/app/tst_layout" "textsFit:en: main window, Basic Tools tab" \
  "textsFit:en: main window, Work Space tab" "textsFit:en: main window, Analysis tab"
ls -l "$out"
