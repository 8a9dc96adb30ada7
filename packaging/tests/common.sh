# shellcheck shell=bash disable=SC2034
# Shared by the packaging checks: arguments, skipping and the expected file list.
#   <script> BUILD_DIR WORK_DIR SOURCE_DIR NAME=FILE...
set -euo pipefail

build_dir=$1
work_dir=$2
source_dir=$3
shift 3
bindir=${OHMKIT_BINDIR:-bin}
datadir=${OHMKIT_DATADIR:-share}
mandir=${OHMKIT_MANDIR:-share/man}
docdir=${OHMKIT_DOCDIR:-share/doc/ohmkit}

programs=()
for pair in "$@"; do
    name=${pair%%=*}
    file=${pair#*=}
    # Only a missing program is a reason to skip; missing tools are failures.
    if [ -z "$file" ] || [ ! -x "$file" ]; then
        echo "SKIP: $name is not built"
        exit 77
    fi
    programs+=("$name")
done

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

finish() {
    if [ "$failures" -ne 0 ]; then
        echo "$failures check(s) failed"
        exit 1
    fi
    echo "all checks passed"
}

# Pixel sizes the artist drew for a program, e.g. "16x16 32x32".
icon_sizes() {
    local dir
    for dir in "$source_dir/$1"/assets/icons/*x*/; do
        if [ -f "$dir$1.png" ]; then basename "$dir"; fi
    done
}

# Every file an installation must hold, relative to the prefix, sorted.
expected_files() {
    local program id size
    {
        for program in "${programs[@]}"; do
            id=org.ohmkit.$program
            echo "$bindir/$program"
            echo "$datadir/applications/$id.desktop"
            echo "$datadir/metainfo/$id.metainfo.xml"
            echo "$datadir/icons/hicolor/scalable/apps/$id.svg"
            for size in $(icon_sizes "$program"); do
                echo "$datadir/icons/hicolor/$size/apps/$id.png"
            done
            echo "$mandir/man1/$program.1.gz"
            echo "$mandir/ru/man1/$program.1.gz"
        done
        echo "$docdir/copyright"
        echo "$docdir/changelog.gz"
    } | sort
}

# Compares a sorted list on stdin with the expected one.
check_file_list() {
    local what=$1 differences
    if ! differences=$(diff <(expected_files) -); then
        fail "$what holds other files than expected (< missing, > unexpected):"
        echo "$differences"
    fi
}
