# shellcheck shell=bash disable=SC2154 # x_dir is the X session's (scripts/x-session.sh, sourced first)
# Sourced, after scripts/places.sh (loaded), scripts/x-session.sh and
# polling.sh, by the tests that play problem 3 through the real window with
# events from outside: its answer, where each control's middle is, clicks,
# and the board and text boxes read back from the screen. GAME_WINDOW and
# x_dir are the X session's; play_checks_begin reads where the client area
# is.
#   play_checks_begin           X, Y: the client area's top-left on the screen
#   click NAME, click_cell I, choose COLOUR-NUMBER
#   text_box NAME               that text box's contents, through the clipboard
#   expect_board WHAT EXPECTED  the board must come to show EXPECTED
#   fail MESSAGE                counts a failure in `failures`

# Read by the tests that source this.
# shellcheck disable=SC2034
solution=453126236415142563514632621354365241
# shellcheck disable=SC2034
givens=450100000010040000500000000000060200
# Colour number n is palette swatch n - 1, in this RGB.
rgb=(ff0000 0000ff ffff00 00ff00 ff8000 c000c0)
empty=c0c0c0
failures=0

fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

play_checks_begin() {
  eval "$(xdotool getwindowgeometry --shell "$GAME_WINDOW")"
}

at() { # name: the middle of that control on the screen
  local x y
  read -r x y < <(centre "$1") || exit 1
  echo $((X + x)) $((Y + y))
}
click() { # name: a click in the middle of that control
  local x y
  read -r x y < <(at "$1")
  xdotool mousemove "$x" "$y" click 1
  sleep 0.05
}
click_cell() { click "Picture1($1)"; }
choose() { click "Picture2($(($1 - 1)))"; } # colour number 1..6

# What the clipboard holds, once it holds something other than `marker`.
clipboard_not() {
  local text
  text=$(xclip -o -selection clipboard 2>/dev/null) || return 1
  [ "$text" != "$1" ] || return 1
  printf '%s\n' "$text"
}
copied_text() { # the focused text box's contents, copied through the clipboard
  # A marker first, so that a copy still on its way (the program's clipboard
  # may answer late) is never mistaken for the one before it. xclip serves it
  # until the program takes the clipboard, then ends by itself.
  local marker="-- not copied $RANDOM --" text
  printf '%s' "$marker" | xclip -i -selection clipboard
  xdotool key ctrl+a ctrl+c
  local tries=200
  until text=$(clipboard_not "$marker"); do
    ((--tries > 0)) || return 0
    sleep 0.05
  done
  printf '%s\n' "$text"
}
text_box() { # name: contents of that text box
  click "$1"
  copied_text
}
centre_colours() { # CONTROL_ARRAY: the colour at the centre of each of its 36 boxes, one a line
  local format="" i x y
  for ((i = 0; i < 36; i++)); do
    read -r x y < <(at "$1($i)")
    format+="%[hex:p{$x,$y}]\n"
  done
  import -silent -window root "$x_dir/shot.png"
  convert "$x_dir/shot.png" -depth 8 -format "$format" info: | tr 'A-F' 'a-f' | cut -c1-6
}
cell_colours() { centre_colours Picture1; }
board_text() { # expected: the colours the board should show, one a line
  local i want
  for ((i = 0; i < 36; i++)); do
    want=${1:i:1}
    [ "$want" = 0 ] && echo $empty || echo "${rgb[want - 1]}"
  done
}
board_shows() { [ "$(cell_colours)" = "$(board_text "$1")" ]; }
expect_board() { # what expected: the board must come to show `expected`, 0 for an empty cell
  local what=$1 expected=$2 i=0 shown want
  # A slow program may paint a moment after the click: wait for the picture,
  # then say cell by cell what differs if it never came.
  wait_for 20 board_shows "$expected" && return 0
  while read -r shown; do
    want=${expected:i:1}
    [ "$want" = 0 ] && want=$empty || want=${rgb[want - 1]}
    [ "$shown" = "$want" ] || fail "$what: cell $i shows #$shown, not #$want"
    i=$((i + 1))
  done < <(cell_colours)
  [ "$i" = 36 ] || fail "$what: read $i cells"
}
