#!/usr/bin/env bash
# Runs a command as root in a fresh minimal Debian of any release, on a copy of
# this source tree (without build/ and .git):
#   tools/debian-root.sh SUITE [COMMAND...]     e.g. trixie tools/setup.sh test
# The bare root is made once with debootstrap --variant=minbase from the mirror
# this machine's apt uses and kept under /var/cache/ohmkit; each run unpacks a
# new copy, so nothing one run installs is there for the next, and removes it
# at the end, also when the command fails or is interrupted.
set -euo pipefail

suite=${1:?usage: tools/debian-root.sh SUITE [COMMAND...]}
shift
[ $# -gt 0 ] || set -- tools/setup.sh test
tree=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cache=/var/cache/ohmkit/debian-roots
bare=$cache/$suite.tar.gz

if [ "$(id -u)" -ne 0 ]; then
    exec sudo --preserve-env=OHMKIT_JOBS "$0" "$suite" "$@"
fi

# The first URI of the Debian archive in apt's sources, in either format.
mirror() {
    local uri
    uri=$(cat /etc/apt/sources.list.d/*.sources 2>/dev/null |
        awk '/^URIs:/ && $2 !~ /security/ { print $2; exit }')
    [ -n "$uri" ] || uri=$(cat /etc/apt/sources.list 2>/dev/null |
        awk '$1 == "deb" && $2 !~ /security/ { print ($2 ~ /^\[/ ? $3 : $2); exit }')
    echo "${uri:-http://deb.debian.org/debian}"
}

make_bare_root() {
    local made=$cache/$suite.making script=()
    rm -rf "$made"
    mkdir -p "$made"
    command -v debootstrap >/dev/null ||
        { apt-get update -q && apt-get install -y -q --no-install-recommends debootstrap; }
    # An older debootstrap has no script for a newer suite; unstable's serves.
    [ -e "/usr/share/debootstrap/scripts/$suite" ] || script=(/usr/share/debootstrap/scripts/sid)
    echo "making a minimal $suite root from $(mirror) (once)" >&2
    if ! debootstrap --variant=minbase "$suite" "$made" "$(mirror)" "${script[@]}" \
        >"$cache/$suite.log" 2>&1; then
        tail -n 20 "$cache/$suite.log" >&2
        rm -rf --one-file-system "$made"
        echo "debootstrap of $suite failed; the whole log: $cache/$suite.log" >&2
        return 1
    fi
    # A suite that is still changing (testing) signs Release files that can
    # expire before this machine's clock; only such a root is told to accept them.
    if grep -qs '^Valid-Until:' "$made"/var/lib/apt/lists/*Release; then
        echo 'Acquire::Check-Valid-Until "false";' >"$made/etc/apt/apt.conf.d/99no-valid-until"
    fi
    tar -C "$made" -czf "$bare.part" . && mv "$bare.part" "$bare"
    rm -rf --one-file-system "$made"
}

mkdir -p "$cache"
# Two runs at once make the bare root once.
exec {lock}>"$cache/$suite.lock"
flock "$lock"
# A week-old root is made anew, before its release has moved too far from it.
if [ ! -f "$bare" ] || [ -n "$(find "$bare" -mmin +10080)" ]; then
    make_bare_root
fi
flock -u "$lock"

root=$(mktemp -d "/var/tmp/ohmkit-$suite.XXXXXX")
# Locks under /run/lock/ohmkit are shared with this machine, so that a run
# inside waits for one outside where both need what there is one of (the
# screen reader allows one per user).
mounts=(proc dev dev/pts run/lock/ohmkit)
cleanup() {
    local pid m
    # Whatever the command left running inside (an X server, a test) ends first.
    for pid in /proc/[0-9]*; do
        [ "$(readlink "$pid/root" 2>/dev/null)" = "$root" ] && kill -KILL "${pid#/proc/}" 2>/dev/null
    done
    for ((m = ${#mounts[@]} - 1; m >= 0; m--)); do
        if mountpoint -q "$root/${mounts[m]}"; then
            umount "$root/${mounts[m]}" || umount -l "$root/${mounts[m]}"
        fi
    done
    rm -rf --one-file-system "$root"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

tar -C "$root" -xzf "$bare"
cp /etc/resolv.conf "$root/etc/resolv.conf"
# Tells the test command it may install and purge packages here.
echo "made by tools/debian-root.sh and removed after its command" >"$root/etc/ohmkit-throwaway-root"
mkdir -p "$root/src/ohmkit"
tar -C "$tree" --exclude=./build --exclude=./.git -cf - . | tar -C "$root/src/ohmkit" -xf -
mount -t proc proc "$root/proc"
mount --bind /dev "$root/dev"
mount -t devpts devpts "$root/dev/pts" 2>/dev/null || true  # apt logs through a terminal
mkdir -p -m 1777 /run/lock/ohmkit "$root/run/lock/ohmkit"
mount --bind /run/lock/ohmkit "$root/run/lock/ohmkit"

chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
    ${OHMKIT_JOBS:+OHMKIT_JOBS=$OHMKIT_JOBS} \
    /bin/bash -c 'cd /src/ohmkit && exec "$@"' bash "$@"
