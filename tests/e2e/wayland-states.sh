#!/usr/bin/env bash
# The window through every state weston can put it in, natively on Wayland:
# weston's X11 back end inside a private Xvfb, so that xdotool sends real
# pointer and key events through the compositor. Weston draws no frames, so
# Qt draws the title bar; its buttons are clicked where Qt 6.4's "bradient"
# title bar draws them.
#   wayland-states.sh PATH/TO/novelion PATH/TO/novelion-places
# Each step: weston's fullscreen (super+shift+F) and maximize (super+shift+M)
# bindings, each and back; the title bar's maximize button, twice; its
# minimize button, then weston's window switcher (super+Tab) to bring the
# window back. After each the program is alive; a maximized or fullscreen
# window is exactly the size the compositor asked for (xdg-shell's rule,
# whose breach ends the program); and the form shows the same pixels as on
# X, whole and centred. Last, the close button ends the program cleanly.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$1
source "$here/../../scripts/places.sh"
places_load "$2"
read -r _ _ form_width form_height < <(place Form1)
source "$here/../../scripts/x-session.sh"
source "$here/form-pixels.sh"
source "$here/polling.sh"
source "$here/weston-pointer.sh"

work=$(mktemp -d)
pids=()
cleanup() {
  end_started
  x_session_cleanup
  rm -rf "${work:?}"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL (wayland states): $*" >&2; failures=$((failures + 1)); }

x_reference "$program" "$work/x.png"

export XDG_RUNTIME_DIR=$work/runtime HOME=$work/home
mkdir -m 700 "$XDG_RUNTIME_DIR" "$HOME"
x_server_start
output_width=1000 output_height=800
weston --backend=x11-backend.so --use-pixman --width=$output_width --height=$output_height \
  --socket=novelion-states --idle-time=0 >"$work/weston.log" 2>&1 &
pids+=($!)
wait_for 10 test -S "$XDG_RUNTIME_DIR/novelion-states" || { echo "weston did not start:"; cat "$work/weston.log"; exit 1; } >&2
output=$(xwininfo -root -children | awk '/Weston Compositor/ { print $1; exit }')
eval "$(xdotool getwindowgeometry --shell "$output")"
output_x=$X output_y=$Y

log=$work/game.log
WAYLAND_DISPLAY=novelion-states QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 "$program" 2>"$log" &
game_pid=$!
pids+=("$game_pid")
# The protocol log names an object interface@id (libwayland 1.21, Debian 12)
# or interface#id (1.23, Debian 13).
wait_for 20 grep -q 'wl_surface[@#][0-9]*\.commit' "$log" || { echo "no window on Wayland:"; tail -n 30 "$log"; exit 1; } >&2
sleep 0.5

# Qt 6.4's own title bar: 3 px borders and a 30 px title bar, its buttons
# 18 px wide, 5 px apart and 8 px from the right edge, centred in the bar.
frame_left=3 frame_top=30 frame_right=3 frame_bottom=3
button() { # close|maximize|minimize -> its centre from the window's right edge
  case $1 in close) echo 17 ;; maximize) echo 40 ;; minimize) echo 63 ;; esac
}

# The last window geometry the program gave, and the last size the
# compositor asked for.
window_geometry() { sed -n 's/.*set_window_geometry(0, 0, \([0-9]*\), \([0-9]*\)).*/\1 \2/p' "$log" | tail -n 1; }
asked() { sed -n 's/.*xdg_toplevel[@#][0-9]*\.configure(\([0-9]*\), \([0-9]*\), .*/\1 \2/p' "$log" | tail -n 1; }

# Where the window's surface stands on the X screen: a pointer move over the
# middle of the output tells, through the event the window receives, where
# that point lies in the surface. Once the window has seen the pointer, one
# more move, to the neighbouring point, gives the place exactly. The
# pointer then rests in the output's corner, on the frame's empty margin or
# outside the window, where it lights up no control.
locate() {
  local sx sy mark x middle=$((output_x + output_width / 2)) y=$((output_y + output_height / 2))
  pointer_reach "$middle" "$y" || return 1
  # Events still on their way from the last step come before the mark.
  sleep 0.2
  x=$((pointer_x == middle ? middle + 1 : middle))
  mark=$(wc -l <"$log")
  xdotool mousemove "$x" "$y"
  wait_for 5 pointer_seen_since "$mark" || return 1
  read -r sx sy < <(pointer_at_since "$mark")
  surface_x=$((x - sx)) surface_y=$((y - sy))
  xdotool mousemove $((output_x + output_width - 1)) $((output_y + output_height - 1))
  sleep 0.2
}

