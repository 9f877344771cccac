# Install rules: the headers under <prefix>/include/linkedlists, a CMake package so that another
# project can say find_package(linkedlists CONFIG REQUIRED) and link to linkedlists::linkedlists,
# a pkg-config file, the debuggers' printers, and the licence. Header-only, so everything goes
# under share/, the same for every architecture.
include(CMakePackageConfigHelpers)

set(LINKEDLISTS_PACKAGE_DIR "${CMAKE_INSTALL_DATADIR}/cmake/linkedlists")

install(TARGETS linkedlists
    EXPORT linkedlistsTargets
    FILE_SET HEADERS DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}")

install(EXPORT linkedlistsTargets
    NAMESPACE linkedlists::
    DESTINATION "${LINKEDLISTS_PACKAGE_DIR}")

# gdb's printers where gdb's own auto-load directory is under /usr (Debian's gdb runs what a
# program's .debug_gdb_scripts entry names from there), and lldb's formatters beside them.
set(LINKEDLISTS_GDB_SCRIPT_DIR "${CMAKE_INSTALL_DATADIR}/gdb/auto-load/linkedlists")
install(FILES "${PROJECT_SOURCE_DIR}/debugger/gdb/linkedlists_printers.py" DESTINATION "${LINKEDLISTS_GDB_SCRIPT_DIR}")
install(FILES "${PROJECT_SOURCE_DIR}/debugger/lldb/linkedlists_formatters.py"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/lldb/linkedlists")

configure_package_config_file(
    "${CMAKE_CURRENT_LIST_DIR}/linkedlistsConfig.cmake.in"
    "${PROJECT_BINARY_DIR}/linkedlistsConfig.cmake"
    INSTALL_DESTINATION "${LINKEDLISTS_PACKAGE_DIR}")

write_basic_package_version_file(
    "${PROJECT_BINARY_DIR}/linkedlistsConfigVersion.cmake"
    COMPATIBILITY SameMajorVersion
    ARCH_INDEPENDENT)

install(FILES
    "${PROJECT_BINARY_DIR}/linkedlistsConfig.cmake"
    "${PROJECT_BINARY_DIR}/linkedlistsConfigVersion.cmake"
    DESTINATION "${LINKEDLISTS_PACKAGE_DIR}")

# The .pc file finds its prefix from where it lies, so that an installed tree can be moved (or
# unpacked from the Debian package anywhere) and still be found.
file(RELATIVE_PATH LINKEDLISTS_PC_TO_PREFIX
    "/prefix/${CMAKE_INSTALL_DATADIR}/pkgconfig" "/prefix")
string(REGEX REPLACE "/$" "" LINKEDLISTS_PC_TO_PREFIX "${LINKEDLISTS_PC_TO_PREFIX}")
# GNUInstallDirs allows an absolute include directory; it is then given as it stands.
if(IS_ABSOLUTE "${CMAKE_INSTALL_INCLUDEDIR}")
    set(LINKEDLISTS_PC_INCLUDEDIR "${CMAKE_INSTALL_INCLUDEDIR}")
else()
    set(LINKEDLISTS_PC_INCLUDEDIR "\${prefix}/${CMAKE_INSTALL_INCLUDEDIR}")
endif()
# The configured checking mode, if any, goes into the flags.
set(LINKEDLISTS_PC_CFLAGS "")
if(LINKEDLISTS_HARDENING)
    string(TOUPPER "${LINKEDLISTS_HARDENING}" hardening)
    set(LINKEDLISTS_PC_CFLAGS " -DLINKEDLISTS_HARDENING=LINKEDLISTS_HARDENING_${hardening}")
endif()
configure_file("${CMAKE_CURRENT_LIST_DIR}/linkedlists.pc.in" "${PROJECT_BINARY_DIR}/linkedlists.pc" @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/linkedlists.pc" DESTINATION "${CMAKE_INSTALL_DATADIR}/pkgconfig")

install(FILES "${PROJECT_SOURCE_DIR}/LICENSE" DESTINATION "${CMAKE_INSTALL_DOCDIR}")
