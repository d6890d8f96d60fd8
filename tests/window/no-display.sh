#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Where no display can be opened, the program says so in one line on standard error and exits with
# status 1: with no display named at all, with X11 or Wayland displays that cannot be reached, and
# with a platform flag that Qt does not take. A platform chosen on the command line, the way Qt
# reads it ("-platform name" or "--platform name"), is Qt's to open, display or not. Given the
# README as well, checks that it quotes that line exactly.
program="$1"
readme="$2"
runtime=$(mktemp -d) || exit 2
trap 'rm -rf "$runtime"' EXIT
failed=0
nowhere=":93517" # an X11 display nobody serves
nobody="orvanta-nobody-serves-this" # a Wayland socket that does not exist

# check LABEL [NAME=value ...] PROGRAM [ARGUMENT ...]: exits 1 with the one line.
check() {
    label="$1"
    shift
    err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" "$@" 2>&1 >/dev/null)
    status=$?
    lines=$(printf '%s\n' "$err" | grep -c .)
    if [ "$status" -ne 1 ] || [ "$lines" -ne 1 ] || ! printf '%s' "$err" | grep -q '^orvanta: cannot open a display'; then
        echo "$label: status $status, $lines line(s) on standard error:"
        printf '%s\n' "$err"
        failed=1
    fi
}

# runs LABEL [NAME=value ...] PROGRAM [ARGUMENT ...]: starts, and is still running when stopped
# after 4 seconds (status 124), without the no-display line.
runs() {
    label="$1"
    shift
    err=$(timeout 4 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" "$@" 2>&1 >/dev/null)
    status=$?
    if [ "$status" -ne 124 ] || printf '%s' "$err" | grep -q 'cannot open a display'; then
        echo "$label: status $status (124: still running after 4 seconds), standard error:"
        printf '%s\n' "$err"
        failed=1
    fi
}

check "no display" "$program"
check "a display nobody serves" DISPLAY="$nowhere" "$program"
check "a Wayland display nobody serves" WAYLAND_DISPLAY="$nobody" "$program"
check "Wayland and X11 displays nobody serves" WAYLAND_DISPLAY="$nobody" DISPLAY="$nowhere" "$program"
check "-platform without a name" "$program" -platform
check "-platform=offscreen, which Qt does not take" "$program" -platform=offscreen
check "--platform=offscreen, which Qt does not take" "$program" --platform=offscreen
runs "-platform offscreen without a display" "$program" -platform offscreen
runs "--platform offscreen without a display" "$program" --platform offscreen
runs "--platform minimal with a display nobody serves" DISPLAY="$nowhere" "$program" --platform minimal

if [ -n "$readme" ]; then
    line=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" "$program" 2>&1)
    if ! grep -qxF -- "$line" "$readme"; then
        echo "$readme does not quote the line the program prints without a display: $line"
        failed=1
    fi
fi
exit $failed
