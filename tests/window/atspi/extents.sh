#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Where a screen reader or a magnifier is told the program's objects lie, against where they are
# drawn (extents.py), each screen in a session bus of its own. Skipped (status 77) where the tools are missing:
# Xvfb, dbus-run-session, the AT-SPI bus (package at-spi2-core) and Debian's python3 with pyatspi
# (package python3-pyatspi).
# $1: the program's driver that tells where it draws what it shows (DrawnPlaces.cpp).
missing=
command -v Xvfb >/dev/null || missing="$missing xvfb"
command -v dbus-run-session >/dev/null || missing="$missing dbus"
[ -x /usr/libexec/at-spi-bus-launcher ] || missing="$missing at-spi2-core"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || missing="$missing python3-pyatspi"
if [ -n "$missing" ]; then
    echo "SKIPPED: no screen reader's bus to test on; install:$missing"
    exit 77
fi
exec /usr/bin/python3 "$(dirname "$0")/extents.py" "$1"
