#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Cyclomat authors
# SPDX-License-Identifier: MIT
# Installs the demo's component of a build into a fresh prefix and checks it as a desktop would:
# the program, its sample files, a desktop entry that desktop-file-validate accepts, AppStream
# metadata that appstreamcli accepts, and the icon that both name, at the theme's sizes. Exits
# 77 (skipped) when the validators are not installed.
#
# Usage: desktop_files.sh <cmake> <build directory> <project version>
set -eu

cmake=$1
build=$2
version=$3
for tool in desktop-file-validate appstreamcli; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is not installed"
        exit 77
    fi
done

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() {
    echo "FAIL: $*"
    exit 1
}

"$cmake" --install "$build" --prefix "$prefix" --component Cyclomat_Demo >/dev/null ||
    fail "cmake --install failed"

id=org.cyclomat.demo
entry=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
for file in "$prefix/bin/cyclomat-demo" "$entry" "$metainfo"; do
    [ -f "$file" ] || fail "not installed: ${file#"$prefix"/}"
done
ls "$prefix"/share/cyclomat/windows/*.ini >/dev/null 2>&1 || fail "no sample *.ini files installed"

desktop-file-validate "$entry" || fail "desktop-file-validate rejects the desktop entry"
appstreamcli validate --no-net --pedantic "$metainfo" || fail "appstreamcli rejects the metadata"

# The entry starts the installed program and names the installed icon.
grep -qx 'Exec=cyclomat-demo' "$entry" || fail "the entry does not start cyclomat-demo"
grep -qx "Icon=$id" "$entry" || fail "the entry does not name the icon $id"
for size in 16 22 24 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x$size/apps/$id.png
    [ -f "$icon" ] || fail "no ${size}x$size icon"
    head -c 24 "$icon" | od -An -tx1 | tr -d ' \n' | grep -q \
        "^89504e470d0a1a0a0000000d49484452$(printf '%08x%08x' "$size" "$size")$" ||
        fail "the ${size}x$size icon is not a PNG of that size"
done
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metadata does not name the desktop entry"
# The newest release that the metadata lists is the program's own version.
grep -q "<release version=\"$version\"" "$metainfo" ||
    fail "the metadata lists no release $version"
echo "PASS"
