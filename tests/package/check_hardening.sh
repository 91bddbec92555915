#!/bin/bash
# check_hardening.sh OUTPUT_DIR PROBE
# The packaged program as Debian's hardening-check sees it: position
# independent, stack protector, read-only relocations bound at start-up.
#
# Two of its checks are left out for the program, each for its reason:
# - Control flow protection: not among Debian 12's default flags, and its
#   C start files carry no CET marking, so the linker can mark no program
#   built there, whatever flags the program's own code has.
# - Fortified functions: the check passes only when the program calls a
#   checked variant (__memcpy_chk and the like), and the program's own copies
#   are all either sized at compile time and proved safe or sized at run time
#   inside the standard library's containers, where nothing can be checked;
#   hardening-check's manual names that false alarm.  Instead, PROBE, a tool
#   of the same build with the same flags (novelion-places, which formats
#   into a fixed buffer), must pass the full check, fortified calls
#   included: that proves the flags are in the build.
set -u
. "$(dirname "$0")/common.sh"

deb=$(only_deb "$1") || exit 1
probe=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root" || { fail "dpkg-deb -x failed"; finish; }

program=$root/usr/games/novelion
hardening-check --verbose "$program" | sed "s|$root/||"
hardening-check --nocfprotection --nofortify "$program" >/dev/null \
    || fail "hardening-check found the packaged program unprotected"
hardening-check --verbose "$probe"
hardening-check --nocfprotection "$probe" >/dev/null \
    || fail "hardening-check found $probe, built with the same flags, unprotected"
finish
