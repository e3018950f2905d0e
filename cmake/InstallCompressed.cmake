# Text files to install compressed as Debian does (gzip -9n), where gzip is found.

find_program(HOLDEM_GZIP gzip)

# holdem_compressed(FILE VAR): sets VAR to the file to install for FILE (relative to the current
# source folder): FILE.gz made in the build, or FILE itself without gzip.
function(holdem_compressed file var)
    if(NOT HOLDEM_GZIP)
        set(${var} ${CMAKE_CURRENT_SOURCE_DIR}/${file} PARENT_SCOPE)
        return()
    endif()
    # -n leaves out the name and time, so that the same text always gives the same bytes.
    add_custom_command(OUTPUT ${file}.gz
                       COMMAND ${HOLDEM_GZIP} -9n -c ${CMAKE_CURRENT_SOURCE_DIR}/${file} > ${file}.gz
                       DEPENDS ${file} VERBATIM)
    add_custom_target(holdem_${file}_gz ALL DEPENDS ${file}.gz)
    set(${var} ${CMAKE_CURRENT_BINARY_DIR}/${file}.gz PARENT_SCOPE)
endfunction()
