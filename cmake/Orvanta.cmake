# SPDX-License-Identifier: GPL-3.0-or-later
# How the project's targets are made. Every layer is a library of its own, and a target sees only
# the headers of the libraries it links: each library's headers are linked into a folder of its own
# in the build tree (build/<preset>/include/<library>/<path as in the source tree>), and that
# folder, not the source tree, is what its users find them in. So an include the wrong way (a
# control that includes the window, the solar model a drawing header) fails the build.

# The flags every target of the project is compiled with.
add_library(orvanta_options INTERFACE)
target_compile_options(orvanta_options INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow
    # Single and Double arithmetic must round exactly as written: no fused multiply-add, no fast math.
    -ffp-contract=off -fno-fast-math)
# No call to anything Qt has deprecated up to the newest Qt the project is built with (6.11, on
# Debian testing), so that a call Qt newly deprecates fails the build there first.
# QT_DISABLE_DEPRECATED_BEFORE is Qt 6.4's name for the same limit.
target_compile_definitions(orvanta_options INTERFACE
    QT_DISABLE_DEPRECATED_UP_TO=0x060B00 QT_DISABLE_DEPRECATED_BEFORE=0x060B00)

# The folder a library's headers are found in by its users.
function(orvanta_stage_headers target)
    set(stage ${CMAKE_BINARY_DIR}/include/${target})
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    file(REMOVE_RECURSE ${stage})
    foreach(header IN LISTS ARGN)
        get_filename_component(dir ${stage}/${folder}/${header} DIRECTORY)
        file(MAKE_DIRECTORY ${dir})
        file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${header} ${stage}/${folder}/${header} SYMBOLIC)
    endforeach()
    set(orvanta_stage ${stage} PARENT_SCOPE)
endfunction()

# orvanta_library(name HEADERS h ... [PRIVATE_HEADERS h ...] [SOURCES cpp ...] [LINKS lib ...]
#                 [PRIVATE_LINKS lib ...])
# A static library of the sources (an interface library when there are none) whose headers its
# users include by their path in the source tree ("window/controls/ScrollBar.h"). PRIVATE_HEADERS
# are included the same way, by the library's own sources alone. LINKS are the libraries its
# headers need, PRIVATE_LINKS those only its sources need.
function(orvanta_library name)
    cmake_parse_arguments(L "" "" "HEADERS;PRIVATE_HEADERS;SOURCES;LINKS;PRIVATE_LINKS" ${ARGN})
    orvanta_stage_headers(${name} ${L_HEADERS})
    if(L_SOURCES)
        add_library(${name} STATIC ${L_SOURCES} ${L_HEADERS} ${L_PRIVATE_HEADERS})
        target_include_directories(${name} PUBLIC ${orvanta_stage})
        if(L_PRIVATE_HEADERS)
            orvanta_stage_headers(${name}_private ${L_PRIVATE_HEADERS})
            target_include_directories(${name} PRIVATE ${orvanta_stage})
        endif()
        target_link_libraries(${name} PUBLIC ${L_LINKS} PRIVATE orvanta_options ${L_PRIVATE_LINKS})
    else()
        add_library(${name} INTERFACE ${L_HEADERS})
        target_include_directories(${name} INTERFACE ${orvanta_stage})
        target_link_libraries(${name} INTERFACE ${L_LINKS})
    endif()
endfunction()

# orvanta_executable(name SOURCES cpp ... LINKS lib ...): a program of the project.
function(orvanta_executable name)
    cmake_parse_arguments(E "" "" "SOURCES;LINKS" ${ARGN})
    qt_add_executable(${name} ${E_SOURCES})
    target_link_libraries(${name} PRIVATE orvanta_options ${E_LINKS})
endfunction()
