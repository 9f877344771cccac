# Read by cpack for each generator it runs.
if(CPACK_GENERATOR STREQUAL "DEB")
    set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
    # The library's files, and the copyright file that Debian asks for.
    list(GET CPACK_INSTALL_CMAKE_PROJECTS 0 build_dir)
    list(GET CPACK_INSTALL_CMAKE_PROJECTS 1 project)
    list(APPEND CPACK_INSTALL_CMAKE_PROJECTS "${build_dir}" "${project}" debian /)
else()
    set(CPACK_PACKAGING_INSTALL_PREFIX "")
    set(CPACK_PACKAGE_FILE_NAME "liblinkedlists-dev-${CPACK_PACKAGE_VERSION}")
endif()
