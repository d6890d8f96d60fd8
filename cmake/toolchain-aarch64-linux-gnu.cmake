# SPDX-License-Identifier: GPL-3.0-or-later
# Builds for arm64 on a Debian machine of another architecture, with Debian's cross compiler
# (crossbuild-essential-arm64) and Debian's arm64 libraries installed beside the native ones
# (qt6-base-dev:arm64 and the rest of `tools/install-deps.sh --arm64`). Qt's code generators (moc,
# rcc, uic) are the machine's own from qt6-base-dev-tools in /usr/lib/qt6/libexec, where Debian's
# arm64 Qt looks for them. The programs built run under qemu's user emulation, with the arm64
# loader and libraries found under / as on an arm64 machine. On an arm64 machine the same file
# builds with its own compiler (Debian's g++ answers to aarch64-linux-gnu-g++ there too) and runs
# the programs directly.
#   cmake --preset arm64
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

# Multiarch keeps each architecture's libraries and CMake packages in their own folders under /usr,
# so the root is / and only the programs CMake runs at build time are the machine's own.
set(CMAKE_FIND_ROOT_PATH /)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# pkg-config reads the arm64 libraries' descriptions (libxcb, for the X11 clipboard's guard).
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)

if(NOT CMAKE_HOST_SYSTEM_PROCESSOR STREQUAL "aarch64")
    find_program(ORVANTA_QEMU_AARCH64 qemu-aarch64-static REQUIRED)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${ORVANTA_QEMU_AARCH64} -L /)
endif()
