#!/usr/bin/env bash
# Start-up time and peak memory of voltquiz and wirecalc against a bare Qt window of
# one label, on a private Xvfb. Each run is timed from exec until the program's first
# window is mapped, and VmHWM is read at that moment. Not a test: it prints figures.
#   tools/bench/startup.sh [RUNS]         (default 7 runs of each, interleaved)
# Builds the Release targets it needs in build/bench first (BUILD_DIR overrides).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
runs=${1:-7}
build=${BUILD_DIR:-$root/build/bench}
goal=1.10

command -v Xvfb >/dev/null || { echo "needs Xvfb: apt-get install xvfb" >&2; exit 2; }
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target voltquiz wirecalc bare_window wait_mapped >/dev/null

declare -A binary=(
    [bare_window]=$build/tools/bench/bare_window
    [voltquiz]=$build/voltquiz/voltquiz
    [wirecalc]=$build/wirecalc/wirecalc
)
programs=(bare_window voltquiz wirecalc)

# Xvfb picks a free display itself and writes its number to the pipe.
work=$(mktemp -d)
exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null; rm -rf "$work"' EXIT
read -r -t 10 display <&"$display_fd" || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$display QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work
echo "Xvfb on $DISPLAY; $runs runs each after one warm-up round"

measure() {  # measure PROGRAM -> "ms kb"
    local line
    line=$("$build/tools/bench/wait_mapped" "${binary[$1]}" 2>>"$work/programs.log") ||
        { echo "$1 mapped no window:" >&2; tail -n 20 "$work/programs.log" >&2; exit 1; }
    line=${line#ms=}
    echo "${line% hwm_kb=*} ${line#* hwm_kb=}"
}

for program in "${programs[@]}"; do measure "$program" >/dev/null; done
for ((run = 1; run <= runs; ++run)); do
    for program in "${programs[@]}"; do
        measure "$program" >>"$work/$program"
    done
done

median() {  # median FILE COLUMN
    sort -n -k"$2,$2" "$1" | awk -v c="$2" '{ v[NR] = $c } END {
        print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

base_ms=$(median "$work/bare_window" 1)
base_kb=$(median "$work/bare_window" 2)
printf '%-12s %10s %10s %12s %12s  %s\n' program "start ms" "ratio" "VmHWM kB" "ratio" "all start ms"
for program in "${programs[@]}"; do
    ms=$(median "$work/$program" 1)
    kb=$(median "$work/$program" 2)
    all=$(cut -d' ' -f1 "$work/$program" | tr '\n' ' ')
    awk -v p="$program" -v ms="$ms" -v kb="$kb" -v bms="$base_ms" -v bkb="$base_kb" \
        -v goal="$goal" -v all="$all" 'BEGIN {
        rt = ms / bms; rm = kb / bkb
        verdict = (p == "bare_window") ? "" : ((rt <= goal && rm <= goal) ? "  within " goal "x" : "  OVER " goal "x")
        printf "%-12s %10.1f %9.2fx %12d %11.2fx  %s%s\n", p, ms, rt, kb, rm, all, verdict }'
done
