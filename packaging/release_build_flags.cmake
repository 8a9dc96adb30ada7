# Every build compiles and links with the flags Debian builds its own packages
# with, asked of this release's dpkg-buildflags at each configuration, with all
# the hardening the release offers: optimisation and debug information, the
# strong stack protector, format checks, checked buffer functions, relocations
# read-only and bound at start, and where the release has them stack clash and
# control-flow protection. The package's checks hold the programs and the
# package build's log to them (hardening-check, blhc).
option(OHMKIT_RELEASE_BUILD_FLAGS "Build with the release's dpkg-buildflags, all hardening on" ON)
# Whether the programs come out as the package's do, from the release's own
# compiler with every protection, which the package's checks then require
# (clang fortifies and probes the stack otherwise, or not at all).
set(OHMKIT_HARDENED OFF)
if(NOT OHMKIT_RELEASE_BUILD_FLAGS)
    return()
endif()
find_program(OHMKIT_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT OHMKIT_DPKG_BUILDFLAGS)
    message(FATAL_ERROR "dpkg-buildflags (package dpkg-dev) gives the release's build flags: install it, "
                        "or configure with -DOHMKIT_RELEASE_BUILD_FLAGS=OFF to build without them")
endif()

# Run from the source folder, which its -ffile-prefix-map makes "." in debug
# information and file names, so that the build's folder leaves no trace.
function(ohmkit_release_flags name result)
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -E env "DEB_BUILD_MAINT_OPTIONS=hardening=+all $ENV{DEB_BUILD_MAINT_OPTIONS}"
                "${OHMKIT_DPKG_BUILDFLAGS}" --get ${name}
        WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
        OUTPUT_VARIABLE flags
        OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    set(${result} ${flags} PARENT_SCOPE)
endfunction()

ohmkit_release_flags(CPPFLAGS cppflags)
ohmkit_release_flags(CXXFLAGS cxxflags)
ohmkit_release_flags(LDFLAGS ldflags)

# The sanitizers replace the checked buffer functions with their own checks,
# which see more.
if(OHMKIT_SANITIZE OR OHMKIT_FUZZ)
    list(FILTER cppflags EXCLUDE REGEX "^-D_FORTIFY_SOURCE")
elseif(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    set(OHMKIT_HARDENED ON)
endif()

# Debian 12's dpkg-buildflags offers neither stack clash nor control-flow
# protection, which its compiler has and its hardening-check asks for; Debian 13
# turned both on. Where the release's flags lack one, the compiler gets it if it
# takes it (control-flow protection exists on x86 only).
include(CheckCXXCompilerFlag)
foreach(flag IN ITEMS -fstack-clash-protection -fcf-protection)
    if(NOT flag IN_LIST cxxflags)
        string(MAKE_C_IDENTIFIER "OHMKIT_COMPILER_TAKES${flag}" takes)
        check_cxx_compiler_flag(${flag} ${takes})
        if(${takes})
            list(APPEND cxxflags ${flag})
        endif()
    endif()
endforeach()

# After the build type's own flags on each command line, so that the release's
# optimisation level holds.
add_compile_options(${cppflags} ${cxxflags})
add_link_options(${ldflags})
list(JOIN cppflags " " cppflags)
list(JOIN cxxflags " " cxxflags)
list(JOIN ldflags " " ldflags)
message(STATUS "Release build flags: ${cppflags} ${cxxflags}; linker: ${ldflags}")
