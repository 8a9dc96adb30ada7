#!/usr/bin/env bash
# Input abuse on a private Xvfb, driven by xdotool and the clipboard. Not a test: it
# prints figures, marks a missed limit with FAIL and then exits with 1.
#  wirecalc: a million characters pasted (Shift+Insert) into Edit1, once digits only
#    and once Latin and Cyrillic letters with invalid UTF-8 bytes (the clipboard hands
#    them over as UTF-8, which turns them into U+FFFD); then three clicks on
#    "Вычислить" with the focus in the field: each failure report must be mapped
#    within 1 s and close on Enter, and the program must still answer afterwards.
#  voltquiz: a name of 100,000 letters, then Enter through the ten pages: the
#    question and result windows must each be mapped within 1 s of the key.
# "Answer" times are _NET_WM_PING round trips (ping_window): how long the program
# leaves an event waiting.
#   tools/bench/abuse.sh
# Builds the Release targets it needs in build/bench first (BUILD_DIR overrides).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${BUILD_DIR:-$root/build/bench}
limit_ms=1000
export LC_ALL=C.UTF-8

for tool in Xvfb:xvfb xdotool:xdotool xclip:xclip python3:python3; do
    command -v "${tool%%:*}" >/dev/null ||
        { echo "needs ${tool%%:*}: apt-get install ${tool#*:}" >&2; exit 2; }
done
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target voltquiz wirecalc wait_mapped ping_window >/dev/null
wait_mapped=$build/tools/bench/wait_mapped
ping_window=$build/tools/bench/ping_window

work=$(mktemp -d)
program_pid=
exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
    kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
read -r -t 10 display <&"$display_fd" || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$display QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work
failures=0

now_ms() { echo $(($(date +%s%N) / 1000000)); }

verdict() {  # verdict MS WHAT
    if awk -v ms="$1" -v limit="$limit_ms" 'BEGIN { exit !(ms <= limit) }'; then
        echo "  $2: $1 ms (limit $limit_ms ms)"
    else
        echo "  $2: $1 ms (limit $limit_ms ms) FAIL"
        failures=$((failures + 1))
    fi
}

fail() { echo "  $1 FAIL"; failures=$((failures + 1)); }

start_program() {  # start_program NAME: runs it and waits for its first window
    "$build/$1/$1" >>"$work/$1.log" 2>&1 &
    program_pid=$!
    timeout 10 xdotool search --sync --onlyvisible --pid "$program_pid" >/dev/null
}

visible_windows() { xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | wc -l; }

