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
: >"$dir/began"
: >"$dir/spoken"
cat >"$dir/speechd/speechd.conf" <<EOF
LogLevel 3
LogDir "$dir/speechd-logs"
AddModule "logger" "sd_generic" "logger.conf"
DefaultModule logger
DefaultLanguage "ja"
# The module plays nothing, but speech-dispatcher opens a sound device for
# it all the same: libao's null device.
AudioOutputMethod "libao"
EOF
# The module's voice takes its time, as a real voice does: it notes a text
# in began as it starts, speaks it at 25 ms a character (faster than anyone
# listens, to keep the test short: twenty characters take half a second,
# where Orca cuts itself off within a tenth), and notes it in spoken once
# it has been heard to its end; each note is "PID TEXT", the speaking
# process's id first. Speech that is stopped (Orca cutting itself off, for
# one) is the module's process group killed: the text is in began and never
# in spoken, as its end was never heard.
cat >"$dir/voice" <<EOF
#!/bin/bash
LC_ALL=C.UTF-8 # characters, not bytes, in \${#text}
text=\${1//\$'\\n'/ }
printf '%s %s\\n' \$\$ "\$text" >>'$dir/began'
ms=\$((\${#text} * 25))
sleep "\$((ms / 1000)).\$(printf %03d \$((ms % 1000)))"
printf '%s %s\\n' \$\$ "\$text" >>'$dir/spoken'
EOF
chmod +x "$dir/voice"
# The charset is written "utf8": given "utf-8", speech-dispatcher 0.12 hands
# the module a buffer it has freed for a one-character text (a digit's echo,
# a stepped number). To 0.11 and 0.12 both names are the same encoding.
cat >"$dir/speechd/modules/logger.conf" <<EOF
GenericExecuteSynth "\'$dir/voice\' \'\$DATA\'"
GenericLanguage "ja" "ja" "utf8"
AddVoice "ja" "MALE1" "logger"
EOF
mkdir "$dir/speechd-logs"
echo default_driver=null >"$HOME/.libao"
# Speech-dispatcher 0.12 also starts a fallback module of its own
# (espeak-ng), and where that is not installed it writes to a closed pipe:
# started with SIGPIPE ignored it carries on, where otherwise it often dies
# before it opens its socket. An ignored signal stays ignored across exec.
(
  trap '' PIPE
  exec speech-dispatcher --run-single --timeout 0 --config-dir "$dir/speechd" \
    --communication-method unix_socket --socket-path "$dir/run/speech-dispatcher/speechd.sock" \
    --pid-file "$dir/speechd.pid"
) >"$dir/speechd.log" 2>&1 &
started+=($!)
wait_for "speech-dispatcher" test -S "$dir/run/speech-dispatcher/speechd.sock"

metacity --replace --sm-disable >"$dir/metacity.log" 2>&1 &
started+=($!)
wait_for metacity xprop -root _NET_SUPPORTING_WM_CHECK

# Orca refuses to run beside another Orca of the same user, which it looks
# for with pgrep by process name, and with --replace it would end that one.
# Another player's or test's Orca is none of this test's business: here
# pgrep finds none, and Orca itself runs unchanged.
mkdir "$dir/bin"
printf '#!/bin/sh\nexit 1\n' >"$dir/bin/pgrep"
chmod +x "$dir/bin/pgrep"
PATH=$dir/bin:$PATH orca --debug-file "$dir/orca-debug.txt" >"$dir/orca.log" 2>&1 &
started+=($!)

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
if ((status != 0)); then
  show_logs
  echo "--- what Orca gave its voice" >&2
  cat "$dir/began" >&2
  grep -E "SPEECH OUTPUT|EVENT MANAGER: object|ERROR" "$dir/orca-debug.txt" | tail -n 80 >&2 || true
fi
exit "$status"
