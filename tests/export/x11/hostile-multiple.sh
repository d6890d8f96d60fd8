#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The program on a real X server, something on its clipboard, against a real X client that asks
# for MULTIPLE (SelectionClient.cpp) in the mode given: with malformed property lists ("check"),
# with a list rewritten while it asks ("race"), or for every target the program offers ("targets").
# The program must answer every request, keep running with its clipboard intact, and end cleanly
# once the client takes the clipboard over. Skipped (status 77) where Xvfb is not installed.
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

work=$(mktemp -d)
xpid=
ownerpid=
takerpid=
cleanup() {
    [ -n "$takerpid" ] && kill "$takerpid" 2>/dev/null
    [ -n "$ownerpid" ] && kill "$ownerpid" 2>/dev/null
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

"$owner" $copied >"$work/owner.log" 2>&1 &
ownerpid=$!
"$client" $mode
checked=$?
if ! running "$ownerpid"; then
    wait "$ownerpid"
    echo "FAILED: the program ended (status $?) while the client asked; its output:"
    cat "$work/owner.log"
    ownerpid=
    exit 1
fi
echo "the program is still running after the client's requests"
if [ "$checked" -ne 0 ]; then
    echo "FAILED: the client saw wrong answers (status $checked); the program's output:"
    cat "$work/owner.log"
    exit 1
fi

"$client" take &
takerpid=$!
tries=0
while running "$ownerpid" && [ $tries -lt 300 ]; do
    sleep 0.1
    tries=$((tries + 1))
done
if running "$ownerpid"; then
    echo "FAILED: the program did not end after losing the clipboard"
    exit 1
fi
wait "$ownerpid"
ended=$?
ownerpid=
cat "$work/owner.log"
if [ "$ended" -ne 0 ]; then
    echo "FAILED: the program ended with status $ended"
    exit 1
fi
echo "the program ended cleanly"
