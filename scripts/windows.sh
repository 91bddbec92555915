#!/usr/bin/env bash
# Builds the game for 64-bit Windows on Debian 12, from Debian's packages
# alone (MinGW-w64, NSIS), with no toolkit: the Windows front end (win32/)
# over the form layer, linked with Windows' own DLLs only.
#
#   scripts/windows.sh [--clean]
#
# writes into build-windows/:
#   novelion.exe                        one static GUI program, no DLL beside it
#   novelion-<version>-windows-x64.zip  it, the licences and a readme
#   novelion-setup.exe                  the installer (NSIS)
#
# --clean removes build-windows/ first. The build takes well under a minute.
set -euo pipefail
cd "$(dirname "$0")/.."

clean=no
case "${1:-}" in
  --clean) clean=yes ;;
  "") ;;
  *) echo "usage: $0 [--clean]" >&2; exit 2 ;;
esac

scripts/deps.sh windows

repo=$PWD
out=$repo/build-windows
if [ "$clean" = yes ]; then
  rm -rf "${out:?}"
fi

# Compiled for size (MinSizeRel), stripped as it links. No tests here: they
# run on Linux against this build (ctest with
# -DNOVELION_WINDOWS_EXE=build-windows/novelion.exe).
start=$SECONDS
cmake -G Ninja -S "$repo" -B "$out" -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/windows/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=MinSizeRel -DBUILD_TESTING=OFF -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build "$out" -j"$(nproc)"
echo "The game built in $((SECONDS - start)) s:"
ls -l "$out/novelion.exe" "$out"/novelion-*-windows-x64.zip "$out/novelion-setup.exe"
# The program as shipped: hardened, one file, only Windows' DLLs.
tests/windows/pe-hardening.sh "$out/novelion.exe"
