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

# Settings a program may be started with: no locale at all, the plain C
# locale, one not installed, one whose character set is not UTF-8, nonsense,
# and no login session (no runtime folder, as in a chroot or under su; Qt then
# makes its own in TMPDIR). Qt warns at the start of each; the programs print
# nothing.
settings=("" LANG=C LC_ALL=POSIX LANG=ru_RU.UTF-8 LANG=en_US.ISO-8859-1 LANG=xx_YY.nonsense
    "XDG_RUNTIME_DIR= TMPDIR=$work_dir/tmp")

# A headless X server, as a desktop's would be: Qt's offscreen platform has
# complaints of its own.
start_x_server() {
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work_dir/display" \
        >"$work_dir/xvfb.log" 2>&1 &
    x_server=$!
    local waited=0
    while [ ! -s "$work_dir/display" ] && [ "$waited" -lt 100 ]; do
        sleep 0.1
        waited=$((waited + 1))
    done
    [ -s "$work_dir/display" ] || { cat "$work_dir/xvfb.log"; fail "Xvfb did not start"; }
    display=:$(cat "$work_dir/display")
}

# Starts the installed program on the X server under each of those settings at
# once; each must stay up for a second, print nothing and end on SIGTERM within
# five.
check_start() {  # program
    local program=$prefix/$bindir/$1 pids=() i status waited
    [ -x "$program" ] || return 0  # already reported by the file list
    for i in "${!settings[@]}"; do
        env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANG -u LANGUAGE -u LC_ALL -u LC_CTYPE \
            -u LC_MESSAGES DISPLAY="$display" XDG_RUNTIME_DIR="$work_dir/xdg-runtime" ${settings[i]} \
            "$program" >"$work_dir/$1.$i.log" 2>&1 &
        pids+=("$!")
    done
    sleep 1
    for i in "${!settings[@]}"; do
        local pid=${pids[i]} log=$work_dir/$1.$i.log what="$1 (${settings[i]:-no locale})"
        if ! kill -0 "$pid" 2>/dev/null; then
            wait "$pid" && status=0 || status=$?
            fail "$what ended by itself within a second (status $status):"
            cat "$log"
            continue
        fi
        kill -TERM "$pid"
        waited=0
        while kill -0 "$pid" 2>/dev/null && [ "$waited" -lt 50 ]; do
            sleep 0.1
            waited=$((waited + 1))
        done
        if kill -0 "$pid" 2>/dev/null; then
            kill -KILL "$pid"
            wait "$pid" || true
            fail "$what still ran 5 s after SIGTERM"
            continue
        fi
        wait "$pid" && status=0 || status=$?
        # 143 is death by SIGTERM; 0 a clean exit; anything else a crash on the way out.
        if [ "$status" -ne 143 ] && [ "$status" -ne 0 ]; then
            fail "$what ended with status $status after SIGTERM:"
            cat "$log"
        elif [ -s "$log" ]; then
            fail "$what printed at start:"
            cat "$log"
        fi
    done
}

mkdir -m 700 "$work_dir/xdg-runtime" "$work_dir/tmp"
start_x_server
trap 'kill "$x_server" 2>/dev/null || true' EXIT
for program in "${programs[@]}"; do
    check_entry "$program"
    check_start "$program"
done
# Checks the entries, metainfo files and icons of the tree against each other.
appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli validate-tree"
finish
