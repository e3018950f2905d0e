# Text files to install compressed as Debian does (gzip -9n), where gzip is found.

find_program(HOLDEM_GZIP gzip)

# holdem_compressed(FILE VAR): sets VAR to the file to install for FILE (absolute, or relative to
# the current source folder): its name with .gz, made in the current build folder, or FILE itself
# without gzip.
function(holdem_compressed file var)
    get_filename_component(source ${file} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    if(NOT HOLDEM_GZIP)
        set(${var} ${source} PARENT_SCOPE)
        return()
    endif()
    get_filename_component(name ${file} NAME)
    # -n leaves out the name and time, so that the same text always gives the same bytes.
    add_custom_command(OUTPUT ${name}.gz COMMAND ${HOLDEM_GZIP} -9n -c ${source} > ${name}.gz
                       DEPENDS ${source} VERBATIM)
    add_custom_target(holdem_${name}_gz ALL DEPENDS ${name}.gz)
    set(${var} ${CMAKE_CURRENT_BINARY_DIR}/${name}.gz PARENT_SCOPE)
endfunction()
