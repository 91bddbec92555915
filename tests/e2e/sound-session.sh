# shellcheck shell=bash
# Sourced, after scripts/x-session.sh, by the scripts that listen to the
# alert: a private PulseAudio server with one null sink, "alerts", and a
# recording of its monitor. sound_session_begin makes the private scratch
# directory $work and the array pids; on exit the X session ends first, so
# the game never sees its sound server go, then the processes in pids (last
# first), then $work.

sound_session_begin() {
  work=$(mktemp -d)
  pids=()
  trap sound_session_end EXIT
}
sound_session_end() {
  x_session_cleanup
  end_pids
  rm -rf "${work:?}"
}

# Everything the sound server and its clients look at is private, so the
# user's own server is never seen, used or started. The cache too: there
# libcanberra keeps where it last found each event's sound, which would
# let a case without a theme find the file another case had found.
sound_private_environment() {
  export XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config XDG_STATE_HOME=$work/state \
    XDG_CACHE_HOME=$work/cache HOME=$work/home
  mkdir -m 700 "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME" "$XDG_STATE_HOME" "$XDG_CACHE_HOME" "$HOME"
  unset PULSE_SERVER PULSE_SINK PULSE_COOKIE DBUS_SESSION_BUS_ADDRESS
}

start_sound_server() { # with a null sink unless told "no-sink"
  mkdir -m 700 "$XDG_RUNTIME_DIR/pulse"
  {
    [ "${1:-}" = no-sink ] || echo "load-module module-null-sink sink_name=alerts"
    echo "load-module module-native-protocol-unix socket=$XDG_RUNTIME_DIR/pulse/native auth-anonymous=1"
  } >"$work/server.pa"
  # No X display and no session bus: the server must not reach either.
  env -u DISPLAY DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus" \
    pulseaudio -n -F "$work/server.pa" --daemonize=no --use-pid-file=no --exit-idle-time=-1 \
    --log-target=file:"$work/pulse.log" &
  pids+=($!)
  local tries=0
  until pactl info >/dev/null 2>&1; do
    ((++tries < 100)) || { echo "the sound server did not start:"; cat "$work/pulse.log"; return 1; } >&2
    sleep 0.05
  done
}

# The monitor is recorded from before the first click to the end; a click's
# moment is the recording's length when it was made (44100 frames of 4
# bytes a second).
bytes_per_second=176400
start_recording() {
  parec -d alerts.monitor --format=s16le --rate=44100 --channels=2 --latency-msec=10 --raw >"$work/sink.raw" &
  pids+=($!)
  local tries=0
  until [ -s "$work/sink.raw" ]; do
    ((++tries < 100)) || { echo "nothing recorded from the sink" >&2; return 1; }
    sleep 0.05
  done
}
recorded() { stat -c %s "$work/sink.raw"; }
second_from() { dd if="$work/sink.raw" iflag=skip_bytes,count_bytes skip="$1" count=$bytes_per_second status=none; }
peak_db() { # FROM-BYTE: the peak of the second recorded from there, in dBFS
  second_from "$1" >"$work/window.raw"
  sox -t raw -r 44100 -e signed -b 16 -c 2 "$work/window.raw" -n stats 2>&1 | awk '/^Pk lev dB/ { print $4 }'
}
onsets() { # FROM-BYTE: how many sounds start in the second recorded from there
  # In 10 ms blocks: a sound starts at a block louder than -30 dBFS once a
  # block quieter than -40 dBFS has come since the last loud one. An attack
  # may rise across two blocks (one between the levels, then one above);
  # it starts one sound, not none. The window opens 100 ms before the mark,
  # since a sound can reach the recording in the same block as the click
  # that made it, and the quiet before it must be seen.
  local from=$(($1 > 17640 ? $1 - 17640 : 0))
  second_from "$from" | od -An -v -td2 -w4 |
    awk 'function close_block() { if (peak < 328) armed = 1; else if (peak > 1036 && armed) { count++; armed = 0 } }
         { a = $1 < 0 ? -$1 : $1; b = $2 < 0 ? -$2 : $2; if (b > a) a = b; block = int((NR - 1) / 441)
           if (block != last) { if (NR > 1) close_block(); peak = 0; last = block }
           if (a > peak) peak = a }
         END { close_block(); print count + 0 }'
}
at_least() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a != "-inf" && a + 0 >= b + 0) }'; }

end_pids() { # last started first: a recorder before the server it records from
  local i
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null || true
    wait "${pids[i]}" 2>/dev/null || true
  done
}
