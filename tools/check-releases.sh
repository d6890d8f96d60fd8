#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The README's commands on the Debian releases people install today, each in a fresh minimal root
# made with debootstrap from this machine's Debian mirror: the project's packages installed by
# tools/install-deps.sh, then `make test` and `make check-package`, with no locale set. In the root
# of DIST_RELEASE (trixie, Debian 13, unless set otherwise) the source release is built as a
# distribution builds it (tools/check-dist.sh: the README's Build-Depends alone, plain CMake,
# offline, its tests and its install) in place of make test, before make check-package installs
# its own packages; the other releases run make test. Prints one line per release with its test
# summary and the package's verdict; a release's whole output is kept in build/releases/RELEASE.log.
#   tools/check-releases.sh [RELEASE ...]   trixie (Debian 13) and testing by default
#   tools/check-releases.sh --prepare [RELEASE ...]
#                                           only makes the roots, installs their packages and builds
#                                           what make test builds, for a later run to check in; CI
#                                           does it at the lowest priority while its other stages
#                                           run, in the time they leave the processors idle
# Needs root, or sudo. Each root is made in build/releases/ and removed afterwards; its mounts live
# in a mount namespace of its own, so they end with it, even when the run is stopped halfway. One run
# at a time: a check waits for a preparation still under way, then uses its roots.
# Testing moves under the project: where its root cannot be made or its packages cannot be
# installed (the archive in the middle of a transition), its line says so and that alone does not
# fail the run; once its packages are in, a failed build, test or check does.
set -uo pipefail
cd "$(dirname "$0")/.."

if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "check-releases: needs root or sudo" >&2; exit 1; }
    exec sudo --preserve-env=SOURCE_DATE_EPOCH,CMAKE_BUILD_PARALLEL_LEVEL "$0" "$@"
