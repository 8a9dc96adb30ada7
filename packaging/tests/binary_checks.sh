# shellcheck shell=bash
# Checks of the packaged programs, sourced by check_deb.sh after common.sh: how
# they are stripped, the debug package that holds what was stripped, and their
# hardening.

# The section names of an ELF file, one a line.
sections() {
    readelf --section-headers --wide "$1" 2>/dev/null | sed -n 's/^ *\[ *[0-9]*\] \([^ ]*\) .*/\1/p'
}

build_id() {
    readelf --notes "$1" 2>/dev/null | sed -n 's/^ *Build ID: \([0-9a-f]*\)$/\1/p'
}

# check_debug_package UNPACKED_MAIN DBGSYM_DEB: each program stripped as
# Debian strips, and its debug information in the debug package where a
# debugger looks it up by the program's build-id.
check_debug_package() {
    local unpacked=$1 dbgsym=$2 debug_root=$work_dir/dbgsym program binary id names expected=()
    rm -rf "$debug_root"
    dpkg-deb --extract "$dbgsym" "$debug_root"
    local ids=()
    for program in "${programs[@]}"; do
        binary=$unpacked/usr/$bindir/$program
        [ -f "$binary" ] || continue  # already reported by the file list
        id=$(build_id "$binary")
        if [ -z "$id" ]; then
            fail "$program: no build-id, so no debugger finds its symbols"
            continue
        fi
        ids+=("$id")
        names=$(sections "$binary")
        # The build-id note stays, and the link to the debug file; symbols,
        # debug information and the tools' marks go.
        grep -qxF .note.gnu.build-id <<<"$names" || fail "$program: stripped of its build-id"
        grep -qxF .gnu_debuglink <<<"$names" || fail "$program: no link to its debug file"
        local unwanted
        unwanted=$({ grep -xE '\.comment|\.note|\.symtab|\.strtab|\.debug_.*|\.zdebug_.*' <<<"$names" || true; } |
            paste -sd' ')
        [ -z "$unwanted" ] || fail "$program: not stripped as Debian strips, still has $unwanted"

        local debug_file=usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug
        expected+=("$debug_file")
        if [ ! -f "$debug_root/$debug_file" ]; then
            fail "$program: the debug package has no $debug_file"
            continue
        fi
        [ "$(build_id "$debug_root/$debug_file")" = "$id" ] ||
            fail "$program: $debug_file belongs to another build"
        sections "$debug_root/$debug_file" | grep -qxF .debug_info ||
            fail "$program: $debug_file holds no debug information"
        local link
        link=$(readelf --string-dump=.gnu_debuglink "$binary" 2>/dev/null | sed -n 's/^ *\[ *0\] *//p')
        [ "$link" = "${id:2}.debug" ] || fail "$program: its debug link names '$link', not ${id:2}.debug"
    done

    field() {
        dpkg-deb --field "$dbgsym" "$1"
    }
    [ "$(field Package)" = ohmkit-dbgsym ] || fail "the debug package is '$(field Package)'"
    [ "$(field Version)" = "$OHMKIT_VERSION" ] || fail "the debug package's Version is '$(field Version)'"
    [ "$(field Depends)" = "ohmkit (= $OHMKIT_VERSION)" ] || fail "the debug package depends on '$(field Depends)'"
    [ "$(field Section)" = debug ] || fail "the debug package's Section is '$(field Section)'"
    [ "$(field Auto-Built-Package)" = debug-symbols ] || fail "the debug package is not marked as debug symbols"
    local want_ids
    want_ids=$(printf '%s\n' "${ids[@]}" | sort | paste -sd' ')
    [ "$(field Build-Ids)" = "$want_ids" ] ||
        fail "the debug package's Build-Ids are '$(field Build-Ids)', the programs' '$want_ids'"

    local listed
    listed=$(cd "$debug_root" && find . -type f -printf '%P\n' | sort)
    [ "$listed" = "$(printf '%s\n' "${expected[@]}" | sort)" ] ||
        fail "the debug package holds other files than the programs' debug files: $listed"
    [ "$(readlink "$debug_root/usr/share/doc/ohmkit-dbgsym")" = ohmkit ] ||
        fail "the debug package's documents are not those of ohmkit"
}

# check_hardening UNPACKED_MAIN: every protection hardening-check knows in each
# packaged program, where the machine and the release can give it. x86's
# control-flow protection is marked on a program only if the C library's start
# files are marked too, which neither Debian 12's nor 13's are; Arm's branch
# protection, which Debian 13's hardening-check asks for everywhere, exists on
# Arm only. Such a line is shown but not required. hardening-check sees stack
# clash protection only in the probing loop of frames of many pages; the probes
# of smaller large frames (a page subtracted, then touched) show it too.
check_hardening() {
    local options=() start_file program binary
    start_file=$(realpath "$("${OHMKIT_CXX:-c++}" -print-file-name=Scrt1.o)")
    if [ "$(uname -m)" != x86_64 ]; then
        options+=(--nocfprotection)
    elif ! readelf --notes "$start_file" | grep -q 'x86 feature: IBT, SHSTK'; then
        echo "control-flow protection not required: this release's $start_file is not marked for it"
        options+=(--nocfprotection)
    fi
    local usage
    usage=$(hardening-check --help 2>&1 || true)
    if [ "$(uname -m)" != aarch64 ] && grep -q -e --nobranchprotection <<<"$usage"; then
        options+=(--nobranchprotection)
    fi
    for program in "${programs[@]}"; do
        [ -f "$1/usr/$bindir/$program" ] || continue
        binary=$1/usr/$bindir/$program
        hardening-check "${options[@]}" "$binary" || fail "$program: hardening-check finds a protection missing"
        if [ "$(uname -m)" = x86_64 ] && ! objdump --disassemble --no-show-raw-insn -M intel "$binary" |
            grep -A1 -E $'\tsub +rsp,0x1000$' | grep -qE $'\tor +QWORD PTR \\[rsp(\\+0x[0-9a-f]+)?\\],0x0$'; then
            fail "$program: no stack clash probe in any large frame"
        fi
    done
}
