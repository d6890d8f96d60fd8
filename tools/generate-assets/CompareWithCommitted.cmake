# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the generator into a scratch folder and fails when any picture differs from the committed
# one in assets/: the committed pictures must be exactly what the generator draws.
#   cmake -DGENERATOR=<program> -DCOMMITTED=<assets folder> -DSCRATCH=<folder> -P CompareWithCommitted.cmake
file(REMOVE_RECURSE ${SCRATCH})
execute_process(COMMAND ${GENERATOR} ${SCRATCH} RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "generate-assets failed: ${status}")
endif()
file(GLOB drawn RELATIVE ${SCRATCH} ${SCRATCH}/*.png ${SCRATCH}/*.bmp)
if(NOT drawn)
    message(FATAL_ERROR "generate-assets drew nothing into ${SCRATCH}")
endif()
set(stale)
foreach(name IN LISTS drawn)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${SCRATCH}/${name} ${COMMITTED}/${name}
        RESULT_VARIABLE differs)
    if(differs)
        list(APPEND stale ${name})
    endif()
endforeach()
if(stale)
    message(FATAL_ERROR "assets/ is not what generate-assets draws: ${stale} (run `make assets`)")
endif()
message(STATUS "assets/ matches the generator: ${drawn}")
