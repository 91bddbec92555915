#!/usr/bin/env bash
# What a Windows screen reader reads of the game under Wine, by a client of
# the project's own (novelion-msaa-client, cross-built beside the game) run
# in the same private prefix: every control's name and value through the
# system's accessibility proxies, and the focus and name-change events of a
# game played by keys, against the names the Linux window gives the same
# controls. Where Wine lacks a piece, it says which, and checks what Wine
# has.
#   msaa-in-wine.sh PATH/TO/novelion.exe PATH/TO/novelion-msaa-client.exe PATH/TO/novelion-places
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exe=$1 client=$2
source "$here/../../scripts/x-session.sh"
source "$here/../../scripts/places.sh"
source "$here/../e2e/polling.sh"
source "$here/../../scripts/wine-session.sh"
places_load "$3"

client_pid=
trap '[ -z "$client_pid" ] || kill "$client_pid" 2>/dev/null || true; wine_session_cleanup' EXIT
wine_session_start "$exe"
log=$x_dir/msaa.log
wine "$client" 120 >"$log" 2>"$x_dir/client.log" &
client_pid=$!
listening() { grep -q '^listening' "$log"; }
wait_for 60 listening || { cat "$log" "$x_dir/client.log" >&2; echo "FAIL: the client did not start" >&2; exit 1; }
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# A game by keys: problem 3 set from the problem number box, then the board
# reached with Shift+Tab through the palette, its cursor moved twice to the
# right, onto the first empty cell, and 黄 placed there with its digit and
# Space, as its answer says.
xdotool windowfocus --sync "$GAME_WINDOW"
xdotool key ctrl+a type 3
xdotool key Return
sleep 0.5
xdotool key shift+Tab
sleep 0.2
xdotool key shift+Tab
sleep 0.2
xdotool key Right
sleep 0.2
xdotool key Right
sleep 0.2
xdotool key 3 space
sleep 1
kill "$client_pid" 2>/dev/null || true
wait "$client_pid" 2>/dev/null || true
client_pid=

# What the client read of each control before the game began, by the names
# the Linux window gives them (the form layer's), with their values.
has() { grep -qxF -- "$1" "$log" || fail "the client did not read: $1"; }
for ((i = 0; i < 36; i++)); do
  has "window NovelionColourBox client 問題未設定、$((i / 6 + 1))行$((i % 6 + 1))列 = "
done
for colour in 赤 青 黄 緑 橙 紫 '選択色 黄'; do has "window NovelionColourBox client $colour = "; done
has 'window Edit text 問題番号 = 1'
has 'window Edit text お手つき回数 = '
has 'window Edit text 時間 = -1:-1:-1'
for label in 'ノベリオン' '第　　　　問' 'お手つき回数　　　　回' '時間' '使用する色（6色）' '　選択色'; do
  has "window Static client $label = "
done
# Windows gives a button the role push button; Wine 8 gives it none of its
# own ("client"), and the names are what is checked there.
buttons=0
for name in 問題セット 解答を見る 問題番号を上げる 問題番号を下げる; do
  if grep -qxF "window Button push_button $name = " "$log"; then buttons=$((buttons + 1))
  elif grep -qxF "window Button client $name = " "$log"; then echo "Wine: $name has the role client, not push button"
  else fail "the client did not read the button $name"
  fi
done

# The events, in order: the focus on each box the cursor goes to (raised by
# the system itself as the focus moves), and the renamed cell (raised by
# hand where the system does not, as under Wine).
expected=('focus 赤' 'focus 緑、1行1列' 'focus 橙、1行2列' 'focus 空き、1行3列' 'name 黄、1行3列')
if ! awk -v want="$(printf '%s\n' "${expected[@]}")" '
    BEGIN { n = split(want, w, "\n") - 1; i = 1 }
    i <= n && $0 == w[i] { i++ }
    END { exit i <= n }' < <(sed -n '/^listening$/,$p' "$log"); then
  fail "the events were not, in this order: ${expected[*]}"
  sed -n '/^listening$/,$p' "$log" | grep -v '^name .*問題未設定\|^listening' >&2
fi
# A screen reader hears each once: the system raises no second one.
[ "$(grep -cxF 'focus 空き、1行3列' "$log")" = 1 ] || fail "the focus on 空き、1行3列 came more than once"
[ "$(grep -cxF 'name 黄、1行3列' "$log")" = 1 ] || fail "the name 黄、1行3列 came more than once"
if grep -qx 'uia-notifications no' "$log"; then
  echo "Wine: no UI Automation notifications (UiaRaiseNotificationEvent), so the news is not checked"
fi


if ((failures)); then
  echo "what the client read:" >&2
  cat "$log" >&2
  exit 1
fi
echo "read by an MSAA client under Wine: 1 passed, 0 failed"
