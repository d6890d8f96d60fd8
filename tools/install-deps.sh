#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that Orvanta's make targets need, in sets: each target installs only
# its own. Idempotent: installs only what is missing. Refreshes the package lists first when they
# are missing or when a package is not found in them.
#   tools/install-deps.sh              building and running the program (make run, make package)
#   tools/install-deps.sh --test       also the tests (make test, make test-debug, make asan, make dist-check)
#   tools/install-deps.sh --bench      also the benchmarks and valgrind (make bench, bench-instructions, memcheck)
#   tools/install-deps.sh --package    also what makes and judges the package (make package, check-package)
#   tools/install-deps.sh --clang      also the tests and the machine's Clang (make test-clang)
#   tools/install-deps.sh --lint       also Clang's analyzers (make lint): clazy, clang-tidy (22 where
#                                      the archive has it), clang-format
#   tools/install-deps.sh --arm64      also the arm64 cross build with its tests and its package
#                                      (make check-arm64): the cross compiler, the emulator and the
#                                      arm64 libraries beside the native ones
#   tools/install-deps.sh --releases   also debootstrap, which makes the roots of make check-releases
#   tools/install-deps.sh --list SET...  prints the packages of those sets (run, test, bench, package,
#                                      clang, lint, releases), one a line, and installs nothing
set -euo pipefail

fail() { echo "install-deps: $*" >&2; exit 1; }

# The sets. The README lists run and test as a distribution's build dependencies.
# run: the build and the program itself (Debian's hardening flags come from dpkg-dev).
run=(
    cmake ninja-build g++ make pkg-config dpkg-dev
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
    libxcb1-dev # the clipboard's guard on X11
    fonts-liberation2 # the program's font
)
# test: what the tests build with and run on.
test=(
    qt6-svg-dev libgtest-dev libgmock-dev
    locales # the comma locale the tests compile (localedef de_DE)
    xvfb # the X server of the tests on X11: hostile clipboard requests, a screen reader's bus
    openbox # a window manager on that server: the frame of the restored window
    xfce4-clipman # the tests' clipboard manager on X11, which must keep the copy after the program's Exit
    xclip # reads the clipboard back after the program has ended, as another program pastes
    at-spi2-core dbus python3-pyatspi # the screen reader's bus and a client on it
    # The tests on a headless Wayland compositor (tests/window/wayland): sway, whose headless backend
    # has a seat; wtype, which types on that seat; wl-clipboard, which reads the clipboard there;
    # xdotool, which makes the same copy on X11 to compare with (xclip reads it).
    sway wtype wl-clipboard xdotool
)
# bench: Google Benchmark, and valgrind (its callgrind header for the instruction counts, memcheck).
bench=(libbenchmark-dev valgrind)
# package: CPack's Debian package (file finds its programs for dpkg-shlibdeps), and the judges of it.
package=(file lintian desktop-file-utils appstream devscripts)
# clang: Clang and its sanitizers' runtime (the two-thread test builds with ThreadSanitizer).
clang=(clang libclang-rt-dev)
# lint: the analyzers, which read the Clang build's compile commands.
lint=(clazy clang-tidy clang-format)
# releases: the minimal roots of other Debian releases that the release check builds and tests in.
releases=(debootstrap)

if [ "${1:-}" = --list ]; then
    shift
    for set in "$@"; do
        case "$set" in
        run | test | bench | package | clang | lint | releases) declare -n list=$set; printf '%s\n' "${list[@]}" ;;
        *) fail "no such set: $set" ;;
        esac
    done
    exit 0
fi

packages=("${run[@]}")
arm64=0
lint_on=0
for option in "$@"; do
    case "$option" in
    --test) packages+=("${test[@]}") ;;
    --bench) packages+=("${test[@]}" "${bench[@]}") ;;
    --package) packages+=("${package[@]}") ;;
    --clang) packages+=("${test[@]}" "${clang[@]}") ;;
    --lint) packages+=("${test[@]}" "${clang[@]}" "${lint[@]}"); lint_on=1 ;;
    --arm64) packages+=("${test[@]}" "${package[@]}"); arm64=1 ;;
    --releases) packages+=("${releases[@]}") ;;
    *) fail "usage: tools/install-deps.sh [--test] [--bench] [--package] [--clang] [--lint] [--arm64] [--releases] | --list SET..." ;;
    esac
done

# The arm64 build's libraries are those above, for arm64. On an arm64 machine they are the native
# ones; elsewhere Debian installs them beside the native ones (multiarch), and the program is built
# with the cross compiler and tested under the emulator, with the native Qt's moc, rcc and uic.
cross=0
if [ $arm64 -eq 1 ] && [ "$(dpkg --print-architecture)" != arm64 ]; then
    cross=1
    packages+=(
        crossbuild-essential-arm64 qemu-user-static
        qt6-base-dev:arm64 qt6-svg-dev:arm64 libgl-dev:arm64 libxcb1-dev:arm64
        libgtest-dev:arm64 libgmock-dev:arm64
    )
fi

sudo=()
if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
fi
lists_fresh=0
refresh() { "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=900 update -qq >/dev/null || fail "apt-get update failed"; lists_fresh=1; }

# install_missing PACKAGE...: installs those of them that are not installed yet.
install_missing() {
    local missing=() p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    [ ${#sudo[@]} -eq 0 ] || command -v sudo >/dev/null || fail "need root or sudo to install: ${missing[*]}"

    # The package lists know arm64 packages only once dpkg takes arm64 as a foreign architecture.
    if [ $cross -eq 1 ] && ! dpkg --print-foreign-architectures | grep -qx arm64; then
        echo "install-deps: adding arm64 as a foreign architecture"
        "${sudo[@]}" dpkg --add-architecture arm64 || fail "dpkg --add-architecture arm64 failed"
        refresh
    fi

    # Package lists are missing on a fresh image; a package unknown to them means they are stale.
    if ! compgen -G '/var/lib/apt/lists/*_Packages' >/dev/null; then refresh; fi
    for p in "${missing[@]}"; do
        if [ $lists_fresh -eq 0 ] && ! apt-cache show "$p" >/dev/null 2>&1; then refresh; fi
    done

    echo "install-deps: installing ${missing[*]}"
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends "${missing[@]}" >/dev/null \
        || fail "could not install: ${missing[*]}"
}

install_missing "${packages[@]}"

# Qt's Wayland platform, which a desktop session offers the program first: a package of its own,
# qt6-wayland, up to Qt 6.9 (Debian 12 and 13); part of qt6-qpa-plugins from Qt 6.10 on (testing),
# where qt6-wayland holds only Qt's compositor.
platforms=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/qt6/plugins/platforms
compgen -G "$platforms/libqwayland*.so" >/dev/null || install_missing qt6-wayland

# The clang-tidy that skips the system's headers, where the archive has it (tools/lint.sh).
if [ $lint_on -eq 1 ] && apt-cache show clang-tidy-22 >/dev/null 2>&1; then install_missing clang-tidy-22; fi
