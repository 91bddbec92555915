# shellcheck shell=bash
# Helpers shared by the package checks; sourced, not run.

failures=0

# Records a failed check and carries on, so that one run reports every
# problem instead of the first.
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

finish() {
    if [ "$failures" -ne 0 ]; then
        echo "$failures check(s) failed" >&2
        exit 1
    fi
    echo "all checks passed"
}

# Runs `appstreamcli validate` or `validate-tree` and fails on every issue
# it reports, pedantic hints included, with one explained exception:
#
#   I: jp.example.novelion:NN: unknown-tag developer
#
# The metainfo names its developer with <developer><name>, the form that
# AppStream 1.0 introduced in place of the deprecated <developer_name>.
# Debian 12 ships AppStream 0.16, whose validator does not know the new
# tag yet and reports it as unknown at info level; newer validators accept
# it, and the older tag would draw a deprecation notice from them instead.
appstream_check() {
    local command=$1 target=$2 output status issues
    output=$(appstreamcli "$command" --no-net --pedantic "$target" 2>&1)
    status=$?
    printf '%s\n' "$output"
    issues=$(printf '%s\n' "$output" \
        | grep -E '^[[:space:]]*[EWIP]: ' \
        | grep -vE '^[[:space:]]*I: jp\.example\.novelion:[0-9]+: unknown-tag developer$')
    if [ "$status" -ne 0 ]; then
        fail "appstreamcli $command exited with $status"
    fi
    if [ -n "$issues" ]; then
        fail "appstreamcli $command reported:"$'\n'"$issues"
    fi
}

# The one .deb that the build_deb fixture left in DIR.
only_deb() {
    local dir=$1 debs
    debs=("$dir"/*.deb)
    if [ "${#debs[@]}" -ne 1 ] || [ ! -f "${debs[0]}" ]; then
        echo "expected exactly one .deb in $dir, found: ${debs[*]}" >&2
        exit 1
    fi
    printf '%s\n' "${debs[0]}"
}
