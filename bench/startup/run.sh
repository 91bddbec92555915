#!/usr/bin/env bash
# Start-up time, peak memory, instructions and idle cost of the game against
# the toolkit's floor (startup_bare: the same window from the same tables,
# with no game in it), side by side in one private X server. Every program
# run goes through startup_watch, which ends it at its first painted frame;
# hyperfine times those runs, /usr/bin/time reads their peak memory,
# callgrind counts their instructions and /proc their idle wake-ups. Prints
# figures and ratios, never pass or fail: a shared machine is too noisy.
#   bench/startup/run.sh [BUILD_DIR]       (default build-bench)
# Environment: PAIRS (15) runs of each program, in ROUNDS (3) hyperfine
# rounds whose order alternates; IDLE_SECONDS (10, 0 leaves the idle part
# out); INSTRUCTIONS=0 leaves out the count under callgrind; GAME_PROGRAM
# measures that program in the game's place (the floor against itself shows
# the noise of the method: ratios near 1.000).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(realpath -m "${1:-$root/build-bench}")
pairs=${PAIRS:-15}
rounds=${ROUNDS:-3}
idle_seconds=${IDLE_SECONDS:-10}

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DNOVELION_BENCH=ON >/dev/null
targets=(startup_bare startup_watch novelion-places)
[ -n "${GAME_PROGRAM:-}" ] || targets+=(novelion)
cmake --build "$build" -j2 --target "${targets[@]}" >/dev/null
game=${GAME_PROGRAM:-$build/novelion}
bare=$build/bench/startup/startup_bare
watch=$build/bench/startup/startup_watch
source "$root/scripts/places.sh"
places_load "$build/form/novelion-places"

# Without a current fontconfig cache every start would rescan the fonts,
# and that, not the program, would be measured.
fc-cache

work=$(mktemp -d)
cleanup() {
  # From the EXIT trap under errexit: nothing here may fail halfway.
  if [ -n "${server_pid:-}" ]; then
    kill "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
  fi
  rm -rf "${work:?}"
}
trap cleanup EXIT

# A screen large enough for the whole window, so that every frame reaches it
# unclipped. -noreset keeps the server as it is between clients: otherwise
# it would reset after each run, and every run would pay the first client's
# costs that the warm-up is there to absorb.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
server_pid=$!
tries=0
until [ -s "$work/display" ]; do
  ((++tries < 100)) || { echo "Xvfb did not start:"; cat "$work/xvfb.log"; exit 1; } >&2
  sleep 0.05
done
DISPLAY=":$(cat "$work/display")"
export DISPLAY
# The same quiet, private session for both programs.
unset QT_QPA_PLATFORM WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

median() { # VALUES...
  printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }
failed() { # WHAT
  echo "$1 failed:" >&2
  tail -n 20 "$work/programs.log" >&2
  exit 1
}

# Start-up: hyperfine runs each program through the watcher, so a run lasts
# from exec to the first painted frame (and the program's end just after).
# Its wall-clock medians and CPU means are taken per round, and the median
# of the rounds is reported; the rounds alternate which program goes first.
per_round=$(((pairs + rounds - 1) / rounds))
((per_round >= 2)) || per_round=2
declare -A wall cpu
wall[game]="" wall[bare]="" cpu[game]="" cpu[bare]=""
for ((r = 0; r < rounds; ++r)); do
  order=(game bare)
  ((r % 2 == 0)) || order=(bare game)
  commands=()
  for kind in "${order[@]}"; do
    program=$game
    [ "$kind" = bare ] && program=$bare
    commands+=("$watch -- $program")
  done
  hyperfine -N --style none --warmup 1 --runs "$per_round" --export-csv "$work/round.csv" \
    "${commands[@]}" >/dev/null 2>>"$work/programs.log" || failed "timing the start-ups"
  # command,mean,stddev,median,user,system,min,max; rows in the order run.
  i=0
  while IFS=, read -r _ _ _ med user system _ _; do
    kind=${order[i++]}
    wall[$kind]+=" $(awk -v s="$med" 'BEGIN { print s * 1000 }')"
    cpu[$kind]+=" $(awk -v u="$user" -v s="$system" 'BEGIN { print (u + s) * 1000 }')"
  done < <(tail -n +2 "$work/round.csv")
done

# Peak memory: the largest resident set of the program, which the watcher
# ends 300 ms after its first frame, as /usr/bin/time reports it.
declare -A peak
peak[game]="" peak[bare]=""
for ((i = 0; i < per_round; ++i)); do
  for kind in game bare; do
    program=$game
    [ "$kind" = bare ] && program=$bare
    /usr/bin/time -f %M -o "$work/peak" "$watch" --settle 300 -- "$program" >/dev/null 2>>"$work/programs.log" ||
      failed "measuring the memory of $program"
    peak[$kind]+=" $(cat "$work/peak")"
  done
