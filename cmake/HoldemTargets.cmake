# How the project's own targets are made: their standard and warnings, the libraries of src/, and
# the test executables.

# Standard, warnings and instrumentation for one of the project's own targets.
function(holdem_target_options target)
    target_compile_features(${target} PUBLIC cxx_std_20)
    set_target_properties(${target} PROPERTIES CXX_EXTENSIONS OFF)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic $<$<BOOL:${HOLDEM_WERROR}>:-Werror>)
    # The same bytes from any source folder, and no time in a Windows program, so that two builds
    # of a commit give the same files.
    target_compile_options(${target} PRIVATE -ffile-prefix-map=${PROJECT_SOURCE_DIR}/=)
    if(MINGW)
        target_link_options(${target} PRIVATE -Wl,--no-insert-timestamp)
    endif()
    if(HOLDEM_SANITIZE)
        set(flags -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
        target_compile_options(${target} PRIVATE ${flags})
        target_link_options(${target} PRIVATE ${flags})
    endif()
    if(HOLDEM_FUZZ)
        set(flags -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all)
        target_compile_options(${target} PRIVATE ${flags})
        target_link_options(${target} PRIVATE ${flags})
    endif()
endfunction()

# The library of the folder src/NAME, as holdem_NAME and holdem::NAME, static unless
# BUILD_SHARED_LIBS is on. Its public headers, if it has any, are include/holdem/NAME/*.h, included
# as "holdem/NAME/file.h" in the build and once installed; the headers of src/NAME are its own.
function(holdem_add_library name)
    set(target holdem_${name})
    add_library(${target} ${ARGN})
    add_library(holdem::${name} ALIAS ${target})
    target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>
                               $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
    set_target_properties(${target} PROPERTIES EXPORT_NAME ${name} VERSION ${PROJECT_VERSION}
                          SOVERSION ${PROJECT_VERSION_MAJOR} WINDOWS_EXPORT_ALL_SYMBOLS ON)
    if(BUILD_SHARED_LIBS AND UNIX AND NOT APPLE)
        # Installed anywhere, the evaluator's library finds the card library beside it.
        set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN")
    endif()
    holdem_target_options(${target})
endfunction()

# A GoogleTest executable whose tests CTest discovers: holdem_add_test(name LIBS ... [LABELS ...]).
# One labelled exhaustive is left out under HOLDEM_EXHAUSTIVE_TESTS=OFF.
function(holdem_add_test target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LIBS;LABELS")
    if("exhaustive" IN_LIST arg_LABELS AND NOT HOLDEM_EXHAUSTIVE_TESTS)
        return()
    endif()
    add_executable(${target} ${target}.cpp)
    holdem_target_options(${target})
    # Tests reach the headers of src/ as "eval/flush.h" or "app/input.h".
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PRIVATE ${arg_LIBS} GTest::gtest_main)
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS "${arg_LABELS}")
endfunction()
