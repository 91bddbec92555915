#!/bin/bash
# check_deb_depends.sh OUTPUT_DIR
# The control fields that decide whether the game installs and runs on a
# fresh system: the Qt 6 libraries found by dpkg-shlibdeps, and what no
# library link would pull in: the Japanese font and the alert's sound.
set -u
. "$(dirname "$0")/common.sh"

deb=$(only_deb "$1") || exit 1

dpkg-deb -I "$deb" control

check_field() {
    local field=$1 expected=$2 actual
    actual=$(dpkg-deb -f "$deb" "$field")
    [ "$actual" = "$expected" ] || fail "$field is '$actual', not '$expected'"
}
check_field Package novelion
check_field Section games
check_field Architecture "$(dpkg --print-architecture)"

# Depends and Recommends are comma-separated lists of "name (version)"
# entries, some of them alternatives joined by "|"; only the names matter.
names() {
    dpkg-deb -f "$deb" "$1" | tr ',|' '\n\n' | sed 's/(.*)//; s/^[[:space:]]*//; s/[[:space:]]*$//'
}
# Every name is one this release has: the test machine has the game's
# run-time packages installed, so a name it does not know would leave the
# package uninstallable here (a name from another release, say).
# Of alternatives ("a | b"), one is enough.
installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'ok installed'
}
for field in Depends Recommends; do
    while IFS= read -r entry; do
        [ -n "$entry" ] || continue
        found=no
        for name in $(tr '|' ' ' <<<"$entry" | sed 's/([^)]*)//g'); do
            ! installed "$name" || found=yes
        done
        [ "$found" = yes ] || fail "$field names $entry, which this system does not have installed"
    done < <(dpkg-deb -f "$deb" "$field" | tr ',' '\n')
done

# The libraries, under the names the release gives the packages that ship
# them (libQt6Core.so.6 is in libqt6core6 on Debian 12, libqt6core6t64 on
# 13): each Qt library the program links, which dpkg-shlibdeps must have
# found, and libcanberra, opened on the first alert, not linked, so that no
# library dependency would name it. The font is no library: named by hand.
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || gcc -print-multiarch)
owner() {
    dpkg -S "/usr/lib/$multiarch/$1" 2>/dev/null | sed -n '1s/[:,].*//p'
}
root=$(mktemp -d)
trap 'rm -rf "${root:?}"' EXIT
dpkg-deb -x "$deb" "$root"
needed=$(readelf -d "$root/usr/games/novelion" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
qt=$(grep '^libQt6' <<<"$needed")
[ -n "$qt" ] || fail "the program links no Qt library: $needed"
wanted=(fonts-ipafont-gothic)
for library in $qt libcanberra.so.0; do
    package=$(owner "$library")
    [ -n "$package" ] || { fail "no installed package ships /usr/lib/$multiarch/$library"; continue; }
    echo "$library is in $package"
    wanted+=("$package")
done
for name in "${wanted[@]}"; do
    grep -qxF "$name" <<<"$(names Depends)" || fail "Depends does not name $name"
done
# The sound server driver, the sound theme and Qt's wayland plugin.
for name in libcanberra-pulse sound-theme-freedesktop qt6-wayland; do
    grep -qxF "$name" <<<"$(names Recommends)" || fail "Recommends does not name $name"
done
# Nothing of the alert is linked: start-up never loads it.
for library in libcanberra libpulse; do
    ! grep -q "^$library" <<<"$needed" || fail "the program links $library: $needed"
done
finish
