# Run by CPack on the files it is about to package: removes from the static libraries the debug
# information, and from them and the program the compiler's version notes, as Debian's own
# package builds do. Expects CPACK_HOLDEM_STRIP, the strip program.
if(NOT CPACK_HOLDEM_STRIP)
    return()
endif()
file(GLOB_RECURSE files ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*)
set(archives ${files})
list(FILTER archives INCLUDE REGEX "\\.a$")
set(programs ${files})
list(FILTER programs INCLUDE REGEX "/bin/[^/]+$")
set(notes --remove-section=.comment --remove-section=.note)
foreach(archive IN LISTS archives)
    execute_process(COMMAND ${CPACK_HOLDEM_STRIP} --strip-debug ${notes}
                            --enable-deterministic-archives ${archive} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
foreach(program IN LISTS programs)
    execute_process(COMMAND ${CPACK_HOLDEM_STRIP} ${notes} ${program} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
