#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The program on a real X server, something on its clipboard, against a real X client that asks
# for MULTIPLE (SelectionClient.cpp) in the mode given: with malformed property lists ("check"),
# with a list rewritten while it asks ("race"), for every target the program offers ("targets"),
# or taking the clipboard over while its requests wait ("takeover"). The program must answer every
# request, keep running with its clipboard intact, and end cleanly once the client takes the
# clipboard over (as the program the tests start does when it loses the clipboard). Two modes end the program as a user does, with Exit, a clipboard manager running:
# a hostile one, which asks for MULTIPLE with a malformed list as the program hands the clipboard
# over ("manager"), and xfce4-clipman ("clipman"), which must hold the copied text once the program
# has ended. Exit must end the program with status 0 and nothing on its standard error.
# Skipped (status 77) where Xvfb, or for "clipman" xfce4-clipman, xclip or dbus-run-session, is not
# installed.
# $1: the clipboard owner (ClipboardOwner.cpp), $2: the selection client, $3: the client's mode
# with its arguments ("race 30" races for 30 seconds), $4: what the owner copies ("picture"; the
# coordinates when left out).
# The X server chooses a display nobody serves, so that runs started together never meet.
set -u
owner=$1
client=$2
mode=$3
copied=${4:-}
. "$(dirname "$0")/../../support/x11-server.sh"
if ! command -v Xvfb >/dev/null; then
    echo "SKIPPED: Xvfb is not installed (tools/install-deps.sh installs it), so no X server to test on"
    exit 77
fi
if [ "$mode" = clipman ]; then
    for tool in xfce4-clipman xclip dbus-run-session; do
        if ! command -v $tool >/dev/null; then
            echo "SKIPPED: $tool is not installed (tools/install-deps.sh installs it with the tests)"
            exit 77
        fi
    done
fi

work=$(mktemp -d)
xpid=
ownerpid=
takerpid=
managerpid=
cleanup() {
    [ -n "$takerpid" ] && kill "$takerpid" 2>/dev/null
    [ -n "$ownerpid" ] && kill "$ownerpid" 2>/dev/null
    [ -n "$managerpid" ] && kill "$managerpid" 2>/dev/null
    [ -n "$xpid" ] && stop_server "$xpid"
    wait
    rm -rf "$work"
}
trap cleanup EXIT

# -displayfd: Xvfb takes the first display nobody serves and writes its number once it accepts
# clients. -noreset: a server that resets when its last client leaves drops a client that connects
# meanwhile.
: >"$work/ready"
Xvfb -nolisten tcp -noreset -screen 0 1280x1024x24 -displayfd 3 3>"$work/ready" 2>"$work/xvfb.log" &
xpid=$!
tries=0
while [ ! -s "$work/ready" ] && running "$xpid" && [ $tries -lt 100 ]; do
    sleep 0.1
    tries=$((tries + 1))
done
if [ ! -s "$work/ready" ]; then
    echo "FAILED: the X server did not start"
    cat "$work/xvfb.log"
    exit 1
fi
display=":$(cat "$work/ready")"
echo "X server on $display"
# No session bus: without an address, D-Bus would try to start one through the X display, and its
# failed attempt leaves a block that the sanitizer build's leak check reports.
export DISPLAY="$display" QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent

# wait_for FILE TEXT PID: waits until FILE holds a line with TEXT, while process PID runs; false
# when it does not come.
wait_for() {
    tries=0
    while ! grep -q "$2" "$1" && running "$3" && [ $tries -lt 600 ]; do
        sleep 0.1
        tries=$((tries + 1))
    done
    grep -q "$2" "$1"
}

# ended: waits for the owner to end (it must, within a minute), then checks that it ended with
# status 0 and wrote nothing on its standard error.
ended() {
    tries=0
    while running "$ownerpid" && [ $tries -lt 600 ]; do
        sleep 0.1
        tries=$((tries + 1))
    done
    if running "$ownerpid"; then
        echo "FAILED: the program did not end $1"
        cat "$work/owner.log" "$work/owner.err"
        exit 1
    fi
    wait "$ownerpid"
    status=$?
    ownerpid=
    cat "$work/owner.log"
    if [ "$status" -ne 0 ] || [ -s "$work/owner.err" ]; then
        echo "FAILED: the program ended with status $status, writing on its standard error:"
        cat "$work/owner.err"
        [ -f "$work/manager.log" ] && cat "$work/manager.log"
        exit 1
    fi
    echo "the program ended cleanly"
}

