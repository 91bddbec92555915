# shellcheck shell=bash
# Sourced by the tests that reach the game through the accessibility stack:
# a private X server, a private session bus, the AT-SPI bus launcher and
# registry, all on private sockets and directories under $dir. Only what was
# started here (and by the caller through `started+=`) is stopped, by
# process id, on exit, the last started first.
#   atspi_session_start     sets DISPLAY, DBUS_SESSION_BUS_ADDRESS, a11y_bus
#   wait_for WHAT COMMAND...  retries the command for up to 30 s
#   show_logs               prints every non-empty $dir/*.log to stderr

dir=$(mktemp -d)
chmod 700 "$dir"
mkdir -m 700 "$dir/run" "$dir/home"
started=() # process ids, in the order started

read_stat() { # pid: the fields of /proc/pid/stat after the command name, into stat
  local line
  { read -r line <"/proc/$1/stat"; } 2>/dev/null || return 1
  # The command name may hold spaces and parentheses; what follows ") " does not.
  read -r -a stat <<<"${line##*) }"
}

descendants() { # pid: "pid start-time" of every process below it
  local -A children=()
  local path pid stat found=() more i
  for path in /proc/[0-9]*; do
    pid=${path#/proc/}
    read_stat "$pid" || continue
    children[${stat[1]}]+=" $pid"
  done
  found=("$1")
  for ((i = 0; i < ${#found[@]}; i++)); do
    read -r -a more <<<"${children[${found[i]}]:-}"
    found+=("${more[@]}")
  done
  for pid in "${found[@]:1}"; do
    read_stat "$pid" && echo "$pid ${stat[19]}"
  done
}

there() { # pid start-time: that very process is still there, maybe a zombie
  read_stat "$1" && [ "${stat[19]}" = "$2" ]
}

stop() { # pid: stops it and every process below it
  local pid=$1 below=() i child start stat deadline
  # The deepest first, each left to its parent to reap: the bus launcher
  # reaps its bus daemon and then ends by itself. Stopped the other way
  # round, it ends the daemon but leaves it to init, a zombie.
  mapfile -t below < <(descendants "$pid")
  for ((i = ${#below[@]} - 1; i >= 0; i--)); do
    read -r child start <<<"${below[i]}"
    there "$child" "$start" && [ "${stat[0]}" != Z ] || continue
    kill "$child" 2>/dev/null
    deadline=$((SECONDS + 5))
    while there "$child" "$start" && ((SECONDS < deadline)); do sleep 0.05; done
  done
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
}

cleanup() {
  # From the EXIT trap, possibly under errexit: nothing here may fail.
  set +e
  local i
  # Last started first, so that no bus or server goes away under a client
  # that would then complain on the way out.
  for ((i = ${#started[@]} - 1; i >= 0; i--)); do stop "${started[i]}"; done
  rm -rf "${dir:?}"
}
trap cleanup EXIT

show_logs() {
  local log
  for log in "$dir"/*.log; do
    [ -s "$log" ] && { echo "--- $(basename "$log")"; cat "$log"; }
  done >&2
}

wait_for() { # what command...: retries the command for up to 30 s
  local what=$1 deadline=$((SECONDS + 30))
  shift
  until "$@" >/dev/null 2>&1; do
    ((SECONDS < deadline)) || { echo "$what did not start" >&2; show_logs; return 1; }
    sleep 0.05
  done
}

# Nothing may reach the caller's desktop, buses or settings.
export HOME=$dir/home XDG_RUNTIME_DIR=$dir/run
export XDG_CONFIG_HOME=$dir/home/.config XDG_CACHE_HOME=$dir/home/.cache XDG_DATA_HOME=$dir/home/.local/share
export GSETTINGS_BACKEND=memory
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS WAYLAND_DISPLAY DISPLAY

a11y_address() {
  dbus-send --session --print-reply=literal --reply-timeout=2000 --dest=org.a11y.Bus \
    /org/a11y/bus org.a11y.Bus.GetAddress | tr -d ' '
}

registry_up() {
  dbus-send --bus="$a11y_bus" --print-reply=literal --reply-timeout=2000 --dest=org.freedesktop.DBus \
    /org/freedesktop/DBus org.freedesktop.DBus.NameHasOwner string:org.a11y.atspi.Registry | grep -q true
}

atspi_session_start() {
  # -displayfd picks a free display and tells its number once it accepts
  # clients, so parallel runs never collide.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
  started+=($!)
  wait_for Xvfb test -s "$dir/display" || return 1
  DISPLAY=":$(cat "$dir/display")"
  export DISPLAY

  # The session bus, with a configuration of its own: no service files, so
  # nothing is started behind the test's back, and a socket in the private
  # runtime directory.
  cat >"$dir/session.conf" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=$dir/run/bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
  dbus-daemon --config-file="$dir/session.conf" --nofork --print-address=3 3>"$dir/address" 2>"$dir/session-bus.log" &
  started+=($!)
  wait_for "the session bus" test -s "$dir/address" || return 1
  DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$dir/address")
  export DBUS_SESSION_BUS_ADDRESS

  # The launcher starts the accessibility bus at once and answers where it
  # is, for the program and for the clients alike.
  /usr/libexec/at-spi-bus-launcher --launch-immediately 2>"$dir/launcher.log" &
  started+=($!)
  wait_for "the accessibility bus" a11y_address || return 1
  a11y_bus=$(a11y_address)
  [ -n "$a11y_bus" ] || { echo "the accessibility bus has no address" >&2; show_logs; return 1; }

  # The registry would be started on demand by the accessibility bus, as a
  # child of the launcher's bus daemon; started here it is ours to stop. It
  # is told the bus's address: looking it up, it asks the X server first,
  # and on a loaded machine it once failed to open the display, found no
  # bus, and took its name on the session bus, where no client looks.
  AT_SPI_BUS_ADDRESS=$a11y_bus /usr/libexec/at-spi2-registryd >"$dir/registry.log" 2>&1 &
  started+=($!)
  wait_for "the registry" registry_up
}
