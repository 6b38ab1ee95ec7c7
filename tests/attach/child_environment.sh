#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Cyclomat authors
# SPDX-License-Identifier: MIT
# A child that the program starts from the clicked button runs without the probe: its
# LD_PRELOAD holds the library that the user preloaded and not the probe, the probe's settings
# are gone from its environment, and no pipe to the command is left open in it.
#
# Usage: child_environment.sh <cyclomat-attach> <widget target> <work dir>
set -eu

command=$1
widgets=$2
work=$3
rm -rf "$work"
mkdir -p "$work"
fail() {
    echo "FAIL: $*"
    exit 1
}

status=0
LD_PRELOAD=libm.so.6 "$command" --button startChild --clicks 2 --interval 1 --quit --no-panel \
    -- "$widgets" --child "$work/child.txt" >"$work/out" 2>"$work/err" || status=$?
[ "$status" -eq 0 ] || fail "code $status: $(cat "$work/out" "$work/err")"
[ -s "$work/child.txt" ] || fail "the child wrote nothing"
cat "$work/child.txt"
grep -qx "LD_PRELOAD=libm.so.6" "$work/child.txt" ||
    fail "the child's LD_PRELOAD is not the user's alone"
grep -qx "CYCLOMAT_ATTACH=unset" "$work/child.txt" || fail "the child has the probe's settings"
# Pipes that the test itself was started with may reach the child through the command; none
# other may.
for pipe in $(awk '/^pipe/ { print $3 }' "$work/child.txt"); do
    ls -l /proc/$$/fd | grep -qF "$pipe" || fail "the child holds a pipe that it was not given: $pipe"
done
echo "PASS"
