#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test

# The tests type, find and compare Japanese texts, so they need a UTF-8
# locale; C.UTF-8 is on every Debian system, a login's locale not always.
[ "$(locale charmap 2>/dev/null)" = UTF-8 ] || export LC_ALL=C.UTF-8

# The Windows program is made on Debian 12, the release its recipe for Qt's
# base is written for (scripts/windows.sh; the first run builds that Qt into
# the cache, about 10 minutes), and tested with the rest: its hardening, its
# installer, and a game played under Wine.
windows_exe=
if [ "$(. /etc/os-release && echo "${VERSION_CODENAME:-}")" = bookworm ]; then
  scripts/windows.sh
  windows_exe=$PWD/build-windows/novelion.exe
else
  echo "The Windows program is built and tested on Debian 12 only (scripts/windows.sh)."
fi

jobs=$(nproc)
# A warning fails the build here, as in CI, which runs this script.
cmake -S . -B build -DBUILD_TESTING=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DNOVELION_WINDOWS_EXE="$windows_exe"
cmake --build build -j"$jobs"
(cd build && ctest --output-on-failure -j"$jobs")

# The same tests built with AddressSanitizer and UndefinedBehaviorSanitizer;
# with recovery off, any finding fails its test. The packaging checks stay
# out: they examine the package, not the program's memory.
sanitize="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S . -B build-asan -DBUILD_TESTING=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DCMAKE_CXX_COMPILER=g++ -DCMAKE_CXX_FLAGS="$sanitize" \
  -DCMAKE_EXE_LINKER_FLAGS="$sanitize" -DCMAKE_SHARED_LINKER_FLAGS="$sanitize"
cmake --build build-asan -j"$jobs"
(cd build-asan &&
  ASAN_OPTIONS=detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1 \
  UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j"$jobs" -E '^package\.')

# Each libFuzzer target for 30 s from its committed seeds (built with clang
# in build-fuzz); a finding fails the run.
fuzz/run.sh 30
