# Runs a debugger over the debuggee, stopped in pauseHere(), and compares what it prints with the
# expected text. Run with cmake -P and:
#   DEBUGGER      gdb or lldb, the program
#   KIND          gdb or lldb
#   PROGRAM       the debuggee
#   COMMANDS      the debugger's command file
#   EXPECTED      the text it must print
#   LOAD          the arguments that load the printers, a CMake list
#   LLDB_PYTHON   (lldb) the directory of lldb's Python module, where lldb does not find it itself
cmake_minimum_required(VERSION 3.25)

if(KIND STREQUAL "gdb")
    set(command "${DEBUGGER}" -batch -nx ${LOAD} -x "${COMMANDS}" "${PROGRAM}")
else()
    if(LLDB_PYTHON)
        set(ENV{PYTHONPATH} "${LLDB_PYTHON}")
    endif()
    set(command "${DEBUGGER}" --batch --no-lldbinit ${LOAD} --source "${COMMANDS}" "${PROGRAM}")
endif()
execute_process(COMMAND ${command} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${DEBUGGER} exited with ${result}:\n${out}\n${err}")
endif()

# What the prints wrote: gdb's value history lines; lldb's `frame variable` lines, without the
# type in brackets before each name (lldb spells the types of gcc's debug information its own way).
string(REPLACE ";" "\\;" out "${out}")
string(REGEX REPLACE "\r?\n" ";" lines "${out}")
set(shown "")
set(inside OFF)
foreach(line IN LISTS lines)
    if(KIND STREQUAL "gdb")
        if(line MATCHES "^\\$[0-9]+ = ")
            string(APPEND shown "${line}\n")
        endif()
    elseif(line MATCHES "^\\([^=]*\\) ([A-Za-z]+ = .*)$")
        string(APPEND shown "${CMAKE_MATCH_1}\n")
        set(inside ON)
    elseif(inside AND line MATCHES "^(  .*|})$")
        string(APPEND shown "${line}\n")
    else()
        set(inside OFF)
    endif()
endforeach()
# Addresses change from run to run; a null one does not.
string(REGEX REPLACE "0x[0-9a-f]*[1-9a-f][0-9a-f]*" "<address>" shown "${shown}")

file(READ "${EXPECTED}" expected)
if(NOT shown STREQUAL expected)
    message(FATAL_ERROR "${DEBUGGER} printed\n${shown}\ninstead of\n${expected}\nAll it wrote:\n${out}\n${err}")
endif()
