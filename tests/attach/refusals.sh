#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Cyclomat authors
# SPDX-License-Identifier: MIT
# What cyclomat-attach refuses, one row a case: mistakes in its command line end it with code 2,
# and a program that the probe cannot join, or where it finds no button to click, with code 1
# and a message that names the cause. A program that is refused never starts.
#
# Usage: refusals.sh <cyclomat-attach> <widget target> <Qt 5 program> <Qt 6.2 program> <work dir>
set -eu

command=$1
widgets=$2
qt5=$3
qt62=$4
work=$5
rm -rf "$work"
mkdir -p "$work"

# A wrapper script, and a copy of the widget program that is set-user-ID.
printf '#!/bin/sh\nexec "%s" "$@"\n' "$widgets" >"$work/wrapper.sh"
chmod +x "$work/wrapper.sh"
cp "$widgets" "$work/setuid-target"
chmod u+s "$work/setuid-target"

failed=0
# row <what it shows> <exit code> <text that the error output holds> <arguments...>
row() {
    what=$1
    code=$2
    expected=$3
    shift 3
    status=0
    "$command" "$@" >"$work/out" 2>"$work/err" </dev/null || status=$?
    if [ "$status" -ne "$code" ] || ! grep -qF -- "$expected" "$work/err"; then
        echo "FAIL: $what: code $status (not $code), said:"
        cat "$work/out" "$work/err"
        failed=1
    else
        echo "PASS: $what: $(head -n 1 "$work/err")"
    fi
}

row "an unknown option is named as written" 2 "unknown option '--bogus'" --bogus --list -- "$widgets"
row "an option's value is checked" 2 "--interval takes a whole number from 1 to 65535, not '0'" \
    --interval 0 --list -- "$widgets"
row "a command line without an action" 2 "give --list, --button or --pick" -- "$widgets"
row "two actions" 2 "give one of --list, --button and --pick" --list --pick -- "$widgets"
row "no program" 2 "no program given" --list
row "a program that is not there" 1 "there is no such program in PATH" --list -- no-such-program
row "a program without Qt" 1 \
    "/bin/true: it is not a dynamically linked Qt 6 program: it does not use Qt" --list -- /bin/true
row "a script" 1 "it is not a dynamically linked Qt 6 program: it is a script (#!/bin/sh)" \
    --list -- "$work/wrapper.sh"
row "a Qt 5 program" 1 "it is a Qt 5 program (it needs libQt5Core.so.5)" --list -- "$qt5"
row "an older Qt" 1 "its Qt 6.2 (" --list -- "$qt62"
row "a set-user-ID program" 1 "it is set-user-ID" --list -- "$work/setuid-target"
row "no such button, with the candidates" 1 'no button matches "nosuch" after 1 s' \
    --button nosuch --wait 1 --no-panel -- "$widgets"
grep -qF "MainWindow/central/leakObject" "$work/err" || {
    echo "FAIL: the candidates are not listed"
    failed=1
}
row "a selector that names more than one button" 1 '4 buttons match "central/*"' \
    --button 'central/*' --no-panel -- "$widgets"
row "a program that ends before its event loop runs" 1 \
    "ended with code 0 before the event loop of its Qt application ran" \
    --list -- "$widgets" --end-at-once
exit $failed
