#!/bin/sh
# The desktop entry and the AppStream metainfo validate, and `cmake --install`
# puts the program, its video plug-in, entry, icon and metainfo where desktops look for them.
# Usage: desktop_entry_check.sh <source dir> <build dir>
set -eu
src=$1
build=$2
for tool in desktop-file-validate appstreamcli; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is missing (Debian packages desktop-file-utils, appstream)"
        exit 77
    fi
done

desktop-file-validate "$src/Resources/desktop/sciventa4.desktop"
appstreamcli validate --no-net "$src/Resources/desktop/example.vantorq.Sciventa4.metainfo.xml"

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/sciventa4 \
         share/applications/sciventa4.desktop \
         share/icons/hicolor/scalable/apps/sciventa4.svg \
         share/metainfo/example.vantorq.Sciventa4.metainfo.xml; do
    if [ ! -f "$prefix/$f" ]; then
        echo "FAIL: cmake --install left out $f"
        exit 1
    fi
done
# The video part: a plug-in in the library folder the installed program
# looks in (bin/../<libdir>/sciventa4).
if [ -z "$(find "$prefix" -path '*/lib*/sciventa4/sciventa4-video.so')" ]; then
    echo "FAIL: cmake --install left out the video plug-in"
    exit 1
fi
# The installed copies are the ones desktops read.
desktop-file-validate "$prefix/share/applications/sciventa4.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/example.vantorq.Sciventa4.metainfo.xml"
echo "PASS"
