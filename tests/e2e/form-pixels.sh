# shellcheck shell=bash
# Sourced, after scripts/places.sh (loaded) and scripts/x-session.sh, by the
# tests that photograph the window on Wayland: the form as X shows it, and
# the check that a picture of the form elsewhere holds the same pixels.
#
# The form is photographed with the keyboard focus on ▲ (one Tab from the
# problem number box, where it opens) and the window active: the problem
# number box's text cursor blinks, so no picture of it could be compared;
# and the clock is never started, so nothing else changes between pictures.
#   x_reference PROGRAM FILE   the form's client area on X
#   same_pixels REFERENCE FILE [ROWS]
#                              succeeds on 0 differing pixels, else says how
#                              many; with ROWS, only the reference's top
#                              ROWS rows are compared
#   form_origin LEFT TOP WIDTH HEIGHT
#                              where the form stands in a window whose
#                              client area is that: centred, or at the start
#                              of an axis with less room than the form

x_reference() {
  x_session_start "$1" || return 1
  xdotool windowfocus --sync "$GAME_WINDOW" key Tab
  xdotool mousemove 0 0
  sleep 0.3
  import -window "$GAME_WINDOW" "$2"
  x_session_cleanup
}

same_pixels() {
  local reference=$1 shot=$2 rows=${3:-} differing
  if [ -n "$rows" ]; then
    convert "$reference" -crop "x$rows+0+0" +repage "$reference.rows.png"
    reference=$reference.rows.png
  fi
  differing=$(compare -metric AE "$reference" "$shot" null: 2>&1) || true
  [ "$differing" = 0 ] || { echo "$differing pixels differ"; return 1; }
}

form_origin() {
  local form_width form_height
  read -r _ _ form_width form_height < <(place Form1)
  awk -v l="$1" -v t="$2" -v w="$3" -v h="$4" -v fw="$form_width" -v fh="$form_height" \
    'function start(room, size) { return room > size ? int((room - size) / 2) : 0 }
     BEGIN { printf "%d %d\n", l + start(w, fw), t + start(h, fh) }'
}
