# linkedlists_add_mode_executable(<target> <mode> <source>...): a program built with the headers
# in one checking mode (none, fast, extensive or debug). It takes the headers directly rather than
# through the target, which may carry a mode of its own (the hardened preset sets one).
function(linkedlists_add_mode_executable target mode)
    string(TOUPPER "${mode}" upper)
    add_executable(${target} ${ARGN})
    target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}/include")
    target_compile_features(${target} PRIVATE cxx_std_17)
    target_compile_definitions(${target} PRIVATE LINKEDLISTS_HARDENING=LINKEDLISTS_HARDENING_${upper})
endfunction()
