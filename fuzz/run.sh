#!/usr/bin/env bash
# Builds the fuzzers with clang in build-fuzz and runs each for a bounded
# time on a scratch copy of its seed corpus, so the committed seeds stay as
# they are. Any finding fails the script: libFuzzer stops with the input that
# broke the game or the form in build-fuzz/findings/, and the log's tail is
# printed.
#
#   fuzz/run.sh [SECONDS] [LIBFUZZER OPTIONS...]
#
# SECONDS is per fuzzer (30 by default). Further options go to every fuzzer,
# e.g. fuzz/run.sh 3600 -runs=10000000 for a long run. A failing input is
# replayed with build-fuzz/fuzz/fuzz_NAME FILE.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
shift $(($# > 0 ? 1 : 0))

cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DNOVELION_FUZZ=ON \
  -DNOVELION_WINDOW=OFF -DBUILD_TESTING=OFF >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target fuzz_number_text fuzz_game_operations fuzz_form_changes

mkdir -p build-fuzz/findings
# One fuzzer on a scratch copy of its seeds; they run side by side, one
# process each, so the run takes SECONDS rather than a multiple of it.
fuzz() {
  local name=$1
  shift
  local scratch=build-fuzz/corpus/$name log=build-fuzz/fuzz_$name.log
  rm -rf "${scratch:?}"
  mkdir -p "$scratch"
  cp fuzz/corpus/$name/* "$scratch"/
  # Sequences up to 1024 bytes (some 500 operations) are long enough to
  # play several boards through. An input runs in microseconds: the
  # generous timeout only keeps a shared, busy machine's stalls from passing
  # for hangs.
  build-fuzz/fuzz/fuzz_$name "$scratch" -max_total_time="$seconds" -max_len=1024 \
    -timeout=60 -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name-" "$@" >"$log" 2>&1
}
names=(number_text game_operations form_changes)
pids=()
for name in "${names[@]}"; do
  echo "fuzz_$name: ${seconds} s on a copy of fuzz/corpus/$name"
  fuzz "$name" "$@" &
  pids+=($!)
done
status=0
for i in "${!names[@]}"; do
  name=${names[$i]}
  log=build-fuzz/fuzz_$name.log
  if wait "${pids[$i]}"; then
    echo "fuzz_$name:"
    grep -E '^stat::(number_of_executed_units|average_exec_per_sec|new_units_added)' "$log" | sed 's/^/  /'
  else
    tail -n 60 "$log"
    echo "fuzz_$name found a fault; the input is in build-fuzz/findings/" >&2
    status=1
  fi
done
exit "$status"