# The program copies when told, and ends with its Exit entry when told, on its standard input.
commands() {
    mkfifo "$work/commands"
    exec 4<>"$work/commands"
    "$owner" $copied commands <&4 >"$work/owner.log" 2>"$work/owner.err" &
    ownerpid=$!
}

case "$mode" in
takeover)
    "$owner" $copied >"$work/owner.log" 2>"$work/owner.err" &
    ownerpid=$!
    "$client" takeover >"$work/taker.log" 2>&1 &
    takerpid=$!
    if ! wait_for "$work/taker.log" "keeping the clipboard" "$takerpid"; then
        echo "FAILED: the client did not take the clipboard over"
        cat "$work/taker.log" "$work/owner.log" "$work/owner.err"
        exit 1
    fi
    cat "$work/taker.log"
    if grep -q FAIL "$work/taker.log"; then
        echo "FAILED: the client saw wrong answers"
        exit 1
    fi
    ended "after losing the clipboard"
    exit 0
    ;;
manager)
    "$client" manager >"$work/manager.log" 2>&1 &
    managerpid=$!
    commands
    echo copy >&4
    if ! wait_for "$work/manager.log" "the clipboard manager," "$managerpid"; then
        echo "FAILED: the client did not become the clipboard manager of the program's copy"
        cat "$work/manager.log" "$work/owner.log" "$work/owner.err"
        exit 1
    fi
    echo exit >&4
    ended "with Exit, a hostile clipboard manager running"
    wait "$managerpid"
    checked=$?
    managerpid=
    cat "$work/manager.log"
    if [ "$checked" -ne 0 ]; then
        echo "FAILED: the clipboard manager saw wrong answers (status $checked)"
        exit 1
    fi
    exit 0
    ;;
clipman)
    # xfce4-clipman keeps its settings and history in the user's folders, and its settings on the
    # session bus; it fetches the clipboard's data whenever the clipboard changes, and takes the
    # clipboard over when its owner gives it up. Without a tray to show its icon in, it ends after
    # a minute, long after this test.
    mkdir "$work/home"
    HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" XDG_CACHE_HOME="$work/home/cache" \
        XDG_DATA_HOME="$work/home/data" dbus-run-session -- sh -c 'echo $$ >"$1"; exec xfce4-clipman' sh \
        "$work/clipman.pid" >"$work/clipman.log" 2>&1 &
    if ! "$client" await CLIPBOARD_MANAGER; then
        echo "FAILED: xfce4-clipman did not become the clipboard manager"
        cat "$work/clipman.log"
        exit 1
    fi
    managerpid=$(cat "$work/clipman.pid")
    commands
    echo copy >&4
    # Once xfce4-clipman has fetched the text, the program is told to end.
    if ! wait_for "$work/owner.log" "asked for UTF8_STRING" "$ownerpid"; then
        echo "FAILED: xfce4-clipman did not ask the program for the text"
        cat "$work/owner.log" "$work/owner.err" "$work/clipman.log"
        exit 1
    fi
    xclip -selection clipboard -o -t UTF8_STRING >"$work/copied"
    echo exit >&4
    ended "with Exit, xfce4-clipman running"
    if ! "$client" await CLIPBOARD || ! xclip -selection clipboard -o -t UTF8_STRING >"$work/kept"; then
        echo "FAILED: nobody holds the clipboard after the program ended"
        exit 1
    fi
    if [ ! -s "$work/copied" ] || ! cmp -s "$work/copied" "$work/kept"; then
        echo "FAILED: xfce4-clipman holds other than the program copied: $(head -c 100 "$work/kept")"
        exit 1
    fi
    echo "xfce4-clipman holds the $(wc -c <"$work/kept") bytes the program copied"
    exit 0
    ;;
esac

"$owner" $copied >"$work/owner.log" 2>"$work/owner.err" &
ownerpid=$!
"$client" $mode
checked=$?
if ! running "$ownerpid"; then
    wait "$ownerpid"
    echo "FAILED: the program ended (status $?) while the client asked; its output:"
    cat "$work/owner.log" "$work/owner.err"
    ownerpid=
    exit 1
fi
echo "the program is still running after the client's requests"
if [ "$checked" -ne 0 ]; then
    echo "FAILED: the client saw wrong answers (status $checked); the program's output:"
    cat "$work/owner.log" "$work/owner.err"
    exit 1
fi

"$client" take &
takerpid=$!
ended "after losing the clipboard"
