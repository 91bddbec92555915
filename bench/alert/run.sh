#!/usr/bin/env bash
# What the alert costs, and that start-up pays none of it. Against a private
# sound server with a null sink:
#  - the real program in a private X server: whether libcanberra and libpulse
#    are mapped, and how many threads run, once the window is up and again
#    after the first miss;
#  - alert_bench: wall time to the sound's start and CPU time of the first
#    alert (loading, connecting, loading the sound) against later ones, and
#    their instruction counts under callgrind.
# Prints figures only; nothing here passes or fails on a timing.
#   bench/alert/run.sh [BUILD_DIR]       (default build-bench)
# Environment: LATER (20) alerts after the first; INSTRUCTIONS=0 leaves out
# the callgrind run.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(realpath -m "${1:-$root/build-bench}")
later=${LATER:-20}

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DNOVELION_BENCH=ON >/dev/null
cmake --build "$build" -j2 --target alert_bench novelion novelion-places >/dev/null

source "$root/scripts/places.sh"
places_load "$build/form/novelion-places"
source "$root/scripts/x-session.sh"
source "$root/tests/e2e/sound-session.sh"
sound_session_begin
sound_private_environment
start_sound_server

x_session_start "$build/novelion"
eval "$(xdotool getwindowgeometry --shell "$GAME_WINDOW")"
click() {
  local x y
  read -r x y < <(centre "$1")
  xdotool mousemove $((X + x)) $((Y + y)) click 1
  sleep 0.05
}
loaded() { # what of the alert the program has mapped, and its threads
  local libraries
  libraries=$(grep -o -E 'lib(canberra|pulse)[^/]*\.so[.0-9]*' "/proc/$x_game_pid/maps" | sort -u | tr '\n' ' ')
  echo "${libraries:-nothing of the alert}; $(sed -n 's/^Threads:\s*//p' "/proc/$x_game_pid/status") threads"
}
echo "the window up: $(loaded)"
click Text1
xdotool key ctrl+a type 3
click Command1
click "Picture2(3)"
click "Picture1(2)" # a miss
sleep 1
echo "after the first miss: $(loaded)"
x_session_cleanup

"$build/bench/alert/alert_bench" "$later"
if [ "${INSTRUCTIONS:-1}" != 0 ] && command -v valgrind >/dev/null; then
  # A fresh server, so the first alert loads the sound again.
  end_pids
  pids=()
  rm -rf "${XDG_RUNTIME_DIR:?}/pulse"
  start_sound_server
  valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out" \
    "$build/bench/alert/alert_bench" 5 >/dev/null 2>"$work/callgrind.log"
  first=$(sed -n 's/^summary: *//p' "$work/callgrind.out.1")
  rest=$(sed -n 's/^summary: *//p' "$work/callgrind.out.2")
  echo "instructions (callgrind): first alert $first, later alerts $((rest / 5)) each (mean of 5)," \
    "ratio $(awk -v a="$first" -v b="$((rest / 5))" 'BEGIN { printf "%.1f", a / b }')"
fi
