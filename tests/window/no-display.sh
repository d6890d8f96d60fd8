#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Where no display can be opened, the program says so in one line on standard error and exits with
# status 1, both with no display named at all and with one that cannot be reached.
program="$1"
runtime=$(mktemp -d) || exit 2
trap 'rm -rf "$runtime"' EXIT
failed=0

check() {
    label="$1"
    shift
    err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" "$@" "$program" 2>&1 >/dev/null)
    status=$?
    lines=$(printf '%s\n' "$err" | grep -c .)
    if [ "$status" -ne 1 ] || [ "$lines" -ne 1 ] || ! printf '%s' "$err" | grep -q '^orvanta: cannot open a display'; then
        echo "$label: status $status, $lines line(s) on standard error:"
        printf '%s\n' "$err"
        failed=1
    fi
}

check "no display"
check "a display nobody serves" DISPLAY=:93517
exit $failed
