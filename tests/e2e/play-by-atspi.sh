#!/usr/bin/env bash
# Plays problem 3 through the accessibility stack a screen reader uses, with
# no mouse event: a private X server, a private session bus, the AT-SPI bus
# launcher and registry, the program with Qt's accessibility switched on, and
# play_by_atspi.py as the assistive client.
#   play-by-atspi.sh PATH/TO/novelion
# Everything is started here, on private sockets and directories, and only
# what was started here is stopped, by process id, on exit.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=$1

source "$here/atspi-session.sh"
atspi_session_start

# Qt's own switch turns its accessibility bridge on without a desktop
# setting; the program reads nothing of it.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$game" 2>"$dir/game.log" &
started+=($!)
game_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name 'ノベリオン' | head -n 1) || true
[ -n "$window" ] || { echo "no game window" >&2; show_logs; exit 1; }

# The client's bound and the start-up waits above stay within ctest's
# timeout, so that a hung run still gets here and stops everything.
status=0
timeout 150 /usr/bin/python3 "$here/play_by_atspi.py" --pid "$game_pid" --window "$window" || status=$?
((status == 0)) || show_logs
exit "$status"
