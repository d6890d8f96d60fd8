#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The program as a screen reader meets it over AT-SPI (reader.py), in a session bus of its own.
# Skipped where the tools are missing (bus-tools.sh).
# $1: the program.
. "$(dirname "$0")/bus-tools.sh"
exec dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/reader.py" "$1"
