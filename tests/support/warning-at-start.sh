#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A test program whose Qt warns while it starts fails with status 1 and names the warning, even
# though every test in it passes. $1: a GUI test program.
out=$(XDG_RUNTIME_DIR=/dev/null "$1" --gtest_filter=QtMessages.DebugMessagesPass 2>&1)
status=$?
printf '%s\n' "$out"
[ "$status" -eq 1 ] || { echo "expected status 1, got $status"; exit 1; }
printf '%s\n' "$out" | grep -q "^Qt warning.*runtime directory '/dev/null'.*outside any test" \
    || { echo "the warning was not named"; exit 1; }
printf '%s\n' "$out" | grep -q '^\[  PASSED  \] 1 test' || { echo "the test itself should pass"; exit 1; }
