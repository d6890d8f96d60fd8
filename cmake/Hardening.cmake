# SPDX-License-Identifier: GPL-3.0-or-later
# Debian's hardening flags, taken from dpkg-buildflags with all of Debian 12's hardening features:
# PIE, RELRO with immediate binding (-z now), the strong stack protector, _FORTIFY_SOURCE=2 and the
# format checks. The release preset turns them on. The debug build leaves them off (fortification
# needs optimisation), and so does the sanitizer build, whose checks of memory go further.
# Debug information (-g) is left out, so the stripped program does not depend on where it was
# built, and the build type keeps its own optimisation level. A cross build takes the flags for the
# architecture it builds for (cmake/DebianArch.cmake).
option(ORVANTA_HARDENING "Build with Debian's hardening flags (dpkg-buildflags)" OFF)
if(NOT ORVANTA_HARDENING)
    return()
endif()

include(${CMAKE_CURRENT_LIST_DIR}/DebianArch.cmake)
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT DPKG_ARCHITECTURE OR NOT DPKG_BUILDFLAGS)
    message(FATAL_ERROR "ORVANTA_HARDENING takes Debian's hardening flags from dpkg-dev, which is not installed")
endif()
set(hardening_flags)
foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    # Run in the source folder, so that -ffile-prefix-map writes its paths relative to it.
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_HOST_ARCH=${ORVANTA_DEB_HOST_ARCH}
            DEB_BUILD_MAINT_OPTIONS=hardening=+all "DEB_CXXFLAGS_MAINT_STRIP=-g -O2"
            ${DPKG_BUILDFLAGS} --get ${kind}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    if(kind STREQUAL "LDFLAGS")
        add_link_options(${flags})
    else()
        add_compile_options(${flags})
    endif()
    list(APPEND hardening_flags ${flags})
endforeach()
list(JOIN hardening_flags " " hardening_flags)
message(STATUS "Hardening for ${ORVANTA_DEB_HOST_ARCH}: ${hardening_flags}")
