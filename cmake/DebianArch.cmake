# SPDX-License-Identifier: GPL-3.0-or-later
# ORVANTA_DEB_HOST_ARCH: the Debian architecture the program is built for, from the compiler's
# target (amd64 on an amd64 machine, arm64 with the arm64 toolchain file). Debian's hardening
# flags and the package's architecture are those of that machine, not of the one that builds.
# Left unset where dpkg-dev is not installed: only the hardening flags and the package need it.
include_guard(GLOBAL)
find_program(DPKG_ARCHITECTURE dpkg-architecture)
if(NOT DPKG_ARCHITECTURE)
    return()
endif()
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env CC=${CMAKE_CXX_COMPILER}
        ${DPKG_ARCHITECTURE} --host-type ${CMAKE_LIBRARY_ARCHITECTURE} --query DEB_HOST_ARCH
    OUTPUT_VARIABLE ORVANTA_DEB_HOST_ARCH OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
