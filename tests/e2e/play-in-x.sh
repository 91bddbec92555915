#!/usr/bin/env bash
# Plays problem 3 through the real program in a real X server, with mouse
# and keyboard events sent from outside the process, and reads the outcome
# back from the screen: the cells' pixels and the text boxes' contents.
# Every control's place comes from novelion-places, built from the window's
# layout tables.
#   play-in-x.sh PATH/TO/novelion PATH/TO/novelion-places
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/x-session.sh"
source "$here/../../scripts/places.sh"
source "$here/polling.sh"
source "$here/play-checks.sh"
places_load "$2"
x_session_start "$1"

play_checks_begin

# The window carries its own icon, for desktops that do not find the theme's.
# (Read whole first: grep -q would stop reading early, and under pipefail the
# broken pipe it leaves xprop would count as a failure.)
icon=$(xprop -id "$GAME_WINDOW" _NET_WM_ICON)
[[ "$icon" == *"Icon (64 x 64)"* ]] || fail "the window has no 64 x 64 icon"

# Type the problem number and set it.
click Text1
xdotool key ctrl+a type 3
click Command1 # 問題セット
sleep 0.2
expect_board "after setting problem 3" "$givens"
[ "$(text_box Text1)" = 3 ] || fail "the problem box does not hold 3"
[ "$(text_box Text2)" = 0 ] || fail "the miss box does not show 0"

# One miss: the wrong colour on the first empty cell.
first=$(expr index "$givens" 0)
first=$((first - 1))
choose $((${solution:first:1} % 6 + 1))
click_cell "$first"
[ "$(text_box Text2)" = 1 ] || fail "the miss box does not count the miss"

# The right colour on every empty cell.
for ((i = 0; i < 36; i++)); do
  [ "${givens:i:1}" = 0 ] || continue
  choose "${solution:i:1}"
  click_cell "$i"
done
sleep 0.2
expect_board "after playing" "$solution"
[ "$(text_box Text2)" = 1 ] || fail "the miss box changed without a miss"
time_text=$(text_box Text3)
# Any time: on a busy machine the moves above can take over a minute.
[[ "$time_text" =~ ^\ [0-9]+:\ [0-9]+:\ [0-9]+$ ]] || fail "the time box shows '$time_text', not the stopped time"
sleep 1.2
[ "$(text_box Text3)" = "$time_text" ] || fail "the clock did not stop on completion"

((failures == 0)) && echo "played problem 3 to completion: 1 passed, 0 failed" || exit 1
