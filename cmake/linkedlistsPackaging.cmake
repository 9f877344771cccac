# CPack: `cpack -G DEB` and `cpack -G TGZ` in a build directory package the installed tree: the
# headers, the CMake and pkg-config packages and the licence.
set(CPACK_PACKAGE_NAME "liblinkedlists-dev")
set(CPACK_PACKAGE_VENDOR "the linkedlists authors")
set(CPACK_PACKAGE_CONTACT "the linkedlists authors <linkedlists@example.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
# The Debian package installs under /usr; the tarball holds the prefix's tree itself (include/,
# share/), to be unpacked wherever it is wanted.
set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_CURRENT_LIST_DIR}/linkedlistsCPackOptions.cmake")
set(CPACK_GENERATOR "DEB;TGZ")
set(CPACK_SOURCE_GENERATOR "")
# Only the library's install rules: a package made from a build with the programs or the tests
# on holds the same files.
set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};${PROJECT_NAME};ALL;/")

set(CPACK_DEBIAN_PACKAGE_NAME "liblinkedlists-dev")
set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE "all")
set(CPACK_DEBIAN_PACKAGE_SECTION "libdevel")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
# The first line of the description is the summary above. Debian's control file has no licence
# field: the description names it, and the package carries the text in /usr/share/doc/linkedlists.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A header-only C++17 library: orderedLinkedList keeps its elements in ascending
order, unorderedLinkedList in the order they were added. Includes the CMake
package (find_package(linkedlists)) and a pkg-config file. Licence: MIT.")

# Debian's policy wants the licence as /usr/share/doc/<package>/copyright. It is a component of
# its own, left out of a plain install and the tarball, that only the Debian package adds (see
# linkedlistsCPackOptions.cmake).
install(FILES "${PROJECT_SOURCE_DIR}/LICENSE"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/${CPACK_DEBIAN_PACKAGE_NAME}"
    RENAME copyright
    COMPONENT debian
    EXCLUDE_FROM_ALL)

include(CPack)
