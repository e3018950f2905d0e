# Run by CPack on the copy of the source tree that the source tarball is made from: leaves exactly
# the files that git tracks, and fails when it cannot, so that the tarball never lacks a tracked
# file nor holds an untracked one. Expects CPACK_HOLDEM_GIT and CPACK_HOLDEM_SOURCE_DIR.
cmake_policy(VERSION 3.22)
set(copy ${CPACK_TEMPORARY_DIRECTORY})
if(NOT CPACK_HOLDEM_GIT)
    message(FATAL_ERROR "holdem: the source tarball holds the files that git tracks, and git was "
                        "not found (Debian: git)")
endif()
execute_process(COMMAND ${CPACK_HOLDEM_GIT} -C ${CPACK_HOLDEM_SOURCE_DIR} -c core.quotePath=false
                        ls-files
                OUTPUT_VARIABLE tracked ERROR_VARIABLE error RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "holdem: the source tarball needs a git checkout: ${error}")
endif()
string(REPLACE "\n" ";" tracked "${tracked}")
list(FILTER tracked EXCLUDE REGEX "^$")
if(NOT tracked)
    message(FATAL_ERROR "holdem: git tracks no file in ${CPACK_HOLDEM_SOURCE_DIR}")
endif()

file(GLOB_RECURSE copied LIST_DIRECTORIES false RELATIVE ${copy} ${copy}/*)
foreach(file IN LISTS copied)
    if(NOT file IN_LIST tracked)
        file(REMOVE ${copy}/${file})
    endif()
endforeach()
foreach(file IN LISTS tracked)
    if(NOT EXISTS ${copy}/${file})
        message(FATAL_ERROR "holdem: ${file} is tracked by git but not in the source tree to pack")
    endif()
endforeach()
# Folders that held only untracked files go too, deepest first.
file(GLOB_RECURSE folders LIST_DIRECTORIES true ${copy}/*)
list(SORT folders ORDER DESCENDING)
foreach(folder IN LISTS folders)
    file(GLOB left ${folder}/*)
    if(IS_DIRECTORY ${folder} AND NOT left)
        file(REMOVE_RECURSE ${folder})
    endif()
endforeach()
