#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Cyclomat authors
# SPDX-License-Identifier: MIT
# Makes the Debian packages as tools/build-packages makes them, in a build directory of their own
# (for the prefix /usr, with Debian's hardening flags), and checks them as dpkg and lintian see
# them: that each holds what the install rules put in its components, in the multiarch
# directory, with no file in two of them; what each depends on; the library packages' Multi-Arch
# field, shlibs file and trigger, that they call no ldconfig themselves, and the widget library's
# symbols file;
# that the documentation package holds the reference, registered with doc-base, its help file and
# the examples' sources, for every architecture;
# that every binary is hardened; the changelog's version; and that lintian reports no error and
# no warning, and no override without its reason. Exits 77 (skipped) without the Debian tools.
#
# Usage: debian_packages.sh <source directory> <work directory> <project version>
set -eu

source_dir=$1
work=$2
version=$3
for tool in dpkg-deb dpkg-shlibdeps dpkg-gensymbols dpkg-buildflags dpkg-architecture lintian \
    readelf objdump doxygen; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is not installed"
        exit 77
    fi
done

fail() {
    echo "FAIL: $*"
    exit 1
}

build=$work/build
out=$build/packages
mkdir -p "$work"
"$source_dir/tools/build-packages" "$build" >"$work/build.log" 2>&1 || {
    tail -n 40 "$work/build.log"
    fail "tools/build-packages failed"
}

major=${version%%.*}
core=libcyclomatcore$major
library=libcyclomat$major
arch=$(dpkg --print-architecture)
libdir=usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)
packages="$core $library libcyclomat-dev cyclomat-demo cyclomat-attach qml6-module-cyclomat libcyclomat-doc"
# The documentation is the same on every architecture.
deb() {
    case $1 in
    libcyclomat-doc) echo "$out/${1}_${version}_all.deb" ;;
    *) echo "$out/${1}_${version}_$arch.deb" ;;
    esac
}
for package in $packages; do
    [ -f "$(deb "$package")" ] || fail "no package $package"
