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
    if(HOLDEM_SANITIZE_THREADS)
        set(flags -fsanitize=thread -fno-omit-frame-pointer)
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
# BUILD_SHARED_LIBS is on or STATIC is given:
#   holdem_add_library(NAME [STATIC] SOURCES ... [OBJECTS ...] [PUBLIC_DEPENDS ...]
#                      [PRIVATE_DEPENDS ...])
# OBJECTS are object libraries of the folder that the library holds too.
# Its public headers, if it has any, are include/holdem/NAME/*.h, included as "holdem/NAME/file.h"
# in the build and once installed; the headers of src/NAME are its own. A shared library exports
# only the declarations its headers mark with HOLDEM_NAME_API (holdem/config.h). The library is
# made of the objects holdem_NAME_objects, which the tests of its inner parts link, as a shared
# library keeps them hidden.
function(holdem_add_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "STATIC" "" "SOURCES;OBJECTS;PUBLIC_DEPENDS;PRIVATE_DEPENDS")
    set(target holdem_${name})
    string(TOUPPER ${name} building)
    add_library(${target}_objects OBJECT ${arg_SOURCES})
    set(objects $<TARGET_OBJECTS:${target}_objects>)
    foreach(library IN LISTS arg_OBJECTS)
        list(APPEND objects $<TARGET_OBJECTS:${library}>)
    endforeach()
    if(arg_STATIC)
        add_library(${target} STATIC ${objects})
    else()
        add_library(${target} ${objects})
    endif()
    add_library(holdem::${name} ALIAS ${target})
    get_target_property(type ${target} TYPE)
    foreach(each IN ITEMS ${target} ${target}_objects)
        target_include_directories(${each} PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>
                                   $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
        target_link_libraries(${each} PUBLIC ${arg_PUBLIC_DEPENDS} PRIVATE ${arg_PRIVATE_DEPENDS})
        if(type STREQUAL "SHARED_LIBRARY")
            target_compile_definitions(${each} PUBLIC HOLDEM_SHARED)
        endif()
        holdem_target_options(${each})
    endforeach()
    target_compile_definitions(${target}_objects PRIVATE HOLDEM_BUILDING_${building})
    set_target_properties(${target}_objects PROPERTIES CXX_VISIBILITY_PRESET hidden
                          VISIBILITY_INLINES_HIDDEN ON)
    if(type STREQUAL "SHARED_LIBRARY")
        set_target_properties(${target}_objects PROPERTIES POSITION_INDEPENDENT_CODE ON)
    endif()
    set_target_properties(${target} PROPERTIES EXPORT_NAME ${name} VERSION ${PROJECT_VERSION}
                          SOVERSION ${PROJECT_VERSION_MAJOR})
    if(type STREQUAL "SHARED_LIBRARY" AND UNIX AND NOT APPLE)
        # Installed anywhere, the evaluator's library finds the card library beside it.
        set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN")
        set(exports ${PROJECT_SOURCE_DIR}/cmake/exports.map)
        target_link_options(${target} PRIVATE -Wl,--version-script=${exports})
        set_target_properties(${target} PROPERTIES LINK_DEPENDS ${exports})
    endif()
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
    # Under an emulator, times are not the machine's and limits of memory are not kept: the
    # tests that measure them say so and are skipped.
    if(CMAKE_CROSSCOMPILING_EMULATOR)
        target_compile_definitions(${target} PRIVATE HOLDEM_TESTS_EMULATED)
    endif()
    target_link_libraries(${target} PRIVATE ${arg_LIBS} GTest::gtest_main)
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS "${arg_LABELS}")
endfunction()
