#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Cyclomat authors
# SPDX-License-Identifier: MIT
# The probe loaded without settings, or with settings that ask for nothing, changes nothing in
# what the program prints or in its exit code.
#
# Usage: silent_probe.sh <probe> <widget target> <work dir>
set -eu

probe=$1
widgets=$2
work=$3
rm -rf "$work"
mkdir -p "$work"

"$widgets" --show-and-quit >"$work/plain.out" 2>"$work/plain.err" || echo "$?" >"$work/plain.code"
LD_PRELOAD=$probe "$widgets" --show-and-quit >"$work/probe.out" 2>"$work/probe.err" ||
    echo "$?" >"$work/probe.code"
CYCLOMAT_ATTACH='{"mode": "nothing", "channel": 1}' LD_PRELOAD=$probe \
    "$widgets" --show-and-quit >"$work/nothing.out" 2>"$work/nothing.err" ||
    echo "$?" >"$work/nothing.code"
touch "$work/plain.code" "$work/probe.code" "$work/nothing.code"
[ -s "$work/plain.out" ] || { echo "FAIL: the program printed nothing"; exit 1; }
for run in probe nothing; do
    for part in out err code; do
        cmp -s "$work/plain.$part" "$work/$run.$part" || {
            echo "FAIL: with the probe ($run), the program's $part differs:"
            diff "$work/plain.$part" "$work/$run.$part" || true
            exit 1
        }
    done
done
cat "$work/plain.out"
echo "PASS"