done

declare -A figure
echo "start-up: $rounds hyperfine rounds of $per_round runs each on $DISPLAY, memory from $per_round runs of each"
printf '%-42s %10s %10s\n' "" game floor
row() { # LABEL UNIT SERIES-NAME
  local -n series=$3
  local kind
  for kind in game bare; do
    # shellcheck disable=SC2086 # the series are blank-separated numbers
    figure[$3.$kind]=$(median ${series[$kind]})
  done
  printf '%-42s %10.2f %10.2f %s\n' "$1" "${figure[$3.game]}" "${figure[$3.bare]}" "$2"
}
row "exec to first frame (median of rounds)" ms wall
row "CPU time, user + system (median of rounds)" ms cpu
row "peak memory (maximum resident set)" KiB peak
echo "ratios game/floor: first frame $(ratio "${figure[wall.game]}" "${figure[wall.bare]}")," \
  "CPU $(ratio "${figure[cpu.game]}" "${figure[cpu.bare]}")," \
  "peak memory $(ratio "${figure[peak.game]}" "${figure[peak.bare]}")"

# Instructions from exec to the first frame, counted by callgrind. Unlike a
# time, the count hardly moves when other work shares the machine, so it
# shows differences that the timings' noise hides; callgrind_annotate on the
# kept files says where they come from.
if [ "${INSTRUCTIONS:-1}" != 0 ]; then
  declare -A instructions
  for kind in game bare; do
    program=$game
    [ "$kind" = bare ] && program=$bare
    out=$build/bench/startup/$kind.callgrind
    "$watch" --timeout 180 -- valgrind --tool=callgrind --callgrind-out-file="$out" "$program" \
      >/dev/null 2>>"$work/programs.log" || failed "counting the instructions of $program"
    instructions[$kind]=$(sed -n 's/^totals: *//p' "$out")
  done
  echo "instructions to first frame (callgrind): game ${instructions[game]}, floor ${instructions[bare]}," \
    "ratio $(ratio "${instructions[game]}" "${instructions[bare]}")" \
    "(profiles in $build/bench/startup/*.callgrind)"
fi

((idle_seconds > 0)) || exit 0

# CPU time (ns on a CPU, from schedstat) and voluntary and involuntary
# context switches of every thread of a process.
counters() { # PID
  local pid=$1
  cat /proc/"$pid"/task/*/schedstat | awk '{ ns += $1 } END { printf "%d ", ns }'
  cat /proc/"$pid"/task/*/status |
    awk '/^voluntary_ctxt_switches/ { v += $2 } /^nonvoluntary_ctxt_switches/ { n += $2 } END { print v, n }'
}
echo
echo "idle cost over ${idle_seconds} s, counted from /proc (all threads), one second after the first frame:"
printf '%-30s %9s %11s %11s %9s\n' "" "cpu ms" "switches" "(invol.)" "repaints"
idle_row() { # LABEL PROGRAM [WATCH OPTIONS...]
  local label=$1 program=$2 line pid ns0 v0 n0 ns1 v1 n1
  shift 2
  coproc watcher { "$watch" --idle "$idle_seconds" "$@" -- "$program" 2>>"$work/programs.log"; }
  local from=${watcher[0]} to=${watcher[1]}
  read -r _ <&"$from" || failed "watching $program"  # the first frame
  read -r line <&"$from" || failed "watching $program idle"
  pid=${line#idle pid=}
  read -r ns0 v0 n0 < <(counters "$pid")
  read -r line <&"$from" || failed "watching $program idle"
  read -r ns1 v1 n1 < <(counters "$pid")
  echo "done" >&"$to"
  # shellcheck disable=SC2154 # set by coproc
  wait "$watcher_PID" || failed "watching $program idle"
  printf '%-30s %9.2f %11d %11d %9s\n' "$label" "$(awk -v a="$ns0" -v b="$ns1" 'BEGIN { print (b - a) / 1e6 }')" \
    $((v1 + n1 - v0 - n0)) $((n1 - n0)) "$(sed -n 's/.*damage_rects=\([0-9]*\).*/\1/p' <<<"$line")"
}
# The set-problem button, which starts the clock; on the floor the same
# button starts its one-second timer.
read -r x y < <(centre Command1)
idle_row "game, clock stopped" "$game"
idle_row "floor, clock stopped" "$bare"
idle_row "game, clock running" "$game" --click "$x,$y"
idle_row "floor, clock running" "$bare" --click "$x,$y"
echo "(goal: stopped, nothing beyond the floor; running, one timer wake-up a second." \
  "Repaints count damage rectangles the X server saw on the window.)"
