#!/usr/bin/env bash
# The alert as a player hears it: the real program in a private X server,
# its sound going to a private PulseAudio server whose one sink is a null
# sink, whose monitor is recorded. A miss and a right placement are made by
# real clicks; what came out is read from the recording.
#   sound-in-x.sh PATH/TO/novelion PATH/TO/novelion-places CASE
# CASE is one of:
#   heard        the miss sounds (peak at least -40 dBFS within 1 s), the
#                right placement is silent; completing the board sounds
#                once, a click that both misses and completes twice
#   no-server    no sound server runs
#   no-theme     the sound theme cannot be found
#   no-device    the server has no sink to play on
#   switched-off the desktop has event sounds off (XSETTINGS)
# In every case the miss is counted, the game keeps answering, and the
# program prints nothing; where the theme sound cannot be had, the miss
# rings the X bell instead (seen through XKB's bell events) and the sink
# stays silent.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$1
case=$3
source "$here/../../scripts/places.sh"
places_load "$2"
source "$here/../../scripts/x-session.sh"
source "$here/sound-session.sh"

sound_session_begin
failures=0
fail() { echo "FAIL ($case): $*" >&2; failures=$((failures + 1)); }

sound_private_environment
[ "$case" != no-theme ] || export XDG_DATA_HOME=$work/no-data XDG_DATA_DIRS=$work/no-data

# XKB tells every client that asks of each bell; xkbevd writes a line a bell
# (and one as it starts).
watch_bells() {
  echo "Bell() shell \"echo rang >>$work/bells\"" >"$work/xkbevd.cf"
  : >"$work/bells"
  xkbevd -cfg "$work/xkbevd.cf" -sc /bin/sh >"$work/xkbevd.log" 2>&1 &
  pids+=($!)
  sleep 0.3
  bells_before=$(grep -c rang "$work/bells" || true)
}
bells() { echo $(($(grep -c rang "$work/bells" || true) - bells_before)); }

click() { # CONTROL
  local x y
  read -r x y < <(centre "$1")
  xdotool mousemove $((X + x)) $((Y + y)) click 1
  sleep 0.05
}
misses() { # what the miss box holds, copied through the clipboard
  click Text2
  xdotool key ctrl+a ctrl+c
  sleep 0.1
  xclip -o -selection clipboard 2>/dev/null || true
}

case $case in
  heard | no-theme | switched-off) start_sound_server ;;
  no-device) start_sound_server no-sink ;;
  no-server) ;;
  *) echo "no case $case" >&2; exit 2 ;;
esac
x_session_start "$program"
eval "$(xdotool getwindowgeometry --shell "$GAME_WINDOW")" # X, Y of the client area
if [ "$case" = switched-off ]; then
  echo "Net/EnableEventSounds 0" >"$work/xsettings"
  xsettingsd -c "$work/xsettings" 2>>"$work/xsettingsd.log" &
  pids+=($!)
fi
watch_bells
[ "$case" = no-server ] || [ "$case" = no-device ] || start_recording

# Problem 3; its first empty cell, 2, takes colour 3 (swatch 2).
click Text1
xdotool key ctrl+a type 3
click Command1
sleep 0.2

click "Picture2(3)"
[ "$case" = no-server ] || [ "$case" = no-device ] || mark=$(recorded)
click "Picture1(2)"
sleep 1
miss_peak=
[ -z "${mark:-}" ] || miss_peak=$(peak_db "$mark")
click "Picture2(2)"
[ -z "${mark:-}" ] || mark=$(recorded)
click "Picture1(2)"
sleep 1.2
right_peak=
[ -z "${mark:-}" ] || right_peak=$(peak_db "$mark")

[ "$(misses)" = 1 ] || fail "the miss box does not show the one miss"
# The game still answers after the alert: a second miss is counted too.
click "Picture2(3)"
click "Picture1(3)"
sleep 0.3
[ "$(misses)" = 2 ] || fail "a second miss was not counted"
kill -0 "$x_game_pid" 2>/dev/null || fail "the program is gone"
[ ! -s "$x_dir/game.log" ] || fail "the program printed: $(head -c 500 "$x_dir/game.log")"

# Every other empty cell its right colour: the last one completes the board
# and alerts once; a click on the full board is then a miss that completes
# again, two alerts in one click, which must be heard as two sounds.
if [ "$case" = heard ]; then
  solution=453126236415142563514632621354365241
  givens=450100000010040000500000000000060200
  for ((i = 0; i < 36; i++)); do
    if [ "${givens:i:1}" = 0 ]; then last=$i; fi
  done
  for ((i = 3; i < 36; i++)); do
    [ "${givens:i:1}" = 0 ] || continue
    click "Picture2($((${solution:i:1} - 1)))"
    [ "$i" != "$last" ] || mark=$(recorded)
    click "Picture1($i)"
  done
  sleep 1
  completion_onsets=$(onsets "$mark")
  click "Picture2(0)"
  mark=$(recorded)
  click "Picture1(0)"
  sleep 1.2
  double_onsets=$(onsets "$mark")
fi

case $case in
  heard)
    [ "$completion_onsets" = 1 ] || fail "completing the board gave $completion_onsets sounds, not 1"
    [ "$double_onsets" = 2 ] || fail "a miss that completes again gave $double_onsets sounds, not 2"
    at_least "$miss_peak" -40 || fail "the miss was not heard: peak $miss_peak dBFS in the second after it"
    at_least "$right_peak" -60 && fail "the right placement made a sound: peak $right_peak dBFS"
    [ "$(bells)" = 0 ] || fail "the X bell rang as well as the sound"
    ;;
  *)
    [ -z "$miss_peak" ] || ! at_least "$miss_peak" -60 || fail "the sink heard the miss: peak $miss_peak dBFS"
    [ "$(bells)" = 2 ] || fail "the X bell did not ring once for each of the two misses (rang $(bells) times)"
    ;;
esac

echo "$case: miss peak ${miss_peak:-none} dBFS, right placement peak ${right_peak:-none} dBFS, X bells $(bells)" \
  "${completion_onsets:+, sounds on completing $completion_onsets, on a miss that completes again $double_onsets}"
((failures == 0)) && echo "alert, $case: 1 passed, 0 failed" || exit 1
