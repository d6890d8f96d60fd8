#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The same actions in the real program, end to end (the X event, the handlers, the redraw, the
# repaint and the flush), on a virtual X display under callgrind:
#
#   sh bench/instructions/end-to-end.sh [build dir]
#
# Each action runs from zeroed counters until the program is idle again: the month bar from June to
# July at start-up size, then in a second run one view-direction step in the zoom-5 year view and
# Copy > Picture there, from the open menu (and once more with the menu's opening). The X server
# chooses a display nobody serves, so that runs started together never meet.
# ORVANTA_KEEP_DUMPS=<folder> keeps callgrind's dumps there, for callgrind_annotate. Needs xvfb, openbox, xdotool and x11-xserver-utils.
set -eu
for tool in Xvfb openbox xdotool xrdb valgrind callgrind_control; do
    command -v "$tool" >/dev/null || { echo "end-to-end: $tool is missing (apt-get install xvfb openbox xdotool x11-xserver-utils valgrind)" >&2; exit 1; }
done
build=${1:-build/release}
out=$(mktemp -d)
pids=""
cleanup() {
    for p in $pids; do kill "$p" 2>/dev/null || true; done
    if [ -n "${ORVANTA_KEEP_DUMPS:-}" ]; then cp "$out"/callgrind.* "$ORVANTA_KEEP_DUMPS"/ 2>/dev/null || true; fi
    rm -rf "$out" 2>/dev/null || { sleep 2; rm -rf "$out"; } # valgrind may still be writing
}
trap cleanup EXIT

# -displayfd: the server takes the first display nobody serves and writes its number once it
# accepts clients. -noreset: a server that resets when its last client leaves would forget xrdb's
# setting below.
Xvfb -noreset -screen 0 1920x1080x24 -nolisten tcp -displayfd 3 3>"$out/display" 2>/dev/null &
pids="$! $pids"
tries=0
while [ ! -s "$out/display" ]; do
    tries=$((tries + 1))
    [ $tries -le 100 ] || { echo "end-to-end: the X server did not start" >&2; exit 1; }
    sleep 0.1
done
export DISPLAY=":$(cat "$out/display")"
echo 'Xft.dpi: 96' | xrdb -merge
openbox --sm-disable >/dev/null 2>&1 &
pids="$! $pids"
sleep 1

# Until the process has used no processor time for a second and a half.
idle() {
    last=""
    while :; do
        now=$(awk '{ print $14 + $15 }' "/proc/$1/stat")
        [ "$now" = "$last" ] && return
        last=$now
        sleep 1.5
    done
}

start() {
    QT_QPA_PLATFORM=xcb valgrind --tool=callgrind --dump-instr=no \
        --callgrind-out-file="$out/callgrind.%p" "$build/window/orvanta" >"$out/log" 2>&1 &
    program=$!
    pids="$program $pids"
    xdotool search --sync --name 'Orvanta 2.0' >/dev/null
    idle "$program"
}

# Presses keys, then reports the instructions from zeroed counters until the program is idle.
measure() {
    name=$1
    shift
    callgrind_control -d "$program" >/dev/null 2>&1 # what other threads counted before, out of the way
    callgrind_control -z "$program" >/dev/null 2>&1
    xdotool key "$@"
    idle "$program"
    callgrind_control -d "$program" >/dev/null 2>&1
    dump=$(ls -t "$out"/callgrind."$program".* | head -n 1)
    total=$(sed -n 's/^totals: //p' "$dump")
    awk -v n="$name" -v t="$total" 'BEGIN { printf "%-20s %12d instructions  %7.2f M\n", n, t, t / 1e6 }'
}

stop() {
    kill "$program"
    wait "$program" 2>/dev/null || true
}

# From the diagram, seven steps along the tab order reach the month bar.
start
xdotool key Tab Tab Tab Tab Tab Tab Tab
idle "$program"
measure month-june-july Right
stop

# Back from the diagram to the zoom bar and to its end, then four steps on to the view bar.
start
xdotool key shift+Tab End
idle "$program"
xdotool key Tab Tab Tab Tab
idle "$program"
measure view-step-zoom5 Right
xdotool key alt+c
idle "$program"
measure copy-picture-zoom5 p
measure copy-with-menu alt+c p
stop
