# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers shared by the test and benchmark folders.
find_package(GTest REQUIRED)
include(GoogleTest)

# orvanta_add_test(NAME name SOURCES a.cpp ... LIBS lib ... [GUI])
# A GUI test runs on Qt's offscreen platform through tests/support/QtTestMain.cpp, which
# creates the QApplication; the others use GoogleTest's own main.
function(orvanta_add_test)
    cmake_parse_arguments(T "GUI" "NAME" "SOURCES;LIBS" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    target_include_directories(${T_NAME} PRIVATE ${PROJECT_SOURCE_DIR})
    if(T_GUI)
        target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} orvanta_test_support GTest::gtest Qt6::Test)
        set(label gui)
    else()
        target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest_main)
        set(label unit)
    endif()
    # LOCPATH: the comma locale that tests/CMakeLists.txt compiles, for the tests that show a
    # decimal point survives the user's locale.
    gtest_discover_tests(${T_NAME}
        DISCOVERY_MODE PRE_TEST
        NO_PRETTY_VALUES # value-parameterized tests keep their short names
        PROPERTIES LABELS ${label} FIXTURES_REQUIRED comma_locale
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
            ENVIRONMENT_MODIFICATION "LOCPATH=set:${ORVANTA_TEST_LOCALES}")
endfunction()

# orvanta_add_library(name LINKS lib ...): a library of every .cpp in the current folder but
# main.cpp; an interface library while the folder has none yet.
function(orvanta_add_library name)
    cmake_parse_arguments(L "" "" "LINKS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(sources)
        add_library(${name} STATIC ${sources})
        target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
        target_link_libraries(${name} PUBLIC ${L_LINKS})
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
        target_link_libraries(${name} INTERFACE ${L_LINKS})
    endif()
endfunction()

# orvanta_test_folder(folder LIBS lib ... [GUI]): tests/<folder>/*Test.cpp become <folder>_tests.
function(orvanta_test_folder folder)
    cmake_parse_arguments(F "GUI" "" "LIBS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    if(NOT sources)
        return()
    endif()
    if(F_GUI)
        orvanta_add_test(NAME ${folder}_tests SOURCES ${sources} LIBS ${F_LIBS} GUI)
    else()
        orvanta_add_test(NAME ${folder}_tests SOURCES ${sources} LIBS ${F_LIBS})
    endif()
endfunction()
