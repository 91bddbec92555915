# shellcheck shell=bash disable=SC2154 # dir is atspi-session.sh's, sourced first
# Sourced after atspi-session.sh's atspi_session_start by the tests that
# listen to Debian's Orca: the Japanese locale, a private speech-dispatcher
# whose only voice writes down what it is told, metacity, and Orca with a
# home of its own. orca_session_start starts them all; each goes into
# `started`, so atspi-session.sh's cleanup stops it by process id.
#   $dir/began, $dir/spoken   the voice's notes (hear_with_orca.py reads them)
#   $dir/orca-debug.txt       Orca's debug log

orca_session_start() {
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
}

# After a failed listening: the session's logs, what Orca gave its voice,
# and the last of its debug log's lines that match PATTERN (grep -E).
orca_session_report() { # pattern
  show_logs
  echo "--- what Orca gave its voice" >&2
  cat "$dir/began" >&2
  grep -E "$1" "$dir/orca-debug.txt" | tail -n 80 >&2 || true
}
