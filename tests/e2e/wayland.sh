#!/usr/bin/env bash
# The real program running natively on Wayland: Qt's wayland plugin under
# weston, whose X11 back end runs inside a private Xvfb so that xdotool can
# send real pointer and key events through the compositor. What the program
# asks of the compositor is read from its own protocol log (WAYLAND_DEBUG);
# the alert goes to a private sound server whose sink is recorded.
#   wayland.sh PATH/TO/novelion PATH/TO/novelion-places
# Checks: the window opens at the layout's client area (Form1's size from
# novelion-places) inside Qt's own frame and keeps it, with no fixed size
# asked of the compositor (the window takes whatever size the compositor
# decides: wayland-states.sh); the clock ticks once a problem is set; a miss
# is heard; the program stays alive and prints nothing of its own.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$1
source "$here/../../scripts/places.sh"
places_load "$2"
source "$here/../../scripts/x-session.sh"
source "$here/sound-session.sh"
source "$here/polling.sh"
source "$here/weston-pointer.sh"

sound_session_begin
failures=0
fail() { echo "FAIL (wayland): $*" >&2; failures=$((failures + 1)); }
log=$work/wayland.log

sound_private_environment
start_sound_server
x_server_start
# Qt's own frame around the client area: 3 px borders and a 30 px title bar.
frame_left=3 frame_top=30 frame_width=6 frame_height=33
weston --backend=x11-backend.so --use-pixman --width=720 --height=780 --socket=novelion-test \
  --idle-time=0 >"$work/weston.log" 2>&1 &
pids+=($!)
wait_for 10 test -S "$XDG_RUNTIME_DIR/novelion-test" || { echo "weston did not start:"; cat "$work/weston.log"; exit 1; } >&2
output=$(xwininfo -root -children | awk '/Weston Compositor/ { print $1; exit }')
eval "$(xdotool getwindowgeometry --shell "$output")" # X, Y of weston's output in the X screen
output_x=$X output_y=$Y output_width=$WIDTH output_height=$HEIGHT

WAYLAND_DISPLAY=novelion-test QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 "$program" 2>"$log" &
game_pid=$!
pids+=("$game_pid")
# The protocol log names an object interface@id (libwayland 1.21, Debian 12)
# or interface#id (1.23, Debian 13).
wait_for 20 grep -q 'wl_surface[@#][0-9]*\.commit' "$log" || { echo "no window on Wayland:"; tail -n 30 "$log"; exit 1; } >&2
sleep 0.5
surface=$(sed -n 's/.*get_xdg_surface(new id xdg_surface[@#][0-9]*, \(wl_surface[@#][0-9]*\)).*/\1/p' "$log" | head -n 1)

# The size: no limits for the compositor, and every buffer of the window
# the layout's client area inside the frame.
read -r _ _ width height < <(place Form1)
# Qt 6.8 adds its frame to the form's bounds: a minimum of the frame's own
# size and a maximum of Qt's unbounded size (16777215) with the frame on
# top; neither limits the window. Qt 6.4 sends 0 for both.
limits=$(sed -n 's/.*set_\(min\|max\)_size(\([0-9]*\), \([0-9]*\)).*/\1 \2 \3/p' "$log" |
  awk -v fw=$frame_width -v fh=$frame_height '($1 == "min" && ($2 > fw || $3 > fh)) ||
    ($1 == "max" && (($2 > 0 && $2 < 16777215) || ($3 > 0 && $3 < 16777215)))')
[ -z "$limits" ] || fail "the compositor is told a size limit: $(echo $limits)"
buffers() { sed -n 's/.*create_buffer(new id wl_buffer[@#][0-9]*, [0-9]*, \([0-9]*\), \([0-9]*\),.*/\1x\2/p' "$log" | sort -u; }
window_buffer=$((width + frame_width))x$((height + frame_height))
grep -qx "$window_buffer" <(buffers) || fail "no buffer of $window_buffer: $(buffers | tr '\n' ' ')"

# Where the window stands is the compositor's choice: a pointer move over
# the middle of the output tells, through the event the window receives,
# where that point lies in the window's surface. The output is small enough
# that the window covers its middle wherever it stands. The pointer's last
# step may be a pixel off the point taken below, which no click depends on.
pointer_reach $((output_x + 360)) $((output_y + 390)) || fail "the window saw no pointer"
read -r sx sy < <(pointer_at_since 0)
left=$((output_x + 360 - sx)) top=$((output_y + 390 - sy)) # the surface's corner on the X screen
click() { # CONTROL
  local x y
  read -r x y < <(centre "$1")
  xdotool mousemove $((left + frame_left + x)) $((top + frame_top + y)) click 1
  sleep 0.1
}

# Problem 3, then count the window's commits while the clock runs.
click Text1
xdotool key ctrl+a type 3
click Command1
sleep 0.3
commits() { grep -c "$surface\.commit" "$log" || true; }
before=$(commits)
sleep 2.5
(($(commits) - before >= 2)) || fail "the clock did not tick: $(($(commits) - before)) commits in 2.5 s"

# A miss (colour 4 on cell 2, whose answer is 3) is heard.
start_recording
click "Picture2(3)"
mark=$(recorded)
click "Picture1(2)"
sleep 1
peak=$(peak_db "$mark")
at_least "$peak" -40 || fail "the miss was not heard on Wayland: peak $peak dBFS"

[ "$(buffers | awk -F x '$1 > 100')" = "$window_buffer" ] || fail "the window changed size: $(buffers | tr '\n' ' ')"

kill -0 "$game_pid" 2>/dev/null || fail "the program is gone"
own=$(grep -v -E '^\[ *[0-9.]+\] ' "$log" | head -n 5 || true)
[ -z "$own" ] || fail "the program printed: $own"

echo "wayland: surface $surface, buffers $(buffers | tr '\n' ' ')miss peak $peak dBFS"
((failures == 0)) && echo "native Wayland: 1 passed, 0 failed" || exit 1
