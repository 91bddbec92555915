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
#   ink IMAGE NAME OUT [SCALE], overlap A B
#                              a text's ink and two inks' overlap, as
#                              fonts-in-wine.sh explains them, of the controls
#                              in japanese_controls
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

# The controls with Japanese text, by the texts they open with, and the
# least overlap of their ink with the Linux window's; a button's frame
# differs between two systems' styles, so only its inside counts.
# shellcheck disable=SC2034 # read by the scripts that source this
japanese_controls=(Label9 Label1 Label4 Label7 Label2 Label5 Label10 Label8 Label6 Label12 Label11 Label13
                   Command1 Command2)
# shellcheck disable=SC2034
least_overlap=0.6

ink() { # IMAGE NAME OUT [SCALE]: that control's ink as a mask, from its ink's top-left
  local left top width height background inset=6
  read -r left top width height < <(place "$2")
  read -r left top width height inset < <(awk -v s="${4:-1}" -v l="$left" -v t="$top" -v w="$width" -v h="$height" \
    'function r(v) { return int(v * s + 0.5) } BEGIN { print r(l), r(t), r(w), r(h), r(6) }')
  if [[ $2 == Command* ]]; then
    left=$((left + inset)) top=$((top + inset)) width=$((width - 2 * inset)) height=$((height - 2 * inset))
  fi
  convert "$1" -crop "${width}x$height+$left+$top" +repage "$3.crop.png"
  # The commonest colour. Read to its end: a reader that left after the
  # first line would end sort's writing with SIGPIPE, now and then, and
  # under pipefail that fails the test.
  background=$(convert "$3.crop.png" -format %c histogram:info:- | sort -rn |
    awk 'NR == 1 { for (i = 1; i <= NF; i++) if ($i ~ /^#/) { print substr($i, 1, 7); break } }')
  # The ink trimmed to its bounding box and laid at the top-left of a canvas
  # of the crop's size; a control with no ink at all trims to one pixel, of
  # which convert warns.
  convert "$3.crop.png" -fuzz 30% -transparent "$background" -alpha extract \
    -morphology Dilate Disk:1.5 -trim +repage -background black \
    -extent "${width}x$height" "$3" 2>/dev/null
}
overlap() { # A B: the share of the union of two masks that both hold
  local both either
  both=$(convert "$1" "$2" -compose multiply -composite -format '%[fx:mean*w*h]' info:)
  either=$(convert "$1" "$2" -compose lighten -composite -format '%[fx:mean*w*h]' info:)
  awk -v b="$both" -v e="$either" 'BEGIN { printf "%.2f\n", (e > 0 ? b / e : 0) }'
}
