#!/usr/bin/env bash
# Plays a short game by keys alone with Debian's own Orca listening, and
# checks what a listener heard: Orca speaks through a private
# speech-dispatcher whose only output module is a voice that notes each text
# it starts in $dir/began and each it speaks to its end in $dir/spoken, and
# hear_with_orca.py sends real keys and reads those notes.
#   orca.sh PATH/TO/novelion
# Everything runs on private sockets and directories: a private X server,
# session bus and accessibility bus (atspi-session.sh), metacity, the speech
# server, and Orca with a home of its own, so its settings are the defaults
# and no first-run dialog comes. Only what was started here is stopped, by
# process id, on exit.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=$1

source "$here/atspi-session.sh"
atspi_session_start

source "$here/orca-session.sh"
orca_session_start

# Then the game, as a player who starts Orca and then the game hears it:
# once Orca listens for focus changes. Qt asks which events are listened
# for as it starts and sends only those; a game started first would learn of
# Orca's listeners one by one, and its window could come and take the focus
# before Orca heard of it (Orca 48 is up and speaking before it listens).
wait_for "Orca's listening" grep -q "registering listener for: object:state-changed:focused" "$dir/orca-debug.txt"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$game" 2>"$dir/game.log" &
started+=($!)
window=$(timeout 20 xdotool search --sync --onlyvisible --name 'ノベリオン' | head -n 1) || true
[ -n "$window" ] || { echo "no game window" >&2; show_logs; exit 1; }

status=0
timeout 480 /usr/bin/python3 "$here/hear_with_orca.py" --began "$dir/began" --spoken "$dir/spoken" \
  --window "$window" --orca-debug "$dir/orca-debug.txt" || status=$?
# What Orca asked of the game must have had an answer: no object it asked
# about gone (the help's, once it closed), no child its parent disowns. Qt's
# notes on the events Orca subscribes to are of Qt and Orca, not the game.
if grep -E "Could not find accessible on path|Fix my children|qt\.accessibility" "$dir/game.log" |
  grep -v "Subscription string not handled" | sed "s/[0-9]\+/N/g" |
  sort | uniq -c | sort -rn | head -n 5 | grep . >&2; then
  echo "FAIL: Qt warned of the game's accessible objects while Orca read them (above, with counts)" >&2
  status=1
fi
((status == 0)) || orca_session_report "SPEECH OUTPUT|EVENT MANAGER: object|ERROR"
exit "$status"
