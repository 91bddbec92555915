#!/usr/bin/env bash
# Renders the README's screenshots: the game's window in a private X server,
# with problem 1 set and a few colours placed, at the scale factors that
# desktops use: docs/screenshot.png at 1x, docs/screenshot-1.5x.png and
# docs/screenshot-2x.png.
#   scripts/screenshot.sh [PROGRAM] [OUTPUT-DIRECTORY]
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/novelion}")
output=${2:-docs}
mkdir -p "$output"

shoot() { # factor file
  (
    # At 2x the window alone is 1266 x 1310 pixels and stands at 250, 360.
    export X_SCREEN=2600x2000x24
    source scripts/x-session.sh
    x_session_start env QT_SCALE_FACTOR="$1" "$program"
    eval "$(xdotool getwindowgeometry --shell "$GAME_WINDOW")"
    factor=$1
    # Layout positions are in twips, 15 to the pixel at 1x.
    click_twips() { # left top width height: a click in the middle of that box
      read -r x y < <(awk -v x=$(($1 + $3 / 2)) -v y=$(($2 + $4 / 2)) -v f="$factor" -v X="$X" -v Y="$Y" \
        'BEGIN { printf "%d %d\n", X + x / 15 * f, Y + y / 15 * f }')
      xdotool mousemove "$x" "$y" click 1
      sleep 0.05
    }
    click_twips 7920 720 1095 615 # 問題セット with the problem number 1
    # A few right placements of problem 1: (cell, palette swatch).
    for move in "2 3" "3 1" "8 2" "14 0" "21 5"; do
      read -r cell swatch <<<"$move"
      click_twips $((480 + 480 * swatch)) 5760 375 375
      click_twips $((480 + 720 * (cell % 6))) $((600 + 720 * (cell / 6))) 615 615
    done
    xdotool mousemove 0 0
    sleep 0.3
    import -window "$GAME_WINDOW" "$2"
    echo "wrote $2 ($(identify -format '%wx%h' "$2"))"
  )
}

shoot 1 "$output/screenshot.png"
shoot 1.5 "$output/screenshot-1.5x.png"
shoot 2 "$output/screenshot-2x.png"
