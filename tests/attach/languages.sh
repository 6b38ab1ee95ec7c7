#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Cyclomat authors
# SPDX-License-Identifier: MIT
# cyclomat-attach speaks its user's language: under LANGUAGE=de its --help, Qt's own lines of it
# among them, and its messages, the probe's from inside the program too, are German; under
# LANGUAGE=C they are the English of the sources, byte for byte. One row a case.
#
# Usage: languages.sh <cyclomat-attach> <widget target> <work dir>
set -eu

command=$1
widgets=$2
work=$3
rm -rf "$work"
mkdir -p "$work"

failed=0
# Runs the command in <language>: de as a German desktop sets it, C as a system without one.
run() {
    language=$1
    shift
    if [ "$language" = de ]; then
        env -u LC_ALL -u LC_MESSAGES LANGUAGE=de LANG=de_DE.UTF-8 "$command" "$@"
    else
        env LANGUAGE=C LC_ALL=C "$command" "$@"
    fi
}

# row <language> <exit code> <the whole error output> <arguments...>
row() {
    language=$1
    code=$2
    printf '%s\n' "$3" >"$work/expected"
    shift 3
    status=0
    run "$language" "$@" >"$work/out" 2>"$work/err" </dev/null || status=$?
    if [ "$status" -ne "$code" ] || ! cmp -s "$work/expected" "$work/err"; then
        echo "FAIL: $language: $*: code $status (not $code), said:"
        diff "$work/expected" "$work/err" || true
        failed=1
    else
        echo "PASS: $language: $(head -n 1 "$work/err")"
    fi
}

# help <language> <line that --help holds, whole>...
help() {
    language=$1
    shift
    run "$language" --help >"$work/help" 2>&1
    for line in "$@"; do
        grep -qxF -- "$line" "$work/help" || {
            echo "FAIL: $language: --help has no line '$line':"
            cat "$work/help"
            failed=1
        }
    done
}

help de "Aufruf: $command [Optionen] -- PROGRAMM [ARGUMENTE...]" \
    "  -h, --help          Zeigt Hilfe zu den Kommandozeilenoptionen an." \
    "  --button <Auswahl>  Klickt den Knopf, den <Auswahl> bezeichnet: ein Pfad aus" \
    "  --                  Beendet die Optionen; PROGRAMM und seine ARGUMENTE"
help C "Usage: $command [options] -- PROGRAM [ARGS...]" \
    "  -h, --help           Displays help on commandline options." \
    "  --button <selector>  Click the button that <selector> names: a path of object" \
    "  --                   Ends the options; PROGRAM and its ARGS follow."

try_de="'cyclomat-attach --help' liefert weitere Informationen."
try_c="Try 'cyclomat-attach --help' for more information."
row de 2 "cyclomat-attach: unbekannte Option '--bogus'
$try_de" --bogus --list -- "$widgets"
row C 2 "cyclomat-attach: unknown option '--bogus'
$try_c" --bogus --list -- "$widgets"
# The parser's own mistakes are Qt's texts, from Qt's catalog.
row de 2 "cyclomat-attach: Nach '--interval' fehlt der Wert.
$try_de" --list --interval
row C 2 "cyclomat-attach: Missing value after '--interval'.
$try_c" --list --interval
row de 2 "cyclomat-attach: --interval erwartet eine ganze Zahl von 1 bis 65535, nicht '0'
$try_de" --interval 0 --list -- "$widgets"
row C 2 "cyclomat-attach: --interval takes a whole number from 1 to 65535, not '0'
$try_c" --interval 0 --list -- "$widgets"
row de 2 "cyclomat-attach: geben Sie nur eines von --list, --button und --pick an
$try_de" --list --pick -- "$widgets"
row C 2 "cyclomat-attach: give one of --list, --button and --pick
$try_c" --list --pick -- "$widgets"
row de 1 "cyclomat-attach: Anhängen an /bin/true nicht möglich: es ist kein dynamisch gebundenes \
Qt-6-Programm: es verwendet kein Qt (es braucht keine libQt6Core.so.6); ein Wrapper, der eines \
startet? Geben Sie dieses Programm selbst an" --list -- /bin/true
row C 1 "cyclomat-attach: cannot attach to /bin/true: it is not a dynamically linked Qt 6 \
program: it does not use Qt (it needs no libQt6Core.so.6); a wrapper that starts one? Give that \
program itself" --list -- /bin/true

# The probe's messages come from inside the program, a plural among them; the buttons' lines are
# the program's data, as it shows them.
candidates=$(printf '  Click cost\tMainWindow/central/%s\t%s\t%s\twidget\n' \
    leakObject "Leak an object" "Leak one object" \
    leakHeap "Leak 4 KiB" "Leak four kibibytes" \
    clean Nothing "Do nothing" \
    slowDown "Slow down" "Slow down")
row de 1 "cyclomat-attach: in $widgets kann nicht geklickt werden: 4 Knöpfe passen zu „central/*“
cyclomat-attach: die Knöpfe, die es zeigt:
$candidates" --button 'central/*' --no-panel -- "$widgets"
row C 1 "cyclomat-attach: cannot click in $widgets: 4 buttons match \"central/*\"
cyclomat-attach: the buttons that it shows:
$candidates" --button 'central/*' --no-panel -- "$widgets"
# A loop's numbers as the locale writes them, in the plural form that they take.
row de 0 "cyclomat-attach: clean in $widgets wird geklickt: 2.000 Klicks alle 1 ms" \
    --button clean --clicks 2000 --interval 1 --quit --no-panel -- "$widgets"
row C 0 "cyclomat-attach: clicking clean in $widgets: 1 click every 10 ms" \
    --button clean --clicks 1 --quit --no-panel -- "$widgets"
exit $failed