wait_visible_windows() {  # wait_visible_windows COUNT SECONDS
    local deadline=$(($(now_ms) + $2 * 1000))
    while [ "$(visible_windows)" -ne "$1" ]; do
        [ "$(now_ms)" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

# The clipboard is served by a foreground xclip, which ends as soon as another client
# takes the selection over: its end shows that the program has handled a copy.
offer_clipboard() {  # offer_clipboard FILE
    xclip -quiet -selection clipboard -t UTF8_STRING -i "$1" 2>/dev/null &
    clipboard_pid=$!
    until xclip -o -selection clipboard -t TARGETS >/dev/null 2>&1; do sleep 0.02; done
}

wait_clipboard_taken() {  # wait_clipboard_taken SECONDS
    local deadline=$(($(now_ms) + $1 * 1000))
    while kill -0 "$clipboard_pid" 2>/dev/null; do
        [ "$(now_ms)" -lt "$deadline" ] || { kill "$clipboard_pid"; return 1; }
        sleep 0.01
    done
}

# Pastes FILE over the focused field's text, then copies the whole field back; prints
# the milliseconds until the copy is taken and the characters the field then holds.
paste_and_copy_back() {  # paste_and_copy_back FILE
    offer_clipboard "$1"
    local start
    start=$(now_ms)
    xdotool key Home shift+End shift+Insert Home shift+End ctrl+Insert
    wait_clipboard_taken 60 || { echo "timeout 0"; return; }
    echo "$(($(now_ms) - start)) $(xclip -o -selection clipboard | wc -m)"
}

# The program still answers when it takes the clipboard over for a copy.
still_answers() {  # still_answers KEYS...
    printf 'sentinel' >"$work/sentinel"
    offer_clipboard "$work/sentinel"
    xdotool key "$@"
    wait_clipboard_taken 5
}

write_texts() {
    python3 - "$work" <<'PYTHON'
import random, sys
work = sys.argv[1]
random.seed(1)
open(f"{work}/digits", "w").write("7" * 1_000_000)
latin = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
cyrillic = "абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"
invalid = [b"\xff", b"\xfe", b"\x80", b"\xc0\xaf", b"\xed\xa0\x80", b"\xf8\x88\x80\x80\x80"]
mixed = bytearray()
for _ in range(1_000_000):
    pick = random.random()
    if pick < 0.45:
        mixed += random.choice(latin).encode()
    elif pick < 0.9:
        mixed += random.choice(cyrillic).encode()
    elif pick < 0.95:
        mixed += random.choice("0123456789,").encode()
    else:
        mixed += random.choice(invalid)
open(f"{work}/mixed", "wb").write(mixed)
name = "".join(random.choice(latin + cyrillic) for _ in range(100_000))
open(f"{work}/name", "w").write(name)
PYTHON
}

# The slowest of a few pings: how long the program leaves an event waiting now.
slowest_answer() {  # slowest_answer WINDOW
    local slowest=0 ms
    for _ in 1 2 3 4; do
        ms=$("$ping_window" -t 30 "$1") || { echo timeout; return; }
        ms=${ms#ms=}
        slowest=$(awk -v a="$slowest" -v b="$ms" 'BEGIN { print (b > a) ? b : a }')
        sleep 0.4
    done
    echo "$slowest"
}

wait_idle() {  # wait_idle WINDOW: until three pings in a row are answered at once
    local quick=0 ms deadline=$(($(now_ms) + 30000))
    while [ "$quick" -lt 3 ]; do
        [ "$(now_ms)" -lt "$deadline" ] || return 1
        ms=$("$ping_window" -t 30 "$1") || return 1
        if awk -v ms="${ms#ms=}" 'BEGIN { exit !(ms < 50) }'; then
            quick=$((quick + 1))
        else
            quick=0
        fi
        sleep 0.2
    done
}

wait_focus_leaves() {  # wait_focus_leaves WINDOW SECONDS: until a modal box has the focus
    local deadline=$(($(now_ms) + $2 * 1000))
    while [ "$(xdotool getwindowfocus)" = "$1" ]; do
        [ "$(now_ms)" -lt "$deadline" ] || return 1
        sleep 0.02
    done
}

# Edit1 (240, 132; 121 x 24) and "Вычислить" (8, 280; 97 x 25) in the window's client
# area, which is the window itself on an X server without a window manager.
edit1_at=(300 144)
calculate_at=(56 292)

wirecalc_paste() {  # wirecalc_paste TEXT-FILE DESCRIPTION
    echo "wirecalc, Edit1 pasted with $2"
    start_program wirecalc
    local window report closed_at
    window=$(xdotool search --onlyvisible --pid "$program_pid" | head -1)
    xdotool key Tab Tab && xdotool type 1 && xdotool key Tab Tab && xdotool type 1
    xdotool key shift+Tab shift+Tab shift+Tab  # Edit3 -> Edit1
    read -r paste_ms length < <(paste_and_copy_back "$1")
    echo "  paste and copy back: $paste_ms ms; the field holds $length characters"
    echo "  slowest answer while Edit1 has the focus: $(slowest_answer "$window") ms"
    for attempt in 1 2 3; do
        if report=$("$wait_mapped" -a -t 30 xdotool mousemove --window "$window" \
            "${calculate_at[@]}" click 1); then
            report=${report#ms=}
            verdict "${report% hwm_kb=*}" "click on \"Вычислить\" until the failure report is mapped"
        else
            fail "no failure report within 30 s"
            return
        fi
        wait_focus_leaves "$window" 10 || fail "the failure report did not take the focus"
        closed_at=$(now_ms)
        xdotool key Return
        if wait_visible_windows 1 10; then
            echo "    Enter closed it after $(($(now_ms) - closed_at)) ms"
        else
            fail "Enter did not close the failure report"
        fi
        xdotool mousemove --window "$window" "${edit1_at[@]}" click 1
        sleep 1
    done
    # The same with the focus already on the button and the program idle: what the
    # report itself costs, without the field's repaints.
    xdotool key Tab Tab  # Edit1 -> "Вычислить"
    wait_idle "$window" || fail "the program does not become idle"
    if report=$("$wait_mapped" -a -t 30 xdotool key Return); then
        report=${report#ms=}
        verdict "${report% hwm_kb=*}" "Enter on \"Вычислить\", program idle, until the report is mapped"
        wait_focus_leaves "$window" 10 && xdotool key Return
        wait_visible_windows 1 10 || fail "Enter did not close the failure report"
    else
        fail "no failure report within 30 s"
    fi
    xdotool key shift+Tab shift+Tab  # back to Edit1
    echo "  VmHWM of wirecalc: ${report#* hwm_kb=} kB"
    if still_answers Home shift+End ctrl+Insert; then
        echo "  answers afterwards: copies Edit1 ($(xclip -o -selection clipboard | wc -m) characters); window \"$(xdotool getwindowname "$window")\""
    else
        fail "does not answer after the failure report"
    fi
    xdotool key Escape
    timeout 10 tail --pid="$program_pid" -f /dev/null || fail "Escape did not end the program"
    program_pid=
}

voltquiz_long_name() {
    echo "voltquiz, a name of 100000 Latin and Cyrillic letters"
    start_program voltquiz
    local shown window
    if ! shown=$("$wait_mapped" -a -t 10 xdotool key Return); then  # "Да"
        fail "the name window did not appear"
        return
    fi
    wait_visible_windows 1 5 || fail "the start window stayed"
    window=$(xdotool search --onlyvisible --pid "$program_pid" | head -1)
    read -r paste_ms length < <(paste_and_copy_back "$work/name")
    echo "  paste and copy back: $paste_ms ms; the name field holds $length characters"
    echo "  slowest answer while the name field has the focus: $(slowest_answer "$window") ms"
    xdotool key Tab  # -> "Пройти тестирование"
    if shown=$("$wait_mapped" -a -t 30 xdotool key Return); then
        shown=${shown#ms=}
        verdict "${shown% hwm_kb=*}" "\"Пройти тестирование\" until the question window is mapped"
    else
        fail "no question window within 30 s"
        return
    fi
    wait_visible_windows 1 5 || fail "the name window stayed"
    window=$(xdotool search --onlyvisible --pid "$program_pid" | head -1)
    xdotool key Tab  # page tabs -> "=>" of page 1
    for _ in 1 2 3 4 5 6 7 8 9; do xdotool key Return; done
    "$ping_window" -t 30 "$window" >/dev/null || fail "the question window does not answer"
    if shown=$("$wait_mapped" -a -t 30 xdotool key Return); then  # "Результат"
        shown=${shown#ms=}
        verdict "${shown% hwm_kb=*}" "\"Результат\" until the result window is mapped"
        echo "  VmHWM of voltquiz then: ${shown#* hwm_kb=} kB"
    else
        fail "no result window within 30 s"
        return
    fi
    wait_visible_windows 1 5 || fail "the question window stayed"
    window=$(xdotool search --onlyvisible --pid "$program_pid" | head -1)
    shown=$("$ping_window" -t 30 "$window") || shown=timeout
    echo "  result window \"$(xdotool getwindowname "$window")\": first answer ${shown#ms=} ms after that, then slowest $(slowest_answer "$window") ms"
    xdotool key Return  # "Выход"
    timeout 10 tail --pid="$program_pid" -f /dev/null || fail "\"Выход\" did not end the program"
    program_pid=
}

echo "Xvfb on $DISPLAY"
write_texts
wirecalc_paste "$work/digits" "1000000 digits"
wirecalc_paste "$work/mixed" "1000000 Latin and Cyrillic letters and invalid UTF-8 bytes"
voltquiz_long_name
if [ "$failures" -eq 0 ]; then
    echo "all within limits"
else
    echo "$failures limit(s) missed"
    exit 1
fi
