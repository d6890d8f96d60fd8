#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Started with no locale set at all, or with one whose characters are not UTF-8, the program
# prints nothing that it would not print in a UTF-8 locale. $1: the program.
program="$1"
work=$(mktemp -d) || exit 2
trap 'rm -rf "$work"' EXIT
mkdir "$work/runtime"

# start NAME [VARIABLE=value ...]: what the program writes in its first three seconds, into
# $work/NAME, with nothing else in its environment.
start() {
    name="$1"
    shift
    timeout 3 env -i PATH="$PATH" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen "$@" "$program" \
        >"$work/$name" 2>&1
}

start utf8 LANG=C.UTF-8 &
start none &
start c LANG=C &
start posix LC_CTYPE=POSIX &
start mixed LANG=C LC_MESSAGES=C.UTF-8 &
wait

failed=0
for name in none c posix mixed; do
    if ! cmp -s "$work/utf8" "$work/$name"; then
        echo "$name: the program said"
        sed 's/^/    /' "$work/$name"
        echo "where in a UTF-8 locale it said"
        sed 's/^/    /' "$work/utf8"
        failed=1
    fi
done
exit $failed
