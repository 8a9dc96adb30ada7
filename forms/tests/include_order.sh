#!/usr/bin/env bash
# The window layer's include arrows: no unit (a header with its source) may
# reach itself around a circle of includes, and no folder of src/ may include
# one that the library's source list in CMakeLists.txt names after it.
# Prints the folders with their files and the arrows; with --quiet only faults.
set -euo pipefail
forms=$(cd "$(dirname "$0")/.." && pwd)
quiet=${1:-}

# Folders in their order, lowest first, as the source list gives them.
mapfile -t order < <(sed -n '/^add_library(forms STATIC/,/^)/s|^ *src/\([a-z_]*\)/.*|\1|p' \
    "$forms/CMakeLists.txt" | awk '!seen[$0]++')
declare -A rank
for i in "${!order[@]}"; do
    rank[${order[$i]}]=$i
done

# "file<TAB>included file" for every quoted include of a file of the layer,
# paths relative to src/ (or include/ for the interface).
arrows=$(cd "$forms" && find src include -name '*.h' -o -name '*.cpp' | sort | while read -r file; do
    sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file" | while read -r included; do
        if [ -f "src/$included" ]; then
            printf '%s\t%s\n' "${file#src/}" "$included"
        elif [ -f "include/$included" ]; then
            printf '%s\t%s\n' "${file#src/}" "include/$included"
        fi
    done
done)

unit() {  # a file's unit: its name without extension
    local name=${1##*/}
    echo "${name%.*}"
}
faults=0
units=$(while IFS=$'\t' read -r from to; do
    a=$(unit "$from") b=$(unit "$to")
    [ "$a" != "$b" ] && printf '%s %s\n' "$a" "$b"
done <<<"$arrows" | sort -u)
if ! loop=$(tsort <<<"$units" 2>&1 >/dev/null) || [ -n "$loop" ]; then
    echo "units that include each other around a circle:"
    echo "$loop" | grep -v 'input contains a loop' | sed 's/^tsort: /  /'
    faults=1
fi
while IFS=$'\t' read -r from to; do
    [[ $to == include/* || $from == include/* ]] && continue
    a=${from%%/*} b=${to%%/*}
    if [ -z "${rank[$a]+x}" ] || [ -z "${rank[$b]+x}" ]; then
        echo "not in the source list's folders: $from includes $to"
        faults=1
    elif [ "${rank[$a]}" -lt "${rank[$b]}" ]; then
        echo "arrow back up: $from includes $to"
        faults=1
    fi
done <<<"$arrows"

if [ "$quiet" != --quiet ]; then
    for folder in "${order[@]}"; do
        printf '%-15s %2d files\n' "$folder/" "$(find "$forms/src/$folder" -type f | wc -l)"
    done
    echo "include arrows between files: $(grep -c . <<<"$arrows"), between units: $(grep -c . <<<"$units")"
fi
exit "$faults"
