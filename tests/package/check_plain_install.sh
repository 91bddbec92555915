#!/bin/bash
# check_plain_install.sh BUILD_DIR SCRATCH_DIR
# `cmake --install` (without the package) keeps the program in bin/, where
# it is on the PATH under any prefix, ~/.local among them, and with --strip
# takes the same sections out as the package does.
set -u
. "$(dirname "$0")/common.sh"

build=$1
prefix=$2/prefix
rm -rf "${prefix:?}"
cmake --install "$build" --prefix "$prefix" --strip >/dev/null || { fail "cmake --install failed"; finish; }

[ -x "$prefix/bin/novelion" ] || fail "bin/novelion is not installed"
[ ! -e "$prefix/games" ] || fail "a plain install made games/: $(ls -R "$prefix/games")"
for path in share/man/man6/novelion.6.gz share/man/ja/man6/novelion.6.gz \
    share/doc/novelion/copyright share/applications/jp.example.novelion.desktop; do
    [ -s "$prefix/$path" ] || fail "$path is not installed"
done
if command -v readelf >/dev/null && [ -f "$prefix/bin/novelion" ]; then
    sections=$(readelf -SW "$prefix/bin/novelion" | sed -n 's/^ *\[ *[0-9]*\] \([^ ]*\).*/\1/p')
    for section in .comment .note .debug_info; do
        ! grep -qxF "$section" <<<"$sections" || fail "the stripped program keeps $section"
    done
fi
finish
