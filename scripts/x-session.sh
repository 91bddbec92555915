# shellcheck shell=bash
# Sourced by the scripts that run the game in a private X server (the
# end-to-end test, the screenshots): starts Xvfb on a free display, starts the
# program and waits for its window. Everything started is stopped on exit.
#   x_session_start PROGRAM [ARGS...]   sets DISPLAY and GAME_WINDOW
#   x_server_start                      sets DISPLAY only
# X_SCREEN sets the screen's size and depth (1280x1024x24 by default).

x_session_cleanup() {
  # Runs from the EXIT trap, possibly under errexit: nothing here may fail,
  # or the X server would outlive the script and hold its output open.
  local pid
  for pid in ${x_game_pid:-} ${x_server_pid:-}; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  if [ -n "${x_dir:-}" ]; then rm -rf "${x_dir:?}"; fi
  # A second call, at exit after an explicit one, must not signal pids that
  # another process may have by then.
  x_game_pid='' x_server_pid='' x_dir=''
}

# Only the X server, for a session whose first client is not the game.
x_server_start() {
  x_dir=$(mktemp -d)
  # A caller with an EXIT trap of its own calls x_session_cleanup from it;
  # replacing that trap would leave the caller's processes behind.
  [ -n "$(trap -p EXIT)" ] || trap x_session_cleanup EXIT
  # -displayfd picks a free display and tells its number once it accepts
  # clients, so parallel runs never collide and nothing polls.
  Xvfb -displayfd 3 -screen 0 "${X_SCREEN:-1280x1024x24}" -nolisten tcp 3>"$x_dir/display" 2>"$x_dir/xvfb.log" &
  x_server_pid=$!
  local tries=0
  until [ -s "$x_dir/display" ]; do
    ((++tries < 100)) || { echo "Xvfb did not start:"; cat "$x_dir/xvfb.log"; return 1; } >&2
    sleep 0.05
  done
  DISPLAY=":$(cat "$x_dir/display")"
  export DISPLAY
  unset QT_QPA_PLATFORM WAYLAND_DISPLAY
}

x_session_start() {
  x_server_start || return 1
  "$@" 2>"$x_dir/game.log" &
  x_game_pid=$!
  # Generous: on a shared machine under load the window has taken over 20 s.
  GAME_WINDOW=$(timeout 120 xdotool search --sync --onlyvisible --name 'ノベリオン' | head -n 1)
  [ -n "$GAME_WINDOW" ] || { echo "no game window:"; cat "$x_dir/game.log"; return 1; } >&2
  # Let the first frame be painted before anyone looks at it.
  sleep 0.5
}
