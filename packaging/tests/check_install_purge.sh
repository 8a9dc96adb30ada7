#!/usr/bin/env bash
# Installs the package and its debug package with apt, as a user does, on a
# system stripped of everything the test command installed, so that only the
# package's Depends bring what the programs need; starts each program, finds
# its debug file by its build-id, purges both packages with what they brought
# and wants the system as it was before, file for file.
#   check_install_purge.sh BUILD_DIR WORK_DIR PACKAGE...
# PACKAGE... are what the test command installed; they are purged first. It
# changes the system it runs on: run it only in one that is thrown away after.
set -euo pipefail

build_dir=$1
work_dir=$2
shift 2
installed_by_tests=("$@")
tree=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
# shellcheck source=binary_checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/binary_checks.sh"

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

rm -rf "$work_dir"
mkdir -p "$work_dir/debs"
log=$work_dir/apt.log
(cd "$build_dir" && cpack -G DEB -B "$work_dir/debs") >"$work_dir/cpack.log" 2>&1 || {
    cat "$work_dir/cpack.log"
    exit 1
}
arch=$(dpkg --print-architecture)
debs=("$work_dir"/debs/ohmkit_*_"$arch".deb "$work_dir"/debs/ohmkit-dbgsym_*_"$arch".deb)
for deb in "${debs[@]}"; do
    [ -f "$deb" ] || { echo "FAIL: cpack made no $(basename "$deb")"; exit 1; }
done
mapfile -t programs < <(dpkg-deb --contents "${debs[0]}" | awk '$6 ~ /^\.\/usr\/bin\/./ { sub(/.*\//, "", $6); print $6 }')

apt_get() {
    echo "apt-get $*" >>"$log"
    DEBIAN_FRONTEND=noninteractive apt-get -y -q "$@" >>"$log" 2>&1
}

# The X server the programs start on and readelf for their build-ids stay;
# neither brings a library, font or plug-in the programs need.
keep=(xvfb binutils)
apt-mark manual "${keep[@]}" >/dev/null
remove=()
for package in "${installed_by_tests[@]}"; do
    [[ " ${keep[*]} " == *" $package "* ]] && continue
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' && remove+=("$package")
done
echo "removing the ${#remove[@]} packages the test command installed, with what they brought"
apt_get purge "${remove[@]}" || { tail -n 20 "$log"; exit 1; }
apt_get autoremove --purge || { tail -n 20 "$log"; exit 1; }

# What a package leaves is looked for everywhere but in the places apt, dpkg
# and the caches they refresh keep their own state, and this tree.
snapshot() {  # snapshot NAME: the installed packages and every file's path and type
    dpkg-query -W -f='${db:Status-Abbrev} ${binary:Package}\n' | sort >"$work_dir/$1.packages"
    find / -xdev \( -path "$tree" -o -path /proc -o -path /sys -o -path /dev -o -path /run \
        -o -path /tmp -o -path /var/tmp -o -path /var/lib/dpkg -o -path /var/lib/apt \
        -o -path /var/cache/apt -o -path /var/cache/debconf -o -path /var/cache/ldconfig \
        -o -path /var/log -o -path /etc/ld.so.cache \) -prune -o -printf '%y %p\n' |
        sort >"$work_dir/$1.files"
}
snapshot before

echo "apt-get install --no-install-recommends $(basename "${debs[0]}") $(basename "${debs[1]}")"
if ! apt_get install --no-install-recommends "${debs[@]}"; then
    tail -n 30 "$log"
    echo "FAIL: apt cannot install the package and its debug package on a minimal system"
    exit 1
fi
for package in ohmkit ohmkit-dbgsym; do
    dpkg-query -W -f='${db:Status-Abbrev}' "$package" | grep -q '^ii' || fail "$package is not installed after apt install"
done

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work_dir/display" >"$work_dir/xvfb.log" 2>&1 &
x_server=$!
trap 'kill "$x_server" 2>/dev/null || true' EXIT
for _ in $(seq 100); do
    [ -s "$work_dir/display" ] && break
    sleep 0.1
done
[ -s "$work_dir/display" ] || { cat "$work_dir/xvfb.log"; echo "FAIL: Xvfb did not start"; exit 1; }

# Started by name from PATH on the X server, as a desktop starts it, each
# program must still run when it is told to end two seconds later, having
# printed nothing: a missing library or plug-in ends it at once with the
# loader's or Qt's words. timeout answers 124 for a program it had to end.
mkdir -m 700 "$work_dir/home" "$work_dir/runtime"
for program in "${programs[@]}"; do
    env -i PATH=/usr/local/bin:/usr/bin:/bin HOME="$work_dir/home" XDG_RUNTIME_DIR="$work_dir/runtime" \
        DISPLAY=":$(cat "$work_dir/display")" LANG=C.UTF-8 \
        timeout --kill-after=5 2 "$program" >"$work_dir/$program.log" 2>&1 && status=0 || status=$?
    if [ "$status" -ne 124 ]; then
        fail "$program, installed with apt, does not start (status $status); the user sees: $(head -c 2000 "$work_dir/$program.log")"
    elif [ -s "$work_dir/$program.log" ]; then
        fail "$program printed at start: $(head -c 2000 "$work_dir/$program.log")"
    else
        echo "$program: starts"
    fi

    # A debugger looks the symbols up by the installed program's build-id.
    id=$(build_id "/usr/bin/$program")
    debug_file=/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug
    if [ -z "$id" ]; then
        fail "/usr/bin/$program has no build-id"
    elif [ ! -f "$debug_file" ]; then
        fail "$program: no $debug_file, so a crash's backtrace shows no function names"
    elif [ "$(build_id "$debug_file")" != "$id" ]; then
        fail "$program: $debug_file belongs to another build"
    elif [ "$(dpkg-query -S "$debug_file" 2>/dev/null)" != "ohmkit-dbgsym: $debug_file" ]; then
        fail "$program: $debug_file is not ohmkit-dbgsym's"
    else
        echo "$program: its debug information is at $debug_file"
    fi
done
kill "$x_server" 2>/dev/null || true
wait "$x_server" 2>/dev/null || true
trap - EXIT

# Purged as a user purges, then everything the installation brought, as
# apt's autoremove would.
snapshot installed
apt_get purge ohmkit-dbgsym ohmkit || { tail -n 20 "$log"; fail "apt-get purge ohmkit-dbgsym ohmkit failed"; }
mapfile -t brought < <(comm -13 <(awk '{ print $2 }' "$work_dir/before.packages") \
    <(awk '{ print $2 }' "$work_dir/installed.packages") | grep -vx -e ohmkit -e ohmkit-dbgsym -e 'ohmkit:.*' || true)
echo "apt-get purge ohmkit-dbgsym ohmkit, then the ${#brought[@]} packages they brought"
if [ ${#brought[@]} -gt 0 ]; then
    apt_get purge "${brought[@]}" || { tail -n 20 "$log"; fail "purging what ohmkit brought failed"; }
fi
snapshot after
if ! changed=$(diff "$work_dir/before.packages" "$work_dir/after.packages"); then
    fail "after purging, the installed packages differ from before (< before, > after):"
    echo "$changed"
fi
if ! changed=$(diff "$work_dir/before.files" "$work_dir/after.files"); then
    fail "apt purge ohmkit leaves the system changed (> left behind, < gone; type f file, d folder, l link):"
    grep '^[<>]' <<<"$changed" | head -n 40
fi
if [ "$failures" -ne 0 ]; then
    echo "$failures install-and-purge check(s) failed; apt's output: $log"
    exit 1
fi
echo "install and purge: clean"
