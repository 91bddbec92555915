# shellcheck shell=bash
# Sourced, after scripts/places.sh (loaded), by the scripts that photograph
# the window, so that every screenshot shows the same board, made by real
# clicks on the window whose client area is at $X,$Y:
#   board_click NAME [FACTOR]  a click in the middle of that control
#   board_set [FACTOR]         problem 1 set, and five of its colours placed

board_click() {
  local x y
  read -r x y < <(centre "$1" "${2:-1}") || return 1
  xdotool mousemove $((X + x)) $((Y + y)) click 1
  sleep 0.05
}

board_set() {
  local move cell swatch
  board_click Command1 "$@" || return 1 # 問題セット with the problem number 1
  # A few right placements of problem 1: (cell, palette swatch).
  for move in "2 3" "3 1" "8 2" "14 0" "21 5"; do
    read -r cell swatch <<<"$move"
    board_click "Picture2($swatch)" "$@" || return 1
    board_click "Picture1($cell)" "$@" || return 1
  done
}
