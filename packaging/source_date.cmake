# One time for everything a build stamps, so that two builds of one commit give
# the same package: the Qt resource compiler's file times and the package's
# archive times. Taken, in order, from -DOHMKIT_SOURCE_DATE_EPOCH, from
# SOURCE_DATE_EPOCH, from the last commit, or, in a source tarball without git,
# from the time git archive gave its files.
if(NOT OHMKIT_SOURCE_DATE_EPOCH)
    if(DEFINED ENV{SOURCE_DATE_EPOCH})
        set(OHMKIT_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
    else()
        find_package(Git QUIET)
        # Only the project's own history: a tarball may be unpacked inside another repository.
        if(GIT_FOUND AND EXISTS "${PROJECT_SOURCE_DIR}/.git")
            execute_process(COMMAND "${GIT_EXECUTABLE}" -C "${PROJECT_SOURCE_DIR}" log -1 --format=%ct
                            OUTPUT_VARIABLE OHMKIT_SOURCE_DATE_EPOCH
                            OUTPUT_STRIP_TRAILING_WHITESPACE
                            ERROR_QUIET)
        endif()
        if(NOT OHMKIT_SOURCE_DATE_EPOCH)
            file(TIMESTAMP "${PROJECT_SOURCE_DIR}/CMakeLists.txt" OHMKIT_SOURCE_DATE_EPOCH "%s" UTC)
        endif()
    endif()
endif()
if(NOT OHMKIT_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    message(FATAL_ERROR "the source date is '${OHMKIT_SOURCE_DATE_EPOCH}', not seconds since 1970")
endif()

# Every generating step of the build sees it (rcc reads SOURCE_DATE_EPOCH) ...
# and a UTF-8 locale, or Qt's tools complain when the build runs without one.
set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM
             "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${OHMKIT_SOURCE_DATE_EPOCH} LC_ALL=C.UTF-8")
# ... and so does cpack, which reads it when it writes the archives.
set(OHMKIT_CPACK_SETTINGS "${PROJECT_BINARY_DIR}/cpack_settings.cmake")
file(CONFIGURE OUTPUT "${OHMKIT_CPACK_SETTINGS}" @ONLY
     CONTENT "set(ENV{SOURCE_DATE_EPOCH} \"@OHMKIT_SOURCE_DATE_EPOCH@\")\n")
