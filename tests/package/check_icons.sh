#!/bin/bash
# check_icons.sh ICONS_DIR SCRATCH_DIR
# The checked-in SVG must be exactly what make-icons.sh draws today (so an
# edit to the motif cannot be forgotten in the committed files), and every
# PNG must really be the size that its hicolor folder promises: a desktop
# shows a wrongly sized icon blurred or not at all.
set -u
. "$(dirname "$0")/common.sh"

icons=$1
scratch=$2
id=jp.example.novelion

rm -rf "${scratch:?}"
mkdir -p "$scratch"
if "$icons/make-icons.sh" --svg-only "$scratch"; then
    cmp "$scratch/scalable/apps/$id.svg" "$icons/hicolor/scalable/apps/$id.svg" \
        || fail "the checked-in SVG differs from what make-icons.sh draws; run it again"
else
    fail "make-icons.sh --svg-only failed"
fi

# A PNG opens with its 8-byte signature and then the IHDR chunk, whose
# width and height are big-endian 32-bit numbers at bytes 16 and 20.
png_size() {
    local bytes
    mapfile -t bytes < <(od -An -tu1 -N24 -v "$1" | tr -s ' ' '\n' | grep -v '^$')
    [ "${#bytes[@]}" -eq 24 ] || return 1
    [ "${bytes[*]:0:8}" = "137 80 78 71 13 10 26 10" ] || return 1
    echo "$(( (bytes[16] << 24) | (bytes[17] << 16) | (bytes[18] << 8) | bytes[19] ))x$(( (bytes[20] << 24) | (bytes[21] << 16) | (bytes[22] << 8) | bytes[23] ))"
}

for size in 48 64 128 256; do
    png=$icons/hicolor/${size}x${size}/apps/$id.png
    if [ ! -f "$png" ]; then
        fail "missing $png"
        continue
    fi
    actual=$(png_size "$png") || { fail "$png is not a PNG"; continue; }
    [ "$actual" = "${size}x${size}" ] || fail "$png is $actual, not ${size}x${size}"
done
finish
