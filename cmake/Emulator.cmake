# SPDX-License-Identifier: GPL-3.0-or-later
# In a cross build the programs built run under an emulator (CMAKE_CROSSCOMPILING_EMULATOR, set by
# the toolchain file). CMake puts it before a test's command when that command is a program built
# here, but not before a program that a test's shell or CMake script starts; such a script is given
# a launcher instead, a small script that runs the program under the emulator.
# orvanta_program_runner(<var> <target>): sets <var> to what runs <target>'s program on this machine,
# the program itself when the build is native.
function(orvanta_program_runner var target)
    if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
        set(${var} $<TARGET_FILE:${target}> PARENT_SCOPE)
        return()
    endif()
    set(launcher ${CMAKE_BINARY_DIR}/emulated/${target})
    list(JOIN CMAKE_CROSSCOMPILING_EMULATOR "' '" emulator)
    file(GENERATE OUTPUT ${launcher}
        CONTENT "#!/bin/sh\nexec '${emulator}' '$<TARGET_FILE:${target}>' \"$@\"\n"
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
            WORLD_EXECUTE)
    set(${var} ${launcher} PARENT_SCOPE)
endfunction()
