#!/usr/bin/env bash
# Installs what is missing, builds, then starts one program or runs every test.
#   tools/setup.sh run voltquiz|wirecalc
#   tools/setup.sh test
#   tools/setup.sh references   (the windows' reference pictures made anew)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${OHMKIT_JOBS:-$(nproc)}  # the clang build runs beside the others with as many

packages=(
    cmake ninja-build g++ clang libclang-rt-14-dev clang-format pkg-config
    libgtest-dev libgmock-dev libbenchmark-dev
    qt6-base-dev qt6-svg-dev libqt6svg6 qt6-translations-l10n qt6-qpa-plugins
    fonts-liberation2 fonts-dejavu-core fonts-urw-base35 fonts-sil-andika fonts-inter
    xvfb xauth x11-utils libxcb1-dev desktop-file-utils appstream dpkg-dev file
    lintian
)

install_missing() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

build() {  # build PRESET [cmake options...]: the variants are the presets of CMakePresets.json
    local preset=$1
    shift
    (cd "$root" && cmake --preset "$preset" "$@" >/dev/null)
    cmake --build "$root/build/$preset" -j "$jobs"
}

# Every tracked C++ file as .clang-format has it; prints what would change.
check_format() {
    git -C "$root" ls-files -z '*.cpp' '*.h' | (cd "$root" && xargs -0 clang-format --dry-run --Werror)
}

run_tests() {  # run_tests DIR
    ctest --test-dir "$root/build/$1" -j "$jobs" --output-on-failure --timeout 300
}

fuzz() {
    build fuzz
    local pids=() name
    mkdir -p "$root/build/fuzz/corpus"
    for target in "$root"/build/fuzz/fuzz/fuzz_*; do
        [ -x "$target" ] || continue
        name=$(basename "$target")
        mkdir -p "$root/build/fuzz/corpus/$name"
        # The key rule is linear in its keys, so it also gets runs of up to a million
        # keys, and long ones from the start.
        local lengths=(-max_len=4096)
        [ "$name" = fuzz_key_filter ] && lengths=(-max_len=1048576 -len_control=0)
        "$target" -max_total_time=30 -timeout=5 -rss_limit_mb=4096 "${lengths[@]}" \
            "$root/build/fuzz/corpus/$name" >"$root/build/fuzz/$name.log" 2>&1 &
        pids+=("$!:$name")
    done
    local failed=0 entry
    for entry in "${pids[@]}"; do
        if wait "${entry%%:*}"; then
            echo "fuzz ${entry#*:}: clean"
        else
            echo "fuzz ${entry#*:}: FAILED"; tail -n 40 "$root/build/fuzz/${entry#*:}.log"; failed=1
        fi
    done
    return $failed
}

case "${1:-}" in
    run)
        program=${2:-}
        case "$program" in voltquiz | wirecalc) ;; *) echo "usage: $0 run voltquiz|wirecalc" >&2; exit 2 ;; esac
        install_missing
        build release
        exec "$root/build/release/$program/$program"
        ;;
    test)
        install_missing
        check_format
        # The clang build runs beside the GCC ones; its log is shown only if it fails.
        mkdir -p "$root/build"
        (build clang && run_tests clang) >"$root/build/clang.log" 2>&1 &
        clang_pid=$!
        build programs --fresh
        build release
        run_tests release
        build asan
        UBSAN_OPTIONS=print_stacktrace=1 run_tests asan
        fuzz
        if ! wait "$clang_pid"; then
            tail -n 80 "$root/build/clang.log"; echo "clang build or tests FAILED"; exit 1
        fi
        echo "clang: built and tested"
        ;;
    references)
        install_missing
        build release
        # One test at a time: each adds the faces it drew in to its folder's list.
        OHMKIT_UPDATE_REFERENCES=1 ctest --test-dir "$root/build/release" --timeout 300 \
            -R 'Rendered\.LooksAsItsReference' | grep -v '^ *Start'
        ;;
    *)
        echo "usage: $0 run voltquiz|wirecalc | $0 test | $0 references" >&2
        exit 2
        ;;
esac
