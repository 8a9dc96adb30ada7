#!/usr/bin/env bash
# Builds the Debian package and its debug package into a scratch folder and
# checks their fields and contents, how the programs are stripped and hardened,
# and what lintian says; nothing is installed here.
# shellcheck source=common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
# shellcheck source=binary_checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/binary_checks.sh"

rm -rf "$work_dir"
mkdir -p "$work_dir"
(cd "$build_dir" && cpack -G DEB -B "$work_dir") >"$work_dir/cpack.log" 2>&1 || {
    cat "$work_dir/cpack.log"
    exit 1
}

# The README tells users this exact file name; the debug package is named as
# Debian's builds name theirs.
arch=$(dpkg --print-architecture)
deb=$work_dir/ohmkit_${OHMKIT_VERSION}_$arch.deb
dbgsym=$work_dir/ohmkit-dbgsym_${OHMKIT_VERSION}_$arch.deb
for package in "$deb" "$dbgsym"; do
    if [ ! -f "$package" ]; then
        echo "FAIL: no $(basename "$package"); cpack made:"
        ls "$work_dir"
        exit 1
    fi
done
dpkg-deb --info "$deb"

field() {
    dpkg-deb --field "$deb" "$1"
}
[ "$(field Package)" = ohmkit ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$OHMKIT_VERSION" ] || fail "Version is '$(field Version)'"
[ "$(field Section)" = education ] || fail "Section is '$(field Section)'"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"

# Linked libraries come from dpkg-shlibdeps, the rest from the package's list.
depends=$(field Depends)
# Package names only, one a line, without versions.
depends_names=$(tr ',' '\n' <<<"$depends" | awk '{ print $1 }')
# A library may carry the t64 suffix of Debian's 64-bit time change (libqt6core6t64).
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6; do
    grep -qxF -e "$package" -e "${package}t64" <<<"$depends_names" || fail "Depends lacks $package: $depends"
done
for package in qt6-qpa-plugins qt6-translations-l10n hicolor-icon-theme \
    fonts-liberation2 fonts-dejavu-core fonts-urw-base35 fonts-sil-andika fonts-inter; do
    grep -qxF "$package" <<<"$depends_names" || fail "Depends lacks $package: $depends"
done

[ "$(field Recommends)" = qt6-wayland ] || fail "Recommends is '$(field Recommends)'"

contents=$(dpkg-deb --contents "$deb")
check_file_list "the package" < <(awk '$1 !~ /^d/ { sub(/^\.\/usr\//, "", $6); print $6 }' <<<"$contents" | sort)
# Unpacked by root, the programs must stay executable and everything belong to
# root, with the same modes whatever the umask of the build.
while read -r mode owner _ _ _ path; do
    [ "$owner" = root/root ] || fail "$path belongs to $owner"
    case "$mode:$path" in
        d*) [[ $mode == drwxr-xr-x ]] || fail "$path has mode $mode" ;;
        *:./usr/$bindir/*) [[ $mode == -rwxr-xr-x ]] || fail "$path has mode $mode" ;;
        *) [[ $mode == -rw-r--r-- ]] || fail "$path has mode $mode" ;;
    esac
done <<<"$contents"

# The changelog and the manual pages are kept by hand; a release must update them.
unpacked=$work_dir/unpacked
dpkg-deb --extract "$deb" "$unpacked"
changelog=$unpacked/usr/$docdir/changelog.gz
if [ -f "$changelog" ]; then
    version=$(zcat "$changelog" | dpkg-parsechangelog --file - --show-field Version)
    [ "$version" = "$OHMKIT_VERSION" ] || fail "the changelog's latest entry is $version"
    # Built on a release for that release.
    distribution=$(zcat "$changelog" | dpkg-parsechangelog --file - --show-field Distribution)
    codename=$(sed -n 's/^VERSION_CODENAME="\{0,1\}\([a-z0-9-]*\)"\{0,1\}$/\1/p' /etc/os-release 2>/dev/null)
    codename=${codename:-unstable}
    [ "$distribution" = "$codename" ] || fail "the changelog names $distribution, the package is built on $codename"
fi
for page in "$unpacked/usr/$mandir"/man1/*.1.gz "$unpacked/usr/$mandir"/*/man1/*.1.gz; do
    [ -f "$page" ] || continue
    zcat "$page" | grep -q "^\.TH .* \"ohmkit $OHMKIT_VERSION\"" ||
        fail "${page#"$unpacked"/} is not headed ohmkit $OHMKIT_VERSION"
done

check_debug_package "$unpacked" "$dbgsym"
# What follows holds for the packages as they are shipped, built by the
# release's compiler with its flags; a sanitizer or clang build has others.
if [ "${OHMKIT_HARDENED:-0}" != 1 ]; then
    echo "hardening and lintian not checked: this build is not made as the package's is"
    finish
    exit 0
fi
check_hardening "$unpacked"

# Debian's own checker knows many more rules; any tag it shows, down to its
# notes and pedantic remarks, fails the packages, explained.
echo "lintian $(basename "$deb") $(basename "$dbgsym")"
report=$(lintian --fail-on error,warning,info,pedantic --info --display-info --pedantic \
    "$deb" "$dbgsym" 2>&1) && status=0 || status=$?
grep -v '^running with root privileges' <<<"$report" || true
[ "$status" -eq 0 ] || fail "lintian shows the tags above (status $status)"
finish
