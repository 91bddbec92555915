#!/usr/bin/env bash
# The program's alert must survive an exit while the X server stalls:
# alert-at-exit runs ROUNDS times PARALLEL times against a private X server
# and sound server. In each round the programs alert once, the X server is
# stopped (SIGSTOP), they alert again and return from main, and the X
# server is let go on (SIGCONT) 2.5 s later, well after the alert has
# stopped waiting for its worker (1 s). Each application object then frees
# its X connection while the worker may still be waiting for the X server;
# the worker must never touch what the toolkit frees. Every run must end
# with status 0 and print nothing.
#   stalled-x-exit.sh PATH/TO/alert-at-exit ROUNDS PARALLEL
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$1
rounds=$2
parallel=$3
source "$here/../../scripts/x-session.sh"
source "$here/../e2e/sound-session.sh"

sound_session_begin
# A stopped X server would never see the signal that ends it.
trap 'kill -CONT "${x_server_pid:-}" 2>/dev/null || true; sound_session_end' EXIT
sound_private_environment
start_sound_server
x_server_start
# A settings daemon, event sounds on: reading the switch then takes the
# most round trips to the X server.
echo "Net/EnableEventSounds 1" >"$work/xsettings"
xsettingsd -c "$work/xsettings" 2>>"$work/xsettingsd.log" &
pids+=($!)
sleep 0.3

failed=0
for ((round = 1; round <= rounds; round++)); do
  rm -f "${work:?}"/ready.* "${work:?}"/err.* "${work:?}/go"
  runs=()
  for ((i = 0; i < parallel; i++)); do
    # A program that hangs is a fault too: it is killed after 30 s.
    timeout -s KILL 30 "$program" "$work/ready.$i" "$work/go" 2>"$work/err.$i" &
    runs+=($!)
  done
  tries=0
  while (($(find "$work" -maxdepth 1 -name 'ready.*' | wc -l) < parallel)) && ((++tries < 600)); do
    sleep 0.05
  done
  kill -STOP "$x_server_pid"
  touch "$work/go"
  sleep 2.5
  kill -CONT "$x_server_pid"
  for ((i = 0; i < parallel; i++)); do
    status=0
    wait "${runs[i]}" 2>/dev/null || status=$?
    if ((status != 0)) || [ -s "$work/err.$i" ]; then
      failed=$((failed + 1))
      echo "round $round, program $i: exit status $status$( ((status > 128)) && echo " (signal $((status - 128)))")" >&2
      head -c 3000 "$work/err.$i" >&2
    fi
  done
done

total=$((rounds * parallel))
echo "alert at a stalled exit: $((total - failed)) of $total runs clean"
((failed == 0))
