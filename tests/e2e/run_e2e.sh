#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Cyclomat authors
# SPDX-License-Identifier: MIT
# The real demo program under a virtual X server, driven with real input: its window appears,
# a click on the upper component's iterator panel runs the story to its end, and the screen
# shows it. Exits 77 (skipped) when the X tools are not installed.
#
# Usage: run_e2e.sh <path of cyclomat-demo>
set -eu

demo=$1
for tool in Xvfb xdotool import convert; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is not installed"
        exit 77
    fi
done

work=$(mktemp -d)
server_pid=
demo_pid=
cleanup() {
    [ -n "$demo_pid" ] && kill "$demo_pid" 2>/dev/null || true
    [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    exit 1
}

# A free display of our own: the server writes its number once it is ready.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
server_pid=$!
for _ in $(seq 50); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
DISPLAY=:$(cat "$work/display")
export DISPLAY
unset QT_QPA_PLATFORM WINDIR

"$demo" >"$work/demo.log" 2>&1 &
demo_pid=$!

window=$(timeout 10 xdotool search --sync --onlyvisible --name '^Cyclomat Demo$' | head -n 1) ||
    fail "no window titled \"Cyclomat Demo\" appeared"
eval "$(xdotool getwindowgeometry --shell "$window")"
# Points of the form's layout, in screen coordinates.
panel_left=$((X + 48))
panel_top=$((Y + 40))

pixel() {
    import -window root "$work/screen.png"
    convert "$work/screen.png" -format "%[pixel:p{$1,$2}]" info:
}
# How many pure white pixels the screen shows in the rectangle width x height + left + top.
white_pixels() {
    import -window root "$work/screen.png"
    convert "$work/screen.png" -crop "$1" +repage -fill black +opaque white -fill white \
        -opaque white -format '%[fx:int(mean*w*h+0.5)]' info:
}

# The fox's grass, stretched over the whole panel at the end of the story, reaches the panel's
# top-left corner; before, the corner shows the panel's own face.
grass='srgb(96,184,74)'
corner_x=$((panel_left + 3))
corner_y=$((panel_top + 3))
[ "$(pixel $corner_x $corner_y)" != "$grass" ] || fail "the story has ended before it started"

# Cyclomat1's iterator panel: the component lies at (48, 116), its panel across the top.
xdotool mousemove --window "$window" 108 124 click 1

ended=no
for _ in $(seq 40); do
    if [ "$(pixel $corner_x $corner_y)" = "$grass" ]; then
        ended=yes
        break
    fi
    sleep 0.25
done
[ "$ended" = yes ] || fail "the story did not end: the panel's corner shows $(pixel $corner_x $corner_y)"

# "Exception Raised!" in white over the fox.
white=$(white_pixels "171x24+$((panel_left + 26))+$((panel_top + 10))")
[ "$white" -gt 20 ] || fail "no white \"Exception Raised!\" over the fox ($white white pixels)"

# The Exit button closes the program, which ends with code 0.
xdotool mousemove --window "$window" 560 63 click 1
for _ in $(seq 40); do
    kill -0 "$demo_pid" 2>/dev/null || break
    sleep 0.25
done
if kill -0 "$demo_pid" 2>/dev/null; then
    fail "the program did not end after a click on Exit"
fi
status=0
wait "$demo_pid" || status=$?
demo_pid=
[ "$status" -eq 0 ] || fail "the program ended with code $status: $(cat "$work/demo.log")"
# A run that went well prints nothing.
[ ! -s "$work/demo.log" ] || fail "the program printed: $(cat "$work/demo.log")"
echo "PASS"
