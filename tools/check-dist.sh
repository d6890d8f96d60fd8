#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The source release built as a distribution builds it: in a fresh minimal root of RELEASE with only
# the packages that the README's Build-Depends names (and build-essential, which Debian takes as
# given), the tarball is unpacked and built with plain CMake, its tests run and it is installed into
# a staging folder, all offline (unshare -n); the installed program must carry no RUNPATH. The
# tarball is made a second time first, and must come out the same byte for byte. Prints one line;
# the whole output is in build/dist-check/RELEASE.log.
#   tools/check-dist.sh TARBALL [RELEASE]   (trixie, Debian 13, by default; make check-dist)
# tools/check-releases.sh takes its steps (dist_packages, dist_build, dist_test) for its Debian 13
# root.

# readme_depends: the packages of the README's Build-Depends, one a line, without their versions and
# build profiles.
readme_depends() {
    sed -n '/^Build-Depends:/,/^```/p' README.md | sed '$d; s/^Build-Depends://; s/([^)]*)//g; s/<[^>]*>//g' |
        tr ',' '\n' | tr -d ' \t' | sed '/^$/d'
}

# dist_packages ROOT LOG: the README's build dependencies, and build-essential, installed in ROOT.
dist_packages() {
    local packages
    packages=$(readme_depends | tr '\n' ' ')
    [ -n "$packages" ] || { echo "check-dist: the README names no Build-Depends" >>"$2"; return 1; }
    echo "check-dist: installing build-essential $packages" >>"$2"
    inside "$1" "apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        build-essential $packages >/dev/null" >>"$2" 2>&1
}

# dist_build ROOT TARBALL LOG: the tarball unpacked in ROOT/dist and built there with plain CMake,
# offline; a build of the same tarball made there before goes on where it stopped.
dist_build() {
    local name
    name=$(basename "$2" .tar.xz)
    if ! cmp -s "$2" "$1/dist/$name.tar.xz"; then
        rm -rf "$1/dist" && mkdir -p "$1/dist" && tar -xJf "$2" -C "$1/dist" && cp "$2" "$1/dist/" || return 1
    fi
    inside "$1" "cd /dist/$name && unshare -n sh -c 'cmake -B b -S . -DCMAKE_BUILD_TYPE=RelWithDebInfo &&
        cmake --build b --parallel \${CMAKE_BUILD_PARALLEL_LEVEL:-\$(nproc)}'" >>"$3" 2>&1
}

# dist_test ROOT TARBALL LOG: that build's tests, offline (as many at once as the tests preset
# runs), then its install into ROOT/dist/staged, whose program must carry no RUNPATH or RPATH.
dist_test() {
    inside "$1" "cd /dist/$(basename "$2" .tar.xz) && unshare -n ctest --test-dir b --output-on-failure --parallel 8 &&
        rm -rf /dist/staged && DESTDIR=/dist/staged cmake --install b &&
        if readelf -d /dist/staged/usr/local/bin/orvanta | grep -E 'R(UN)?PATH'; then
            echo 'check-dist: the installed program has a search path of its own'; exit 1
        else echo 'check-dist: the installed program has no RUNPATH'; fi" >>"$3" 2>&1
}

# dist_summary LOG: the tests' line of the log, and whether the install passed.
dist_summary() {
    local tests
    tests=$(grep -E 'tests passed, [0-9]+ tests failed out of [0-9]+' "$1" | tail -n 1)
    echo "${tests:-it did not build}$(grep -q '^check-dist: the installed program has no RUNPATH' "$1" &&
        echo '; installed, without RUNPATH')"
}

[ "${BASH_SOURCE[0]}" = "$0" ] || return 0

set -uo pipefail
cd "$(dirname "$0")/.."
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "check-dist: needs root or sudo" >&2; exit 1; }
    exec sudo --preserve-env=SOURCE_DATE_EPOCH,CMAKE_BUILD_PARALLEL_LEVEL "$0" "$@"
fi
tarball=${1:?usage: tools/check-dist.sh TARBALL [RELEASE]}
release=${2:-trixie}
: "${SOURCE_DATE_EPOCH:=$(git log -1 --format=%ct 2>/dev/null)}"
tools/install-deps.sh --releases || exit 1
. tools/roots.sh

root=build/dist-check/$release
log=$root.log
mkdir -p build/dist-check
: >"$log"
name=$(basename "$tarball" .tar.xz)
again=build/dist-check/$name.tar.xz
tools/dist.sh "${name#orvanta-}" "$again" 2>>"$log"
if ! cmp -s "$tarball" "$again"; then
    echo "check-dist: $tarball: made again, it came out different ($again)"
    exit 1
fi
step=root
if make_root "$release" "$root" "$log"; then
    step=packages
    if dist_packages "$root" "$log"; then
        step=build
        if dist_build "$root" "$tarball" "$log"; then
            step=test
            dist_test "$root" "$tarball" "$log" && step=done
        fi
    fi
fi
name=$(. "$root/etc/os-release" 2>/dev/null && echo "$PRETTY_NAME")
remove "$root"
case $step in
done) echo "check-dist: $tarball (the same when made again) on $release${name:+ ($name)}: $(dist_summary "$log")" ;;
root) echo "check-dist: a root of $release could not be made (see $log)"; exit 1 ;;
packages) echo "check-dist: the README's Build-Depends could not be installed on $release (see $log)"; exit 1 ;;
*) echo "check-dist: $tarball on $release: the $step failed: $(dist_summary "$log") (see $log)"; exit 1 ;;
esac