done
set -- "$out"/*.deb
[ $# -eq 7 ] || fail "packages other than the seven: $*"

# --- What each package holds ---------------------------------------------------------------

# The files and links (not directories) of each package, as paths under /.
for package in $packages; do
    dpkg-deb -c "$(deb "$package")" | awk '$1 !~ /^d/ { print substr($6, 2) }' | sort >"$work/$package.files"
done
files() { cat "$work/$1.files"; }
holds() {
    files "$1" | grep -qxF "$2" || fail "$1 does not hold $2"
}
lacks() {
    ! files "$1" | grep -qxF "$2" || fail "$1 holds $2"
}

# Each package holds what the install rules put in its components, and its documents.
components() {
    case $1 in
    "$core") echo Cyclomat_CoreRuntime ;;
    "$library") echo Cyclomat_Runtime ;;
    libcyclomat-dev) echo Cyclomat_Development Cyclomat_Designer ;;
    cyclomat-demo) echo Cyclomat_Demo ;;
    cyclomat-attach) echo Cyclomat_Attach ;;
    qml6-module-cyclomat) echo Cyclomat_Qml ;;
    libcyclomat-doc) echo Cyclomat_Documentation ;;
    esac
}
for package in $packages; do
    rules=$work/rules/$package
    rm -rf "$rules"
    for component in $(components "$package"); do
        DESTDIR=$rules cmake --install "$build" --component "$component" >/dev/null ||
            fail "cmake --install of $component failed"
    done
    (cd "$rules" && find . ! -type d | sed 's/^\.//' | sort) >"$work/$package.rules"
    if ! diff -u "$work/$package.rules" "$work/$package.files" >"$work/$package.diff"; then
        cat "$work/$package.diff"
        fail "$package does not hold what the install rules put in $(components "$package")"
    fi
    holds "$package" "/usr/share/doc/$package/copyright"
    holds "$package" "/usr/share/doc/$package/changelog.gz"
    files "$package" | grep -v '^/usr/' && fail "$package holds files outside /usr"
done

# The libraries and their development files are in the multiarch directory.
for name in libcyclomatcore libcyclomat; do
    package=$name$major
    holds "$package" "/$libdir/$name.so.$version"
    holds "$package" "/$libdir/$name.so.$major"
    lacks "$package" "/$libdir/$name.so"
    holds libcyclomat-dev "/$libdir/$name.so"
done
for file in CyclomatConfig.cmake CyclomatConfigVersion.cmake CyclomatTargets.cmake; do
    holds libcyclomat-dev "/$libdir/cmake/Cyclomat/$file"
done
for package in $packages; do
    files "$package" | grep '^/usr/lib/[^/]*$' && fail "$package holds files outside the multiarch directory"
done

holds cyclomat-demo /usr/bin/cyclomat-demo
holds cyclomat-demo /usr/share/man/man1/cyclomat-demo.1.gz
holds cyclomat-demo /usr/share/applications/org.cyclomat.demo.desktop
holds cyclomat-demo /usr/share/metainfo/org.cyclomat.demo.metainfo.xml
holds cyclomat-demo /usr/share/icons/hicolor/48x48/apps/org.cyclomat.demo.png
files cyclomat-demo | grep -q '^/usr/share/cyclomat/windows/.*\.ini$' || fail "cyclomat-demo holds no sample *.ini files"
holds cyclomat-attach /usr/bin/cyclomat-attach
holds cyclomat-attach /usr/share/man/man1/cyclomat-attach.1.gz
holds cyclomat-attach "/$libdir/cyclomat-attach/libcyclomat-attach-probe.so"
holds cyclomat-attach "/$libdir/cmake/Cyclomat/CyclomatAttachTargets.cmake"
holds libcyclomat-dev "/$libdir/cmake/Cyclomat/CyclomatClickTest.cmake"
holds qml6-module-cyclomat "/$libdir/qt6/qml/Cyclomat/qmldir"
holds qml6-module-cyclomat "/$libdir/qt6/qml/Cyclomat/libcyclomatquick.so"
# The reference where Debian keeps a package's documents, its help file where Qt Creator and Qt
# Assistant look, and the examples' sources, whole, to build as they are.
docs=/usr/share/doc/libcyclomat-doc
holds libcyclomat-doc "$docs/html/index.html"
holds libcyclomat-doc "$docs/html/classCyclomat_1_1CyclomatWidget.html"
holds libcyclomat-doc "$docs/html/qml-CyclomatLoop.html"
holds libcyclomat-doc /usr/share/qt6/doc/cyclomat.qch
holds libcyclomat-doc /usr/share/doc-base/libcyclomat-doc
for example in clickcounter leakhunt quickclickcounter; do
    (cd "$source_dir/examples/$example" && find . -type f | sed "s|^\.|$docs/examples/$example|") |
        while read -r file; do holds libcyclomat-doc "$file"; done
done

# dpkg refuses to install two packages that hold the same file.
shared=$(for package in $packages; do files "$package"; done | sort | uniq -d)
[ -z "$shared" ] || fail "files in more than one package: $shared"

# --- Dependencies and the runtime package's control files ----------------------------------

field() { dpkg-deb -f "$(deb "$1")" "$2"; }
depends() {
    field "$1" Depends | tr ',' '\n' | sed 's/^ *//' | grep -qx "$2" ||
        fail "$1 does not depend on $2: $(field "$1" Depends)"
}
# Qt's libraries come from dpkg-shlibdeps, the packages of this build from their rules: the
# library's private symbol version, which they use, holds only within one version.
depends "$core" 'libqt6core6 (>= .*)'
depends "$library" 'libqt6widgets6 (>= .*)'
depends "$library" 'libc6 (>= .*)'
depends "$library" "$core (= $version)"
depends libcyclomat-dev "$library (= $version)"
depends libcyclomat-dev "$core (= $version)"
depends libcyclomat-dev qt6-base-dev
depends cyclomat-demo "$library (= $version)"
depends cyclomat-demo "$core (= $version)"
depends cyclomat-demo 'libqt6widgets6 (>= .*)'
depends cyclomat-attach "$library (= $version)"
depends cyclomat-attach "$core (= $version)"
depends cyclomat-attach 'libqt6core6 (>= .*)'
# The QML module needs the engine and Qt Quick's own QML modules, and no Qt Widgets.
depends qml6-module-cyclomat "$core (= $version)"
depends qml6-module-cyclomat qml6-module-qtquick-controls
depends qml6-module-cyclomat 'libqt6quick6 (>= .*)'
! field qml6-module-cyclomat Depends | grep -q "$library\|libqt6widgets6" ||
    fail "qml6-module-cyclomat depends on Qt Widgets: $(field qml6-module-cyclomat Depends)"
