#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building, testing and running Orvanta need.
# Idempotent: installs only what is missing. Refreshes the package lists first
# when they are missing or when a package is not found in them.
set -euo pipefail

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
    at-spi2-core dbus python3-pyatspi # the screen reader's bus and a client on it
)

fail() { echo "install-deps: $*" >&2; exit 1; }

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || fail "need root or sudo to install: ${missing[*]}"
    sudo=(sudo)
fi

lists_fresh=0
refresh() { "${sudo[@]}" apt-get update -qq >/dev/null || fail "apt-get update failed"; lists_fresh=1; }

# Package lists are missing on a fresh image; a package unknown to them means they are stale.
if ! compgen -G '/var/lib/apt/lists/*_Packages' >/dev/null; then refresh; fi
for p in "${missing[@]}"; do
    if [ $lists_fresh -eq 0 ] && ! apt-cache show "$p" >/dev/null 2>&1; then refresh; fi
done

echo "install-deps: installing ${missing[*]}"
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null \
    || fail "could not install: ${missing[*]}"
