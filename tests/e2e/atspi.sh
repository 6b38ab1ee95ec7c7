#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Cyclomat authors
# SPDX-License-Identifier: MIT
# The demo as a screen reader hears it: under a virtual X server, on a private D-Bus session bus
# that starts the AT-SPI registry, a small pyatspi client (atspi_client.py) finds the component,
# starts its loop through its accessible action, and must hear the start, the count and the stop.
# Exits 77 (skipped) when Xvfb, D-Bus, the AT-SPI registry or python3-pyatspi are missing.
#
# Usage: atspi.sh <path of cyclomat-demo>
set -eu

demo=$1
here=$(dirname "$0")
# The system's Python, which the distribution's pyatspi belongs to.
python=/usr/bin/python3
for tool in Xvfb dbus-run-session "$python"; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is not installed"
        exit 77
    fi
done
if [ ! -x /usr/libexec/at-spi-bus-launcher ]; then
    echo "SKIP: the AT-SPI registry (at-spi2-core) is not installed"
    exit 77
fi
if ! "$python" -c 'import pyatspi' 2>/dev/null; then
    echo "SKIP: python3-pyatspi is not installed"
    exit 77
fi

work=$(mktemp -d)
# A runtime directory of its own, for the accessibility bus's socket.
XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
export XDG_RUNTIME_DIR
server_pid=
cleanup() {
    [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
server_pid=$!
for _ in $(seq 50); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
if [ ! -s "$work/display" ]; then
    echo "FAIL: Xvfb did not start: $(cat "$work/xvfb.log")"
    exit 1
fi
DISPLAY=:$(cat "$work/display")
QT_QPA_PLATFORM=xcb
# Qt's bridge to AT-SPI, on whatever the desktop's settings say.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export DISPLAY QT_QPA_PLATFORM QT_LINUX_ACCESSIBILITY_ALWAYS_ON
unset WINDIR

# The demo and the client on a session bus of their own, gone with them.
status=0
dbus-run-session -- sh -c '
    "$1" >"$3/demo.log" 2>&1 &
    demo=$!
    timeout 30 "$4" "$2/atspi_client.py"
    status=$?
    kill "$demo" 2>/dev/null
    wait "$demo" 2>/dev/null
    exit $status' sh "$demo" "$here" "$work" "$python" 2>"$work/bus.log" || status=$?
if [ "$status" -ne 0 ]; then
    echo "The demo printed: $(cat "$work/demo.log")"
    exit 1
fi
