#!/usr/bin/env bash
# Long texts on a private Xvfb: memory under a soak and under re-pastes, keystroke
# times in long fields, and the result window with long names. Not a test: it prints
# figures, marks a missed goal with FAIL and then exits with 1.
#   wirecalc (tools/bench/long_text_wirecalc.cpp): resident memory over 2,000 mixed
#     calculations (slope per calculation, second half), after four 10 MB pastes of
#     digits over the whole field, and the slowest of a digit, Backspace, Left and a
#     comma at the end of fields of 10 k, 100 k, 1 M and 10 M digits and of mixed
#     scripts up to MIXED_LIMIT characters (default 10 000 000), and the slowest of
#     a click, Shift+Home, a short paste and Delete there.
#   voltquiz (tools/bench/long_text_voltquiz.cpp): the result window with names of
#     100 k, 1 M characters and 10 MB: until shown and painted, and the slowest of
#     ten scroll steps.
#   tools/bench/long_texts.sh
# Builds the Release targets it needs in build/bench first (BUILD_DIR overrides).
set -euo pipefail

mixed_limit=${MIXED_LIMIT:-10000000}
source "$(dirname "${BASH_SOURCE[0]}")/bench_display.sh" long_text_wirecalc long_text_voltquiz
failures=0

"$build/tools/bench/long_text_wirecalc" "$mixed_limit" >"$work/wirecalc" 2>"$work/wirecalc.log"
"$build/tools/bench/long_text_voltquiz" >"$work/voltquiz" 2>"$work/voltquiz.log"

value() { awk -v key="$1" '$1 == key { print $2 }' "$work/wirecalc" "$work/voltquiz"; }

at_most() {  # at_most VALUE LIMIT UNIT WHAT
    if awk -v v="$1" -v limit="$2" 'BEGIN { exit !(v <= limit) }'; then
        echo "  $4: $1 $3 (goal <= $2 $3)"
    else
        echo "  $4: $1 $3 (goal <= $2 $3) FAIL"
        failures=$((failures + 1))
    fi
}

echo "wirecalc"
echo "  resident after 100 and 2000 calculations: $(value soak_rss_at_100_kb) kB, $(value soak_rss_at_2000_kb) kB"
at_most "$(value soak_slope_kb_per_calculation)" 0.05 kB "slope per calculation"
echo "  resident before the pastes: $(value rss_before_pastes_kb) kB"
for paste in 1 2 3 4; do
    echo "  after 10 MB paste $paste: $(value paste${paste}_rss_kb) kB ($(value paste${paste}_ms) ms)"
done
at_most $((($(value paste4_rss_kb) - $(value paste1_rss_kb)) / 1024)) 50 MB \
    "the fourth paste over the first"
for kind in digits mixed; do
    for length in 10000 100000 1000000 10000000; do
        ms=$(value "keystroke_${kind}_${length}_ms")
        [ -n "$ms" ] && at_most "$ms" 50 ms "keystroke in $length $kind"
        ms=$(value "click_select_paste_delete_${kind}_${length}_ms")
        [ -n "$ms" ] && at_most "$ms" 50 ms "click, Shift+Home, short paste, Delete in $length $kind"
    done
done
echo "voltquiz, result window"
for name in 100k 1M 10MB; do
    limit=1000
    [ "$name" = 10MB ] && limit=2000
    at_most "$(value result_window_${name}_shown_ms)" "$limit" ms "name of $name shown"
    at_most "$(value result_window_${name}_scroll_step_ms)" 50 ms "name of $name, slowest scroll step"
done
if [ "$failures" -eq 0 ]; then
    echo "all within goals"
else
    echo "$failures goal(s) missed"
    exit 1
fi
