#!/bin/bash
# Brings translations/sciventa_<code>.ts in line with the texts of the sources:
# new texts are added as unfinished entries, texts the code no longer has are
# dropped. Run it after adding or changing a text, then translate the new
# entries in the seven languages (Linguist, or by hand) in the same change.
#
#   scripts/update-translations.sh            updates translations/
#   scripts/update-translations.sh <folder>   updates the .ts files in <folder>
#                                             (tst_translations uses a copy)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=${1:-$root/translations}
lupdate=${LUPDATE:-lupdate}
command -v "$lupdate" >/dev/null || { echo "lupdate not found (Debian: qttools5-dev-tools)" >&2; exit 2; }
mkdir -p "$out"
out=$(cd "$out" && pwd)

# Everything the program is built from; tests, benchmarks and fuzz targets
# show no texts to the user.
sources=(Base App Core Gui Analysis Video Online Forms)

# Code and the language attribute that selects the plural rules.
languages=(en:en_US ru:ru_RU de:de_DE lt:lt_LT fr:fr_FR cs:cs_CZ sk:sk_SK pl:pl_PL)

cd "$root"
for entry in "${languages[@]}"; do
    code=${entry%%:*}
    locale=${entry#*:}
    options=(-I . -locations none -no-obsolete -target-language "$locale")
    # English is the source language: it only needs its plural forms.
    [ "$code" = en ] && options+=(-pluralonly)
    "$lupdate" "${options[@]}" "${sources[@]}" -ts "$out/sciventa_$code.ts"
done