# The documentation is of every architecture and needs nothing to be read.
[ "$(field libcyclomat-doc Architecture)" = all ] || fail "libcyclomat-doc is not Architecture: all"
[ "$(field libcyclomat-doc Section)" = doc ] || fail "libcyclomat-doc is not in the section doc"
[ -z "$(field libcyclomat-doc Depends)" ] ||
    fail "libcyclomat-doc depends on $(field libcyclomat-doc Depends)"

# The libraries of several architectures install side by side; the others are one at a time.
# The loader learns of them through libc's trigger, and they call no ldconfig themselves.
control() { dpkg-deb -I "$(deb "$1")" "$2"; }
[ "$(field qml6-module-cyclomat Multi-Arch)" = same ] ||
    fail "qml6-module-cyclomat is not Multi-Arch: same"
for package in "$core" "$library"; do
    [ "$(field "$package" Multi-Arch)" = same ] ||
        fail "$package is not Multi-Arch: same: \"$(field "$package" Multi-Arch)\""
    control "$package" triggers | grep -qx 'activate-noawait ldconfig' ||
        fail "$package does not trigger ldconfig"
    for script in preinst postinst prerm postrm; do
        ! control "$package" "$script" >/dev/null 2>&1 ||
            fail "$package has a $script: $(control "$package" "$script")"
    done
done

# Other packages' programs built against the widget library depend on this version or a later
# one; those built against the engine's, whose symbols are all private, on this very version.
shlibs=$(control "$library" shlibs)
[ "$shlibs" = "libcyclomat $major $library (>= $version)" ] || fail "the library's shlibs entry is \"$shlibs\""
shlibs=$(control "$core" shlibs)
[ "$shlibs" = "libcyclomatcore $major $core (= $version)" ] || fail "the engine's shlibs entry is \"$shlibs\""
! control "$core" symbols >/dev/null 2>&1 || fail "$core has a symbols file"

# The symbols file lists the public symbol versions (CYCLOMAT_2, and CYCLOMAT_2.N of each later
# release), every symbol the library exports in them and nothing else, each since the release
# that its version names: CYCLOMAT_2 since 2.0, CYCLOMAT_2.1 since 2.1.
control "$library" symbols >"$work/symbols"
public=CYCLOMAT_$major
[ "$(head -n 2 "$work/symbols")" = "$(printf 'libcyclomat.so.%s %s #MINVER#\n* Build-Depends-Package: libcyclomat-dev' "$major" "$library")" ] ||
    fail "the symbols file begins: $(head -n 2 "$work/symbols")"
tail -n +3 "$work/symbols" | grep -Ev "^ [^ ]*@$public $major\.0\$|^ [^ ]*@$public\.([0-9]+) $major\.\1\$" &&
    fail "the symbols file lists symbols of another version, or since another release"
grep -q "@$public\.${version#*.} $version\$" "$work/symbols" ||
    fail "the symbols file lists nothing that this release brought"
dpkg-deb --fsys-tarfile "$(deb "$library")" | tar -xOf - "./$libdir/libcyclomat.so.$version" >"$work/library.so"
objdump -T "$work/library.so" |
    awk -v public="$public" 'NF > 2 && ($(NF - 1) == public || index($(NF - 1), public ".") == 1) && !/\*UND\*/ { print $NF }' |
    sort -u >"$work/exported"
