#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Where a screen reader or a magnifier is told the program's objects lie, against where they are
# drawn (extents.py), each screen in a session bus of its own. Skipped where the tools are missing
# (bus-tools.sh).
# $1: the program's driver that tells where it draws what it shows (DrawnPlaces.cpp).
. "$(dirname "$0")/bus-tools.sh"
exec /usr/bin/python3 "$(dirname "$0")/extents.py" "$1"
