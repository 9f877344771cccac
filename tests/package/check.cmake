# Builds and runs the consumer project against linkedlists in one of the ways another project
# takes it in, and checks what it writes. Run with cmake -P and:
#   USE           package, package-next-major (which must fail), subdirectory, fetchcontent,
#                 library-only, pkgconfig, pkgconfig-absolute, cpack or hardening
#   SOURCE_DIR    the linkedlists source tree
#   BUILD_DIR     the linkedlists build tree to install from
#   WORK_DIR      a scratch directory of this check's own
#   GENERATOR, MAKE_PROGRAM, CXX_COMPILER   as the outer build uses them
#   PKG_CONFIG    the pkg-config program (pkgconfig and cpack)
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(prefix "${WORK_DIR}/prefix")
# The consumer writes the checking mode its headers were given last; `mode` is the one expected,
# none (the headers' default) unless a check says otherwise.
set(mode none)
set(installed_files
    include/linkedlists/linkedListType.h
    include/linkedlists/orderedLinkedList.h
    include/linkedlists/unorderedLinkedList.h
    include/linkedlists/detail/elementChecks.h
    include/linkedlists/detail/config.h
    include/linkedlists/detail/elementWriter.h
    include/linkedlists/detail/listComparison.h
    include/linkedlists/detail/safeIterators.h
    include/linkedlists/detail/decimalDigits.h
    include/linkedlists/nodePool.h
    include/linkedlists/hardening.h
    share/cmake/linkedlists/linkedlistsConfig.cmake
    share/cmake/linkedlists/linkedlistsConfigVersion.cmake
    share/cmake/linkedlists/linkedlistsTargets.cmake
    share/pkgconfig/linkedlists.pc
    share/gdb/auto-load/linkedlists/linkedlists_printers.py
    share/lldb/linkedlists/linkedlists_formatters.py
    share/doc/linkedlists/LICENSE)

# Runs a command that must succeed; what it wrote is left in `run_output`.
function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT result EQUAL 0)
        string(REPLACE ";" " " command "${ARGN}")
        message(FATAL_ERROR "`${command}` failed (${result}):\n${out}")
    endif()
    set(run_output "${out}" PARENT_SCOPE)
endfunction()

function(expect_output program)
    set(expected "big dog green \n2 1 3 sum 6\nhardening ${mode}\n")
    execute_process(COMMAND "${program}" OUTPUT_VARIABLE out RESULT_VARIABLE result)
    if(NOT result EQUAL 0 OR NOT out STREQUAL expected)
        message(FATAL_ERROR "${program} exited with ${result} and wrote\n[${out}]\ninstead of\n[${expected}]")
    endif()
endfunction()

function(expect_tree root)
    foreach(file IN LISTS installed_files)
        if(NOT EXISTS "${root}/${file}")
            message(FATAL_ERROR "${file} is missing under ${root}")
        endif()
    endforeach()
    # Consumers on a CMake without file sets (before 3.23) get the include directory too: it
    # stands in the target's properties, outside the branch that only newer versions run.
    file(READ "${root}/share/cmake/linkedlists/linkedlistsTargets.cmake" targets)
    string(FIND "${targets}" "INTERFACE_INCLUDE_DIRECTORIES \"\${_IMPORT_PREFIX}/include\"" includes)
    string(FIND "${targets}" "VERSION_LESS \"3.23" file_sets)
    if(includes EQUAL -1 OR NOT includes LESS file_sets)
        message(FATAL_ERROR "the exported target sets its include directory only for CMake 3.23+")
    endif()
endfunction()

# The consumer project, configured with `args`, built and run in `dir`. A variable given with -D
# that the configure leaves unread fails the check.
function(build_with_cmake dir)
    run("${CMAKE_COMMAND}" -S "${CMAKE_CURRENT_LIST_DIR}" -B "${dir}" -G "${GENERATOR}"
        "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}" "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}"
        "-DLINKEDLISTS_SOURCE_DIR=${SOURCE_DIR}" ${ARGN})
    if(run_output MATCHES "Manually-specified variables were not used")
        message(FATAL_ERROR "the consumer's configure left a variable unused:\n${run_output}")
    endif()
    run("${CMAKE_COMMAND}" --build "${dir}")
    expect_output("${dir}/consumer")
