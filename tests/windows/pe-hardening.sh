#!/usr/bin/env bash
# Checks the Windows program as built (scripts/windows.sh):
#
#   tests/windows/pe-hardening.sh build-windows/novelion.exe
#
# with binutils' objdump for MinGW-w64 (Debian: binutils-mingw-w64-x86-64),
# from its PE headers and sections:
# - a 64-bit Windows GUI program;
# - ASLR: DYNAMIC_BASE and HIGH_ENTROPY_VA, with its relocations kept;
# - DEP: NX_COMPAT;
# - no section both writable and executable;
# - no DLL beside it: it imports only Windows' own, none of MinGW's runtime
#   or Qt's;
# - the stack protector's and the checked functions' runtime (libssp) linked
#   in, found by the messages it prints when a check fails;
# - stripped: no symbol table.
set -euo pipefail

exe=${1:?usage: $0 PROGRAM.exe}
objdump=x86_64-w64-mingw32-objdump
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

headers=$("$objdump" -p "$exe")
field() { awk -v name="$1" '$1 == name { print $2; exit }' <<<"$headers"; }

[ "$(field Magic)" = 020b ] || fail "not a 64-bit (PE32+) program"
[ "$(field Subsystem)" = 00000002 ] || fail "not a Windows GUI program (subsystem $(field Subsystem))"

dll=$((16#$(field DllCharacteristics)))
for flag in HIGH_ENTROPY_VA:0x20 DYNAMIC_BASE:0x40 NX_COMPAT:0x100; do
  (((dll & ${flag#*:}) != 0)) || fail "${flag%%:*} is not set (DllCharacteristics $(field DllCharacteristics))"
done
characteristics=$(field Characteristics)
(((characteristics & 0x1) == 0)) || fail "its relocations are stripped, so it cannot be moved for ASLR"
(((characteristics & 0x200) != 0)) || fail "not stripped: it still has debugging information"

# objdump marks a section READONLY unless it is writable.
while read -r name flags; do
  if [[ $flags == *CODE* && $flags != *READONLY* ]]; then
    fail "section $name is writable and executable"
  fi
done < <("$objdump" -h "$exe" | awk '/^ *[0-9]+ / { name = $2; getline; print name, $0 }')

imports=$(sed -n 's/^\tDLL Name: //p' <<<"$headers")
echo "Imports:" $imports
while read -r name; do
  case "${name,,}" in
    lib*.dll | qt*.dll | *gcc* | *stdc++* | *pthread* | *ssp*)
      fail "imports $name, which Windows does not have" ;;
  esac
done <<<"$imports"

grep -aqF '*** stack smashing detected ***' "$exe" || fail "no stack protector runtime (libssp) linked in"
grep -aqF '*** buffer overflow detected ***' "$exe" || fail "no checked functions' runtime (libssp) linked in"

if ((failures)); then
  echo "$failures check(s) failed for $exe"
  exit 1
fi
echo "$exe: PE32+ GUI, ASLR (high entropy), DEP, no W+X section, only Windows' DLLs, libssp, stripped"
