#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Cyclomat authors
# SPDX-License-Identifier: MIT
# Installs the demo's component of a build, with the libraries, into a fresh prefix and checks it as
# a desktop would: the program, its sample files and manual page, a desktop entry that
# desktop-file-validate accepts, AppStream metadata that appstreamcli accepts, and the icon that
# both name, at the theme's sizes; and that the installed program's window names the entry as
# docks look for it, so that they show the entry's icon and name for it: by its class on a
# virtual X server, by its app id on a headless Wayland compositor. Exits 77 (skipped) when the
# validators, the X tools or the compositor are not installed.
#
# Usage: desktop_files.sh <cmake> <build directory> <project version>
set -eu

cmake=$1
build=$2
version=$3
for tool in desktop-file-validate appstreamcli Xvfb xdotool weston; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is not installed"
        exit 77
    fi
done

prefix=$(mktemp -d)
server_pid=
compositor_pid=
demo_pid=
cleanup() {
    [ -n "$demo_pid" ] && kill "$demo_pid" 2>/dev/null || true
    [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true
    [ -n "$compositor_pid" ] && kill "$compositor_pid" 2>/dev/null || true
    rm -rf "$prefix"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*"
    exit 1
}

for component in Cyclomat_CoreRuntime Cyclomat_Runtime Cyclomat_Demo; do
    "$cmake" --install "$build" --prefix "$prefix" --component "$component" >/dev/null ||
        fail "cmake --install of $component failed"
done

id=org.cyclomat.demo
entry=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
for file in "$prefix/bin/cyclomat-demo" "$entry" "$metainfo"; do
    [ -f "$file" ] || fail "not installed: ${file#"$prefix"/}"
done
ls "$prefix"/share/cyclomat/windows/*.ini >/dev/null 2>&1 || fail "no sample *.ini files installed"
gzip -dc "$prefix/share/man/man1/cyclomat-demo.1.gz" | grep -q '^\.TH CYCLOMAT-DEMO "1"' ||
    fail "no manual page cyclomat-demo(1) installed, compressed"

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

# The installed program's window carries the class that the entry names, as WM_CLASS's second
# string; desktops match windows to entries by it.
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ -n "$wm_class" ] || fail "the entry gives no StartupWMClass"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$prefix/display" 2>"$prefix/xvfb.log" &
server_pid=$!
for _ in $(seq 50); do
    [ -s "$prefix/display" ] && break
    sleep 0.1
done
[ -s "$prefix/display" ] || fail "Xvfb did not start: $(cat "$prefix/xvfb.log")"
DISPLAY=:$(cat "$prefix/display")
export DISPLAY
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
"$prefix/bin/cyclomat-demo" >"$prefix/demo.log" 2>&1 &
demo_pid=$!
timeout 10 xdotool search --sync --onlyvisible --name '^Cyclomat Demo$' >/dev/null ||
    fail "the installed program showed no window: $(cat "$prefix/demo.log")"
xdotool search --onlyvisible --class "^$wm_class\$" | grep -q . ||
    fail "the window's class is not the entry's StartupWMClass $wm_class"
# Asked to end, as a session that ends asks it, the program ends as its Exit button ends it.
ask_to_end() {
    kill -TERM "$demo_pid"
    status=0
    wait "$demo_pid" || status=$?
    demo_pid=
    [ "$status" -eq 0 ] || fail "the program ended with code $status: $(cat "$1")"
}
ask_to_end "$prefix/demo.log"

# On Wayland, the toplevel window's app id is the entry's id.
XDG_RUNTIME_DIR=$prefix/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
export XDG_RUNTIME_DIR
weston --backend=headless-backend.so --socket=cyclomat-test --idle-time=0 >"$prefix/weston.log" 2>&1 &
compositor_pid=$!
for _ in $(seq 50); do
    [ -S "$XDG_RUNTIME_DIR/cyclomat-test" ] && break
    sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/cyclomat-test" ] || fail "weston did not start: $(cat "$prefix/weston.log")"
# Qt's Wayland platform leaves its protocol objects, and Mesa's driver that it loads, to the
# program's exit: a sanitized build checks for leaks on X11 only.
[ -z "${ASAN_OPTIONS:-}" ] || export ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0"
WAYLAND_DISPLAY=cyclomat-test WAYLAND_DEBUG=client "$prefix/bin/cyclomat-demo" -platform wayland \
    >"$prefix/wayland.log" 2>&1 &
demo_pid=$!
for _ in $(seq 100); do
    grep -q 'set_app_id(' "$prefix/wayland.log" && break
    sleep 0.1
done
app_id=$(sed -n 's/.*set_app_id("\([^"]*\)").*/\1/p' "$prefix/wayland.log" | head -n 1)
[ "$app_id" = "$id" ] || fail "the window's app id is \"$app_id\", not $id"
ask_to_end "$prefix/wayland.log"
echo "PASS"
