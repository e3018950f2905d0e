# Settings per package, read by CPack.
# The source tarball (its configuration alone names the folders to copy) is cut to the files git
# tracks; the others strip what they install.
if(CPACK_INSTALLED_DIRECTORIES)
    set(CPACK_PRE_BUILD_SCRIPTS ${CPACK_HOLDEM_SOURCE_DIR}/packaging/source_files.cmake)
endif()

# Every time in an archive is the commit's, so that two builds of it give the same bytes, unless
# the environment sets SOURCE_DATE_EPOCH already. An unpacked source tarball has no git folder,
# but its files carry that time.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    set(epoch "")
    if(CPACK_HOLDEM_GIT)
        execute_process(COMMAND ${CPACK_HOLDEM_GIT} -C ${CPACK_HOLDEM_SOURCE_DIR} log -1 --format=%ct
                        OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    endif()
    if(NOT epoch MATCHES "^[0-9]+$")
        file(TIMESTAMP ${CPACK_HOLDEM_SOURCE_DIR}/CMakeLists.txt epoch "%s" UTC)
    endif()
    set(ENV{SOURCE_DATE_EPOCH} ${epoch})
endif()
