#!/usr/bin/env bash
# Fails when a built program or library carries an empty entry in its run
# path (RUNPATH or RPATH): the dynamic loader reads an empty entry as the
# current folder, so the program would take libraries from wherever it was
# started. Lists every such file with its run path.
# Usage: scripts/check-runpath.sh <build dir>
set -euo pipefail
dir="${1:?usage: check-runpath.sh <build dir>}"
bad=0
checked=0
while IFS= read -r -d '' f; do
  # ELF files only: scripts and data in the build tree are skipped.
  [ "$(head -c 4 "$f" | od -An -c | tr -d ' ')" = '177ELF' ] || continue
  checked=$((checked + 1))
  paths="$(readelf -d "$f" 2>/dev/null | sed -n 's/.*(\(RUNPATH\|RPATH\)).*\[\(.*\)\]$/\2/p')"
  [ -n "$paths" ] || continue
  while IFS= read -r p; do
    case ":$p:" in
      *::*)
        echo "empty run path entry in $f: [$p]"
        bad=1
        ;;
    esac
  done <<<"$paths"
done < <(find "$dir" -path '*/CMakeFiles' -prune -o -type f \( -perm -u+x -o -name '*.so' -o -name '*.so.*' \) -print0)
echo "runpath: $checked programs and libraries checked"
exit "$bad"
