#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Cyclomat authors
# SPDX-License-Identifier: MIT
# Checks what the shared library exports in its public symbol version, the interface that
# programs are built against: at most 120 symbols, each in namespace Cyclomat and of what the
# public headers declare (the classes they export, and the namespace's meta-object when they
# declare one). The platform and the component beneath the widget belong to the private version.
#
# Usage: public_symbols.sh <library> <symbol version> <public header>...
set -euo pipefail
library=$1
node=$2
shift 2

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The demangled names in the node, without the words that say which part of a class they are.
symbols=$(objdump -T -C "$library" |
    sed -n "s/^.*[[:space:]]$node[[:space:]]\{1,\}//p" | grep -vx "$node" |
    sed -E 's/^(vtable for|typeinfo for|typeinfo name for|VTT for|guard variable for|(non-)?virtual thunk to|covariant return thunk to) //' |
    sort -u) || true
count=$(objdump -T "$library" | grep -c "[[:space:]]$node[[:space:]]" || true)
[ -n "$symbols" ] || fail "$library exports nothing in $node"
# The node's own name is listed once as a symbol of its own.
count=$((count - 1))
[ "$count" -le 120 ] || fail "$node exports $count symbols, more than 120"

classes=$(sed -n 's/^class CYCLOMAT_EXPORT \([A-Za-z_][A-Za-z0-9_]*\).*/\1/p' "$@" | sort -u)
[ -n "$classes" ] || fail "the public headers export no class"
allowed="^Cyclomat::($(echo "$classes" | paste -sd '|'))(::|$)"
if grep -q '^Q_NAMESPACE_EXPORT' "$@"; then
    allowed="$allowed|^Cyclomat::staticMetaObject$"
fi

foreign=$(echo "$symbols" | grep -Ev "$allowed" || true)
[ -z "$foreign" ] || fail "$node exports what the public headers do not declare:
$foreign"
echo "$node: $count symbols, all of $(echo "$classes" | paste -sd ' ') and the namespace"
