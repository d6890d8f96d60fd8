# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests over a screen reader's bus: ends the test as skipped (status 77) where the
# tools it needs are missing: Xvfb, dbus-run-session, the AT-SPI bus (package at-spi2-core) and
# Debian's python3 with pyatspi (package python3-pyatspi).
missing=
command -v Xvfb >/dev/null || missing="$missing xvfb"
command -v dbus-run-session >/dev/null || missing="$missing dbus"
[ -x /usr/libexec/at-spi-bus-launcher ] || missing="$missing at-spi2-core"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || missing="$missing python3-pyatspi"
if [ -n "$missing" ]; then
    echo "SKIPPED: no screen reader's bus to test on; install:$missing"
    exit 77
fi
