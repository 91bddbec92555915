#!/bin/bash
# check_deb_contents.sh OUTPUT_DIR
# Lists the package, unpacks it into a scratch root and checks that a
# desktop would find the game there: the program in Debian's place for
# games, its desktop entry, the icon at every size, the metainfo, the
# manual pages and the copyright and changelog, and that the names inside
# the desktop entry lead to the files that were really installed.
set -u
. "$(dirname "$0")/common.sh"

deb=$(only_deb "$1") || exit 1
root=$1/root
id=jp.example.novelion

expected=(
    usr/games/novelion
    usr/share/man/man6/novelion.6.gz
    usr/share/man/ja/man6/novelion.6.gz
    usr/share/doc/novelion/copyright
    usr/share/doc/novelion/changelog.gz
    "usr/share/applications/$id.desktop"
    "usr/share/metainfo/$id.metainfo.xml"
    "usr/share/icons/hicolor/scalable/apps/$id.svg"
)
for size in 48 64 128 256; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done

listing=$(dpkg-deb -c "$deb") || { fail "dpkg-deb -c failed"; finish; }
printf '%s\n' "$listing"
# The last column of each line is the path, written as ./usr/...
paths=$(printf '%s\n' "$listing" | awk '{ print $NF }')
for path in "${expected[@]}"; do
    grep -qxF "./$path" <<<"$paths" || fail "the package does not list $path"
done

rm -rf "${root:?}"
dpkg-deb -x "$deb" "$root" || { fail "dpkg-deb -x failed"; finish; }
for path in "${expected[@]}"; do
    [ -s "$root/$path" ] || fail "$path is missing or empty after unpacking"
done
[ -x "$root/usr/games/novelion" ] || fail "usr/games/novelion is not executable"
# The program is in one place only.
[ ! -e "$root/usr/bin/novelion" ] || fail "the package installs usr/bin/novelion besides usr/games"

# A launcher runs Exec from PATH (on Debian /usr/games is on every user's
# PATH, after /usr/bin) and looks Icon up in the icon theme, so both must
# name what the package installed.
desktop=$root/usr/share/applications/$id.desktop
if [ -f "$desktop" ]; then
    exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
    icon_name=$(sed -n 's/^Icon=//p' "$desktop")
    found=
    for dir in usr/bin usr/games; do
        [ -n "$exec_name" ] && [ -x "$root/$dir/$exec_name" ] && found=$dir
    done
    [ -n "$found" ] || fail "Exec=$exec_name is not a program in usr/bin or usr/games"
    for dir in scalable 48x48 64x64 128x128 256x256; do
        compgen -G "$root/usr/share/icons/hicolor/$dir/apps/$icon_name.*" >/dev/null \
            || fail "Icon=$icon_name has no $dir icon"
    done
fi

# validate-tree also checks that the metainfo's launchable names a desktop
# entry that the package really installs.
appstream_check validate-tree "$root"
finish