fi
prepare_only=0
[ "${1:-}" = --prepare ] && { prepare_only=1; shift; }
[ $# -gt 0 ] || set -- trixie testing
: "${SOURCE_DATE_EPOCH:=$(git log -1 --format=%ct 2>/dev/null)}"
mkdir -p build/releases
exec 9>build/releases/.lock
flock -n 9 || { echo "check-releases: waiting for the run under way to end" >&2; flock 9; }
tools/install-deps.sh --releases || exit 1
. tools/roots.sh
. tools/check-dist.sh
DIST_RELEASE=${DIST_RELEASE:-trixie}
version=$(sed -n 's/^project(Orvanta VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
tarball=build/releases/orvanta-$version.tar.xz
tools/dist.sh "$version" "$tarball" || exit 1

# install_packages ROOT LOG SET...: the sources as they stand now into ROOT (beside a build made
# there already, which then builds only what changed since), then the packages of those sets of
# tools/install-deps.sh.
install_packages() {
    local root=$1 log=$2
    shift 2
    mkdir -p "$root/src" && find "$root/src" -mindepth 1 -maxdepth 1 ! -name build -exec rm -rf {} + || return 1
    git ls-files -z --cached --others --exclude-standard | tar --null -T - -cf - | tar -xf - -C "$root/src"
    inside "$root" "cd /src && tools/install-deps.sh $*" >>"$log" 2>&1
}

# checks RELEASE ROOT LOG: the checks of one root, in turn; step names the one under way, and is
# done once all have passed. The source release's root takes only its build dependencies before it
# is built; the others take every package that make test and make check-package install.
checks() {
    if [ "$1" = "$DIST_RELEASE" ]; then
        step=packages
        dist_packages "$2" "$3" || return
        step=dist
        dist_build "$2" "$tarball" "$3" && dist_test "$2" "$tarball" "$3" || return
        step=packages
        install_packages "$2" "$3" --package || return
    else
        step=packages
        install_packages "$2" "$3" --test --package || return
        step=test
        inside "$2" 'cd /src && make test' >>"$3" 2>&1 || return
    fi
    step=check-package
    inside "$2" 'cd /src && make check-package' >>"$3" 2>&1 || return
    step=done
}

source_mirror=$(mirror)

# A prepared root whose packages are in is marked ready; a check makes any other again. Once every
# root has its packages, the build that make test makes (or the source release's) is begun in each
# (a check then builds what is left, and tests).
if [ $prepare_only -eq 1 ]; then
    for release in "$@"; do
        root=build/releases/$release
        rm -f "$root.ready"
        : >"$root.log"
        make_root "$release" "$root" "$root.log" || continue
        if [ "$release" = "$DIST_RELEASE" ]; then
            dist_packages "$root" "$root.log" && touch "$root.ready"
        else
            install_packages "$root" "$root.log" --test --package && touch "$root.ready"
        fi
    done
    for release in "$@"; do
        root=build/releases/$release
        [ -e "$root.ready" ] || continue
        if [ "$release" = "$DIST_RELEASE" ]; then
            dist_build "$root" "$tarball" "$root.log"
        else
            inside "$root" 'cd /src && cmake --preset tests && cmake --build --preset tests' >>"$root.log" 2>&1
        fi
    done
    exit 0
fi

failed=()
for release in "$@"; do
    root=build/releases/$release
    log=$root.log
    moving=0 name= versions=
    [ "$release" = testing ] || [ "$release" = unstable ] || [ "$release" = sid ] && moving=1

    step=root
    if [ -e "$root.ready" ] || { : >"$log" && make_root "$release" "$root" "$log"; }; then
        rm -f "$root.ready"
        # A prepared root takes the sources as they are now, and anything they came to ask for since.
        checks "$release" "$root" "$log"
        name=$(. "$root/etc/os-release" 2>/dev/null && echo "$PRETTY_NAME")
        versions=$(inside "$root" 'dpkg-query -W -f "Qt \${Version}" qt6-base-dev 2>/dev/null; echo; g++ -dumpfullversion 2>/dev/null' 2>/dev/null |
            sed 's/+dfsg.*//; s/^\([0-9]\)/g++ \1/' | paste -sd, - | sed 's/,/, /g')
    fi
    tests=$(grep -E 'tests passed, [0-9]+ tests failed out of [0-9]+' "$log" | tail -n 1)
    package=$(grep -E '^check-package: (all checks passed|FAILED)' "$log" | tail -n 1)
    if [ "$release" = "$DIST_RELEASE" ]; then
        tests="the source release: $(dist_summary "$log")"
        # The tarball must come out the same when made again.
        if tools/dist.sh "$version" "$tarball.again" 2>/dev/null && cmp -s "$tarball" "$tarball.again"; then
            tests="the source release, the same when made again: $(dist_summary "$log")"
        elif [ $step = done ]; then
            step=dist-again
        fi
        rm -f "$tarball.again"
    fi
    case $step in
    done) line="$tests; $package" ;;
    dist) line="the source release's build failed: $(dist_summary "$log")" ;;
    dist-again) line="$tests; $package; but the tarball made again came out different" ;;
    root) line="its root could not be made from $source_mirror" ;;
    packages) line="its packages could not be installed" ;;
    test) line="make test failed: ${tests:-it did not build}" ;;
    check-package) line="$tests; make check-package failed: ${package:-$(tail -n 1 "$log")}" ;;
    esac
    if [ $step != done ]; then
        if [ $moving -eq 1 ] && { [ $step = root ] || [ $step = packages ]; }; then
            line="$line (the archive may be in the middle of a transition): not counted as a failure"
        else
            failed+=("$release")
        fi
    fi
    echo "check-releases: $release${name:+ ($name${versions:+; $versions})}: $line"
    remove "$root"
done

if [ ${#failed[@]} -ne 0 ]; then
    echo "check-releases: FAILED: ${failed[*]} (see build/releases/RELEASE.log)"
    exit 1
fi
