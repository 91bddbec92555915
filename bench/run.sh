#!/usr/bin/env bash
# Runs every benchmark from a Release build in build-bench (or BUILD_DIR).
# They print figures and ratios; none of them passes or fails on a timing.
#   bench/run.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh bench
build=${1:-build-bench}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DNOVELION_BENCH=ON >/dev/null

echo "== The game's operations: CPU time of one call (ns_per_call), 5 runs"
cmake --build "$build" -j2 --target game_bench >/dev/null
"$build/bench/game/game_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

echo "== Start-up, peak memory and idle cost against a bare Qt program"
bench/startup/run.sh "$build"

echo "== The alert: what it loads and costs on the first alert and after"
bench/alert/run.sh "$build"