# One state: alive, the size asked for where the compositor decides it,
# and the form as on X.
check() { # NAME
  local name=$1 width height asked_width asked_height fullscreen=0 left top why
  sleep 1
  kill -0 "$game_pid" 2>/dev/null || { fail "$name: the program is gone: $(grep -m 1 -i error "$log" || true)"; exit 1; }
  read -r width height < <(window_geometry)
  read -r asked_width asked_height < <(asked)
  if [ "${name#fullscreen}" != "$name" ]; then fullscreen=1; fi
  if [ "${name#maximized}" != "$name" ] || ((fullscreen)); then
    [ "$width $height" = "$asked_width $asked_height" ] ||
      fail "$name: the window is $width x $height, the compositor asked for $asked_width x $asked_height"
  fi
  locate || { fail "$name: the window saw no pointer"; return; }
  if ((fullscreen)); then
    read -r left top < <(form_origin "$surface_x" "$surface_y" "$width" "$height")
  else
    read -r left top < <(form_origin $((surface_x + frame_left)) $((surface_y + frame_top)) \
      $((width - frame_left - frame_right)) $((height - frame_top - frame_bottom)))
  fi
  import -window root -crop "${form_width}x${form_height}+$left+$top" +repage "$work/$name.png"
  if ! why=$(same_pixels "$work/x.png" "$work/$name.png"); then fail "$name: the form is not as on X: $why"; fi
  form_left=$left form_top=$top
  echo "$name: window $width x $height, form at $((left - output_x)),$((top - output_y)) on the output"
}
click_button() { # close|maximize|minimize
  local width height
  read -r width height < <(window_geometry)
  locate || { fail "$1 button: the window saw no pointer"; return; }
  xdotool mousemove $((surface_x + width - $(button "$1"))) $((surface_y + frame_top / 2)) click 1
  xdotool mousemove $((output_x + output_width - 1)) $((output_y + output_height - 1))
}

# Give the window the keyboard with a click on a control that has no
# action (the title label), then one Tab, as on X.
locate || { fail "the window saw no pointer"; exit 1; }
read -r x y < <(centre Label9)
xdotool mousemove $((surface_x + frame_left + x)) $((surface_y + frame_top + y)) click 1
xdotool key Tab
check normal

# The form has one size, but whatever the compositor decides is taken. The
# blanking these steps once showed came from Qt 6.4's Wayland client losing
# opaque controls when its title bar comes and goes (see LayoutFrame).
xdotool key super+shift+f
check fullscreen
xdotool key super+shift+f
check normal-after-fullscreen
xdotool key super+shift+m
check maximized
xdotool key super+shift+m
check normal-after-maximized

# Qt 6.4's title bar always shows a maximize button; it works.
click_button maximize
check maximized-by-button
click_button maximize
check normal-after-button

click_button minimize
sleep 1
kill -0 "$game_pid" 2>/dev/null || fail "minimized: the program is gone"
import -window root -crop "${form_width}x${form_height}+$form_left+$form_top" +repage "$work/minimized.png"
! same_pixels "$work/x.png" "$work/minimized.png" >/dev/null || fail "minimized: the window is still shown"
xdotool key super+Tab
check normal-after-minimized

ended() { wait_for 10 sh -c "! kill -0 $game_pid 2>/dev/null"; }
close_mark=$(wc -l <"$log")
click_button close
# A click that never reached the window (no button event in its log) was lost
# on the way, in the X server or the compositor, not by the program: the
# player's second click is tried. One that arrived and did nothing fails.
if ! ended && ! tail -n +$((close_mark + 1)) "$log" | grep -q 'wl_pointer[@#][0-9]*\.button('; then
  echo "the click on the close button never reached the window; clicking again" >&2
  click_button close
fi
if ended; then
  status=0
  wait "$game_pid" || status=$?
  ((status == 0)) || fail "closing ended the program with status $status"
else
  fail "the close button did not end the program; what the window was told since the first click:"
  tail -n +$((close_mark + 1)) "$log" | grep -E 'wl_pointer|xdg_toplevel|wl_keyboard' | tail -n 30 >&2
fi
own=$(grep -v -E '^\[ *[0-9.]+\] ' "$log" | head -n 5 || true)
[ -z "$own" ] || fail "the program printed: $own"

((failures == 0)) && echo "Wayland window states under weston: 1 passed, 0 failed" || exit 1
