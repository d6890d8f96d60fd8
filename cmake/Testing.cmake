# SPDX-License-Identifier: GPL-3.0-or-later
# What the tests are made with: GoogleTest and Qt Test (the benchmarks look for Google Benchmark in
# bench/). Included only when BUILD_TESTING is on, so the release build and the package look for
# none of them.
find_package(GTest REQUIRED)
find_package(Qt6 6.4 REQUIRED COMPONENTS Test Svg)
include(GoogleTest)

# orvanta_test(NAME name SOURCES a.cpp ... LIBS lib ... [GUI]
#              [SCREENS file.json [SCALES factor ... SCALED_TESTS filter]])
# A GUI test runs on Qt's offscreen platform through tests/support/QtTestMain.cpp, which creates
# the QApplication; the others use GoogleTest's own main. A test includes its folder's own helpers
# by their file name and the shared ones as "tests/support/...". With SCREENS the offscreen platform
# shows the screens that file describes instead of its own one, and each of SCALES runs the tests that
# SCALED_TESTS names (a GoogleTest filter) once more with QT_SCALE_FACTOR set to it, their names
# ending in ".AtScale<factor>".
function(orvanta_test)
    cmake_parse_arguments(T "GUI" "NAME;SCREENS;SCALED_TESTS" "SOURCES;LIBS;SCALES" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    target_link_libraries(${T_NAME} PRIVATE orvanta_options orvanta_test_support ${T_LIBS})
    if(T_GUI)
        target_link_libraries(${T_NAME} PRIVATE orvanta_qt_test_main)
        set(label gui)
    else()
        target_link_libraries(${T_NAME} PRIVATE GTest::gtest_main)
        set(label unit)
    endif()
    set(platform offscreen)
    if(T_SCREENS)
        set(platform offscreen:configfile=${T_SCREENS})
    endif()
    # LOCPATH: the comma locale that tests/CMakeLists.txt compiles, for the tests that show a
    # decimal point survives the user's locale.
    gtest_discover_tests(${T_NAME}
        DISCOVERY_MODE PRE_TEST
        NO_PRETTY_VALUES # value-parameterized tests keep their short names
        PROPERTIES LABELS ${label} FIXTURES_REQUIRED comma_locale
            ENVIRONMENT "QT_QPA_PLATFORM=${platform}"
            ENVIRONMENT_MODIFICATION "LOCPATH=set:${ORVANTA_TEST_LOCALES}")
    # The scaled runs need neither the comma locale nor its fixture.
    foreach(scale IN LISTS T_SCALES)
        gtest_discover_tests(${T_NAME}
            DISCOVERY_MODE PRE_TEST
            NO_PRETTY_VALUES
            TEST_SUFFIX ".AtScale${scale}"
            TEST_FILTER ${T_SCALED_TESTS}
            PROPERTIES LABELS ${label}
                ENVIRONMENT "QT_SCALE_FACTOR=${scale}"
                ENVIRONMENT_MODIFICATION "QT_QPA_PLATFORM=set:${platform}")
    endforeach()
endfunction()
