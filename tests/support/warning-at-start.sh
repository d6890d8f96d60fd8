#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A test program whose Qt warns while it starts fails with status 1 and names the warning, even
# though every test in it passes. A style that does not exist is a warning of QApplication's own
# constructor on every Qt the project is built with. $1: a GUI test program.
out=$(QT_STYLE_OVERRIDE=no-such-style "$1" --gtest_filter=QtMessages.DebugMessagesPass 2>&1)
status=$?
printf '%s\n' "$out"
[ "$status" -eq 1 ] || { echo "expected status 1, got $status"; exit 1; }
# The warning goes on over a line of its own, with the styles there are.
printf '%s\n' "$out" | tr '\n' ' ' | grep -q "Qt warning: [^(]*'no-such-style'.*(outside any test" \
    || { echo "the warning was not named"; exit 1; }
printf '%s\n' "$out" | grep -q '^\[  PASSED  \] 1 test' || { echo "the test itself should pass"; exit 1; }
