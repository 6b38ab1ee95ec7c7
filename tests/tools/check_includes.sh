#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Cyclomat authors
# SPDX-License-Identifier: MIT
# tools/check-includes on small trees of its own, each a case: it passes a tree whose arrows all
# point down, and fails, naming the fault, on two units that need each other although no file
# includes one that includes it back, on a unit that needs one a layer above it, and on one that
# needs a unit of another folder of its own layer.
#
# Usage: check_includes.sh <tools/check-includes>
set -eu
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*"
    exit 1
}

# A tree of the files given as path:include pairs ("-" for none), in a folder of its own.
tree() {
    dir=$work/$1
    shift
    mkdir -p "$dir"
    for file in "$@"; do
        path=${file%%:*}
        include=${file#*:}
        mkdir -p "$dir/$(dirname "$path")"
        : >"$dir/$path"
        [ "$include" = - ] || printf '#include "%s"\n' "$include" >>"$dir/$path"
    done
    echo "$dir"
}

# case <name> <expected status> <expected text or -> <files...>
case_() {
    name=$1
    status=$2
    text=$3
    shift 3
    dir=$(tree "$name" "$@")
    got=0
    "$check" "$dir" >"$work/$name.out" 2>&1 || got=$?
    [ "$got" -eq "$status" ] || fail "$name: exit $got, not $status: $(cat "$work/$name.out")"
    [ "$text" = - ] || grep -qF "$text" "$work/$name.out" ||
        fail "$name: no \"$text\" in: $(cat "$work/$name.out")"
}

case_ arrows-down 0 "none closes a cycle" \
    core/runtime/clock_p.h:- core/runtime/clock.cpp:clock_p.h \
    core/meter/meter.cpp:core/runtime/clock_p.h widget/face.cpp:generated_export.h
case_ units-need-each-other 1 "unit cycle: core/meter/meter -> core/meter/report" \
    core/meter/meter_p.h:- core/meter/report_p.h:- \
    core/meter/meter.cpp:report_p.h core/meter/report.cpp:meter_p.h
case_ arrow-climbs 1 "wrong arrow: core/runtime/clock.cpp includes platform/base/application_p.h" \
    core/runtime/clock.cpp:platform/base/application_p.h platform/base/application_p.h:-
case_ arrow-goes-sideways 1 "are folders of one layer" \
    widget/face.cpp:quick/item_p.h quick/item_p.h:-
case_ public-header-by-name 1 "wrong arrow: core/meter/record.h includes widget/summary.h" \
    core/meter/record.h:summary.h widget/summary.h:-
echo PASS
