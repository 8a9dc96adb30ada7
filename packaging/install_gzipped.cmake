# Debian wants manual pages and changelogs compressed with gzip -9n: the best
# compression, and no name or time stamp in the header so that builds repeat.
# A plain `cmake --install` gets the same files; man reads them either way.
find_program(OHMKIT_GZIP gzip REQUIRED)

# Installs SOURCE as DESTINATION/<name of SOURCE>.gz.
function(ohmkit_install_gzipped source destination)
    cmake_path(GET source FILENAME name)
    set(gzipped "${PROJECT_BINARY_DIR}/gzipped/${destination}/${name}.gz")
    cmake_path(GET gzipped PARENT_PATH folder)
    add_custom_command(OUTPUT "${gzipped}"
                       COMMAND "${CMAKE_COMMAND}" -E make_directory "${folder}"
                       COMMAND "${OHMKIT_GZIP}" -9n -c "${source}" > "${gzipped}"
                       DEPENDS "${source}"
                       VERBATIM)
    string(MAKE_C_IDENTIFIER "gzip_${destination}_${name}" target)
    add_custom_target(${target} ALL DEPENDS "${gzipped}")
    install(FILES "${gzipped}" DESTINATION "${destination}")
endfunction()
