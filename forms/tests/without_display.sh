#!/usr/bin/env bash
# Starts PROGRAM where no display or platform plug-in can be had, or on a screen
# whose scale or size the windows cannot use: each time it must print one line
# that names what is missing or wrong and exit with status 1.
program=$1
name=$(basename "$program")
failures=0
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

check() {  # expected-regex env-arguments...
    local expected=$1 output status
    shift
    # A program that starts after all would run until killed: ten seconds do.
    output=$(cd "$scratch" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
        XDG_RUNTIME_DIR="$scratch" "$@" timeout -k 2 10 "$program" 2>&1 </dev/null)
    status=$?
    if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
        echo "FAIL with $*: still running after 10 s instead of refusing to start; it printed:"
        printf '%s\n' "$output"
        failures=$((failures + 1))
    elif [ "$status" -ne 1 ] || [ "$(printf '%s\n' "$output" | wc -l)" -ne 1 ] ||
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
for scale in 0 -1 nan 0.001 1000; do
    check "the screen scale $scale is outside 0.5 to 32\$" QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=$scale
done
check 'the screen scale 1041.67 is outside' QT_QPA_PLATFORM=offscreen QT_FONT_DPI=100000
check 'the screen of 267×267 pixels at scale 3 is smaller than 320×240$' \
    QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=3
exit $((failures > 0))
