#!/usr/bin/env bash
# Plays problem 3 through the Windows program under Wine, in a private X
# server and a private Wine prefix (scripts/wine-session.sh says how the
# prefix gets its Japanese font), with events sent from outside and the
# outcome read back from the screen, as play-in-x.sh does on Linux.
#   play-in-wine.sh PATH/TO/novelion.exe PATH/TO/novelion-places mouse|keys
# mouse: set the problem, a miss, the answers shown and hidden, every right
#        colour by clicks, completion with the time.
# keys:  the same game without the mouse: the problem number typed and set
#        with Enter, F1's help opened and closed with Esc, the board reached
#        with Tab, its cursor moved with the arrow keys, colours chosen with
#        the digit keys and placed with Space.
# Both check that a miss rings the alert: Windows' default beep, which
# Wine's X11 driver rings as the X bell, seen through XKB's bell events.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exe=$1
mode=$3
source "$here/../../scripts/x-session.sh"
source "$here/../../scripts/places.sh"
source "$here/polling.sh"
source "$here/play-checks.sh"
source "$here/../../scripts/wine-session.sh"
places_load "$2"
case $mode in mouse | keys) ;; *) echo "no mode $mode" >&2; exit 2 ;; esac

pids=()
trap 'end_started; wine_session_cleanup' EXIT
wine_session_start "$exe"
play_checks_begin

# XKB tells every client that asks of each bell; xkbevd writes a line a bell
# (and one as it starts, counted before the first move).
echo "Bell() shell \"echo rang >>$x_dir/bells\"" >"$x_dir/xkbevd.cf"
: >"$x_dir/bells"
xkbevd -cfg "$x_dir/xkbevd.cf" -sc /bin/sh >"$x_dir/xkbevd.log" 2>&1 &
pids+=($!)
bells() { grep -c rang "$x_dir/bells" || true; }
bells_at_least() { [ "$(bells)" -ge "$1" ]; }
wait_for 10 test -s "$x_dir/bells" || fail "xkbevd did not start"
sleep 0.5
rung=$(bells)
expect_bells() { # WHAT COUNT: that many bells since the last check
  local what=$1 want=$(($2 + rung))
  # The alert may follow its click by a moment (a second one is spaced
  # from the first): wait for it, then for any more it would bring.
  wait_for 10 bells_at_least "$want" || true
  sleep 0.6
  [ "$(bells)" = "$want" ] || fail "$what: the alert rang $(($(bells) - rung)) times, not $2"
  rung=$(bells)
}

answers_show() { [ "$(centre_colours Picture3)" = "$(board_text "$1")" ]; }

first=$(expr index "$givens" 0)
first=$((first - 1))
last=$(($(expr "$givens" : '.*0') - 1))
wrong=$((${solution:first:1} % 6 + 1))

if [ "$mode" = mouse ]; then
  click Text1
  xdotool key ctrl+a type 3
  click Command1 # 問題セット
  expect_board "after setting problem 3" "$givens"
  [ "$(text_box Text1)" = 3 ] || fail "the problem box does not hold 3"
  [ "$(text_box Text2)" = 0 ] || fail "the miss box does not show 0"

  choose "$wrong"
  click_cell "$first"
  [ "$(text_box Text2)" = 1 ] || fail "the miss box does not count the miss"
  expect_bells "a miss" 1

  click Command2 # 解答を見る
  wait_for 20 answers_show "$solution" || fail "解答を見る does not show the answer"
  click Command2
  wait_for 20 answers_show "$givens" || fail "the answer is not hidden again"

  for ((i = 0; i < 36; i++)); do
    [ "${givens:i:1}" = 0 ] || continue
    choose "${solution:i:1}"
    click_cell "$i"
    # The right placements are silent; the last one completes the board.
    [ "$i" = "$last" ] || [ "$i" != "$first" ] || expect_bells "a right placement" 0
  done
else
  # The window opens with the focus in the problem number box.
  xdotool windowfocus --sync "$GAME_WINDOW"
  xdotool key ctrl+a type 3
  xdotool key Return
  expect_board "after setting problem 3 with Enter" "$givens"

  xdotool key F1
  help=$(timeout 60 xdotool search --sync --onlyvisible --name 'キー操作' | head -n 1) || true
  if [ -z "$help" ]; then
    fail "F1 did not open the help"
  else
    xdotool key Escape
    help_gone() { ! xdotool search --onlyvisible --name 'キー操作' >/dev/null; }
    wait_for 30 help_gone || fail "Esc did not close the help"
  fi
  # Back in the window, whose focus is where it was: the problem number box.
  xdotool windowfocus --sync "$GAME_WINDOW"

  # From the problem number box, Shift+Tab goes back through the palette to
  # the board, whose cursor starts on the first cell.
  xdotool key shift+Tab shift+Tab
  cursor=0
  place_key() { # CELL COLOUR: the cursor moved there, the colour's digit, Space
    local row=$(($1 / 6)) column=$(($1 % 6)) keys=()
    while ((cursor / 6 < row)); do keys+=(Down); cursor=$((cursor + 6)); done
    while ((cursor / 6 > row)); do keys+=(Up); cursor=$((cursor - 6)); done
    while ((cursor % 6 < column)); do keys+=(Right); cursor=$((cursor + 1)); done
    while ((cursor % 6 > column)); do keys+=(Left); cursor=$((cursor - 1)); done
    xdotool key "${keys[@]}" "$2" space
    sleep 0.05
  }
  place_key "$first" "$wrong"
  expect_bells "a miss by keys" 1
  for ((i = 0; i < 36; i++)); do
    [ "${givens:i:1}" = 0 ] || continue
    place_key "$i" "${solution:i:1}"
    [ "$i" = "$last" ] || [ "$i" != "$first" ] || expect_bells "a right placement by keys" 0
  done
fi

expect_board "after playing ($mode)" "$solution"
expect_bells "completing the board" 1
if [ "$mode" = mouse ]; then
  [ "$(text_box Text2)" = 1 ] || fail "the miss box does not show the one miss"
  time_text=$(text_box Text3)
else
  # Tab from the board: the palette, the problem number box, ▲, ▼,
  # 問題セット, 解答を見る, then the miss box and the time box.
  xdotool key Tab Tab Tab Tab Tab Tab Tab
  [ "$(copied_text)" = 1 ] || fail "the miss box does not show the one miss"
  xdotool key Tab
  time_text=$(copied_text)
fi
[[ "$time_text" =~ ^\ [0-9]+:\ [0-9]+:\ [0-9]+$ ]] || fail "the time box shows '$time_text', not the stopped time"
kill -0 "$x_game_pid" 2>/dev/null || fail "the program is gone"

((failures == 0)) && echo "played problem 3 under Wine by $mode: 1 passed, 0 failed" || exit 1
