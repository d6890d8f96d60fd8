#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The sanitizer build stops at the first report, with the options the test preset gives it.
# $1: the fault probe, built with the sanitizers.
probe=$1
failed=0
check() { # fault, the report's words, "halts" if nothing may run after the fault
    out=$("$probe" "$1" 2>&1)
    status=$?
    if [ "$status" -eq 0 ]; then
        echo "$1: exit status 0, the fault was not reported as a failure"; failed=1
    elif ! printf '%s\n' "$out" | grep -q "$2"; then
        echo "$1: no report with \"$2\""; failed=1
    elif [ "$3" = halts ] && printf '%s\n' "$out" | grep -q "carried on"; then
        echo "$1: reported, but the program carried on"; failed=1
    else
        echo "$1: halted with status $status: $(printf '%s\n' "$out" | grep -m1 "$2")"
    fi
}
check overflow "runtime error: signed integer overflow" halts
check float "runtime error: 1e+10 is outside the range of representable values of type 'int'" halts
check heap "AddressSanitizer: heap-buffer-overflow" halts
check leak "LeakSanitizer: detected memory leaks" at-exit
exit $failed
