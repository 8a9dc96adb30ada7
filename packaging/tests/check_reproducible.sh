#!/usr/bin/env bash
# Builds the package twice from copies of the source, in folders of different
# names and depths, under umasks 022 and 002, with the copies' files stamped
# at different times as two clones would be, and wants the same bytes.
# shellcheck source=common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

rm -rf "$work_dir"
mkdir -p "$work_dir"
epoch=${OHMKIT_SOURCE_DATE_EPOCH:?}
jobs=${OHMKIT_JOBS:-$(nproc)}

build_package() {  # build_package FOLDER UMASK; prints the package's path
    local folder=$1
    mkdir -p "$folder"
    (cd "$source_dir" && tar --exclude=./build --exclude=./.git -cf - .) | tar -C "$folder" -xf -
    # A clone stamps its files with the time it was made.
    find "$folder" -exec touch {} +
    (
        umask "$2"
        cd "$folder"
        env -u SOURCE_DATE_EPOCH cmake --preset programs -DOHMKIT_SOURCE_DATE_EPOCH="$epoch"
        env -u SOURCE_DATE_EPOCH cmake --build build/programs -j "$jobs"
        cd build/programs && env -u SOURCE_DATE_EPOCH cpack -G DEB -B "$folder/out"
    ) >"$folder.log" 2>&1 || {
        cat "$folder.log" >&2
        exit 1
    }
    echo "$folder"/out/*.deb
}

first=$(build_package "$work_dir/a" 022)
sleep 1
second=$(build_package "$work_dir/second/copy/of/the-source" 002)
if cmp "$first" "$second"; then
    echo "the two packages are the same: $(sha256sum <"$first")"
else
    fail "two builds of the same source give different packages"
    diff <(dpkg-deb --contents "$first") <(dpkg-deb --contents "$second") || true
    for deb in "$first" "$second"; do dpkg-deb --raw-extract "$deb" "$deb.unpacked"; done
    diff -r "$first.unpacked" "$second.unpacked" || true
fi
finish
