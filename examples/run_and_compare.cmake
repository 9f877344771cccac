# Runs PROGRAM and compares what it writes to standard output, byte for byte, with the file
# EXPECTED; it must exit with 0 and write nothing to standard error.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND "${PROGRAM}"
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} exited with ${status}\n${errors}")
endif()
if(NOT errors STREQUAL "")
    message(FATAL_ERROR "${PROGRAM} wrote to standard error:\n${errors}")
endif()
file(READ "${EXPECTED}" expected)
if(NOT output STREQUAL expected)
    message(FATAL_ERROR "${PROGRAM} wrote\n---\n${output}---\nwhere ${EXPECTED} holds\n---\n${expected}---")
endif()
