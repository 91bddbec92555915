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
# libcanberra0 is opened on the first alert, not linked, so no library
# dependency would name it.
for name in fonts-ipafont-gothic libqt6widgets6 libqt6core6 libcanberra0; do
    grep -qxF "$name" <<<"$(names Depends)" || fail "Depends does not name $name"
done
# The sound server driver, the sound theme and Qt's wayland plugin.
for name in libcanberra-pulse sound-theme-freedesktop qt6-wayland; do
    grep -qxF "$name" <<<"$(names Recommends)" || fail "Recommends does not name $name"
done
# Nothing of the alert is linked: start-up never loads it.
if command -v readelf >/dev/null; then
    root=$(mktemp -d)
    dpkg-deb -x "$deb" "$root"
    needed=$(readelf -d "$root/usr/games/novelion" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
    rm -rf "$root"
    for library in libcanberra libpulse; do
        ! grep -q "^$library" <<<"$needed" || fail "the program links $library: $needed"
    done
fi
finish
