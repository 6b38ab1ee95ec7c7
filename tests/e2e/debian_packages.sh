#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Cyclomat authors
# SPDX-License-Identifier: MIT
# Makes the Debian packages of a build with cpack and checks them as dpkg and lintian see them:
# what each one holds, that no file is in two of them, what each depends on, the library's shlibs
# entry and the changelog's version; lintian, when it is installed, must report no error. Exits 77
# (skipped) without dpkg-deb, or without dpkg-shlibdeps, which the dependencies come from.
#
# Usage: debian_packages.sh <cpack> <CPackConfig.cmake> <output directory> <project version>
#                           <library directory> [<Designer plugin, under the prefix>]
set -eu

cpack=$1
config=$2
out=$3
version=$4
libdir=$5
plugin=${6:-}
for tool in dpkg-deb dpkg-shlibdeps; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is not installed"
        exit 77
    fi
done

fail() {
    echo "FAIL: $*"
    exit 1
}

rm -rf "$out"
mkdir -p "$out"
"$cpack" --config "$config" -G DEB -B "$out" >"$out/cpack.log" 2>&1 || {
    cat "$out/cpack.log"
    fail "cpack failed"
}

major=${version%%.*}
library=libcyclomat$major
arch=$(dpkg --print-architecture)
for package in $library libcyclomat-dev cyclomat-demo; do
    [ -f "$out/${package}_${version}_$arch.deb" ] || fail "no package $package"
done
set -- "$out"/*.deb
[ $# -eq 3 ] || fail "packages other than the three: $*"
deb() { echo "$out/${1}_${version}_$arch.deb"; }

# The files (not directories) of each package, as paths under /.
for package in $library libcyclomat-dev cyclomat-demo; do
    dpkg-deb -c "$(deb "$package")" | awk '$1 !~ /^d/ { print substr($6, 2) }' >"$out/$package.files"
done
files() { cat "$out/$1.files"; }
holds() {
    files "$1" | grep -qxF "$2" || fail "$1 does not hold $2"
}
lacks() {
    ! files "$1" | grep -qxF "$2" || fail "$1 holds $2"
}

for package in $library libcyclomat-dev cyclomat-demo; do
    holds "$package" "/usr/share/doc/$package/copyright"
    holds "$package" "/usr/share/doc/$package/changelog.gz"
    files "$package" | grep -v '^/usr/' && fail "$package holds files outside /usr"
done

holds "$library" "/usr/$libdir/libcyclomat.so.$version"
holds "$library" "/usr/$libdir/libcyclomat.so.$major"
lacks "$library" "/usr/$libdir/libcyclomat.so"

for header in cyclomatwidget.h cyclomatnamespace.h cyclomat_export.h; do
    holds libcyclomat-dev "/usr/include/Cyclomat/$header"
done
for file in CyclomatConfig.cmake CyclomatConfigVersion.cmake CyclomatTargets.cmake; do
    holds libcyclomat-dev "/usr/$libdir/cmake/Cyclomat/$file"
done
holds libcyclomat-dev "/usr/$libdir/libcyclomat.so"
[ -z "$plugin" ] || holds libcyclomat-dev "/usr/$plugin"

holds cyclomat-demo /usr/bin/cyclomat-demo
holds cyclomat-demo /usr/share/applications/org.cyclomat.demo.desktop
holds cyclomat-demo /usr/share/metainfo/org.cyclomat.demo.metainfo.xml
holds cyclomat-demo /usr/share/icons/hicolor/48x48/apps/org.cyclomat.demo.png
files cyclomat-demo | grep -q '^/usr/share/cyclomat/windows/.*\.ini$' || fail "cyclomat-demo holds no sample *.ini files"

# dpkg refuses to install two packages that hold the same file.
shared=$(for package in $library libcyclomat-dev cyclomat-demo; do files "$package"; done | sort | uniq -d)
[ -z "$shared" ] || fail "files in more than one package: $shared"

depends() {
    dpkg-deb -f "$(deb "$1")" Depends | tr ',' '\n' | sed 's/^ *//' | grep -qx "$2" ||
        fail "$1 does not depend on $2: $(dpkg-deb -f "$(deb "$1")" Depends)"
}
# Qt's libraries come from dpkg-shlibdeps, the packages of this build from their rules.
depends "$library" 'libqt6widgets6 (>= .*)'
depends "$library" 'libc6 (>= .*)'
depends libcyclomat-dev "$library (= $version)"
depends libcyclomat-dev qt6-base-dev
depends cyclomat-demo "$library (= $version)"
depends cyclomat-demo 'libqt6widgets6 (>= .*)'

# Other packages' programs built against the library depend on this version or a later one.
shlibs=$(dpkg-deb -I "$(deb "$library")" shlibs)
[ "$shlibs" = "libcyclomat $major $library (>= $version)" ] || fail "the library's shlibs entry is \"$shlibs\""
dpkg-deb -I "$(deb "$library")" triggers | grep -qx 'activate-noawait ldconfig' ||
    fail "the library does not trigger ldconfig"

# The changelog's newest entry is this version.
newest=$(dpkg-deb --fsys-tarfile "$(deb cyclomat-demo)" |
    tar -xOf - ./usr/share/doc/cyclomat-demo/changelog.gz | gzip -dc | head -n 1)
case $newest in
"cyclomat ($version) "*) ;;
*) fail "the changelog's newest entry is not $version: $newest" ;;
esac

if command -v lintian >/dev/null 2>&1; then
    # Warnings are shown; an error fails.
    status=0
    report=$(lintian --fail-on error "$out"/*.deb 2>&1) || status=$?
    printf '%s\n' "$report" | grep -v 'running with root privileges' || true
    [ $status -eq 0 ] || fail "lintian reports errors"
else
    echo "lintian is not installed: the packages are not linted"
fi
echo "PASS"
