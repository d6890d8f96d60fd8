#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's actions end to end (the X event, the handlers, the redraw, the repaint and the
# flush), in the real program on a virtual X display under callgrind:
#
#   sh bench/instructions/end-to-end.sh [build dir] [baseline build dir]
#
# Each action runs from zeroed counters until the program is idle again. On a 1920 x 1080 screen at
# 96 dots per inch: the start-up to the first frame (from the process's start) and, beside it, that
# of a bare Qt window built with the same flags (bench/bare); the month bar from June to July at
# start-up size, the year button there, from July's one-day view to the year view, and the month
# bar from January 31 to February (the day falls to the 28th, and three handlers draw that day);
# then in a second run one view-direction step in the zoom-5 year view, the year button there
# (which draws the picture the canvas holds), Copy > Picture there from the open menu (and once
# more with the menu's opening), and two requests for that picture as image/png by another program
# (xclip), as a paste asks for it. Then all but the copies and pastes again at device pixel ratios
# 1.5, 2 and 3, on screens of the same logical size (2880 x 1620, 3840 x 2160 and 5760 x 3240 at
# 144, 192 and 288 dots per inch).
#
# With a baseline build (another worktree's build/release, say), every action runs in both, one after
# the other on the same X server, and each line shows both figures and the share of the baseline's.
# Each X server chooses a display nobody serves, so that runs started together never meet.
# ORVANTA_RATIOS="2 3" runs the given ratios alone (of 1, 1.5, 2 and 3: all by default).
# ORVANTA_KEEP_DUMPS=<folder> keeps callgrind's dumps and the pasted pictures there, for
# callgrind_annotate. Needs xvfb, openbox, xdotool, xclip and x11-xserver-utils.
set -eu
for tool in Xvfb openbox xdotool xclip xrdb valgrind callgrind_control; do
    command -v "$tool" >/dev/null || {
        echo "end-to-end: $tool is missing (apt-get install xvfb openbox xdotool xclip x11-xserver-utils valgrind)" >&2
        exit 1
    }
