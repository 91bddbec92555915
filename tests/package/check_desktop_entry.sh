#!/bin/bash
# check_desktop_entry.sh DESKTOP_FILE
# The entry must pass desktop-file-validate without a single message:
# warnings and hints fail as well, since the validator exits 0 on them.
set -u
. "$(dirname "$0")/common.sh"

output=$(desktop-file-validate "$1" 2>&1)
status=$?
[ -z "$output" ] || printf '%s\n' "$output"
[ "$status" -eq 0 ] || fail "desktop-file-validate exited with $status"
[ -z "$output" ] || fail "desktop-file-validate printed messages"
finish
