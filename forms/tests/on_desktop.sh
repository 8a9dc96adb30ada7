#!/usr/bin/env bash
# Runs a window-test program on a private X server under a real window manager:
#   on_desktop.sh WIDTHxHEIGHT SCALE PROGRAM [ARGS...]
# Xvfb of that size, openbox, the program on Qt's X platform at the scale.
# Everything started here ends within seconds; a program that hangs is ended
# after a minute with its output shown.
set -u
size=$1 scale=$2
shift 2
for tool in Xvfb openbox xprop; do
    command -v "$tool" >/dev/null || { echo "needs $tool (tools/setup.sh test installs it)"; exit 1; }
done
work=$(mktemp -d)
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    rm -rf "$work"
}
trap cleanup EXIT
exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -screen 0 "${size}x24" -dpi 96 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=("$!")
read -r -t 10 display <&"$display_fd" || { cat "$work/xvfb.log"; echo "Xvfb did not start in 10 s"; exit 1; }
# No desktop portal runs here; a newer Qt would leave its question to one
# unanswered, and its watcher unfreed at the end.
export DISPLAY=:$display XDG_RUNTIME_DIR=$work QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale
export QT_NO_XDG_DESKTOP_PORTAL=1
# A loaded machine may take a moment before the server takes clients, and a
# window manager that found none gives up: it is started again.
for _ in $(seq 50); do
    xprop -root >/dev/null 2>&1 && break
    sleep 0.1
done
managed=""
for _ in 1 2 3; do
    openbox --sm-disable >>"$work/wm.log" 2>&1 &
    wm_pid=$!
    pids+=("$wm_pid")
    # The window manager is up once it names itself on the root window.
    for _ in $(seq 50); do
        if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
            managed=1
            break 2
        fi
        kill -0 "$wm_pid" 2>/dev/null || break
        sleep 0.1
    done
done
[ -n "$managed" ] || { cat "$work/xvfb.log" "$work/wm.log"; echo "openbox did not start on $DISPLAY"; exit 1; }
timeout -k 5 60 "$@"
status=$?
[ "$status" -eq 124 ] && echo "$1 did not end within 60 s on a ${size} screen at scale $scale"
exit "$status"
