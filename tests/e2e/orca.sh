#!/usr/bin/env bash
# Plays a short game by keys alone with Debian's own Orca listening, and
# checks what Orca said: Orca speaks through a private speech-dispatcher
# whose only output module writes every text it is given, one a line, to
# $dir/spoken, and hear_with_orca.py sends real keys and reads that file.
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

# Japanese, compiled into the test's own directory: a fresh machine has the
# locale's sources (Debian's locales) but need not have generated it, and
# nothing of the system's configuration is touched.
mkdir "$dir/locale"
localedef -i ja_JP -f UTF-8 "$dir/locale/ja_JP.UTF-8" 2>"$dir/localedef.log" ||
  { echo "could not compile the ja_JP.UTF-8 locale" >&2; show_logs; exit 1; }
unset LC_ALL LC_MESSAGES
export LOCPATH=$dir/locale
export LANG=ja_JP.UTF-8 LANGUAGE=ja

# Orca finds its speech server by the runtime directory's socket.
mkdir -p "$dir/speechd/modules" "$dir/run/speech-dispatcher"
: >"$dir/spoken"
cat >"$dir/speechd/speechd.conf" <<EOF
LogLevel 3
LogDir "$dir/speechd-logs"
AddModule "logger" "sd_generic" "logger.conf"
DefaultModule logger
DefaultLanguage "ja"
# The module writes what it is given and plays nothing, but speech-dispatcher
# opens a sound device for it all the same: libao's null device.
AudioOutputMethod "libao"
EOF
cat >"$dir/speechd/modules/logger.conf" <<EOF
GenericExecuteSynth "printf '%s\\\\n' \'\$DATA\' >>'$dir/spoken'"
GenericLanguage "ja" "ja" "utf-8"
AddVoice "ja" "MALE1" "logger"
EOF
mkdir "$dir/speechd-logs"
echo default_driver=null >"$HOME/.libao"
speech-dispatcher --run-single --timeout 0 --config-dir "$dir/speechd" \
  --communication-method unix_socket --socket-path "$dir/run/speech-dispatcher/speechd.sock" \
  --pid-file "$dir/speechd.pid" >"$dir/speechd.log" 2>&1 &
started+=($!)
wait_for "speech-dispatcher" test -S "$dir/run/speech-dispatcher/speechd.sock"

metacity --replace --sm-disable >"$dir/metacity.log" 2>&1 &
started+=($!)
wait_for metacity xprop -root _NET_SUPPORTING_WM_CHECK

# The game first, so that Orca meets its window on start and reads it as a
# player who starts Orca and then the game would hear it activated.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$game" 2>"$dir/game.log" &
started+=($!)
window=$(timeout 20 xdotool search --sync --onlyvisible --name 'ノベリオン' | head -n 1) || true
[ -n "$window" ] || { echo "no game window" >&2; show_logs; exit 1; }

# Orca refuses to run beside another Orca of the same user, which it looks
# for with pgrep by process name, and with --replace it would end that one.
# Another player's or test's Orca is none of this test's business: here
# pgrep finds none, and Orca itself runs unchanged.
mkdir "$dir/bin"
printf '#!/bin/sh\nexit 1\n' >"$dir/bin/pgrep"
chmod +x "$dir/bin/pgrep"
PATH=$dir/bin:$PATH orca --debug-file "$dir/orca-debug.txt" >"$dir/orca.log" 2>&1 &
started+=($!)

status=0
timeout 100 /usr/bin/python3 "$here/hear_with_orca.py" --spoken "$dir/spoken" --window "$window" || status=$?
if ((status != 0)); then
  show_logs
  echo "--- what Orca spoke" >&2
  cat "$dir/spoken" >&2
  grep -E "SPEECH OUTPUT|EVENT MANAGER: object|ERROR" "$dir/orca-debug.txt" | tail -n 80 >&2 || true
fi
exit "$status"
