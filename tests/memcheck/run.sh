#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# `make memcheck`: the program under valgrind's memcheck, through tests/memcheck/Driver.cpp. Any
# invalid read or write, any use of an undefined value and any block definitely lost fails the run;
# the toolkit's own reports are suppressed in toolkit.supp, by the toolkit's frames alone.
# First the same options must report each fault of the fault probe, so a quiet run means something.
# $1: the build folder (build/tests).
set -u
build=$1
here=$(dirname "$0")
memcheck() {
    valgrind --tool=memcheck --error-exitcode=99 --leak-check=full --show-leak-kinds=definite \
        --errors-for-leak-kinds=definite --num-callers=40 --suppressions="$here/toolkit.supp" "$@"
}
for fault in heap leak; do
    memcheck -q "$build/tests/fault_probe" "$fault" >/dev/null 2>&1
    status=$?
    [ "$status" -eq 99 ] || { echo "memcheck: the probe's $fault fault was not reported (status $status)"; exit 1; }
done
echo "memcheck: the probe's invalid write and lost block are reported; now the program"
memcheck "$build/tests/memcheck_driver"
