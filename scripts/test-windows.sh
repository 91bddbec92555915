#!/usr/bin/env bash
# The Windows program and its tests, on Debian 12: scripts/windows.sh builds
# it, then ctest runs its tests in build/, the
# Linux program's build that scripts/test-here.sh made: its PE hardening,
# its installer under Wine, and a game played under Wine by the mouse and by
# the keys, its Japanese texts and its form compared with the Linux
# window's, and what an MSAA client reads of it.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=phases.sh
. scripts/phases.sh

if [ ! -f build/CMakeCache.txt ]; then
  echo "$0: no Linux build to test against: run scripts/test-here.sh first" >&2
  exit 2
fi
[ "$(locale charmap 2>/dev/null)" = UTF-8 ] || export LC_ALL=C.UTF-8

phase_begin "Windows: the program"
scripts/windows.sh
phase_begin "Windows: tests"
cmake -S . -B build -DNOVELION_WINDOWS_EXE="$PWD/build-windows/novelion.exe"
cmake --build build -j"$(nproc)"
(cd build && ctest --output-on-failure --no-tests=error -j"$(nproc)" -R '^(e2e\.wine_|windows\.)')
phase_end