endfunction()

# The consumer source compiled by hand with the flags that pkg-config gives for `pc_dir`.
function(build_with_pkg_config pc_dir program)
    set(ENV{PKG_CONFIG_PATH} "${pc_dir}")
    execute_process(COMMAND "${PKG_CONFIG}" --modversion linkedlists OUTPUT_VARIABLE version
        OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    if(NOT version STREQUAL VERSION)
        message(FATAL_ERROR "pkg-config gives version ${version}, not ${VERSION}")
    endif()
    execute_process(COMMAND "${PKG_CONFIG}" --cflags linkedlists OUTPUT_VARIABLE cflags
        OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    # The mode the library was configured with, and none when it was left to the headers.
    if(mode STREQUAL "none")
        set(mode_flag "")
    else()
        string(TOUPPER "-DLINKEDLISTS_HARDENING=LINKEDLISTS_HARDENING_${mode}" mode_flag)
    endif()
    string(REGEX MATCHALL "-DLINKEDLISTS_HARDENING=[A-Z_]*" given "${cflags}")
    if(NOT "${given}" STREQUAL "${mode_flag}")
        message(FATAL_ERROR "pkg-config gives the flags [${cflags}], not the mode [${mode_flag}]")
    endif()
    separate_arguments(cflags UNIX_COMMAND "${cflags}")
    run("${CXX_COMPILER}" -std=c++17 ${cflags} "${CMAKE_CURRENT_LIST_DIR}/consumer.cpp" -o "${program}")
    expect_output("${program}")
endfunction()

# A build of the library alone, as the README's install command makes it.
function(configure_library_only dir)
    run("${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${dir}" -G "${GENERATOR}"
        "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}" "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}" ${ARGN})
endfunction()

if(USE STREQUAL "package")
    run("${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}")
    expect_tree("${prefix}")
    build_with_cmake("${WORK_DIR}/consumer" -DLINKEDLISTS_USE=package "-DCMAKE_PREFIX_PATH=${prefix}")
    # The program's .debug_gdb_scripts entry names the printers installed under the prefix.
    set(printers "${prefix}/share/gdb/auto-load/linkedlists/linkedlists_printers.py")
    file(STRINGS "${WORK_DIR}/consumer/consumer" named REGEX "linkedlists_printers\\.py")
    if(NOT named MATCHES "(^|;)${printers}(;|$)")
        message(FATAL_ERROR "the consumer names [${named}] for gdb, not ${printers}")
    endif()

elseif(USE STREQUAL "package-next-major")
    # The package promises compatibility within its major version only.
    run("${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}")
    string(REGEX MATCH "^[0-9]+" major "${VERSION}")
    math(EXPR next "${major} + 1")
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -S "${CMAKE_CURRENT_LIST_DIR}" -B "${WORK_DIR}/consumer" -G "${GENERATOR}"
            "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}" "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}"
            -DLINKEDLISTS_USE=package "-DCMAKE_PREFIX_PATH=${prefix}" -DLINKEDLISTS_REQUIRED_VERSION=${next}
        RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(result EQUAL 0)
        message(FATAL_ERROR "find_package(linkedlists ${next}) succeeded against version ${VERSION}")
    endif()
    if(NOT out MATCHES "compatible with requested version")
        message(FATAL_ERROR "the configure failed for another reason:\n${out}")
    endif()

elseif(USE STREQUAL "subdirectory" OR USE STREQUAL "fetchcontent")
    build_with_cmake("${WORK_DIR}/consumer" -DLINKEDLISTS_USE=${USE})

elseif(USE STREQUAL "library-only")
    # A machine with a compiler and CMake only: GoogleTest and Google Benchmark cannot be found
    # and valgrind is not on PATH. PATH becomes a directory of links to every program of the
    # real PATH but valgrind's (those whose names start with a letter, a digit or an underscore:
    # a name such as `[` would break the CMake list).
    set(bin "${WORK_DIR}/bin")
    file(MAKE_DIRECTORY "${bin}")
    string(REPLACE ":" ";" path_dirs "$ENV{PATH}")
    foreach(dir IN LISTS path_dirs)
        file(GLOB programs LIST_DIRECTORIES false "${dir}/[a-zA-Z0-9_]*")
        foreach(program IN LISTS programs)
            get_filename_component(name "${program}" NAME)
            if(NOT name MATCHES "^valgrind" AND NOT IS_SYMLINK "${bin}/${name}")
                file(CREATE_LINK "${program}" "${bin}/${name}" SYMBOLIC)
            endif()
        endforeach()
    endforeach()
    set(ENV{PATH} "${bin}")
    find_program(valgrind valgrind NO_CACHE)
    if(valgrind)
        message(FATAL_ERROR "valgrind is still on PATH: ${valgrind}")
    endif()
    configure_library_only("${WORK_DIR}/library"
        -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON)
    run("${CMAKE_COMMAND}" --install "${WORK_DIR}/library" --prefix "${prefix}")
    expect_tree("${prefix}")
    build_with_cmake("${WORK_DIR}/consumer" -DLINKEDLISTS_USE=package "-DCMAKE_PREFIX_PATH=${prefix}")

elseif(USE STREQUAL "pkgconfig")
    run("${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}")
    build_with_pkg_config("${prefix}/share/pkgconfig" "${WORK_DIR}/consumer-pkgconfig")

elseif(USE STREQUAL "pkgconfig-absolute")
    # GNUInstallDirs allows an absolute include directory; the .pc file must give it as it is.
    # CMake refuses one inside the source or build tree, so it goes to a scratch directory of
    # the system's, removed afterwards.
    string(RANDOM LENGTH 12 scratch)
    set(include_dir "$ENV{TMPDIR}")
    if(NOT include_dir)
        set(include_dir /tmp)
    endif()
    set(include_dir "${include_dir}/linkedlists-include-${scratch}")
    configure_library_only("${WORK_DIR}/library" "-DCMAKE_INSTALL_INCLUDEDIR=${include_dir}")
    run("${CMAKE_COMMAND}" --install "${WORK_DIR}/library" --prefix "${prefix}")
    if(NOT EXISTS "${include_dir}/linkedlists/linkedListType.h")
        file(REMOVE_RECURSE "${include_dir}")
        message(FATAL_ERROR "the headers are not under ${include_dir}")
    endif()
    file(STRINGS "${prefix}/share/pkgconfig/linkedlists.pc" includedir_line REGEX "^includedir=")
    if(NOT includedir_line STREQUAL "includedir=${include_dir}")
        file(REMOVE_RECURSE "${include_dir}")
        message(FATAL_ERROR "the .pc file says ${includedir_line}")
    endif()
    build_with_pkg_config("${prefix}/share/pkgconfig" "${WORK_DIR}/consumer-pkgconfig")
    file(REMOVE_RECURSE "${include_dir}")

elseif(USE STREQUAL "cpack")
    # The Debian package and the tarball of a library-only build, unpacked into scratch trees;
    # the consumer is built against the unpacked Debian tree both ways.
    configure_library_only("${WORK_DIR}/library")
    get_filename_component(cmake_bin "${CMAKE_COMMAND}" DIRECTORY)
    run("${CMAKE_COMMAND}" -E chdir "${WORK_DIR}/library" "${cmake_bin}/cpack" -G DEB)
    run("${CMAKE_COMMAND}" -E chdir "${WORK_DIR}/library" "${cmake_bin}/cpack" -G TGZ)
    set(deb "${WORK_DIR}/library/liblinkedlists-dev_${VERSION}_all.deb")
    set(tgz "${WORK_DIR}/library/liblinkedlists-dev-${VERSION}.tar.gz")
    foreach(file IN ITEMS "${deb}" "${tgz}")
        if(NOT EXISTS "${file}")
            message(FATAL_ERROR "cpack did not make ${file}")
        endif()
    endforeach()
    foreach(field_value IN ITEMS "Package=liblinkedlists-dev" "Architecture=all" "Version=${VERSION}"
            "Maintainer=the linkedlists authors <" "Description=Header-only singly linked lists")
        string(REPLACE "=" ";" field_value "${field_value}")
        list(GET field_value 0 field)
        list(GET field_value 1 value)
        execute_process(COMMAND dpkg-deb --field "${deb}" ${field} OUTPUT_VARIABLE got COMMAND_ERROR_IS_FATAL ANY)
        string(FIND "${got}" "${value}" at)
        if(NOT at EQUAL 0)
            message(FATAL_ERROR "the package's ${field} is [${got}], not [${value}...]")
        endif()
    endforeach()
    execute_process(COMMAND dpkg-deb --field "${deb}" Description OUTPUT_VARIABLE description)
    if(NOT description MATCHES "Licence: MIT")
        message(FATAL_ERROR "the package's description does not name the licence:\n${description}")
    endif()

    set(tree "${WORK_DIR}/deb")
    run(dpkg-deb -x "${deb}" "${tree}")
    expect_tree("${tree}/usr")
    set(copyright share/doc/liblinkedlists-dev/copyright)
    file(READ "${SOURCE_DIR}/LICENSE" licence)
    file(READ "${tree}/usr/${copyright}" copyright_text)
    if(NOT copyright_text STREQUAL licence)
        message(FATAL_ERROR "the Debian package's ${copyright} is not the licence")
    endif()
    file(GLOB_RECURSE deb_files RELATIVE "${tree}/usr" "${tree}/usr/*")
    list(REMOVE_ITEM deb_files "${copyright}")
    file(MAKE_DIRECTORY "${WORK_DIR}/tgz")
    run("${CMAKE_COMMAND}" -E chdir "${WORK_DIR}/tgz" "${CMAKE_COMMAND}" -E tar xf "${tgz}")
    file(GLOB_RECURSE tgz_files RELATIVE "${WORK_DIR}/tgz/liblinkedlists-dev-${VERSION}"
        "${WORK_DIR}/tgz/liblinkedlists-dev-${VERSION}/*")
    list(SORT deb_files)
    list(SORT tgz_files)
    if(NOT deb_files STREQUAL tgz_files)
        message(FATAL_ERROR "the tarball holds\n${tgz_files}\nthe Debian package\n${deb_files}")
    endif()

    build_with_cmake("${WORK_DIR}/consumer" -DLINKEDLISTS_USE=package "-DCMAKE_PREFIX_PATH=${tree}/usr")
    build_with_pkg_config("${tree}/usr/share/pkgconfig" "${WORK_DIR}/consumer-pkgconfig")

elseif(USE STREQUAL "hardening")
    # A library configured with a mode: the installed package and the .pc file carry it, and a
    # find_package user chooses another, or the headers' own, with LINKEDLISTS_HARDENING.
    configure_library_only("${WORK_DIR}/library" -DLINKEDLISTS_HARDENING=fast)
    run("${CMAKE_COMMAND}" --install "${WORK_DIR}/library" --prefix "${prefix}")
    set(mode fast)
    build_with_pkg_config("${prefix}/share/pkgconfig" "${WORK_DIR}/consumer-pkgconfig")
    # Each case: the -D argument given to the consumer (none: nothing given), and the mode it gets.
    foreach(case IN ITEMS "installed=fast" "debug=debug" "extensive=extensive" "NONE=none" "=none")
        string(REPLACE "=" ";" case "${case}")
        list(GET case 0 chosen)
        list(GET case 1 mode)
        set(choice "-DLINKEDLISTS_HARDENING=${chosen}")
        if(chosen STREQUAL "installed")
            set(choice "")
        endif()
        build_with_cmake("${WORK_DIR}/consumer-${chosen}" -DLINKEDLISTS_USE=package "-DCMAKE_PREFIX_PATH=${prefix}"
            ${choice})
    endforeach()
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -S "${CMAKE_CURRENT_LIST_DIR}" -B "${WORK_DIR}/consumer-wrong" -G "${GENERATOR}"
            "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}" "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}"
            -DLINKEDLISTS_USE=package "-DCMAKE_PREFIX_PATH=${prefix}" -DLINKEDLISTS_HARDENING=loud
        RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(result EQUAL 0 OR NOT out MATCHES "LINKEDLISTS_HARDENING is loud")
        message(FATAL_ERROR "an unknown mode was not refused (${result}):\n${out}")
    endif()

else()
    message(FATAL_ERROR "unknown USE=${USE}")
endif()
