#!/usr/bin/env bash
# Every kind of step a pupil takes in a field of 10 M characters, on a private
# Xvfb, each with the repaint it causes: keystrokes (the number field's key rule
# included), character and word moves across the whole text, selections, a
# click and a double click, copy, cut and paste of 1 MB, typing over 1 MB, word
# deletes, undo. The calculator's number field holds 10 M digits, the test's
# name field one word of 10 M Cyrillic letters and then 10 M of mixed scripts.
# Not a test: it prints the slowest of three tries of each step, marks a step
# over 50 ms with FAIL and then exits with 1.
#   tools/bench/edit_steps.sh
# Builds the Release targets it needs in build/bench first (BUILD_DIR overrides).
set -euo pipefail

limit=50
source "$(dirname "${BASH_SOURCE[0]}")/bench_display.sh" edit_steps_wirecalc edit_steps_voltquiz

"$build/tools/bench/edit_steps_wirecalc" >"$work/steps" 2>"$work/wirecalc.log"
"$build/tools/bench/edit_steps_voltquiz" >>"$work/steps" 2>"$work/voltquiz.log"

awk -v limit="$limit" '
    {
        mark = $2 <= limit ? "" : " FAIL"
        failures += $2 > limit
        printf "  %-45s %8.1f ms%s\n", $1, $2, mark
    }
    END {
        if (failures) { printf "%d step(s) over %d ms\n", failures, limit; exit 1 }
        printf "every step within %d ms\n", limit
    }' "$work/steps"
