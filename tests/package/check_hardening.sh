#!/bin/bash
# check_hardening.sh OUTPUT_DIR PROBE COMPILER
# The packaged program as Debian's hardening-check sees it, held to what a
# package of this release gets: every check that hardening-check of this
# release makes and that a small program built with the release's own flags
# (dpkg-buildflags, hardening=+all) passes, the program must pass too.
#
# That small program, the baseline, is built with COMPILER, as the game is.
# What it fails, no program built on the release can pass, and the game is
# not asked to: control-flow protection, for one, where the release's C start
# files carry no CET marking (Debian 12 and 13), so the linker marks no
# program, whatever flags its own code has; or the other architecture's
# branch protection.
#
# One check is left out for the program itself: fortified functions. It
# passes only when a program calls a checked variant (__memcpy_chk and the
# like), and the program's own copies are all either sized at compile time and
# proved safe or sized at run time inside the standard library's containers,
# where nothing can be checked; hardening-check's manual names that false
# alarm. Instead PROBE, a tool of the same build with the same flags
# (novelion-places, which formats into a fixed buffer), must pass every check
# the baseline passes, fortified calls included: that proves the flags are in
# the build.
set -u
. "$(dirname "$0")/common.sh"

deb=$(only_deb "$1") || exit 1
probe=$2
compiler=$3
root=$(mktemp -d)
trap 'rm -rf "${root:?}"' EXIT
dpkg-deb -x "$deb" "$root" || { fail "dpkg-deb -x failed"; finish; }

# What hardening-check finds missing, one name per line, as it names them for
# lintian ("no-pie", "no-fortify-functions", ...).
missing() {
    hardening-check --lintian "$1" | cut -d: -f1 | sort -u
}

baseline=$root/baseline
flags() { DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"; }
# A copy of unknown length into a fixed buffer, which only the checked
# functions can guard (a copy the compiler can size it proves safe itself).
# shellcheck disable=SC2046 # the flags are words
printf '%s\n' '#include <cstdio>' \
    'int main(int argc, char **argv) { char text[16]; std::sprintf(text, "%s", argv[argc - 1]); return std::puts(text) < 0; }' \
    | "$compiler" $(flags CPPFLAGS) $(flags CXXFLAGS) $(flags LDFLAGS) -x c++ -o "$baseline" - \
    || { fail "the baseline does not build with the release's flags"; finish; }
echo "--- a program built with this release's flags ($(flags CXXFLAGS) $(flags LDFLAGS)):"
hardening-check "$baseline" | sed "s|$root/||"
allowed=$(missing "$baseline")
if grep -qx 'no-fortify-functions' <<<"$allowed"; then
    fail "the baseline calls no checked function: it cannot prove that the build's are"
fi

# Fails for each name in MISSING that is not among the baseline's or EXTRA.
require() {
    local file=$1 extra=$2 name
    for name in $(missing "$file"); do
        grep -qxF "$name" <<<"$allowed"$'\n'"$extra" || fail "hardening-check: $name in $file"
    done
}

program=$root/usr/games/novelion
echo "--- the packaged program:"
hardening-check --verbose "$program" | sed "s|$root/||"
require "$program" no-fortify-functions
echo "--- $probe, built with the same flags:"
hardening-check --verbose "$probe"
require "$probe" ""
finish
