# shellcheck shell=bash disable=SC2154 # log and output_* are the caller's, as said below
# Sourced by the tests that drive a window under weston's X11 back end in a
# private Xvfb, once output_x, output_y, output_width and output_height (the
# output's place on the X screen) and log (the program's WAYLAND_DEBUG
# protocol log) are set.
#   pointer_seen_since LINE   a pointer event in the log after that line
#   pointer_at_since LINE     "X Y": where in its surface the window saw the
#                             pointer last, after that line, in whole pixels
#   pointer_reach X Y         the window has seen the pointer at (X, Y) or
#                             (X + 1, Y); pointer_x is where it was last put

pointer_seen_since() {
  tail -n +$(($1 + 1)) "$log" | grep -q 'wl_pointer[@#][0-9]*\.\(motion\|enter\)('
}

pointer_at_since() {
  tail -n +$(($1 + 1)) "$log" |
    sed -n 's/.*wl_pointer[@#][0-9]*\.\(motion\|enter\)(.*, \([0-9.]*\), \([0-9.]*\))$/\2 \3/p' |
    awk 'END { if (NR) printf "%d %d\n", $1, $2 }'
}

pointer_reach() {
  local mark step
  # Weston's X11 back end takes the X pointer's place as the pointer enters
  # its output; one already inside when weston started can leave weston's
  # own pointer elsewhere, off the window. So the pointer leaves the output
  # and comes back.
  xdotool mousemove $((output_x + output_width + 20)) $((output_y + output_height + 20))
  sleep 0.1
  mark=$(wc -l <"$log")
  # A window mapped only after the pointer stopped over it sees nothing of
  # it, and a busy machine may map it late: the pointer steps between two
  # neighbouring points until the window has seen it.
  for ((step = 0; step < 100; step++)); do
    pointer_x=$(($1 + step % 2))
    xdotool mousemove "$pointer_x" "$2"
    sleep 0.1
    ! pointer_seen_since "$mark" || return 0
  done
  return 1
}
