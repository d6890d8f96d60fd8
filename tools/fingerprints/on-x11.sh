#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The fingerprints on a real X server (Xvfb), where the window's backing store is the screen at
# every device pixel ratio: 1, 1.5, 2 and 3, on screens of 1280 x 1024 logical pixels at 96 dots
# per inch times the ratio. The screen's fingerprint is then printed at each ratio, and the
# diagram on it held to a full repaint:
#
#   sh tools/fingerprints/on-x11.sh [build dir] [states]
#
# The X server takes a free display number of its own (-displayfd). Needs xvfb and x11-xserver-utils.
set -eu
build=${1:-build/tests}
states=${2:-500}
for tool in Xvfb xrdb; do
    command -v "$tool" >/dev/null || { echo "on-x11: $tool is missing (apt-get install xvfb x11-xserver-utils)" >&2; exit 1; }
done
work=$(mktemp -d)
server=""
cleanup() {
    [ -z "$server" ] || kill "$server" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
status=0
for setting in "1 1280 1024 96" "1.5 1920 1536 144" "2 2560 2048 192" "3 3840 3072 288"; do
    set -- $setting
    : >"$work/ready"
    # -noreset: a server that resets when its last client leaves would forget xrdb's setting.
    Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 "$2x$3x24" 3>"$work/ready" 2>"$work/xvfb.log" &
    server=$!
    while [ ! -s "$work/ready" ]; do sleep 0.1; done
    export DISPLAY=":$(cat "$work/ready")"
    echo "Xft.dpi: $4" | xrdb -merge
    QT_QPA_PLATFORM=xcb "$build/tools/fingerprints" "$states" || status=1
    kill "$server"
    wait "$server" 2>/dev/null || true
    server=""
done
exit $status
