#!/bin/bash
# check_manuals.sh OUTPUT_DIR
# The manual pages as the package ships them, rendered the way man does for
# a reader (and as lintian checks them) and by groff with every warning on:
# any message fails, since a warning is text that a reader sees wrongly set
# or not at all.  Japanese needs a UTF-8 device; groff's default device,
# PostScript, has no Japanese glyphs.
set -u
. "$(dirname "$0")/common.sh"

deb=$(only_deb "$1") || exit 1
root=$(mktemp -d)
trap 'rm -rf "${root:?}"' EXIT
dpkg-deb -x "$deb" "$root" || { fail "dpkg-deb -x failed"; finish; }

for page in usr/share/man/man6/novelion.6.gz usr/share/man/ja/man6/novelion.6.gz; do
    if [ ! -s "$root/$page" ]; then
        fail "$page is missing"
        continue
    fi
    rendered=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l "$root/$page" 2>"$root/man.err")
    [ "$?" -eq 0 ] || fail "man -l $page failed"
    [ ! -s "$root/man.err" ] || fail "man -l $page warned:"$'\n'"$(cat "$root/man.err")"
    # The program's name, a key that only the list built from the help's
    # table names (so the list made it into the page), and the colour numbers'
    # key.
    for word in novelion Shift+Tab F2; do
        grep -qF "$word" <<<"$rendered" || fail "$page does not mention $word"
    done
    messages=$(zcat "$root/$page" | groff -ww -z -man -K utf8 -Tutf8 2>&1)
    [ -z "$messages" ] || fail "groff -ww on $page warned:"$'\n'"$messages"
    echo "$page renders without warnings"
done
finish
