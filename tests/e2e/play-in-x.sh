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
places_load "$2"
x_session_start "$1"

solution=453126236415142563514632621354365241
givens=450100000010040000500000000000060200
# Colour number n is palette swatch n - 1, in this RGB.
rgb=(ff0000 0000ff ffff00 00ff00 ff8000 c000c0)
empty=c0c0c0

eval "$(xdotool getwindowgeometry --shell "$GAME_WINDOW")" # X, Y of the client area
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

at() { # name: the middle of that control on the screen
  local x y
  read -r x y < <(centre "$1") || exit 1
  echo $((X + x)) $((Y + y))
}
click() { # name: a click in the middle of that control
  xdotool mousemove $(at "$1") click 1
  sleep 0.05
}
click_cell() { click "Picture1($1)"; }
choose() { click "Picture2($(($1 - 1)))"; } # colour number 1..6
text_box() { # name: contents of that text box, copied through the clipboard
  click "$1"
  xdotool key ctrl+a ctrl+c
  sleep 0.1
  xclip -o -selection clipboard 2>/dev/null || true
}
cell_colours() { # the colour at the centre of every cell, one a line
  local format="" i x y
  for ((i = 0; i < 36; i++)); do
    read -r x y < <(at "Picture1($i)")
    format+="%[hex:p{$x,$y}]\n"
  done
  import -window root "$x_dir/shot.png"
  convert "$x_dir/shot.png" -depth 8 -format "$format" info: | tr 'A-F' 'a-f' | cut -c1-6
}
expect_board() { # what: the board must show `expected`, 0 for an empty cell
  local what=$1 expected=$2 i=0 shown want
  while read -r shown; do
    want=${expected:i:1}
    [ "$want" = 0 ] && want=$empty || want=${rgb[want - 1]}
    [ "$shown" = "$want" ] || fail "$what: cell $i shows #$shown, not #$want"
    i=$((i + 1))
  done < <(cell_colours)
  [ "$i" = 36 ] || fail "$what: read $i cells"
}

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
