#!/usr/bin/env bash
# The tests on this machine's release alone: installs what is missing,
# builds, and runs every test under ctest.
#
#   scripts/test-here.sh [--sanitizers]
#
# --sanitizers  then the same tests built with AddressSanitizer and
#               UndefinedBehaviorSanitizer, and a short run of each fuzzer
#
# scripts/test.sh runs this on each release, with --sanitizers on Debian 13;
# alone it is the quicker command for work on the Linux program.
# scripts/test-windows.sh adds the Windows program's tests to its build.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=phases.sh
. scripts/phases.sh

sanitizers=no
case "${1:-}" in
  --sanitizers) sanitizers=yes ;;
  '') ;;
  *) echo "usage: $0 [--sanitizers]" >&2; exit 2 ;;
esac
release="Debian $(. /etc/os-release && echo "${VERSION_ID:-?}")"

phase_begin "$release: packages still missing"
scripts/deps.sh test

# The tests type, find and compare Japanese texts, so they need a UTF-8
# locale; C.UTF-8 is on every Debian system, a login's locale not always.
[ "$(locale charmap 2>/dev/null)" = UTF-8 ] || export LC_ALL=C.UTF-8

jobs=$(nproc)
# Compiled through a cache outside the clone, so that a fresh clone (as
# each of CI's runs is) compiles only what changed since an earlier build
# on this machine, in whichever folder that was. The launcher carries its
# settings, so that any later build of these folders uses them too.
ccache="env;CCACHE_DIR=${XDG_CACHE_HOME:-$HOME/.cache}/novelion/ccache;CCACHE_BASEDIR=$PWD;ccache"
cached=(-DCMAKE_C_COMPILER_LAUNCHER="$ccache" -DCMAKE_CXX_COMPILER_LAUNCHER="$ccache")

phase_begin "$release: build"
# A warning fails the build here, as in CI. The Windows program's tests are
# left out (scripts/test-windows.sh), and so are the web page's
# (scripts/test-web.sh).
cmake -S . -B build "${cached[@]}" -DBUILD_TESTING=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DNOVELION_WINDOWS_EXE= -DNOVELION_WEB_PAGE=
cmake --build build -j"$jobs"
phase_begin "$release: tests"
(cd build && ctest --output-on-failure -j"$jobs")

if [ "$sanitizers" = yes ]; then
  # The same tests built with AddressSanitizer and UndefinedBehaviorSanitizer;
  # with recovery off, any finding fails its test. The packaging checks and
  # those of the scripts stay out: they examine the package and the
  # scripts, not the program's memory.
  phase_begin "$release: sanitizer build"
  sanitize="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
  cmake -S . -B build-asan "${cached[@]}" -DBUILD_TESTING=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DCMAKE_CXX_COMPILER=g++ \
    -DCMAKE_CXX_FLAGS="$sanitize" -DCMAKE_EXE_LINKER_FLAGS="$sanitize" -DCMAKE_SHARED_LINKER_FLAGS="$sanitize"
  cmake --build build-asan -j"$jobs"
  phase_begin "$release: sanitizer tests"
  (cd build-asan &&
    ASAN_OPTIONS=detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1 \
    UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j"$jobs" -E '^(package|scripts)\.|^shellcheck$')

  # Each libFuzzer target for 30 s from its committed seeds (built with clang
  # in build-fuzz); a finding fails the run.
  phase_begin "$release: fuzzers"
  fuzz/run.sh 30
fi
phase_end
