#!/usr/bin/env bash
# Renders the Windows program's screenshot beside the Linux ones: the .exe
# under Wine in a private X server and a private prefix with a Japanese font
# installed as on Windows (scripts/wine-session.sh), with the same board as
# docs/screenshot.png (problem 1 set, the same few colours placed), into
# docs/screenshot-windows.png. The controls' places come from
# novelion-places.
#   scripts/screenshot-windows.sh PROGRAM.exe [OUTPUT-DIRECTORY] [PLACES-TOOL]
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "$1")
output=${2:-docs}
source scripts/places.sh
source scripts/screenshot-board.sh
places_load "${3:-build/form/novelion-places}"
source scripts/x-session.sh
source scripts/wine-session.sh
mkdir -p "$output"

wine_session_start "$program"
eval "$(xdotool getwindowgeometry --shell "$GAME_WINDOW")"
board_set
xdotool mousemove 0 0
# The last placement is painted once the program has had the clicks: its
# cell's middle takes swatch 5's colour.
read -r x y < <(centre "Picture1(21)")
painted() {
  import -silent -window "$GAME_WINDOW" "$x_dir/shot.png"
  [ "$(convert "$x_dir/shot.png" -depth 8 -format "%[hex:p{$x,$y}]" info:)" = C000C0 ]
}
tries=400
until painted; do
  ((--tries > 0)) || { echo "the board was never painted" >&2; exit 1; }
  sleep 0.05
done
sleep 0.5
import -silent -window "$GAME_WINDOW" "$output/screenshot-windows.png"
echo "wrote $output/screenshot-windows.png ($(identify -format '%wx%h' "$output/screenshot-windows.png"))"
