#!/usr/bin/env bash
# Start-up time, peak memory and idle cost of the game against a bare Qt
# program with the same widgets (the toolkit's floor), both measured from
# outside the process in a private X server. Prints figures and ratios; the
# goals (ratio at most 1.10; nothing idle beyond the floor) are never
# checked as pass/fail, since a shared machine is too noisy for that.
#   bench/startup/run.sh [BUILD_DIR]       (default build-bench)
# Environment: PAIRS (15) interleaved game/bare start-ups; IDLE_SECONDS (10,
# 0 leaves the idle part out); INSTRUCTIONS=0 leaves out the instruction
# count under valgrind;
# GAME_PROGRAM measures that program in the game's place (the bare program
# against itself shows the noise floor of the method: ratios near 1.00).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(realpath -m "${1:-$root/build-bench}")
pairs=${PAIRS:-15}
idle_seconds=${IDLE_SECONDS:-10}

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DNOVELION_BENCH=ON >/dev/null
targets=(startup_bare startup_watch)
[ -n "${GAME_PROGRAM:-}" ] || targets+=(novelion)
cmake --build "$build" -j2 --target "${targets[@]}" >/dev/null
game=${GAME_PROGRAM:-$build/novelion}
bare=$build/bench/startup/startup_bare
watch=$build/bench/startup/startup_watch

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
  rm -rf "$work"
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

measure() { # PROGRAM [WATCH OPTIONS...]: one line of name=value figures
  local program=$1
  shift
  if ! "$watch" "$@" -- "$program" 2>>"$work/programs.log"; then
    echo "measuring $program failed:" >&2
    tail -n 20 "$work/programs.log" >&2
    exit 1
  fi
}
field() { # NAME LINE
  sed -n "s/.*\b$1=\([^ ]*\).*/\1/p" <<<"$2"
}
stats() { # VALUES...: median min max
  printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 }
    END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; print m, v[1], v[NR] }'
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }

echo "start-up: $pairs interleaved pairs on $DISPLAY (after one warm-up run of each)"
measure "$game" >/dev/null
measure "$bare" >/dev/null
declare -A frame map cpu peak
for kind in game bare; do frame[$kind]="" map[$kind]="" cpu[$kind]="" peak[$kind]=""; done
for ((i = 0; i < pairs; ++i)); do
  for kind in game bare; do
    program=$game
    [ "$kind" = bare ] && program=$bare
    line=$(measure "$program")
    frame[$kind]+=" $(field frame_ms "$line")"
    map[$kind]+=" $(field map_ms "$line")"
    cpu[$kind]+=" $(field frame_cpu_ms "$line")"
    peak[$kind]+=" $(field peak_kib "$line")"
  done
done

declare -A median
printf '%-34s %10s %10s %10s\n' "" median min max
row() { # LABEL UNIT KIND SERIES-NAME
  local -n series=$4
  # shellcheck disable=SC2086 # the series are blank-separated numbers
  read -r med min max < <(stats ${series[$3]})
  median[$4.$3]=$med
  printf '%-34s %10s %10s %10s %s\n' "$1" "$med" "$min" "$max" "$2"
}
for kind in game bare; do row "$kind: exec to first frame" ms "$kind" frame; done
for kind in game bare; do row "$kind: exec to window mapped" ms "$kind" map; done
for kind in game bare; do row "$kind: CPU time to first frame" ms "$kind" cpu; done
for kind in game bare; do row "$kind: peak memory (VmHWM)" KiB "$kind" peak; done
echo "ratios game/bare of the medians (goal: at most 1.10):"
echo "  first frame $(ratio "${median[frame.game]}" "${median[frame.bare]}")," \
  "window mapped $(ratio "${median[map.game]}" "${median[map.bare]}")," \
  "CPU to first frame $(ratio "${median[cpu.game]}" "${median[cpu.bare]}")," \
  "peak memory $(ratio "${median[peak.game]}" "${median[peak.bare]}")"

# Instructions from exec to the first frame (and the settle after it),
# counted by callgrind. Unlike a time, the count hardly moves when other
# work shares the machine, so it shows differences that the timings' noise
# hides; callgrind_annotate on the kept files says where they come from.
if [ "${INSTRUCTIONS:-1}" != 0 ] && command -v valgrind >/dev/null; then
  declare -A instructions
  for kind in game bare; do
    program=$game
    [ "$kind" = bare ] && program=$bare
    out=$build/bench/startup/$kind.callgrind
    if ! "$watch" --timeout 180 -- valgrind --tool=callgrind --callgrind-out-file="$out" "$program" \
      >/dev/null 2>>"$work/programs.log"; then
      echo "counting the instructions of $program failed:" >&2
      tail -n 20 "$work/programs.log" >&2
      exit 1
    fi
    instructions[$kind]=$(sed -n 's/^totals: *//p' "$out")
  done
  echo "instructions to first frame (callgrind): game ${instructions[game]}, bare ${instructions[bare]}," \
    "ratio $(ratio "${instructions[game]}" "${instructions[bare]}")" \
    "(profiles in $build/bench/startup/*.callgrind)"
fi

((idle_seconds > 0)) || exit 0
echo
echo "idle cost over ${idle_seconds} s, counted from /proc (all threads), one second after the first frame:"
printf '%-30s %9s %9s %11s %11s %9s\n' "" "cpu ms" "cpu ticks" "switches" "(invol.)" "repaints"
idle_row() { # LABEL PROGRAM [WATCH OPTIONS...]
  local label=$1 program=$2 line
  shift 2
  : >"$work/programs.log"
  line=$(measure "$program" --verbose --idle "$idle_seconds" "$@")
  printf '%-30s %9s %9s %11s %11s %9s\n' "$label" "$(field cpu_ms "$line")" "$(field cpu_ticks "$line")" \
    "$(($(field ctx_vol "$line") + $(field ctx_invol "$line")))" "$(field ctx_invol "$line")" \
    "$(field damage_rects "$line")"
  grep '^  thread' "$work/programs.log" | sed 's/^/    /' || true
}
# The set-problem button: its box in twips. On the bare program the same
# place holds its first button, which starts its one-second timer.
set_problem=7920,720,1095,615
idle_row "game, clock stopped" "$game"
idle_row "bare, clock stopped" "$bare"
idle_row "game, clock running" "$game" --click "$set_problem"
idle_row "bare, clock running" "$bare" --click "$set_problem"
echo "(goal: stopped, nothing beyond the bare program; running, one timer wake-up a second." \
  "Repaints count damage rectangles the X server saw on the window.)"
