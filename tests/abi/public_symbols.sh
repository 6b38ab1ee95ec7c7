#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Cyclomat authors
# SPDX-License-Identifier: MIT
# Checks what the shared library exports in its public symbol versions, the interface that
# programs are built against: the version of the soname (CYCLOMAT_2) and those that later
# releases added to it (CYCLOMAT_2.1 and on). At most 150 symbols in all, each in namespace
# Cyclomat and of what the public headers declare (the classes they export, and the namespace's
# meta-object when they declare one). The platform and the component beneath the widget belong
# to the private version.
#
# Usage: public_symbols.sh <library> <symbol version of the soname> <public header>...
set -euo pipefail
library=$1
node=$2
shift 2

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

nodes="$node(\.[0-9]+)?"
# The demangled names in the nodes, without the words that say which part of a class they are.
symbols=$(objdump -T -C "$library" |
    sed -nE "s/^.*[[:space:]]$nodes[[:space:]]+//p" | grep -vxE "$nodes" |
    sed -E 's/^(vtable for|typeinfo for|typeinfo name for|VTT for|guard variable for|(non-)?virtual thunk to|covariant return thunk to) //' |
    sort -u) || true
count=$(objdump -T "$library" | grep -cE "[[:space:]]$nodes[[:space:]]" || true)
[ -n "$symbols" ] || fail "$library exports nothing in $node"
# Each node's own name is listed once as a symbol of its own.
versions=$(objdump -T "$library" | grep -oE "[[:space:]]$nodes[[:space:]]" | sort -u | wc -l)
count=$((count - versions))
[ "$count" -le 150 ] || fail "$node and its later versions export $count symbols, more than 150"

classes=$(sed -n 's/^class CYCLOMAT_EXPORT \([A-Za-z_][A-Za-z0-9_]*\).*/\1/p' "$@" | sort -u)
[ -n "$classes" ] || fail "the public headers export no class"
allowed="^Cyclomat::($(echo "$classes" | paste -sd '|'))(::|$)"
if grep -q '^Q_NAMESPACE_EXPORT' "$@"; then
    allowed="$allowed|^Cyclomat::staticMetaObject$"
fi

foreign=$(echo "$symbols" | grep -Ev "$allowed" || true)
[ -z "$foreign" ] || fail "$node exports what the public headers do not declare:
$foreign"
echo "$node and its $((versions - 1)) later version(s): $count symbols, all of $(echo "$classes" | paste -sd ' ') and the namespace"
