# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the shell tests that start an Xvfb of their own.

# running PID: true while process PID runs (a process that has ended but is not yet waited for
# counts as ended).
running() { [ -r "/proc/$1/stat" ] && ! grep -q '^[0-9]* ([^)]*) Z' "/proc/$1/stat"; }

# stop_server PID: ends the Xvfb of process PID and waits for it. Xvfb notes a SIGTERM and acts on
# it when it next wakes, so one that comes just as it goes to sleep leaves it asleep until its next
# timer, minutes later: it is asked again until it has ended, and killed if it will not end.
stop_server() {
    local tries=0
    while running "$1"; do
        tries=$((tries + 1))
        if [ $tries -lt 50 ]; then kill "$1" 2>/dev/null; else kill -KILL "$1" 2>/dev/null; fi
        sleep 0.2
    done
    wait "$1" 2>/dev/null
}

# written FILE PID: waits until process PID has written FILE (not empty) or has ended, a minute at
# the most, a busy machine's patience; true once FILE is written.
written() {
    local tries=0
    while [ ! -s "$1" ] && running "$2" && [ $tries -lt 600 ]; do
        sleep 0.1
        tries=$((tries + 1))
    done
    [ -s "$1" ]
}
