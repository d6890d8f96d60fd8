#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The analyzers Qt engineers run, over the project's C++ files: clazy (KDE's Qt-aware checks, at its
# default level), clang-tidy (the checks .clang-tidy names) and clang-format (.clang-format, every
# C++ file). Reads the Clang build's compile commands (build/clang, which `make lint` makes first).
# Prints what each finds and exits non-zero if any finds anything.
#   tools/lint.sh [BUILD_FOLDER]     build/clang by default
# A finding that is no fault is suppressed where it stands, with a one-line reason beside it:
# `// NOLINT(check): why` for clang-tidy, `// clazy:exclude=check why` for clazy (a blank after the
# check's name: clazy reads the name up to the first one).
set -uo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/clang}
[ -f "$build/compile_commands.json" ] || { echo "lint: no $build/compile_commands.json: make lint builds it" >&2; exit 1; }
# As many analyzers at once as the build runs compilers (CMAKE_BUILD_PARALLEL_LEVEL), else one a CPU.
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
# clang-tidy 22, where the archive has it (Debian 12 has it beside its own 14, in its security
# archive), matches its checks against the project's code only, not against the code of the
# system's headers, which it would not report on: a third of the time. Elsewhere, the release's own.
tidy=clang-tidy
command -v clang-tidy-22 >/dev/null && tidy=clang-tidy-22
# A missing analyzer would find nothing: tools/install-deps.sh --lint installs them.
for tool in clazy-standalone "$tidy" clang-format; do
    command -v "$tool" >/dev/null || { echo "lint: no $tool: tools/install-deps.sh --lint installs it" >&2; exit 1; }
done

# Every C++ source file that is compiled on its own, but the probes that are made to fail: the
# layer probe includes what each test names, the fault probe holds its faults on purpose.
mapfile -t sources < <(git ls-files '*.cpp' | grep -vxE 'tests/support/(LayerProbe|FaultProbe)\.cpp')
mapfile -t everything < <(git ls-files '*.cpp' '*.h')

failed=()
# verdict NAME FINDINGS: shows the findings, and whether there were none.
verdict() {
    if [ -z "$2" ]; then
        echo "lint: $1: clean"
    else
        printf '%s\n' "$2" | sed 's/^/    /'
        echo "lint: $1: $(grep -c . <<<"$2") finding(s)"
        failed+=("$1")
    fi
}

# The project's headers, seen through the folders each library's users find them in.
headers="$PWD/$build/include/|$PWD/tests/"
# clazy [OPTION...]: clazy (its default checks unless OPTION says) over the files named on the input.
clazy() { xargs -0 -P "$jobs" -n 4 clazy-standalone -p "$build" --header-filter="$headers" "$@" 2>&1; }
# GoogleTest's TEST and Google Benchmark's BENCHMARK register each case in a global object of the
# framework's: in the tests and benchmarks that is how the frameworks work, so non-pod-global-static
# is left out there, and still checked in the program's own code.
mapfile -t frameworks < <(printf '%s\n' "${sources[@]}" | grep -E '^(tests|bench)/')
mapfile -t program < <(printf '%s\n' "${sources[@]}" | grep -vE '^(tests|bench)/')
out=$({
    printf '%s\0' "${program[@]}" | clazy
    printf '%s\0' "${frameworks[@]}" | clazy --checks=level1,no-non-pod-global-static
} | grep -E ': (warning|error):' | sort -u)
verdict clazy "$out"

out=$(printf '%s\0' "${sources[@]}" | xargs -0 -P "$jobs" -n 4 "$tidy" -p "$build" --quiet 2>&1 |
    grep -E ': (warning|error):' | sort -u)
verdict "$tidy" "$out"

# One line a file that clang-format would lay out otherwise (each line written whole, so that the
# parallel runs' lines never mix).
out=$(printf '%s\0' "${everything[@]}" | xargs -0 -P "$jobs" -n 16 sh -c \
    'for f; do clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || echo "$f: not as .clang-format lays it out"; done' sh |
    sort -u)
verdict clang-format "$out"

if [ ${#failed[@]} -ne 0 ]; then
    echo "lint: FAILED: ${failed[*]}"
    exit 1
fi
echo "lint: all clean"
