#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building, testing and running Orvanta need.
# Idempotent: installs only what is missing. Refreshes the package lists first
# when they are missing or when a package is not found in them.
#   tools/install-deps.sh           what `make run` and `make test` need, on any Debian architecture
#   tools/install-deps.sh --arm64   also the arm64 cross build (`make check-arm64`): the cross
#                                   compiler, the emulator and the arm64 libraries beside the native ones
#   tools/install-deps.sh --clang   also the machine's Clang, for the build made with it (`make test-clang`)
#   tools/install-deps.sh --releases  also debootstrap, which makes the roots of `make check-releases`
#   tools/install-deps.sh --lint    also the analyzers of `make lint`: clazy, clang-tidy (22 where the
#                                   archive has it), clang-format
set -euo pipefail

fail() { echo "install-deps: $*" >&2; exit 1; }

arm64=0
clang=0
releases=0
lint=0
for option in "$@"; do
    case "$option" in
    --arm64) arm64=1 ;;
    --clang) clang=1 ;;
    --releases) releases=1 ;;
    --lint) lint=1 clang=1 ;;
    *) fail "usage: tools/install-deps.sh [--arm64] [--clang] [--releases] [--lint]" ;;
    esac
done

# The one list of packages the project needs.
packages=(
    cmake ninja-build g++ make pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
    libxcb1-dev # the clipboard's guard on X11
    qt6-svg-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-liberation2
    dpkg-dev
    locales
    lintian desktop-file-utils appstream devscripts # make check-package
    valgrind
    xvfb # the X server of the tests on X11: hostile clipboard requests, a screen reader's bus
    openbox # a window manager on that server: the frame of the restored window
    at-spi2-core dbus python3-pyatspi # the screen reader's bus and a client on it
)
# The tests on a headless Wayland compositor (tests/window/wayland), a part of the tests' set and
# not of make run's: sway, whose headless backend has a seat; wtype, which types on that seat;
# wl-clipboard, which reads the clipboard there; xdotool and xclip, which make and read the same
# copy on X11 to compare with.
wayland_tests=(sway wtype wl-clipboard xdotool xclip)
packages+=("${wayland_tests[@]}")

# Clang and its sanitizers' runtime (the two-thread test builds with ThreadSanitizer).
[ $clang -eq 0 ] || packages+=(clang libclang-rt-dev)
# The analyzers, which read the Clang build's compile commands.
[ $lint -eq 0 ] || packages+=(clazy clang-tidy clang-format)
# The minimal roots of other Debian releases that the release check builds and tests in.
[ $releases -eq 0 ] || packages+=(debootstrap)

# The arm64 build's libraries are those above, for arm64. On an arm64 machine they are the native
# ones; elsewhere Debian installs them beside the native ones (multiarch), and the program is built
# with the cross compiler and tested under the emulator, with the native Qt's moc, rcc and uic.
cross=0
if [ $arm64 -eq 1 ] && [ "$(dpkg --print-architecture)" != arm64 ]; then
    cross=1
    packages+=(
        crossbuild-essential-arm64 qemu-user-static
        qt6-base-dev:arm64 qt6-svg-dev:arm64 libgl-dev:arm64 libxcb1-dev:arm64
        libgtest-dev:arm64 libgmock-dev:arm64 libbenchmark-dev:arm64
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
if [ $lint -eq 1 ] && apt-cache show clang-tidy-22 >/dev/null 2>&1; then install_missing clang-tidy-22; fi
