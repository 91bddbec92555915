#!/bin/bash
# check_lintian.sh OUTPUT_DIR
# Debian's own checker on the package, every tag shown: errors, warnings,
# information, pedantic and experimental ones.  Any tag fails, so does any
# other message.  Overrides that the package ships (with their reasons) are
# honoured as Debian honours them; there are none at present.
set -u
. "$(dirname "$0")/common.sh"

deb=$(only_deb "$1") || exit 1

# Run as root (CI's containers), lintian warns that it should not be; that
# notice is about the machine, not the package, and is the one line let
# through.
output=$(lintian --info --display-info --display-experimental --pedantic --color never "$deb" 2>&1)
status=$?
printf '%s\n' "$output"
messages=$(printf '%s\n' "$output" | grep -vxF 'running with root privileges is not recommended!' \
    | grep -v '^$')
[ "$status" -eq 0 ] || fail "lintian exited with $status"
[ -z "$messages" ] || fail "lintian reported tags or messages"
finish
