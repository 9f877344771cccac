# Compiles each program in this directory with the library's headers and checks the outcome its
# first line states: "// expect: compiles", or "// expect: <sentence>", a build that fails and
# whose first error holds that sentence. Run with cmake -P and:
#   CXX_COMPILER   the compiler
#   INCLUDE_DIR    the library's include directory
#   STANDARD       the language standard, such as c++17
#   CXX_FLAGS      further flags, such as the standard library to use (optional)
cmake_minimum_required(VERSION 3.25)

separate_arguments(flags UNIX_COMMAND "${CXX_FLAGS}")
file(GLOB programs "${CMAKE_CURRENT_LIST_DIR}/*.cpp")
set(failures "")
foreach(program IN LISTS programs)
    get_filename_component(name "${program}" NAME)
    file(STRINGS "${program}" first_line LIMIT_COUNT 1)
    string(REGEX REPLACE "^// expect: " "" expected "${first_line}")
    execute_process(
        COMMAND "${CXX_COMPILER}" -std=${STANDARD} ${flags} -fsyntax-only -I "${INCLUDE_DIR}" "${program}"
        RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(expected STREQUAL "compiles")
        if(NOT result EQUAL 0)
            string(APPEND failures "${name} should compile:\n${out}\n")
        endif()
        continue()
    endif()
    # Where compilers word an error differently, the line gives each wording, apart by " || ".
    string(REGEX MATCH "error: [^\n]*" first_error "${out}")
    string(REPLACE " || " ";" wordings "${expected}")
    set(at -1)
    foreach(wording IN LISTS wordings)
        string(FIND "${first_error}" "${wording}" found)
        if(NOT found EQUAL -1)
            set(at ${found})
        endif()
    endforeach()
    if(result EQUAL 0)
        string(APPEND failures "${name} compiled, but should fail with: ${expected}\n")
    elseif(at EQUAL -1)
        string(APPEND failures "${name}: the first error is\n  ${first_error}\ninstead of\n  ${expected}\n")
    endif()
endforeach()
if(failures)
    message(FATAL_ERROR "${failures}")
endif()
list(LENGTH programs checked)
message(STATUS "${checked} programs gave the outcome they expect")
