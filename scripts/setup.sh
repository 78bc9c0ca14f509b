#!/usr/bin/env bash
# Installs the Debian packages listed in packages.txt that are missing.
# Skips apt entirely when everything is already there.
# Usage: scripts/setup.sh [--fuzz]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# Entries marked "[fuzz]" are for the fuzz scripts only (setup.sh --fuzz).
if [ "${1:-}" = "--fuzz" ]; then
  mapfile -t wanted < <(grep -vE '^\s*(#|$)' "$here/packages.txt" | sed 's/#.*//; s/[[:space:]]*$//')
else
  mapfile -t wanted < <(grep -vE '^\s*(#|$)|\[fuzz\]' "$here/packages.txt" | sed 's/#.*//; s/[[:space:]]*$//')
fi
missing=()
for p in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all packages present"
  exit 0
fi
echo "setup: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
