# Finds what the tests need, GoogleTest and python3, and says plainly what is missing.
if(HOLDEM_GTEST_SOURCE)
    # Built here with the project's own compiler and standard library.
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    if(CMAKE_VERSION VERSION_GREATER_EQUAL 3.25)
        set(system SYSTEM)  # no warnings from its headers
    endif()
    add_subdirectory(${HOLDEM_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL ${system})
    if(NOT TARGET GTest::gtest_main)
        add_library(GTest::gtest_main ALIAS gtest_main)
    endif()
else()
    find_package(GTest)
    if(NOT GTest_FOUND)
        message(FATAL_ERROR "The tests need GoogleTest (Debian: libgtest-dev). To build only the "
                            "program, configure with -DHOLDEM_BUILD_TESTS=OFF.")
    endif()
endif()
include(GoogleTest)

find_package(Python3 COMPONENTS Interpreter)
if(NOT Python3_FOUND)
    message(FATAL_ERROR "The tests of the program need python3 (Debian: python3). To build only "
                        "the program, configure with -DHOLDEM_BUILD_TESTS=OFF.")
endif()
