#!/usr/bin/env bash
# A storm of accessibility-listener changes against each program, on a private Xvfb
# with its own session and accessibility buses: a client registers and deregisters
# a focus listener COUNT times (default 10,000) while the program shows its first
# window. Not a test: it prints, per program, the CPU time the storm cost it, how
# much more memory it holds after the storm, and the longest _NET_WM_PING answer
# during the storm (how long a key would wait).
#   tools/bench/listener_storm.sh [COUNT]
# Builds the Release targets it needs in build/bench first (BUILD_DIR overrides).
# PROGRAMS="path ..." measures other builds of the programs instead.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${BUILD_DIR:-$root/build/bench}
count=${1:-10000}
export LC_ALL=C.UTF-8

for tool in Xvfb:xvfb xdotool:xdotool dbus-launch:dbus-x11 /usr/libexec/at-spi-bus-launcher:at-spi2-core; do
    command -v "${tool%%:*}" >/dev/null ||
        { echo "needs ${tool%%:*}: apt-get install ${tool#*:}" >&2; exit 2; }
done
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target voltquiz wirecalc ping_window listener_storm >/dev/null
read -r -a programs <<<"${PROGRAMS:-$build/voltquiz/voltquiz $build/wirecalc/wirecalc}"

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
read -r -t 10 display <&"$display_fd" || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$display QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work
eval "$(dbus-launch --sh-syntax)" >/dev/null
pids+=("$DBUS_SESSION_BUS_PID")
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
pids+=($!)
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
sleep 1

ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }

printf '%-40s %10s %12s %14s %10s\n' program "storm ms" "CPU ms" "memory +kB" "ping max"
for program in "${programs[@]}"; do
    "$program" >>"$work/programs.log" 2>&1 &
    pid=$!
    pids+=("$pid")
    window=
    for _ in $(seq 50); do
        window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1) && [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || { echo "$program showed no window" >&2; exit 1; }
    sleep 1
    cpu0=$(ticks "$pid") rss0=$(rss_kb "$pid")
    "$build/tools/bench/listener_storm" "$count" >"$work/storm.out" &
    storm=$!
    worst=0
    while kill -0 "$storm" 2>/dev/null; do
        ms=$("$build/tools/bench/ping_window" -t 60 "$window") || ms=ms=60000
        worst=$(awk -v a="$worst" -v b="${ms#ms=}" 'BEGIN { print (b > a) ? b : a }')
        sleep 0.1
    done
    wait "$storm"
    # What is still queued for the program is part of the storm's cost.
    ms=$("$build/tools/bench/ping_window" -t 60 "$window") || ms=ms=60000
    worst=$(awk -v a="$worst" -v b="${ms#ms=}" 'BEGIN { print (b > a) ? b : a }')
    sleep 2
    cpu=$(( ($(ticks "$pid") - cpu0) * 1000 / $(getconf CLK_TCK) ))
    grown=$(( $(rss_kb "$pid") - rss0 ))
    storm_ms=$(sed -n 's/.*: \([0-9]*\) ms/\1/p' "$work/storm.out")
    printf '%-40s %10s %12s %14s %10s\n' "${program#"$root"/}" "$storm_ms" "$cpu" "$grown" "$worst"
    kill "$pid"; wait "$pid" 2>/dev/null || true
done
