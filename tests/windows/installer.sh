#!/usr/bin/env bash
# The installer's round trip under Wine (Debian's wine64), in a private Wine
# prefix that is removed afterwards:
#
#   tests/windows/installer.sh build-windows/novelion-setup.exe
#
# A silent install puts the program, its readme and licences into Program
# Files, a Start-menu entry for every user, and an entry in Programs and
# Features with the name, version, publisher, icon and uninstaller; the
# uninstaller, run as Programs and Features runs it, then removes every
# file, folder, entry and registry key the installer made.
set -euo pipefail

setup=$(realpath "${1:?usage: $0 novelion-setup.exe}")
WINEPREFIX=$(mktemp -d)
export WINEPREFIX WINEDEBUG=-all WINEARCH=win64
# No prompts to install Wine's .NET and browser engine into the new prefix.
export WINEDLLOVERRIDES="mscoree,mshtml="
# No window is shown: the installer runs silently, and no X display is
# needed or used.
unset DISPLAY WAYLAND_DISPLAY
cleanup() {
  wineserver -k 2>/dev/null || true
  rm -rf "${WINEPREFIX:?}"
}
trap cleanup EXIT

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
drive=$WINEPREFIX/drive_c
program_dir="$drive/Program Files/Novelion"
shortcut="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/ノベリオン.lnk"
key='Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\novelion'

wine "$setup" /S
wineserver -w

for file in novelion.exe uninstall.exe README.txt LICENSE.txt licenses/MinGW-w64-runtime.txt; do
  [ -f "$program_dir/$file" ] || fail "not installed: $file"
done
[ -f "$shortcut" ] || fail "no Start-menu entry"
entry=$(awk -v key="[$key]" 'index($0, key) == 1 { on = 1; next } /^\[/ { on = 0 } on' "$WINEPREFIX/system.reg")
# The name as Wine's registry file writes UTF-16 code units: ノベリオン.
for value in '"DisplayName"="\x30ce\x30d9\x30ea\x30aa\x30f3"' '"Publisher"="Novelion developers"' \
             '"DisplayIcon"="C:\\Program Files\\Novelion\\novelion.exe,0"' \
             '"UninstallString"="\"C:\\Program Files\\Novelion\\uninstall.exe\""'; do
  grep -qxF "$value" <<<"$entry" || fail "Programs and Features entry lacks $value"
done
grep -q '^"DisplayVersion"="[0-9][0-9.]*"$' <<<"$entry" || fail "Programs and Features entry has no version"

wine "C:\\Program Files\\Novelion\\uninstall.exe" /S
wineserver -w

[ ! -e "$program_dir" ] || fail "left behind: $(find "$program_dir" | tr '\n' ' ')"
[ ! -e "$shortcut" ] || fail "Start-menu entry left behind"
! grep -qi novelion "$WINEPREFIX/system.reg" "$WINEPREFIX/user.reg" || fail "registry keys left behind"

if ((failures)); then
  echo "$failures check(s) failed"
  exit 1
fi
echo "installed, listed in Programs and Features, and uninstalled without a trace"
