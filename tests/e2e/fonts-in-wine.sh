#!/usr/bin/env bash
# The Windows program's Japanese texts under Wine, against the same texts in
# the Linux window: each control that holds Japanese text must show the
# same strokes in the same places, never boxes or nothing. One private
# prefix is photographed twice: first with a Latin font alone, no Japanese
# one, where the check must find the texts wrong (so a check that could not
# see boxes would fail here), then with IPA P Gothic installed as a Windows
# user installs a font (scripts/wine-session.sh).
#   fonts-in-wine.sh PATH/TO/novelion.exe PATH/TO/novelion PATH/TO/novelion-places
#
# Two rasterisers never draw a glyph to the same pixels, so the texts are
# compared by their ink: the pixels that stand out from the control's
# background, widened by a pixel and aligned at their top-left, as the
# share of the two inks' union that both hold. On Linux, the same font
# drawn with and without hinting and antialiasing overlaps by 0.8 and more
# in every label; boxes in place of the glyphs by 0.15 to 0.55, and nothing
# at all by none.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exe=$1
source "$here/../../scripts/x-session.sh"
source "$here/../../scripts/places.sh"
source "$here/polling.sh"
source "$here/form-pixels.sh"
source "$here/../../scripts/wine-session.sh"
places_load "$3"

controls=("${japanese_controls[@]}")

work=$(mktemp -d)
# x_reference ends its X session itself, unless it fails half way.
trap 'x_session_cleanup; rm -rf "${work:?}"' EXIT
x_reference "$2" "$work/linux.png"
trap 'wine_session_cleanup; rm -rf "${work:?}"' EXIT

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

wrong_controls() { # IMAGE: the controls whose ink is not the Linux window's, with their overlap
  local name share
  for name in "${controls[@]}"; do
    ink "$work/linux.png" "$name" "$work/linux-$name.png"
    ink "$1" "$name" "$work/wine-$name.png"
    share=$(overlap "$work/linux-$name.png" "$work/wine-$name.png")
    awk -v s="$share" -v l="$least_overlap" 'BEGIN { exit !(s < l) }' && echo "$name $share"
  done
  return 0
}
photograph() { # FILE: the form as X shows it: focus on ▲, pointer away
  xdotool windowfocus --sync "$GAME_WINDOW" key Tab
  xdotool mousemove 0 0
  sleep 1
  import -silent -window "$GAME_WINDOW" "$1"
}
with_font() { # the program again in the same prefix, the font installed
  # The prefix is changed with no Wine process running, as an installer
  # would before the program is started again.
  kill "$x_game_pid" 2>/dev/null || true
  wait "$x_game_pid" 2>/dev/null || true
  wineserver -k 2>/dev/null || true
  wineserver -w
  wine_font_install
  wine "$exe" 2>>"$x_dir/game.log" &
  x_game_pid=$!
  GAME_WINDOW=$(timeout 180 xdotool search --sync --onlyvisible --name 'ノベリオン' | head -n 1)
  [ -n "$GAME_WINDOW" ] || { echo "no game window:"; cat "$x_dir/game.log"; return 1; } >&2
  sleep 0.5
}

WINE_FONT=latin wine_session_start "$exe"
photograph "$work/no-font.png"
boxed=$(wrong_controls "$work/no-font.png" | wc -l)
((boxed == ${#controls[@]})) ||
  fail "without a Japanese font only $boxed of ${#controls[@]} controls looked wrong: the check cannot see boxes"

with_font
photograph "$work/font.png"
while read -r name share; do
  fail "$name does not show the Linux window's text (overlap $share, at least $least_overlap wanted)"
done < <(wrong_controls "$work/font.png")

((failures == 0)) && echo "Japanese texts under Wine: 1 passed, 0 failed" || exit 1
