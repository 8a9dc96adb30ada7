#!/usr/bin/env bash
# Installs what is missing, builds, then starts one program or runs every test.
#   tools/setup.sh run voltquiz|wirecalc
#   tools/setup.sh test
#   tools/setup.sh references   (the windows' reference pictures made anew)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${OHMKIT_JOBS:-$(nproc)}  # the clang build runs beside the others with as many

# What building and running the programs needs: compiler, build tools (with
# dpkg-buildflags, the release's build flags), Qt, the X headers the window
# layer reads X's events with, and the fonts and translations the windows use.
run_packages=(
    cmake ninja-build g++ pkg-config dpkg-dev libxcb1-dev
    qt6-base-dev qt6-svg-dev libqt6svg6 qt6-translations-l10n qt6-qpa-plugins
    fonts-liberation2 fonts-dejavu-core fonts-urw-base35 fonts-sil-andika fonts-inter
)
# Formatters of different majors disagree on some layouts, so the check names one.
formatter=clang-format-19
# What the tests add: a second compiler with libFuzzer and the sanitizers'
# run-time (unversioned, so each release brings its own), the test libraries,
# a headless X server with a window manager for the tests of frames and
# placement, a session bus of their own for the desktop-settings test, and the
# tools that check the installation and the package
# (hardening-check comes with devscripts).
test_packages=(
    clang libclang-rt-dev "$formatter"
    libgtest-dev libgmock-dev libbenchmark-dev
    dbus-daemon xvfb xauth x11-utils openbox desktop-file-utils appstream file lintian devscripts blhc
    # the spoken road: the accessibility bus, the screen reader with its speech
    # server and voice, and keys typed into the programs
    at-spi2-core orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng xdotool
)

installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

install_missing() {  # install_missing PACKAGE...
    local missing=() p
    for p in "$@"; do
        installed "$p" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update -q
    # The formatter is the one package a release may lack; its check then skips.
    if ! apt-cache show "$formatter" >/dev/null 2>&1; then
        local known=()
        for p in "${missing[@]}"; do
            [ "$p" = "$formatter" ] || known+=("$p")
        done
        missing=("${known[@]}")
    fi
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

build() {  # build PRESET [cmake options...]: the variants are the presets of CMakePresets.json
    local preset=$1
    shift
    (cd "$root" && cmake --preset "$preset" "$@" >/dev/null)
    cmake --build "$root/build/$preset" -j "$jobs"
}

# Every C++ file of the tree as .clang-format has it; prints what would change.
check_format() {
    if ! command -v "$formatter" >/dev/null; then
        echo "format check skipped: $formatter cannot be installed on this release"
        return 0
    fi
    # A formatter that ignored the style file would pass anything.
    if printf 'int  f( ){return 1;}\n' |
        "$formatter" --dry-run --Werror --assume-filename="$root/probe.cpp" 2>/dev/null; then
        echo "$formatter accepts a misformatted line: the format check proves nothing"
        return 1
    fi
    (cd "$root" && find . \( -path ./build -o -path './.*' \) -prune -o \
        -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 "$formatter" --dry-run --Werror) ||
        { echo "format check FAILED: $formatter would change the lines above"; return 1; }
    echo "format: $("$formatter" --version | grep -o 'version [0-9.]*'), clean"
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

# Installing and purging the package changes the system, so that check runs
# only as root where the system is thrown away afterwards: a root made by
# tools/debian-root.sh, which marks it, or a chroot that CI runs in.
throwaway_system() {
    [ "$(id -u)" -eq 0 ] || return 1
    [ -f /etc/ohmkit-throwaway-root ] && return 0
    [ "${CI:-}" = true ] && ischroot 2>/dev/null
}

check_install_purge() {
    if ! throwaway_system; then
        echo "package install-and-purge check skipped: it installs into this system and purges from it, which only a throw-away root (tools/debian-root.sh) allows"
        return 0
    fi
    bash "$root/packaging/tests/check_install_purge.sh" "$root/build/programs" "$root/build/install-purge" \
        "${run_packages[@]}" "${test_packages[@]}"
}

case "${1:-}" in
    run)
        program=${2:-}
        case "$program" in voltquiz | wirecalc) ;; *) echo "usage: $0 run voltquiz|wirecalc" >&2; exit 2 ;; esac
        install_missing "${run_packages[@]}"
        build programs
        exec "$root/build/programs/$program/$program"
        ;;
    test)
        install_missing "${run_packages[@]}" "${test_packages[@]}"
        check_format
        # The clang build runs beside the GCC ones; its log is shown only if it fails.
        mkdir -p "$root/build"
        (build clang && run_tests clang) >"$root/build/clang.log" 2>&1 &
        clang_pid=$!
        build programs --fresh
        build release
        run_tests release
        # Both programs walked by keyboard with the screen reader listening.
        /usr/bin/python3 "$root/tools/speech/spoken_road.py" "$root/build/release" "$root/build/spoken-road"
        build asan
        UBSAN_OPTIONS=print_stacktrace=1 run_tests asan
        fuzz
        if ! wait "$clang_pid"; then
            tail -n 80 "$root/build/clang.log"; echo "clang build or tests FAILED"; exit 1
        fi
        echo "clang: built and tested"
        # Last: it takes away what the builds and tests above need.
        check_install_purge
        ;;
    references)
        install_missing "${run_packages[@]}" "${test_packages[@]}"
        build release
        # One test at a time: each adds the faces it drew in to its folder's list.
        OHMKIT_UPDATE_REFERENCES=1 ctest --test-dir "$root/build/release" --timeout 300 \
            -R '\.LooksAsItsReference/' | grep -v '^ *Start'
        ;;
    *)
        echo "usage: $0 run voltquiz|wirecalc | $0 test | $0 references" >&2
        exit 2
        ;;
esac
