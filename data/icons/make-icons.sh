#!/bin/sh
# Draws the application icon from the game's own palette and renders the
# hicolor PNG sizes from it.
#
#   data/icons/make-icons.sh [--svg-only] [OUTPUT_DIR]
#
# OUTPUT_DIR defaults to data/icons/hicolor beside this script; the files
# written there are checked in, so a build never needs this script or
# rsvg-convert (Debian package librsvg2-bin).  Run it again after changing
# the motif and commit what it writes.  --svg-only skips the PNGs; the tests
# use it to check that the checked-in SVG is what this script draws.
#
# The motif is the answer grid of problem 1: a 6 x 6 square in which every
# row, every column and both main diagonals hold each of the six colours
# once.  The drawing is laid out on a 48-unit grid so that at 48 px, the
# smallest size a launcher shows, every tile edge falls on a whole pixel and
# the tiles stay crisp instead of blurring into their neighbours.
set -eu

ID=jp.example.novelion
HERE=$(cd "$(dirname "$0")" && pwd)
SVG_ONLY=no
if [ "${1:-}" = --svg-only ]; then
    SVG_ONLY=yes
    shift
fi
OUT=${1:-"$HERE/hicolor"}

# Colour numbers 1..6 in palette order: red, blue, yellow, green, orange,
# purple (the RGB values the window paints its swatches with).
colour() {
    case $1 in
        1) echo '#ff0000' ;;
        2) echo '#0000ff' ;;
        3) echo '#ffff00' ;;
        4) echo '#00ff00' ;;
        5) echo '#ff8000' ;;
        6) echo '#c000c0' ;;
    esac
}

ROWS='534216 623451 251364 142635 316542 465123'

# Tiles are 5 units wide with 2-unit gutters inside a dark 44-unit board
# that has a 2-unit border; the dark ground keeps yellow and green apart
# from a light panel behind the icon.
TILE=5
STEP=7
ORIGIN=4

svg() {
    printf '<?xml version="1.0" encoding="UTF-8"?>\n'
    printf '<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48" viewBox="0 0 48 48">\n'
    printf '  <title>Novelion</title>\n'
    printf '  <rect x="2" y="2" width="44" height="44" rx="5" fill="#2b2b2b"/>\n'
    row=0
    for digits in $ROWS; do
        col=0
        rest=$digits
        while [ -n "$rest" ]; do
            number=${rest%"${rest#?}"}
            rest=${rest#?}
            x=$((ORIGIN + STEP * col))
            y=$((ORIGIN + STEP * row))
            printf '  <rect x="%d" y="%d" width="%d" height="%d" rx="1" fill="%s"/>\n' \
                "$x" "$y" "$TILE" "$TILE" "$(colour "$number")"
            col=$((col + 1))
        done
        row=$((row + 1))
    done
    printf '</svg>\n'
}

mkdir -p "$OUT/scalable/apps"
svg > "$OUT/scalable/apps/$ID.svg"
[ "$SVG_ONLY" = yes ] && exit 0

for size in 48 64 128 256; do
    mkdir -p "$OUT/${size}x${size}/apps"
    rsvg-convert --width "$size" --height "$size" \
        --output "$OUT/${size}x${size}/apps/$ID.png" \
        "$OUT/scalable/apps/$ID.svg"
done
