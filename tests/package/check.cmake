# Builds and runs the consumer project against this build of linkedlists, in one of three ways,
# and checks what it writes. Run with cmake -P and:
#   USE           package, subdirectory, fetchcontent, or package-next-major (which must fail)
#   SOURCE_DIR    the linkedlists source tree
#   BUILD_DIR     the linkedlists build tree to install from
#   WORK_DIR      a scratch directory of this check's own
#   GENERATOR, CXX_COMPILER   as the outer build uses them
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK_DIR}")
set(prefix "${WORK_DIR}/prefix")
set(consumer_build "${WORK_DIR}/consumer")

set(consumer_args -DLINKEDLISTS_SOURCE_DIR=${SOURCE_DIR} -DCMAKE_CXX_COMPILER=${CXX_COMPILER})
if(USE MATCHES "^package")
    execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}"
        COMMAND_ERROR_IS_FATAL ANY OUTPUT_QUIET)
    foreach(installed IN ITEMS
            include/linkedlists/linkedListType.h
            include/linkedlists/orderedLinkedList.h
            include/linkedlists/unorderedLinkedList.h
            share/cmake/linkedlists/linkedlistsConfig.cmake
            share/cmake/linkedlists/linkedlistsConfigVersion.cmake)
        if(NOT EXISTS "${prefix}/${installed}")
            message(FATAL_ERROR "the install did not put ${installed} under the prefix")
        endif()
    endforeach()
    list(APPEND consumer_args -DLINKEDLISTS_USE=package -DCMAKE_PREFIX_PATH=${prefix})
else()
    list(APPEND consumer_args -DLINKEDLISTS_USE=${USE})
endif()

if(USE STREQUAL "package-next-major")
    # The package promises compatibility within its major version only.
    string(REGEX MATCH "^[0-9]+" major "${VERSION}")
    math(EXPR next "${major} + 1")
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -S "${CMAKE_CURRENT_LIST_DIR}" -B "${consumer_build}" -G "${GENERATOR}"
            ${consumer_args} -DLINKEDLISTS_REQUIRED_VERSION=${next}
        RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(result EQUAL 0)
        message(FATAL_ERROR "find_package(linkedlists ${next}) succeeded against version ${VERSION}")
    endif()
    if(NOT out MATCHES "compatible with requested version")
        message(FATAL_ERROR "the configure failed for another reason:\n${out}")
    endif()
    return()
endif()

execute_process(
    COMMAND "${CMAKE_COMMAND}" -S "${CMAKE_CURRENT_LIST_DIR}" -B "${consumer_build}" -G "${GENERATOR}"
        ${consumer_args}
    COMMAND_ERROR_IS_FATAL ANY OUTPUT_QUIET)
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${consumer_build}" COMMAND_ERROR_IS_FATAL ANY OUTPUT_QUIET)
execute_process(COMMAND "${consumer_build}/consumer" OUTPUT_VARIABLE out COMMAND_ERROR_IS_FATAL ANY)
set(expected "big dog green \n2 1 3 sum 6\n")
if(NOT out STREQUAL expected)
    message(FATAL_ERROR "the consumer wrote\n[${out}]\ninstead of\n[${expected}]")
endif()
