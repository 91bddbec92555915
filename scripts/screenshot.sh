#!/usr/bin/env bash
# Renders the README's screenshots: the game's window in a private X server,
# with problem 1 set and a few colours placed, at the scale factors that
# desktops use: docs/screenshot.png at 1x, docs/screenshot-1.5x.png and
# docs/screenshot-2x.png; then the same board at 1x with the colour numbers
# switched on (F2), docs/screenshot-marks.png, and with the answers shown as
# well, docs/screenshot-marks-answers.png. The controls' places come from
# novelion-places.
#   scripts/screenshot.sh [PROGRAM] [OUTPUT-DIRECTORY] [PLACES-TOOL]
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/novelion}")
output=${2:-docs}
source scripts/places.sh
source scripts/screenshot-board.sh
places_load "${3:-$(dirname "$program")/form/novelion-places}"
mkdir -p "$output"

shoot() { # factor file [KEYS AND CLICKS...]: after the placements, F2 is
  # sent as a key and any other word clicks that control
  (
    # A screen that holds the whole window, placed and sized at the factor,
    # with room to spare for the window manager's absence of decorations.
    read -r left top width height < <(place Form1)
    X_SCREEN=$(awk -v w=$((left + width)) -v h=$((top + height)) -v f="$1" \
      'BEGIN { printf "%dx%dx24\n", w * f + 200, h * f + 200 }')
    export X_SCREEN
    source scripts/x-session.sh
    x_session_start env QT_SCALE_FACTOR="$1" "$program"
    eval "$(xdotool getwindowgeometry --shell "$GAME_WINDOW")"
    board_set "$1"
    for step in "${@:3}"; do
      if [ "$step" = F2 ]; then
        xdotool windowfocus --sync "$GAME_WINDOW" key F2
      else
        board_click "$step" "$1"
      fi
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
shoot 1 "$output/screenshot-marks.png" F2
shoot 1 "$output/screenshot-marks-answers.png" F2 Command2
