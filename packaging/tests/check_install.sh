#!/usr/bin/env bash
# Installs into a scratch prefix, validates what lands there and starts each
# installed program headless.
# shellcheck source=common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

prefix=$work_dir/prefix
rm -rf "$work_dir"
mkdir -p "$work_dir"
cmake --install "$build_dir" --prefix "$prefix" >"$work_dir/install.log" 2>&1 || {
    cat "$work_dir/install.log"
    exit 1
}

check_file_list "the installed tree" < <(cd "$prefix" && find . -type f -printf '%P\n' | sort)

# The value of KEY in the main group of a desktop entry.
desktop_value() {
    sed -n "s/^$2=//p" "$1" | head -n 1
}

check_icons() {  # program icon-name
    local hicolor=$prefix/$datadir/icons/hicolor size png kind
    for size in $(icon_sizes "$1"); do
        png=$hicolor/$size/apps/$2.png
        if [ ! -f "$png" ]; then
            fail "$1: no $size icon named $2.png"
            continue
        fi
        # A picture of the wrong size in a size folder looks blurred or is skipped.
        kind=$(file -b "$png")
        [[ $kind == "PNG image data, ${size/x/ x }"* ]] || fail "$1: $size/apps/$2.png is '$kind'"
    done
    kind=$(file -b "$hicolor/scalable/apps/$2.svg" 2>&1)
    [[ $kind == SVG* ]] || fail "$1: scalable/apps/$2.svg is '$kind'"
}

check_entry() {  # program
    local id=org.ohmkit.$1
    local entry=$prefix/$datadir/applications/$id.desktop
    local metainfo=$prefix/$datadir/metainfo/$id.metainfo.xml
    [ -f "$entry" ] && [ -f "$metainfo" ] || return 0  # already reported by the file list

    # Hints count too: a missing main category hides the entry in some menus.
    echo "desktop-file-validate $id.desktop"
    local report
    if ! report=$(desktop-file-validate "$entry" 2>&1) || [ -n "$report" ]; then
        fail "$1: desktop-file-validate: $report"
    fi
    echo "appstreamcli validate --no-net $id.metainfo.xml"
    appstreamcli validate --no-net "$metainfo" || fail "$1: appstreamcli validate"

    # The entry must start the installed program and match the window it opens.
    [ "$(desktop_value "$entry" Exec)" = "$1" ] || fail "$1: Exec is not '$1'"
    [ -x "$prefix/$bindir/$(desktop_value "$entry" TryExec)" ] || fail "$1: TryExec names no installed program"
    [ "$(desktop_value "$entry" StartupWMClass)" = "$1" ] || fail "$1: StartupWMClass is not the window class '$1'"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
        fail "$1: metainfo launches no $id.desktop"
    grep -q "<id>$id</id>" "$metainfo" || fail "$1: metainfo id is not $id"
    check_icons "$1" "$(desktop_value "$entry" Icon)"
}

# Starts the installed program without a screen; it must stay up for a second
# and end on SIGTERM within five.
check_start() {  # program
    local program=$prefix/$bindir/$1 log=$work_dir/$1.log pid status waited=0
    [ -x "$program" ] || return 0  # already reported by the file list
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen \
        XDG_RUNTIME_DIR="$work_dir/xdg-runtime" LC_ALL=C.UTF-8 "$program" >"$log" 2>&1 &
    pid=$!
    sleep 1
    if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid" && status=0 || status=$?
        fail "$1 ended by itself within a second (status $status):"
        cat "$log"
        return
    fi
    kill -TERM "$pid"
    while kill -0 "$pid" 2>/dev/null && [ "$waited" -lt 50 ]; do
        sleep 0.1
        waited=$((waited + 1))
    done
    if kill -0 "$pid" 2>/dev/null; then
        kill -KILL "$pid"
        wait "$pid" || true
        fail "$1 still ran 5 s after SIGTERM"
        return
    fi
    wait "$pid" && status=0 || status=$?
    # 143 is death by SIGTERM; 0 a clean exit; anything else a crash on the way out.
    if [ "$status" -ne 143 ] && [ "$status" -ne 0 ]; then
        fail "$1 ended with status $status after SIGTERM:"
        cat "$log"
    fi
}

mkdir -m 700 "$work_dir/xdg-runtime"
for program in "${programs[@]}"; do
    check_entry "$program"
    check_start "$program"
done
# Checks the entries, metainfo files and icons of the tree against each other.
appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli validate-tree"
finish
