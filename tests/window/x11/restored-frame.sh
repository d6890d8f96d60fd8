#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The restored window's frame on a real X server (RestoredFrame.cpp): first with no window manager,
# the frame's size told alone; then with one, at 96, 144 and 192 dots per inch, and at 96 with a
# panel along the bottom of the screen. Skipped (status 77) where Xvfb or openbox is not installed.
# $1: the driver.
set -u
driver=$1
. "$(dirname "$0")/../../support/x11-server.sh"
missing=
command -v Xvfb >/dev/null || missing="$missing xvfb"
command -v openbox >/dev/null || missing="$missing openbox"
if [ -n "$missing" ]; then
    echo "SKIPPED: no X server with a window manager to test on; install:$missing"
    exit 77
fi

work=$(mktemp -d)
xpid=
wmpid=
cleanup() {
    [ -n "$wmpid" ] && kill "$wmpid" 2>/dev/null
    [ -n "$xpid" ] && stop_server "$xpid"
    wait
    rm -rf "$work"
}
trap cleanup EXIT

# The server chooses a free display itself and writes its number once it accepts clients, so that
# two runs never meet on one. -noreset: a server that resets when its last client leaves would drop
# the settings each run makes.
Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 1920x1080x24 3>"$work/display" 2>"$work/xvfb.log" &
xpid=$!
if ! written "$work/display" "$xpid"; then
    echo "FAILED: no X server could start"
    cat "$work/xvfb.log"
    exit 1
fi
# No session bus: without an address, D-Bus would try to start one through the X display.
export DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
echo "X server on $DISPLAY"

failed=0
"$driver" told || failed=1
# openbox runs its --startup command once it has started: a window mapped before may never be
# framed.
openbox --sm-disable --startup "sh -c 'echo running >$work/openbox-running'" >"$work/openbox.log" 2>&1 &
wmpid=$!
if ! written "$work/openbox-running" "$wmpid"; then
    echo "FAILED: openbox did not start"
    cat "$work/openbox.log"
    exit 1
fi
for run in 96 144 192 "96 panel"; do
    # shellcheck disable=SC2086 # the dpi and the panel are two words
    "$driver" $run || failed=1
done
exit $failed
