#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Cyclomat authors
# SPDX-License-Identifier: MIT
# cyclomat-attach's --help and --version answer with code 0 and start nothing; the manual page
# describes every option that --help lists, for this version.
#
# Usage: command_line.sh <cyclomat-attach> <project version> <manual page>
set -eu

command=$1
version=$2
manual=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*"
    exit 1
}

"$command" --help >"$work/help" 2>&1 || fail "--help ended with code $?"
grep -qF "Usage: $command [options] -- PROGRAM [ARGS...]" "$work/help" ||
    fail "--help gives no synopsis: $(cat "$work/help")"
"$command" --version >"$work/version" 2>&1 || fail "--version ended with code $?"
[ "$(cat "$work/version")" = "cyclomat-attach $version" ] ||
    fail "--version says $(cat "$work/version")"

# The long name of each option that --help lists, as the page writes it (\-\-no\-panel).
for option in $(grep -o -- '--[a-z-]*' "$work/help" | grep -vx -- '--' | sort -u); do
    written=$(printf '%s' "$option" | sed 's/-/\\\\-/g')
    grep -q -- "$written" "$manual" || fail "the manual page does not describe $option"
done
grep -q "^\.TH CYCLOMAT-ATTACH \"1\" .* \"cyclomat-attach $version\"" "$manual" ||
    fail "the manual page is not of version $version: $(grep '^\.TH' "$manual")"
echo "PASS"
