#!/usr/bin/env bash
# Renders the README's screenshot: the game's window in a private X server,
# with problem 1 set and a few colours placed.
#   scripts/screenshot.sh [PROGRAM] [OUTPUT.png]
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/novelion}
output=${2:-docs/screenshot.png}
source scripts/x-session.sh
x_session_start "$program"

eval "$(xdotool getwindowgeometry --shell "$GAME_WINDOW")"
click_twips() { # left top width height
  xdotool mousemove $((X + ($1 + $3 / 2) / 15)) $((Y + ($2 + $4 / 2) / 15)) click 1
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
import -window "$GAME_WINDOW" "$output"
echo "wrote $output"
