#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Cyclomat authors
# SPDX-License-Identifier: MIT
# Compares the public library with its ABI baseline (abi/libcyclomat.so.<N>.abi) through
# abidiff. Fails on a change that breaks programs built against the baseline: one that abidiff
# finds incompatible (a removed or renamed function, a new virtual function), or any other
# harmful change of what the baseline holds (a public class that grew or moved its members),
# unless the soname changed with it, which is how the library breaks programs on purpose.
# Additions pass. The private symbol version is left out, as in the baseline. Skipped (77)
# without abigail-tools, and for a build the baseline cannot be compared with (one made with
# sanitizers or by another compiler than GCC's, which describe the same ABI differently).
#
# Usage: check_abi.sh <library> <public headers' directory> <abi directory> <comparable: 1 or 0>
set -uo pipefail
library=$1
headers=$2
abi=$3
comparable=$4

if [ "$comparable" != 1 ]; then
    echo "SKIP: the baseline comes from a GCC build without sanitizers"
    exit 77
fi
if ! command -v abidiff >/dev/null 2>&1; then
    echo "SKIP: abidiff is not installed (Debian: apt-get install abigail-tools)"
    exit 77
fi
baselines=("$abi"/libcyclomat.so.*.abi)
if [ ${#baselines[@]} -ne 1 ] || [ ! -f "${baselines[0]}" ]; then
    echo "FAIL: $abi holds no single baseline libcyclomat.so.<N>.abi" >&2
    exit 1
fi
baseline=${baselines[0]}
was=$(sed -n "1s/.* soname='\([^']*\)'.*/\1/p" "$baseline")
now=$(objdump -p "$library" | sed -n 's/^ *SONAME *//p')

abidiff --no-added-syms --suppressions "$abi/private.suppr" --headers-dir2 "$headers" \
    --drop-private-types --exported-interfaces-only "$baseline" "$library"
status=$?
# abidiff's status bits: 1 an error, 2 a usage error, 4 a harmful change, 8 an incompatible one.
if [ $((status & 3)) -ne 0 ]; then
    echo "FAIL: abidiff could not compare $library with $baseline (status $status)" >&2
    exit 1
fi
if [ $((status & 12)) -eq 0 ]; then
    echo "$now keeps the ABI of $baseline"
    exit 0
fi
if [ "$was" != "$now" ]; then
    echo "The soname went from $was to $now: refresh the baseline with tools/update-abi-baseline"
    exit 0
fi
echo "FAIL: $now breaks the ABI of $baseline (above); keep the ABI, or change the SOVERSION" >&2
exit 1
