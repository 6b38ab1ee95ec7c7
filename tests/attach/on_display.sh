#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Cyclomat authors
# SPDX-License-Identifier: MIT
# cyclomat-attach on a real window system, with its panel beside the program's window: on a
# virtual X server (xvfb) or on weston with its headless backend (wayland), a loop on the
# leaking button reads growth (code 3). Under X, the button is then picked with a real
# Ctrl+Shift+click, and its loop reads growth too. Exits 77 (skipped) when the tools are not
# installed.
#
# Usage: on_display.sh xvfb|wayland <cyclomat-attach> <widget target> <work dir>
set -eu

display=$1
command=$2
widgets=$3
work=$4
rm -rf "$work"
mkdir -p "$work"
server_pid=
attach_pid=
cleanup() {
    [ -n "$attach_pid" ] && kill "$attach_pid" 2>/dev/null || true
    [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*"
    exit 1
}
skip() {
    echo "SKIP: $*"
    exit 77
}
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

case $display in
xvfb)
    for tool in Xvfb xdotool; do
        command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed"
    done
    # A free display of our own: the server writes its number once it is ready.
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    server_pid=$!
    for _ in $(seq 50); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    [ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    DISPLAY=:$(cat "$work/display")
    QT_QPA_PLATFORM=xcb
    export DISPLAY QT_QPA_PLATFORM
    ;;
wayland)
    command -v weston >/dev/null 2>&1 || skip "weston is not installed"
    XDG_RUNTIME_DIR=$work/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    export XDG_RUNTIME_DIR
    weston --backend=headless-backend.so --socket=cyclomat-attach --idle-time=0 \
        >"$work/weston.log" 2>&1 &
    server_pid=$!
    for _ in $(seq 50); do
        [ -S "$XDG_RUNTIME_DIR/cyclomat-attach" ] && break
        sleep 0.1
    done
    [ -S "$XDG_RUNTIME_DIR/cyclomat-attach" ] || fail "weston did not start: $(cat "$work/weston.log")"
    WAYLAND_DISPLAY=cyclomat-attach
    QT_QPA_PLATFORM=wayland
    export WAYLAND_DISPLAY QT_QPA_PLATFORM
    ;;
*)
    fail "no such display: $display"
    ;;
esac

status=0
"$command" --button leakObject --clicks 600 --interval 1 --report "$work/report.json" --quit \
    -- "$widgets" >"$work/out" 2>"$work/err" || status=$?
if [ "$display" = wayland ] && grep -q 'Could not find the Qt platform plugin "wayland"' "$work/err"; then
    skip "Qt's Wayland platform plugin is not installed"
fi
[ "$status" -eq 3 ] || fail "code $status, not 3: $(cat "$work/out" "$work/err")"
grep -q "^leakObject: grows about 1 object" "$work/out" || fail "the verdict: $(cat "$work/out")"
echo "a loop on $display: $(cat "$work/out")"
[ "$display" = xvfb ] || {
    echo "PASS"
    exit 0
}

# Picked with Ctrl+Shift+click on the button, at its place in the program's window.
"$command" --pick --clicks 300 --interval 1 --quit -- "$widgets" >"$work/pick.out" 2>"$work/pick.err" &
attach_pid=$!
window=$(timeout 10 xdotool search --sync --onlyvisible --name '^Click cost$' | head -n 1) ||
    fail "no window titled \"Click cost\" appeared"
for _ in $(seq 50); do
    grep -q "Ctrl+Shift+click" "$work/pick.err" && break
    sleep 0.1
done
# leakObject lies at (10, 10), 180 by 30, in the window's central widget.
xdotool mousemove --window "$window" 100 25 keydown ctrl+shift click 1 keyup ctrl+shift
status=0
wait "$attach_pid" || status=$?
attach_pid=
[ "$status" -eq 3 ] || fail "the picked button's loop ended with code $status: $(cat "$work/pick.out" "$work/pick.err")"
grep -q "clicking MainWindow/central/leakObject" "$work/pick.err" ||
    fail "the pick chose another button: $(cat "$work/pick.err")"
echo "picked: $(cat "$work/pick.out")"
echo "PASS"
