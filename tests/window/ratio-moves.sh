#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The window moved between screens of other device pixel ratios shows, after each move, what a
# window started at that ratio shows: the diagram, the globe, the copied picture and the whole
# window, pixel for pixel. Offscreen screens side by side, each 1920 x 1080 logical pixels at 96
# logical dots per inch, at ratios 1, 1.25, 1.5, 2 and 3.
# $1: the driver (RatioMoves.cpp).
driver="$1"
work=$(mktemp -d) || exit 2
trap 'rm -rf "$work"' EXIT

# screen NAME X RATIO: one screen's entry, its pixels and dots per inch ratio times those of ratio 1
screen() {
    awk -v n="$1" -v x="$2" -v r="$3" 'BEGIN { printf "{\"name\":\"%s\",\"x\":%d,\"y\":0,\"width\":%d,\"height\":%d,\"logicalDpi\":%d,\"logicalBaseDpi\":96,\"dpr\":1}", n, x, 1920 * r, 1080 * r, 96 * r }'
}
# Every run has the same screens, so that Qt renders text alike in each (it hints glyphs otherwise
# where no screen is scaled); a window starts on the screen at the origin, the one of ratio $1 here.
ratios="1 1.25 1.5 2 3"
for first in $ratios; do
    entries=$(screen "ratio $first" 0 "$first") x=$((1920 * 3))
    for r in $ratios; do
        [ "$r" = "$first" ] && continue
        entries="$entries,$(screen "ratio $r" $x "$r")"
        x=$((x + 1920 * 3))
    done
    echo "{\"screens\":[$entries]}" >"$work/started-at-$first.json"
done

# run CONFIG SCREEN...: the driver's lines on those screens
run() {
    config="$1"
    shift
    QT_QPA_PLATFORM="offscreen:configfile=$work/$config" "$driver" "$@" 2>&1
}

# The moves: up, down, between fractional ratios and whole ones, and back to the start.
moves="ratio 2|ratio 1.25|ratio 1.5|-|ratio 3|ratio 1|ratio 2"
IFS='|'
# shellcheck disable=SC2086 # the moves are split at |
run started-at-1.json $moves >"$work/moved"
status=$?
unset IFS
failed=0
if [ $status -ne 0 ]; then
    echo "the moved window's driver failed (status $status):"
    sed 's/^/    /' "$work/moved"
    failed=1
fi
for r in $ratios; do
    run "started-at-$r.json" - - - - - - - >"$work/at-$r" || {
        echo "the window started at $r failed:"
        sed 's/^/    /' "$work/at-$r"
        failed=1
    }
done
step=0
while IFS= read -r line; do
    case "$line" in "step "[0-9]*" at "*) ;; *) continue ;; esac
    r=$(echo "$line" | sed 's/^step [0-9]* at \([0-9.]*\):.*/\1/')
    started=$(grep "^step $step at " "$work/at-$r" 2>/dev/null)
    if [ "$line" = "$started" ]; then
        echo "PASS: step $step, moved to ratio $r, shows what a window started there shows"
    else
        echo "FAIL: step $step, moved to ratio $r:"
        echo "    moved:   $line"
        echo "    started: ${started:-nothing at that ratio}"
        failed=1
    fi
    step=$((step + 1))
done <"$work/moved"
[ $step -eq 7 ] || { echo "FAIL: $step steps of 7 were told"; failed=1; }
exit $failed