tail -n +3 "$work/symbols" | sed 's/^ //; s/@.*//' | sort -u >"$work/listed"
[ -s "$work/listed" ] || fail "the symbols file lists no symbol"
diff -u "$work/exported" "$work/listed" ||
    fail "the symbols file does not list exactly the symbols of $public"
grep -q '^_ZN8Cyclomat14CyclomatWidgetC1EP7QWidget$' "$work/listed" ||
    fail "the symbols file lacks the widget's constructor"

# --- Hardening -----------------------------------------------------------------------------

# Every binary is bound at load time and has its relocations read-only; the program is a PIE.
rm -rf "$work/tree"
for package in $packages; do
    dpkg-deb -x "$(deb "$package")" "$work/tree"
done
binaries=0
for binary in $(cd "$work/tree" && find usr/bin usr/lib -type f); do
    readelf --file-header "$work/tree/$binary" >/dev/null 2>&1 || continue
    binaries=$((binaries + 1))
    readelf --wide --dynamic "$work/tree/$binary" | grep -q 'FLAGS.*NOW' ||
        fail "$binary is not bound at load time"
    readelf --wide --program-headers "$work/tree/$binary" | grep -q GNU_RELRO ||
        fail "$binary has no read-only relocations"
    case $binary in
    usr/bin/*)
        readelf --wide --dynamic "$work/tree/$binary" | grep -q 'FLAGS_1.*PIE' ||
            fail "$binary is no position-independent executable"
        ;;
    esac
done
[ "$binaries" -ge 2 ] || fail "the packages hold $binaries binaries"

# --- The changelog -------------------------------------------------------------------------

newest=$(gzip -dc "$work/tree/usr/share/doc/cyclomat-demo/changelog.gz" | head -n 1)
case $newest in
"cyclomat ($version) "*) ;;
*) fail "the changelog's newest entry is not $version: $newest" ;;
esac

# --- lintian -------------------------------------------------------------------------------

# Every override says why, on the comment line above it.
for overrides in "$work"/tree/usr/share/lintian/overrides/*; do
    [ -e "$overrides" ] || continue
    awk -v file="${overrides#"$work"/tree}" '
        /^#/ { reason = 1; next }
        /^[[:space:]]*$/ { reason = 0; next }
        !reason { print file ": no reason for: " $0; bad = 1 }
        { reason = 0 }
        END { exit bad }' "$overrides" || fail "an override without its reason"
done

# The tags lintian shows by default: none, and a warning fails. Then the hardening tags, which
# lintian counts as information.
unroot() { grep -v 'running with root privileges' || true; }
status=0
lintian --fail-on error,warning --show-overrides "$out"/*.deb >"$work/lintian" 2>&1 || status=$?
unroot <"$work/lintian"
[ "$status" -eq 0 ] || fail "lintian reports errors or warnings"
grep -q '^[EW]:' "$work/lintian" && fail "lintian reports errors or warnings"
hardening=$(lintian --display-info --tags \
    hardening-no-bindnow,hardening-no-fortify-functions,hardening-no-pie,hardening-no-relro \
    "$out"/*.deb 2>&1 | unroot)
[ -z "$hardening" ] || fail "lintian finds binaries that are not hardened: $hardening"

# --- The public headers --------------------------------------------------------------------

# Programs outside the tree see the widget, the values of its click statistics, its export macros
# and its namespace's declarations, and none of the layer beneath.
files libcyclomat-dev | grep '^/usr/include/' >"$work/headers"
printf '/usr/include/Cyclomat/%s\n' clickrecord.h clickstatistics.h cyclomat_export.h \
    cyclomatcore_export.h cyclomatnamespace.h cyclomatwidget.h |
    diff -u - "$work/headers" || fail "libcyclomat-dev does not hold exactly the public headers"
echo "PASS"
