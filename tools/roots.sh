# SPDX-License-Identifier: GPL-3.0-or-later
# Fresh minimal Debian roots, made with debootstrap from this machine's mirror, and commands run in
# them: sourced by tools/check-releases.sh and tools/check-dist.sh, which run as root.

# The Debian mirror this machine installs from (its first deb.debian.org-style URI that is not the
# security archive's), or Debian's own.
mirror() {
    local uri
    uri=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources 2>/dev/null |
        sed -nE 's#^(deb[[:space:]]+(\[[^]]*\][[:space:]]+)?|URIs:[[:space:]]+)(https?://[^[:space:]]*/debian)/?([[:space:]].*)?$#\3#p' |
        head -n 1)
    echo "${uri:-http://deb.debian.org/debian}"
}

# inside ROOT COMMAND: runs COMMAND with sh in ROOT, in a mount namespace of its own that holds the
# root's /proc, /sys and /dev, with nothing in its environment but a path, a home, the build's
# epoch and its parallel jobs where those are set: no locale.
inside() {
    unshare --mount --propagation private sh -c '
        set -e
        mount -t proc proc "$1/proc"
        mount -t sysfs sys "$1/sys"
        mount --rbind /dev "$1/dev"
        mount -t tmpfs shm "$1/dev/shm"
        exec chroot "$1" env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
            SOURCE_DATE_EPOCH="$3" ${4:+CMAKE_BUILD_PARALLEL_LEVEL="$4"} sh -c "$2"' \
        inside "$1" "$2" "$SOURCE_DATE_EPOCH" "${CMAKE_BUILD_PARALLEL_LEVEL:-}"
}

# remove ROOT: removes a root made here, on this file system only (never through a mount).
remove() {
    if grep -qF " $(realpath -m "$1")/" /proc/self/mountinfo; then
        echo "$(basename "$0" .sh): $1 has mounts in this namespace; not removed" >&2
        return 1
    fi
    rm -rf --one-file-system "$1"
}

# make_root RELEASE ROOT LOG: a fresh minimal root of RELEASE, ready for apt.
make_root() {
    : "${source_mirror:=$(mirror)}"
    remove "$2" || exit 1
    # Debian 12's debootstrap has no script for testing's code name; sid's fits every later one.
    local script=/usr/share/debootstrap/scripts/$1
    [ -e "$script" ] || script=/usr/share/debootstrap/scripts/sid
    debootstrap --variant=minbase --include=make,ca-certificates "$1" "$2" "$source_mirror" "$script" >>"$3" 2>&1 ||
        return 1
    # A snapshot of testing may be past the Valid-Until date of its Release file.
    echo 'Acquire::Check-Valid-Until "false";' >"$2/etc/apt/apt.conf.d/99check-releases"
    # The root is thrown away afterwards: dpkg need not wait for each file to reach the disk.
    echo force-unsafe-io >"$2/etc/dpkg/dpkg.cfg.d/99check-releases"
    cp /etc/resolv.conf "$2/etc/resolv.conf"
}
