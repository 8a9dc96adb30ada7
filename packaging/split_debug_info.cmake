# Run by cpack on the installed tree before it packs it, to strip the programs
# as Debian's builds do: each program's debug information moves into the debug
# package's tree, in a file named by the program's build-id, where debuggers
# look for it; the program keeps what it runs with, its build-id note and a
# link to that file, and loses the marks the compiler and the linker left
# (.comment and .note).
set(debug_root "${CPACK_TOPLEVEL_DIRECTORY}/debug-symbols")
file(REMOVE_RECURSE "${debug_root}")
file(GLOB programs "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/${CPACK_OHMKIT_BINDIR}/*")
if(NOT programs)
    message(FATAL_ERROR "no programs to strip in ${CPACK_TEMPORARY_DIRECTORY}")
endif()
foreach(program IN LISTS programs)
    execute_process(COMMAND "${CPACK_OHMKIT_READELF}" --notes "${program}"
                    OUTPUT_VARIABLE notes COMMAND_ERROR_IS_FATAL ANY)
    if(NOT notes MATCHES "Build ID: ([0-9a-f][0-9a-f])([0-9a-f]+)")
        message(FATAL_ERROR "${program} has no build-id, by which a debugger would find its symbols")
    endif()
    set(folder "${debug_root}/usr/lib/debug/.build-id/${CMAKE_MATCH_1}")
    set(debug_file "${folder}/${CMAKE_MATCH_2}.debug")
    file(MAKE_DIRECTORY "${folder}")
    execute_process(COMMAND "${CPACK_OHMKIT_OBJCOPY}" --only-keep-debug --compress-debug-sections
                            "${program}" "${debug_file}"
                    COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND "${CPACK_OHMKIT_STRIP}" --remove-section=.comment --remove-section=.note "${program}"
                    COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND "${CPACK_OHMKIT_OBJCOPY}" --add-gnu-debuglink=${debug_file} "${program}"
                    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
