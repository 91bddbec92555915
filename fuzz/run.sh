#!/usr/bin/env bash
# Builds the two fuzzers with clang in build-fuzz and runs each for a bounded
# time on a scratch copy of its seed corpus, so the committed seeds stay as
# they are. Any finding fails the script: libFuzzer stops with the input that
# broke the game in build-fuzz/findings/, and the log's tail is printed.
#
#   fuzz/run.sh [SECONDS] [LIBFUZZER OPTIONS...]
#
# SECONDS is per fuzzer (30 by default). Further options go to both fuzzers,
# e.g. fuzz/run.sh 3600 -runs=10000000 for a long run. A failing input is
# replayed with build-fuzz/fuzz/fuzz_NAME FILE.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
shift $(($# > 0 ? 1 : 0))

cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DNOVELION_FUZZ=ON \
  -DNOVELION_WINDOW=OFF -DBUILD_TESTING=OFF >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target fuzz_number_text fuzz_game_operations

mkdir -p build-fuzz/findings
for name in number_text game_operations; do
  scratch=build-fuzz/corpus/$name
  log=build-fuzz/fuzz_$name.log
  rm -rf "$scratch"
  mkdir -p "$scratch"
  cp fuzz/corpus/$name/* "$scratch"/
  echo "fuzz_$name: ${seconds} s on a copy of fuzz/corpus/$name"
  # One process on one core; sequences up to 1024 bytes (some 500
  # operations) are long enough to play several boards through. An input
  # runs in microseconds: the generous timeout only keeps a shared, busy
  # machine's stalls from passing for hangs.
  if ! build-fuzz/fuzz/fuzz_$name "$scratch" -max_total_time="$seconds" -max_len=1024 \
    -timeout=60 -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" "$@" >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "fuzz_$name found a fault; the input is in build-fuzz/findings/" >&2
    exit 1
  fi
  grep -E '^stat::(number_of_executed_units|average_exec_per_sec|new_units_added)' "$log" | sed 's/^/  /'
done
