# Installs the headers under <prefix>/include/linkedlists and a CMake package, so that another
# project can say find_package(linkedlists CONFIG REQUIRED) and link to linkedlists::linkedlists.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(LINKEDLISTS_PACKAGE_DIR "${CMAKE_INSTALL_DATADIR}/cmake/linkedlists")

install(TARGETS linkedlists
    EXPORT linkedlistsTargets
    FILE_SET HEADERS DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}/linkedlists")

install(EXPORT linkedlistsTargets
    NAMESPACE linkedlists::
    DESTINATION "${LINKEDLISTS_PACKAGE_DIR}")

configure_package_config_file(
    "${CMAKE_CURRENT_LIST_DIR}/linkedlistsConfig.cmake.in"
    "${PROJECT_BINARY_DIR}/linkedlistsConfig.cmake"
    INSTALL_DESTINATION "${LINKEDLISTS_PACKAGE_DIR}")

# Header-only: the same package serves every architecture.
write_basic_package_version_file(
    "${PROJECT_BINARY_DIR}/linkedlistsConfigVersion.cmake"
    COMPATIBILITY SameMajorVersion
    ARCH_INDEPENDENT)

install(FILES
    "${PROJECT_BINARY_DIR}/linkedlistsConfig.cmake"
    "${PROJECT_BINARY_DIR}/linkedlistsConfigVersion.cmake"
    DESTINATION "${LINKEDLISTS_PACKAGE_DIR}")
