#!/bin/bash
# check_deb_depends.sh OUTPUT_DIR
# The control fields that decide whether the game installs and runs on a
# fresh system: the Qt 6 libraries found by dpkg-shlibdeps and the Japanese
# font that no library link would pull in.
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

# Depends is a comma-separated list of "name (version)" entries, some of
# them alternatives joined by "|"; only the names matter here.
depends=$(dpkg-deb -f "$deb" Depends \
    | tr ',|' '\n\n' | sed 's/(.*)//; s/^[[:space:]]*//; s/[[:space:]]*$//')
for name in fonts-ipafont-gothic libqt6widgets6 libqt6core6; do
    grep -qxF "$name" <<<"$depends" || fail "Depends does not name $name"
done
finish
