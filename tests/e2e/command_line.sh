#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Cyclomat authors
# SPDX-License-Identifier: MIT
# The demo program's command line, with no display unless a case makes one: --help, --help-all and
# --version answer and end with code 0; an unknown option is named, with a pointer to --help,
# and ends the program with code 2, display or not; Qt's own options work; on a platform that
# needs no display, or on a display that is there, the program starts, and ends with code 0 when
# asked to; only a platform that truly cannot start says that a display is needed, with code 1.
# The manual page describes every option that --help lists, for this version. The cases with a
# display run on a virtual X server of their own, when Xvfb is installed.
#
# Usage: command_line.sh <path of cyclomat-demo> <project version> <manual page>
set -eu

demo=$1
version=$2
manual=$3
work=$(mktemp -d)
server_pid=
cleanup() {
    [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
# No display, and a runtime directory with no Wayland compositor's socket in it.
unset DISPLAY WAYLAND_DISPLAY WAYLAND_SOCKET QT_QPA_PLATFORM XDG_SESSION_TYPE
XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
export XDG_RUNTIME_DIR

fail() {
    echo "FAIL: $*"
    exit 1
}

# Runs the program with the given arguments; sets status, and leaves its output in out and err.
run() {
    status=0
    "$demo" "$@" >"$work/out" 2>"$work/err" </dev/null || status=$?
}
said() { cat "$work/out" "$work/err"; }

# Starts the program with the given arguments, waits until it is ready to be asked to end (it
# catches SIGTERM once its forms are made and its message loop is about to run), sends it
# $signal, and sets status to its exit code; the output is left as run leaves it.
signal=TERM
run_until_asked_to_end() {
    "$demo" "$@" >"$work/out" 2>"$work/err" </dev/null &
    pid=$!
    ready=no
    for _ in $(seq 100); do
        state=$(awk '/^State:/ { print $2 }' "/proc/$pid/status" 2>/dev/null) || break
        [ -n "$state" ] && [ "$state" != Z ] || break
        mask=$(awk '/^SigCgt:/ { print $2 }' "/proc/$pid/status")
        if [ $((0x$mask >> 14 & 1)) -eq 1 ]; then
            ready=yes
            break
        fi
        sleep 0.1
    done
    [ "$ready" = no ] || kill -s "$signal" "$pid"
    status=0
    wait "$pid" || status=$?
    [ "$ready" = yes ] || fail "\"$*\" did not start: code $status, $(said)"
}

# --- Answers without a display -------------------------------------------------------------

run --version
[ "$status" -eq 0 ] || fail "--version ended with code $status"
[ "$(cat "$work/out")" = "cyclomat-demo $version" ] || fail "--version printed: $(said)"
[ ! -s "$work/err" ] || fail "--version complained: $(cat "$work/err")"

for help in --help -h; do
    run "$help"
    [ "$status" -eq 0 ] || fail "$help ended with code $status"
    head -n 1 "$work/out" | grep -q '^Usage: .*cyclomat-demo \[options\]$' ||
        fail "$help printed: $(said)"
    grep -q -- '--version' "$work/out" || fail "$help does not name --version"
    [ ! -s "$work/err" ] || fail "$help complained: $(cat "$work/err")"
done

# Qt's options are listed by Qt, which knows them.
run --help-all
[ "$status" -eq 0 ] || fail "--help-all ended with code $status: $(said)"
grep -q -- '--platform <' "$work/out" || fail "--help-all lists no -platform: $(said)"

# Qt's own options before ours are no obstacle.
run -platform offscreen --version
[ "$status" -eq 0 ] && [ "$(cat "$work/out")" = "cyclomat-demo $version" ] ||
    fail "-platform offscreen --version gave code $status and: $(said)"
(
    export QT_QPA_PLATFORM=offscreen
    run --version
    [ "$status" -eq 0 ] && [ "$(cat "$work/out")" = "cyclomat-demo $version" ] ||
        fail "QT_QPA_PLATFORM=offscreen --version gave code $status and: $(said)"
)

# --- Mistakes: named, with a pointer to --help, code 2 -------------------------------------

pointer="Try 'cyclomat-demo --help' for more information."
# Runs the program with the arguments after the first, and expects the mistake it names.
expect_mistake() {
    mistake=$1
    shift
    run "$@"
    [ "$status" -eq 2 ] || fail "\"$*\" ended with code $status: $(said)"
    [ "$(cat "$work/err")" = "$(printf 'cyclomat-demo: %s\n%s' "$mistake" "$pointer")" ] ||
        fail "\"$*\" said: $(said)"
    [ ! -s "$work/out" ] || fail "\"$*\" printed: $(cat "$work/out")"
}
expect_mistake "unknown option '--bogus'" --bogus
expect_mistake "unknown option '-bogus'" -bogus
expect_mistake "unknown option '--bogus'" --bogus=1 some-file
expect_mistake "unknown option '--bogus'" -platform offscreen --bogus
expect_mistake "unknown option '--bogus'" --bogus --version
expect_mistake "Missing value after '-platform'." -platform
# A display that cannot be reached changes nothing.
(
    export DISPLAY=:99999
    expect_mistake "unknown option '--bogus'" --bogus
)

# --- Platforms that need no display --------------------------------------------------------

run_until_asked_to_end -platform offscreen
[ "$status" -eq 0 ] || fail "-platform offscreen ended with code $status: $(said)"
[ ! -s "$work/out" ] && [ ! -s "$work/err" ] || fail "-platform offscreen printed: $(said)"

(
    export QT_QPA_PLATFORM=offscreen
    run_until_asked_to_end
    [ "$status" -eq 0 ] && [ ! -s "$work/err" ] ||
        fail "QT_QPA_PLATFORM=offscreen ended with code $status: $(said)"
)

# Qt's options, each taken by Qt; Ctrl+C ends the program as SIGTERM does.
signal=INT
run_until_asked_to_end -platform minimal -style fusion -reverse -qwindowgeometry 640x480+0+0 \
    -qwindowtitle Title -platformtheme none
[ "$status" -eq 0 ] && [ ! -s "$work/err" ] ||
    fail "Qt's options on the minimal platform ended with code $status: $(said)"
signal=TERM

# --- Platforms that cannot start -----------------------------------------------------------

needs="cyclomat-demo needs a display: run it on a desktop, or under Xvfb with \`xvfb-run -a cyclomat-demo\`."
# Runs the program with the given arguments and expects it to say that it needs a display.
expect_needs_display() {
    run "$@"
    [ "$status" -eq 1 ] || fail "\"$*\" ended with code $status: $(said)"
    [ "$(cat "$work/err")" = "$needs" ] || fail "\"$*\" said: $(said)"
    [ ! -s "$work/out" ] || fail "\"$*\" printed: $(cat "$work/out")"
}
expect_needs_display
expect_needs_display some-file
expect_needs_display -platform xcb
expect_needs_display -display :99999
expect_needs_display -platform wayland
(
    export DISPLAY=:99999
    expect_needs_display
)
(
    export WAYLAND_DISPLAY=wayland-99 QT_QPA_PLATFORM="wayland;xcb"
    expect_needs_display
)

# A platform that is not installed is no missing display: the toolkit says so itself, and aborts
# (leaving no core file here).
ulimit -c 0 2>/dev/null || true
run -platform no-such-platform
[ "$status" -ne 0 ] || fail "-platform no-such-platform started"
grep -q 'no-such-platform' "$work/err" && ! grep -q 'needs a display' "$work/err" ||
    fail "-platform no-such-platform said: $(said)"

# --- A display that is there ---------------------------------------------------------------

if command -v Xvfb >/dev/null 2>&1; then
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    server_pid=$!
    for _ in $(seq 50); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    [ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    display=:$(cat "$work/display")

    # -display names the X server that DISPLAY does not.
    run_until_asked_to_end -display "$display"
    [ "$status" -eq 0 ] && [ ! -s "$work/err" ] ||
        fail "-display $display ended with code $status: $(said)"
    (
        export DISPLAY="$display"
        run_until_asked_to_end
        [ "$status" -eq 0 ] && [ ! -s "$work/err" ] ||
            fail "DISPLAY=$display ended with code $status: $(said)"
        expect_mistake "unknown option '--bogus'" --bogus
    )
else
    echo "Xvfb is not installed: the cases with a display are left out"
fi

# --- The manual page -----------------------------------------------------------------------

run --help
# The long name of each option that --help lists, as the page writes it (\-\-version).
for option in $(grep -o -- '--[a-z-]*' "$work/out" | sort -u); do
    written=$(printf '%s' "$option" | sed 's/-/\\\\-/g')
    grep -q -- "$written" "$manual" || fail "the manual page does not describe $option"
done
grep -q "^\.TH CYCLOMAT-DEMO \"1\" .* \"cyclomat-demo $version\"" "$manual" ||
    fail "the manual page is not of version $version: $(grep '^\.TH' "$manual")"
echo "PASS"
