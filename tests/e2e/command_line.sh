#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Cyclomat authors
# SPDX-License-Identifier: MIT
# The demo program's command line without a display: --help and --version answer and end with
# code 0; any other start says in one line that a display is needed, and ends with code 1.
#
# Usage: command_line.sh <path of cyclomat-demo> <project version>
set -eu

demo=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

fail() {
    echo "FAIL: $*"
    exit 1
}

# Runs the program with the given arguments; sets status, and leaves its output in out and err.
run() {
    status=0
    "$demo" "$@" >"$work/out" 2>"$work/err" || status=$?
}

run --version
[ "$status" -eq 0 ] || fail "--version ended with code $status"
[ "$(cat "$work/out")" = "cyclomat-demo $version" ] || fail "--version printed: $(cat "$work/out")"
[ ! -s "$work/err" ] || fail "--version complained: $(cat "$work/err")"

for help in --help -h; do
    run "$help"
    [ "$status" -eq 0 ] || fail "$help ended with code $status"
    head -n 1 "$work/out" | grep -q '^Usage: .*cyclomat-demo \[options\]$' ||
        fail "$help printed: $(cat "$work/out")"
    grep -q -- '--version' "$work/out" || fail "$help does not name --version"
    [ ! -s "$work/err" ] || fail "$help complained: $(cat "$work/err")"
done

# Qt's own options before ours are no obstacle.
run -platform offscreen --version
[ "$status" -eq 0 ] && [ "$(cat "$work/out")" = "cyclomat-demo $version" ] ||
    fail "-platform offscreen --version gave code $status and: $(cat "$work/out" "$work/err")"

needs="cyclomat-demo needs a display: run it on a desktop, or under Xvfb with \`xvfb-run -a cyclomat-demo\`."
for arguments in "" "--unknown" "some-file"; do
    # shellcheck disable=SC2086 # the arguments are words of their own
    run $arguments
    [ "$status" -eq 1 ] || fail "\"$arguments\" ended with code $status"
    [ "$(cat "$work/err")" = "$needs" ] || fail "\"$arguments\" said: $(cat "$work/err")"
    [ ! -s "$work/out" ] || fail "\"$arguments\" printed: $(cat "$work/out")"
done
echo "PASS"
