#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the instruction-count driver under callgrind and prints the instructions of each action
# from its dumps: `sh bench/instructions/run.sh build/tests`. The driver runs once at device pixel
# ratio 1, 2 and 3, then twice more for the start-up of the program and of a bare Qt window.
set -eu
build=${1:-build/tests}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for mode in 1 2 3 start-up start-up-bare-qt; do
    valgrind --tool=callgrind --callgrind-out-file="$out/$mode.out" --dump-instr=no \
        "$build/bench/instructions" "$mode" >"$out/log" 2>&1 || { cat "$out/log" >&2; exit 1; }
    i=1
    while [ -f "$out/$mode.out.$i" ]; do # in the order of the dumps
        dump="$out/$mode.out.$i"
        i=$((i + 1))
        name=$(sed -n 's/^desc: Trigger: Client Request: //p' "$dump")
        total=$(sed -n 's/^summary: //p;s/^totals: //p' "$dump" | head -n 1)
        [ -z "$name" ] || [ "$name" = set-up ] && continue
        awk -v n="$name" -v t="$total" 'BEGIN { printf "%-20s %12d instructions  %7.2f M\n", n, t, t / 1e6 }'
    done
done
