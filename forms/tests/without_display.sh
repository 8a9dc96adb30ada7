#!/usr/bin/env bash
# Starts PROGRAM where no display or platform plug-in can be had: each time it
# must print one line that names what is missing and exit with status 1.
program=$1
name=$(basename "$program")
failures=0
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

check() {  # expected-regex env-arguments...
    local expected=$1 output status
    shift
    output=$(cd "$scratch" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
        XDG_RUNTIME_DIR="$scratch" "$@" "$program" 2>&1 </dev/null)
    status=$?
    if [ "$status" -ne 1 ] || [ "$(printf '%s\n' "$output" | wc -l)" -ne 1 ] ||
        ! [[ $output =~ ^"$name: ".*($expected) ]]; then
        echo "FAIL with $*: status $status, output:"
        printf '%s\n' "$output"
        failures=$((failures + 1))
    fi
    if ls "$scratch"/core* >/dev/null 2>&1; then
        echo "FAIL with $*: left a core dump"
        failures=$((failures + 1))
    fi
}

check 'neither DISPLAY nor WAYLAND_DISPLAY is set'
check 'cannot open the display :979' DISPLAY=:979
# Whether or not qt6-wayland is installed.
check 'install the package qt6-wayland|WAYLAND_DISPLAY is not set' QT_QPA_PLATFORM=wayland
check 'plug-in "none" is missing$' QT_QPA_PLATFORM=none
exit $((failures > 0))
