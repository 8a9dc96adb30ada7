#!/usr/bin/env bash
# The mutation check, run by hand: plants each fault of the table, one at a
# time, into a copy of the tree, builds the copy incrementally, runs the tests
# and lists the faults that no test caught.
#   tools/mutation/run.sh [WORD]   only the rows whose line holds WORD
# OHMKIT_FAULTS names another table, OHMKIT_JOBS the build and test jobs (6).
# The exit status is 0 only when every fault was found, built and caught.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
table=${OHMKIT_FAULTS:-$root/tools/mutation/faults.tsv}
jobs=${OHMKIT_JOBS:-6}
only=${1:-}
work=$root/build/mutation
copy=$work/tree
build=$copy/build/release
mkdir -p "$work"

# A copy of the sources (the tree's own builds and history left out), kept
# between runs so that only what changed is built again.
tar -C "$root" --exclude=./build --exclude=./.git -cf - . | (mkdir -p "$copy" && tar -C "$copy" -xf -)
(cd "$copy" && cmake --preset release -DOHMKIT_WARNINGS_AS_ERRORS=OFF -DOHMKIT_BENCHMARKS=OFF \
    -DOHMKIT_CHECK_REPRODUCIBLE=OFF >"$work/configure.log" 2>&1) ||
    { cat "$work/configure.log"; echo "the copy does not configure"; exit 1; }

build_copy() { cmake --build "$build" -j "$jobs" >"$work/build.log" 2>&1; }
# The suite as CI runs it, a test that hangs stopped within a minute. Prints
# the names of the tests that failed.
run_suite() {
    ctest --test-dir "$build" -j "$jobs" --timeout 60 >"$work/test.log" 2>&1 && return 0
    sed -n '/The following tests FAILED:/,$p' "$work/test.log" |
        sed -n 's/^[[:space:]]*[0-9]* - \(.*\) (.*$/\1/p'
    return 1
}

echo "building the copy and running the suite on it unchanged..."
build_copy || { tail -n 40 "$work/build.log"; echo "the unchanged copy does not build"; exit 1; }
if ! failed=$(run_suite); then
    echo "the unchanged copy fails these tests, so no fault could be judged:"
    printf '  %s\n' "$failed"
    exit 1
fi

caught=0
missed=()
broken=()
row=0
# The table is read on its own descriptor: the builds and tests must not eat it.
while IFS= read -r line <&3 || [ -n "$line" ]; do
    row=$((row + 1))
    case "$line" in '' | '#'*) continue ;; esac
    [ -n "$only" ] && [[ $line != *"$only"* ]] && continue
    # Split by hand: read would merge the two tabs around an empty replacement.
    tabs=${line//[^$'\t']/}
    file=${line%%$'\t'*} rest=${line#*$'\t'}
    original=${rest%%$'\t'*} rest=${rest#*$'\t'}
    replacement=${rest%%$'\t'*} pupil=${rest#*$'\t'}
    what="row $row ($file): $pupil"
    if [ ${#tabs} -ne 3 ] || [ -z "$original" ]; then
        broken+=("row $row: not four fields split by tabs, or no original text")
        continue
    fi
    target=$copy/$file
    if [ ! -f "$target" ]; then
        broken+=("$what: no such file")
        continue
    fi
    # Plants the fault where the original text stands exactly once.
    count=$(ORIGINAL=$original perl -0777 -ne 'print scalar(() = /\Q$ENV{ORIGINAL}\E/g)' "$target")
    if [ "$count" -ne 1 ]; then
        broken+=("$what: the original text stands $count times in the file, not once")
        continue
    fi
    cp -p "$target" "$work/original"
    ORIGINAL=$original REPLACEMENT=$replacement \
        perl -0777 -pi -e 's/\Q$ENV{ORIGINAL}\E/$ENV{REPLACEMENT}/' "$target"
    if ! build_copy; then
        broken+=("$what: does not build with the fault")
    elif failed=$(run_suite); then
        missed+=("$what")
        echo "MISSED  $what"
    else
        caught=$((caught + 1))
        echo "caught  $what"
        printf '%s\n' "$failed" | head -n 5 | sed 's/^/          by /'
        [ "$(printf '%s\n' "$failed" | wc -l)" -le 5 ] || echo "          and more"
    fi
    # The original back with a new time, so the next build takes it again.
    cp "$work/original" "$target"
    touch "$target"
done 3<"$table" </dev/null
build_copy || true

echo
echo "$caught caught, ${#missed[@]} missed, ${#broken[@]} not planted"
for entry in "${missed[@]}"; do echo "MISSED      $entry"; done
for entry in "${broken[@]}"; do echo "NOT PLANTED $entry"; done
[ ${#missed[@]} -eq 0 ] && [ ${#broken[@]} -eq 0 ]
