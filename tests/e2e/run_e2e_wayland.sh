#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Cyclomat authors
# SPDX-License-Identifier: MIT
# The real demo program on a Wayland compositor, weston with its headless backend, on a runtime
# directory of its own: its window appears with its title, and asked to end as a session asks,
# the program ends with code 0 and prints nothing. Where the AT-SPI tools are installed, it then
# runs again, driven the way a screen reader drives it: the upper component's loop runs the story
# to its end, and the Exit button ends the program. Exits 77 (skipped) when weston or Qt's
# Wayland platform plugin is not installed.
#
# Usage: run_e2e_wayland.sh <path of cyclomat-demo>
set -eu

demo=$1
here=$(dirname "$0")
if ! command -v weston >/dev/null 2>&1; then
    echo "SKIP: weston is not installed"
    exit 77
fi

work=$(mktemp -d)
compositor_pid=
demo_pid=
cleanup() {
    [ -n "$demo_pid" ] && kill "$demo_pid" 2>/dev/null || true
    [ -n "$compositor_pid" ] && kill "$compositor_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*"
    exit 1
}

XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
export XDG_RUNTIME_DIR
weston --backend=headless-backend.so --socket=cyclomat-e2e --idle-time=0 >"$work/weston.log" 2>&1 &
compositor_pid=$!
for _ in $(seq 50); do
    [ -S "$XDG_RUNTIME_DIR/cyclomat-e2e" ] && break
    sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/cyclomat-e2e" ] || fail "weston did not start: $(cat "$work/weston.log")"
WAYLAND_DISPLAY=cyclomat-e2e
QT_QPA_PLATFORM=wayland
# Qt's bridge to AT-SPI, whatever the desktop's settings say.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export WAYLAND_DISPLAY QT_QPA_PLATFORM QT_LINUX_ACCESSIBILITY_ALWAYS_ON
unset DISPLAY WINDIR
# Qt's Wayland platform leaves its protocol objects, and Mesa's driver that it loads, to the
# program's exit: a sanitized build checks for leaks on X11 only.
[ -z "${ASAN_OPTIONS:-}" ] || ASAN_OPTIONS=$ASAN_OPTIONS:detect_leaks=0

# A run that went well prints nothing but the Wayland requests it was asked to write out.
check_log() {
    printed=$(grep -v '^\[ *[0-9.]*\]' "$1" || true)
    [ -z "$printed" ] || fail "the program printed: $printed"
}

# First on its own: its window appears, and asked to end, it ends with code 0.
WAYLAND_DEBUG=client "$demo" >"$work/demo.log" 2>&1 &
demo_pid=$!
for _ in $(seq 100); do
    grep -q 'set_title("Cyclomat Demo")' "$work/demo.log" && break
    kill -0 "$demo_pid" 2>/dev/null || break
    sleep 0.1
done
if grep -q 'Could not find the Qt platform plugin "wayland"' "$work/demo.log"; then
    echo "SKIP: Qt's Wayland platform plugin is not installed"
    exit 77
fi
grep -q 'xdg_toplevel@[0-9]*\.set_title("Cyclomat Demo")' "$work/demo.log" ||
    fail "no window titled \"Cyclomat Demo\" appeared: $(grep -v '^\[' "$work/demo.log" || true)"
kill -TERM "$demo_pid"
status=0
wait "$demo_pid" || status=$?
demo_pid=
[ "$status" -eq 0 ] || fail "the program ended with code $status: $(grep -v '^\[' "$work/demo.log")"
check_log "$work/demo.log"

# Then driven as a screen reader drives it, where its tools are there, on a session bus of its
# own: the story runs to its end, and the Exit button ends the program.
python=/usr/bin/python3
if ! command -v dbus-run-session >/dev/null 2>&1 || [ ! -x /usr/libexec/at-spi-bus-launcher ] ||
    ! "$python" -c 'import pyatspi' 2>/dev/null; then
    echo "PASS (without a screen reader's run: the AT-SPI tools are not installed)"
    exit 0
fi
status=0
dbus-run-session -- sh -c '
    "$1" >"$2/story.log" 2>&1 &
    demo=$!
    timeout 30 "$3" "$4/atspi_client.py" --story >"$2/client.log" 2>&1
    client=$?
    for _ in $(seq 50); do
        kill -0 "$demo" 2>/dev/null || break
        sleep 0.1
    done
    kill "$demo" 2>/dev/null && exit 3
    wait "$demo"
    demo_status=$?
    [ "$client" -eq 0 ] || exit 2
    exit $demo_status' sh "$demo" "$work" "$python" "$here" >"$work/bus.log" 2>&1 || status=$?
[ "$status" -ne 2 ] || fail "the screen reader's run failed: $(cat "$work/client.log")"
[ "$status" -ne 3 ] || fail "the program did not end after its Exit button"
[ "$status" -eq 0 ] || fail "the program ended with code $status: $(cat "$work/story.log")"
check_log "$work/story.log"
cat "$work/client.log"