done
build=${1:-build/tests}
baseline=${2:-}
[ -x "$build/window/orvanta" ] || { echo "end-to-end: no program at $build/window/orvanta" >&2; exit 1; }
[ -x "$build/bench/bare/bare-window" ] || { echo "end-to-end: no bare window at $build/bench/bare/bare-window" >&2; exit 1; }
[ -z "$baseline" ] || [ -x "$baseline/window/orvanta" ] || {
    echo "end-to-end: no program at $baseline/window/orvanta" >&2
    exit 1
}
out=$(mktemp -d)
server=""
manager=""
program=""
cleanup() {
    for p in $program $manager $server; do kill "$p" 2>/dev/null || true; done
    if [ -n "${ORVANTA_KEEP_DUMPS:-}" ]; then cp "$out"/callgrind.* "$out"/*.png "$ORVANTA_KEEP_DUMPS"/ 2>/dev/null || true; fi
    rm -rf "$out" 2>/dev/null || { sleep 2; rm -rf "$out"; } # valgrind may still be writing
}
trap cleanup EXIT
# An X server with a screen of width x height pixels at dpi dots per inch, and a window manager.
# -displayfd: the server takes the first display nobody serves and writes its number once it
# accepts clients. -noreset: a server that resets when its last client leaves would forget xrdb's
# setting.
screen() {
    : >"$out/display"
    Xvfb -noreset -screen 0 "$1x$2x24" -nolisten tcp -displayfd 3 3>"$out/display" 2>/dev/null &
    server=$!
    tries=0
    while [ ! -s "$out/display" ]; do
        tries=$((tries + 1))
        [ $tries -le 100 ] || { echo "end-to-end: the X server did not start" >&2; exit 1; }
        sleep 0.1
    done
    export DISPLAY=":$(cat "$out/display")"
    echo "Xft.dpi: $3" | xrdb -merge
    openbox --sm-disable >/dev/null 2>&1 &
    manager=$!
    sleep 1
}

end_screen() {
    kill "$manager" "$server"
    wait "$manager" "$server" 2>/dev/null || true
    manager=""
    server=""
}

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

# The instructions callgrind counted until now, in a dump of its own.
dumped() {
    callgrind_control -d "$program" >/dev/null 2>&1
    dump=$(ls -t "$out"/callgrind."$program".* | head -n 1)
    sed -n 's/^totals: //p' "$dump"
}

# Records what an action cost in one program: name, which program, instructions.
record() { printf '%s\t%s\t%s\n' "$1" "$2" "$3" >>"$out/figures"; }

# Starts a program ($1) under callgrind, waits for its window titled $2 and for it to be idle.
start() {
    QT_QPA_PLATFORM=xcb valgrind --tool=callgrind --dump-instr=no \
        --callgrind-out-file="$out/callgrind.%p" "$1" >"$out/log" 2>&1 &
    program=$!
    xdotool search --sync --name "$2" >/dev/null
    idle "$program"
}

stop() {
    kill "$program"
    wait "$program" 2>/dev/null || true
    program=""
}

# Runs a command ($3...), then records the instructions from zeroed counters until the program is
# idle, as action $1 of program $2.
measure() {
    name=$1
    which=$2
    shift 2
    dumped >/dev/null # what other threads counted before, out of the way
    callgrind_control -z "$program" >/dev/null 2>&1
    "$@"
    idle "$program"
    record "$name" "$which" "$(dumped)"
}

keys() { xdotool key "$@"; }
paste() { xclip -selection clipboard -t image/png -o >"$out/$1.png"; }

# The program of build $1, named $2 in the figures; the actions at device pixel ratio $3.
actions() {
    program_file=$1/window/orvanta
    which=$2
    ratio=$3
    suffix=""
    [ "$ratio" = 1 ] || suffix="-r$ratio"
    # From the diagram, seven steps along the tab order reach the month bar.
    start "$program_file" 'Orvanta 2.0'
    [ "$ratio" = 1 ] && record start-up "$which" "$(dumped)"
    keys Tab Tab Tab Tab Tab Tab Tab
    idle "$program"
    measure "month-june-july$suffix" "$which" keys Right
    # Three steps back (the hour bar is off without the shadow) reach the year button.
    keys shift+Tab shift+Tab shift+Tab
    idle "$program"
    measure "year-view$suffix" "$which" keys space
    # On to the month bar, January, and the day bar's 31; then February, whose last day the day
    # bar falls to: the hour, the day and the month handler each draw the diagram of Feb 28.
    keys Tab Tab Tab Home
    idle "$program"
    keys shift+Tab End Tab
    idle "$program"
    measure "month-jan31-feb$suffix" "$which" keys Right
    stop
    # Back from the diagram to the zoom bar and to its end, then four steps on to the view bar.
    start "$program_file" 'Orvanta 2.0'
    keys shift+Tab End
    idle "$program"
    keys Tab Tab Tab Tab
    idle "$program"
    measure "view-step-zoom5$suffix" "$which" keys Right
    # The year button on the year view: a drawing of the picture the canvas holds.
    keys Tab
    idle "$program"
    measure "year-again-zoom5$suffix" "$which" keys space
    if [ "$ratio" = 1 ]; then
        keys alt+c
        idle "$program"
        measure copy-picture-zoom5 "$which" keys p
        measure copy-with-menu "$which" keys alt+c p
        measure paste-png-first "$which" paste "paste-$which-1"
        measure paste-png-again "$which" paste "paste-$which-2"
    fi
    stop
}

# Both programs on one screen, the baseline first.
both() {
    [ -z "$baseline" ] || actions "$baseline" baseline "$1"
    actions "$build" build "$1"
}

ratios=${ORVANTA_RATIOS:-1 1.5 2 3}
for setting in "1 1920 1080 96" "1.5 2880 1620 144" "2 3840 2160 192" "3 5760 3240 288"; do
    set -- $setting
    case " $ratios " in *" $1 "*) ;; *) continue ;; esac
    screen "$2" "$3" "$4"
    if [ "$1" = 1 ]; then
        start "$build/bench/bare/bare-window" 'Bare Qt window'
        record start-up-bare-qt build "$(dumped)"
        stop
    fi
    both "$1"
    end_screen
done

# One line an action: the build's instructions, and with a baseline its figure and the share.
awk -F '\t' -v baseline="$baseline" '
    !($1 in seen) { seen[$1] = 1; order[++n] = $1 }
    { figure[$1, $2] = $3 }
    END {
        if (baseline != "")
            printf "%-24s %12s %12s %7s\n", "action", "baseline M", "build M", "share"
        for (i = 1; i <= n; ++i) {
            a = order[i]
            b = figure[a, "build"]
            if (baseline != "" && (a, "baseline") in figure)
                printf "%-24s %12.2f %12.2f %7.3f\n", a, figure[a, "baseline"] / 1e6, b / 1e6, b / figure[a, "baseline"]
            else if (baseline != "")
                printf "%-24s %12s %12.2f\n", a, "", b / 1e6
            else
                printf "%-20s %12d instructions  %7.2f M\n", a, b, b / 1e6
        }
    }' "$out/figures"
for which in baseline build; do
    [ -f "$out/paste-$which-1.png" ] || continue
    if cmp -s "$out/paste-$which-1.png" "$out/paste-$which-2.png"; then same="the same bytes"; else same="other bytes"; fi
    echo "$which: the pasted picture is $(wc -c <"$out/paste-$which-1.png") bytes; the second paste gave $same"
done
