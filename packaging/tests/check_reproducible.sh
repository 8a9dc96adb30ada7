#!/usr/bin/env bash
# Builds the package and its debug package twice from copies of the source, in
# folders of different names and depths, under umasks 022 and 002, with the
# copies' files stamped at different times as two clones would be, and wants
# the same bytes. The first build's log is then read as Debian reads a
# package's build log, for compile and link lines without the release's flags.
# shellcheck source=common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

rm -rf "$work_dir"
mkdir -p "$work_dir"
epoch=${OHMKIT_SOURCE_DATE_EPOCH:?}
jobs=${OHMKIT_JOBS:-$(nproc)}

build_package() {  # build_package FOLDER UMASK; the packages land in FOLDER/out
    local folder=$1
    mkdir -p "$folder"
    (cd "$source_dir" && tar --exclude=./build --exclude=./.git -cf - .) | tar -C "$folder" -xf -
    # A clone stamps its files with the time it was made.
    find "$folder" -exec touch {} +
    (
        umask "$2"
        cd "$folder"
        env -u SOURCE_DATE_EPOCH cmake --preset programs -DOHMKIT_SOURCE_DATE_EPOCH="$epoch"
        env -u SOURCE_DATE_EPOCH cmake --build build/programs -j "$jobs" --verbose
        cd build/programs && env -u SOURCE_DATE_EPOCH cpack -G DEB -B "$folder/out"
    ) >"$folder.log" 2>&1 || {
        cat "$folder.log" >&2
        exit 1
    }
}

one=$work_dir/a
two=$work_dir/second/copy/of/the-source
build_package "$one" 022
sleep 1
build_package "$two" 002
packages=$(cd "$one/out" && ls -- *.deb)
[ "$packages" = "$(cd "$two/out" && ls -- *.deb)" ] || fail "the two builds make other packages"
[ "$(wc -l <<<"$packages")" -eq 2 ] || fail "not the package and its debug package: $packages"
for name in $packages; do
    first=$one/out/$name second=$two/out/$name
    if cmp "$first" "$second"; then
        echo "$name: the same from both builds, $(sha256sum <"$first")"
    else
        fail "$name: two builds of the same source give different packages"
        diff <(dpkg-deb --contents "$first") <(dpkg-deb --contents "$second") || true
        for deb in "$first" "$second"; do dpkg-deb --raw-extract "$deb" "$deb.unpacked"; done
        diff -r "$first.unpacked" "$second.unpacked" || true
    fi
done

# blhc wants every compile line and every link line hardened, immediate binding
# included (--bindnow); the compiler makes position-independent code by itself
# (--debian). It reads a log from the line on which dpkg-buildpackage names the
# architecture.
echo "blhc on the package build's log ($(grep -c -E '^\[[0-9]+/[0-9]+\] ' "$one.log") build steps)"
{
    echo "dpkg-buildpackage: info: host architecture $(dpkg --print-architecture)"
    cat "$one.log"
} >"$one.blhc.log"
blhc --bindnow --debian "$one.blhc.log" || fail "blhc finds the lines above lack flags"

# blhc knows a list of its own; the release's list is what the build takes:
# every compile line must carry all the flags dpkg-buildflags gives, every link
# line all its linker flags.
release_flags() {  # NAME
    (cd "$one" && DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1")
}
read -r -a compile_flags <<<"$(release_flags CPPFLAGS) $(release_flags CXXFLAGS)"
read -r -a link_flags <<<"$(release_flags LDFLAGS)"
lacking=0 lines=0
while read -r line; do
    lines=$((lines + 1))
    flags=("${link_flags[@]}")
    [[ $line == *" -c "* ]] && flags=("${compile_flags[@]}")
    for flag in "${flags[@]}"; do
        if [[ " $line " != *" $flag "* ]]; then
            [ "$lacking" -lt 5 ] && echo "lacks $flag: ${line:0:160}"
            lacking=$((lacking + 1))
        fi
    done
done < <(grep -E '^\[[0-9]+/[0-9]+\] (: && )?[^ ]*(c\+\+|g\+\+|clang\+\+) ' "$one.log")
[ "$lacking" -eq 0 ] || fail "$lacking of the release's flags missing on the package build's lines"
echo "the release's flags on all $lines compile and link lines: ${compile_flags[*]}; ${link_flags[*]}"
finish
