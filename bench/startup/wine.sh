#!/usr/bin/env bash
# Start-up of the Windows program under Wine: exec to the first painted
# frame, seen from outside by startup_watch as for the Linux program, in a
# private Xvfb and one private prefix with the Japanese font installed as a
# Windows user has it (scripts/wine-session.sh). The prefix is made, and the
# first program started once, before anything is timed: what a player sees
# from the second start on. Given two programs (an older build against a
# newer one, say), they run alternately and their ratio is printed. Figures
# only, never pass or fail.
#   bench/startup/wine.sh [BUILD_DIR] PROGRAM.exe [OTHER.exe]
# Environment: RUNS (10) timed starts of each program.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$root/build-bench
case "${1:-}" in
  *.exe) ;;
  "") echo "usage: $0 [BUILD_DIR] PROGRAM.exe [OTHER.exe]" >&2; exit 2 ;;
  *) build=$(realpath -m "$1"); shift ;;
esac
programs=()
for program in "$@"; do programs+=("$(realpath "$program")"); done
((${#programs[@]} == 1 || ${#programs[@]} == 2)) || { echo "one or two programs" >&2; exit 2; }
runs=${RUNS:-10}

"$root/scripts/deps.sh" bench
"$root/scripts/deps.sh" windows
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DNOVELION_BENCH=ON >/dev/null
cmake --build "$build" -j2 --target startup_watch >/dev/null
watch=$build/bench/startup/startup_watch

source "$root/scripts/x-session.sh"
source "$root/scripts/wine-session.sh"
# The session's first start makes the prefix and is not timed; its program
# is ended before the timed ones begin.
wine_session_start "${programs[0]}"
kill "$x_game_pid" 2>/dev/null || true
wait "$x_game_pid" 2>/dev/null || true
x_game_pid=

median() { # VALUES...
  printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
declare -A frames
for ((run = 0; run < runs; ++run)); do
  for program in "${programs[@]}"; do
    # The watcher's first-frame time, from its exec of wine.
    line=$("$watch" --timeout 120 -- wine "$program" 2>>"$x_dir/game.log") ||
      { echo "no frame from $program:" >&2; tail -n 20 "$x_dir/game.log" >&2; exit 1; }
    frames[$program]+=" $(sed -n 's/.*frame_ms=\([0-9.]*\).*/\1/p' <<<"$line")"
    # The next start finds the prefix idle, as a player's does.
    wineserver -w
  done
done

echo "start-up under Wine, exec of wine to the first painted frame, median of $runs runs:"
declare -A figure
for program in "${programs[@]}"; do
  # shellcheck disable=SC2086 # blank-separated numbers
  figure[$program]=$(median ${frames[$program]})
  printf '  %8.0f ms  %s (%s bytes)\n' "${figure[$program]}" "$program" "$(stat -c %s "$program")"
done
if ((${#programs[@]} == 2)); then
  awk -v a="${figure[${programs[1]}]}" -v b="${figure[${programs[0]}]}" \
    'BEGIN { printf "ratio second/first: %.3f\n", a / b }'
fi
