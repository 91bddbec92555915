#!/usr/bin/env bash
# The Windows program's form under Wine against the Linux window's, box by
# box: every coloured box, line and cell where the Linux window has it, to
# the pixel (tests/e2e/same_boxes.py says how the two systems' own greys are
# told apart), and at 96 dpi every Japanese text's ink where the Linux
# window lays it, as fonts-in-wine.sh measures it. At 96 dpi against the Linux window at scale
# 1; at 144 dpi, set in the prefix's registry as the display settings set
# it, against the Linux window at Qt's scale 1.5: the same form at 1.5 x,
# laid out anew from its twips, not stretched.
#   form-in-wine.sh PATH/TO/novelion.exe PATH/TO/novelion PATH/TO/novelion-places DPI
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exe=$1 dpi=$4
source "$here/../../scripts/x-session.sh"
source "$here/../../scripts/places.sh"
source "$here/polling.sh"
source "$here/form-pixels.sh"
source "$here/../../scripts/wine-session.sh"
places_load "$3"
case $dpi in 96) scale=1 ;; 144) scale=1.5 ;; *) echo "no test at $dpi dpi" >&2; exit 2 ;; esac
# Room for the whole form at 1.5 x, placed where the layout puts it.
export X_SCREEN=2048x1600x24

work=$(mktemp -d)
trap 'x_session_cleanup; rm -rf "${work:?}"' EXIT
QT_SCALE_FACTOR=$scale x_reference "$2" "$work/linux.png"
trap 'wine_session_cleanup; rm -rf "${work:?}"' EXIT

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

wine_session_start "$exe"
if [ "$dpi" != 96 ]; then
  # The prefix changed with no Wine process running, then the program
  # started again.
  kill "$x_game_pid" 2>/dev/null || true
  wait "$x_game_pid" 2>/dev/null || true
  wineserver -k 2>/dev/null || true
  wineserver -w
  printf -v hex '%08x' "$dpi"
  wine_registry_file "$x_dir/dpi.reg" \
    '[HKEY_CURRENT_USER\Control Panel\Desktop]' "\"LogPixels\"=dword:$hex" '' \
    '[HKEY_LOCAL_MACHINE\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts]' \
    "\"LogPixels\"=dword:$hex" ''
  wine regedit /S "$x_dir/dpi.reg" >>"$x_dir/wineboot.log" 2>&1
  wineserver -w
  wine "$exe" 2>>"$x_dir/game.log" &
  x_game_pid=$!
  GAME_WINDOW=$(timeout 180 xdotool search --sync --onlyvisible --name 'ノベリオン' | head -n 1)
  [ -n "$GAME_WINDOW" ] || { echo "no game window:"; cat "$x_dir/game.log"; exit 1; } >&2
  sleep 0.5
fi
# As the Linux window was photographed: the focus on ▲, the pointer away.
xdotool windowfocus --sync "$GAME_WINDOW" key Tab
xdotool mousemove 0 0
sleep 1
import -silent -window "$GAME_WINDOW" "$work/wine.png"

read -r _ _ form_width form_height < <(place Form1)
want_width=$(awk -v v="$form_width" -v s="$scale" 'BEGIN { printf "%d", v * s + 0.5 }')
want_height=$(awk -v v="$form_height" -v s="$scale" 'BEGIN { printf "%d", v * s + 0.5 }')
size() { identify -format '%w %h' "$1"; }
[ "$(size "$work/linux.png")" = "$want_width $want_height" ] ||
  fail "the Linux form is $(size "$work/linux.png"), not $want_width x $want_height"
[ "$(size "$work/wine.png")" = "$want_width $want_height" ] ||
  fail "the Windows form is $(size "$work/wine.png"), not $want_width x $want_height"

if ((failures == 0)); then
  convert "$work/linux.png" -depth 8 "rgb:$work/linux.rgb"
  convert "$work/wine.png" -depth 8 "rgb:$work/wine.rgb"
  "$3" >"$work/places"
  python3 "$here/same_boxes.py" "$work/linux.rgb" "$work/wine.rgb" "$want_width" "$want_height" \
    "$work/places" "$scale" || fail "boxes stand elsewhere than in the Linux window"
fi

# Every text's ink where the Linux window lays it. At 1.5 x the two differ
# by more than the measure allows, though neither draws boxes: GDI's fonts
# are of whole pixels (11.25 points are 23 pixels at 144 dpi, where Qt draws
# 22.5), so a long caption drifts from Qt's; there the overlaps are told,
# not judged.
shares=()
for name in "${japanese_controls[@]}"; do
  ink "$work/linux.png" "$name" "$work/linux-$name.png" "$scale"
  ink "$work/wine.png" "$name" "$work/wine-$name.png" "$scale"
  share=$(overlap "$work/linux-$name.png" "$work/wine-$name.png")
  shares+=("$name $share")
  [ "$dpi" = 96 ] || continue
  awk -v s="$share" -v l="$least_overlap" 'BEGIN { exit !(s < l) }' &&
    fail "$name does not show the Linux window's text (overlap $share, at least $least_overlap wanted)"
done
echo "text overlaps: $(printf '%s, ' "${shares[@]}")"

if ((failures)); then
  mkdir -p "${TMPDIR:-/tmp}/novelion-form-in-wine"
  cp "$work/linux.png" "$work/wine.png" "${TMPDIR:-/tmp}/novelion-form-in-wine/" 2>/dev/null || true
  echo "the two forms: ${TMPDIR:-/tmp}/novelion-form-in-wine/" >&2
  exit 1
fi
echo "the form under Wine at $dpi dpi: 1 passed, 0 failed"
