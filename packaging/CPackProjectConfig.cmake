# Settings per generator, read by CPack. A Debian package's description starts with a summary of
# its own, so the project's shared summary is not put in front of it; and the licence is in its
# copyright file, so the Debian packages leave out the README and LICENSE that the tarball has.
if(CPACK_GENERATOR STREQUAL "DEB")
    unset(CPACK_PACKAGE_DESCRIPTION_SUMMARY)
    list(REMOVE_ITEM CPACK_COMPONENTS_ALL Documentation)
endif()
