# Run by cpack after it made the package: packs the debug information that
# split_debug_info.cmake took out of the programs into the debug package
# NAME-dbgsym beside it, with the fields and the layout of the debug packages
# Debian's builds make, and as repeatable as the package itself.
# cpack copies its own packages there after this script.
set(out_dir "${CPACK_PACKAGE_DIRECTORY}")
set(root "${CPACK_TOPLEVEL_DIRECTORY}/debug-symbols")
set(name "${CPACK_PACKAGE_NAME}-dbgsym")
set(version "${CPACK_PACKAGE_VERSION}")
execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE arch
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)

file(GLOB_RECURSE debug_files RELATIVE "${root}" "${root}/usr/lib/debug/.build-id/*.debug")
list(SORT debug_files)
if(NOT debug_files)
    message(FATAL_ERROR "no debug information to pack in ${root}")
endif()
# The package's documents, its copyright first, are those of the package it serves.
file(MAKE_DIRECTORY "${root}/usr/share/doc")
file(CREATE_LINK "${CPACK_PACKAGE_NAME}" "${root}/usr/share/doc/${name}" SYMBOLIC)

set(build_ids)
set(md5sums)
set(kib 0)
foreach(file IN LISTS debug_files)
    string(REGEX REPLACE ".*/([0-9a-f]+)/([0-9a-f]+)\\.debug$" "\\1\\2" id "${file}")
    list(APPEND build_ids "${id}")
    file(MD5 "${root}/${file}" md5)
    string(APPEND md5sums "${md5}  ${file}\n")
    file(SIZE "${root}/${file}" size)
    math(EXPR kib "${kib} + (${size} + 1023) / 1024")
    file(CHMOD "${root}/${file}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endforeach()
# dpkg counts each folder and link as one KiB.
file(GLOB_RECURSE entries LIST_DIRECTORIES true "${root}/usr/*")
list(LENGTH entries entry_count)
list(LENGTH debug_files file_count)
math(EXPR kib "${kib} + ${entry_count} - ${file_count} + 1")
list(SORT build_ids)
list(JOIN build_ids " " build_ids)

file(MAKE_DIRECTORY "${root}/DEBIAN")
file(WRITE "${root}/DEBIAN/control"
"Package: ${name}
Source: ${CPACK_PACKAGE_NAME}
Version: ${version}
Auto-Built-Package: debug-symbols
Architecture: ${arch}
Maintainer: ${CPACK_PACKAGE_CONTACT}
Installed-Size: ${kib}
Depends: ${CPACK_PACKAGE_NAME} (= ${version})
Section: debug
Priority: optional
Description: debug symbols for ${CPACK_PACKAGE_NAME}
Build-Ids: ${build_ids}
")
file(WRITE "${root}/DEBIAN/md5sums" "${md5sums}")

# Modes fixed whatever the umask; dpkg-deb sorts the names and takes no time
# later than SOURCE_DATE_EPOCH, which cpack's settings export.
execute_process(COMMAND find "${root}" -type d -exec chmod 0755 {} +
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND find "${root}/DEBIAN" -type f -exec chmod 0644 {} +
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND dpkg-deb --root-owner-group -Zxz --build "${root}" "${out_dir}/${name}_${version}_${arch}.deb"
                OUTPUT_QUIET
                COMMAND_ERROR_IS_FATAL ANY)
