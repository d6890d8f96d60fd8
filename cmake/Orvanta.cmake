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
    gtest_discover_tests(${T_NAME}
        DISCOVERY_MODE PRE_TEST
        PROPERTIES LABELS ${label} ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
