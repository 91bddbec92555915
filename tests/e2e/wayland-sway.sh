#!/usr/bin/env bash
# The window under sway, a tiling compositor that draws the frames itself,
# natively on Wayland: sway's headless back end with no input devices,
# driven by swaymsg, photographed with grim, the keyboard a virtual one
# (wtype). sway refuses to run as root, so when the test runs as root (as it
# does in CI) sway, the program and every client run as the unprivileged
# user nobody, with a runtime directory and a home in the test's own scratch
# directory; nothing is created anywhere else.
#   wayland-sway.sh PATH/TO/novelion PATH/TO/novelion-places
# Steps: tiled, as sway opens it; fullscreen and back; floating, then
# `resize set 800 600`, less height than the form; tiled again. After each
# the program is alive, its window is exactly the size sway gave it (a
# window larger than its container spills over its neighbours), and the
# form shows the same pixels as on X, whole and centred where there is room,
# its top rows where there is not.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "$1")
source "$here/../../scripts/places.sh"
places_load "$2"
source "$here/../../scripts/x-session.sh"
source "$here/form-pixels.sh"
source "$here/polling.sh"

work=$(mktemp -d)
pids=()
cleanup() {
  end_started
  x_session_cleanup
  rm -rf "${work:?}"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL (sway): $*" >&2; failures=$((failures + 1)); }

x_reference "$program" "$work/x.png"

# Everything sway and its clients see: a clean environment, private
# directories, and the user they run as.
chmod 755 "$work"
mkdir -m 700 "$work/runtime" "$work/home" "$work/shots"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  chown 65534:65534 "$work/runtime" "$work/home" "$work/shots"
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  # The build tree may lie where nobody cannot reach (a root's home).
  install -m 755 "$program" "$work/novelion"
  program=$work/novelion
fi
# A prefix, not a function: started in the background it is then the
# process itself whose pid is kept, and ended by it.
# A UTF-8 locale, as the tests' own: in the C locale Qt 6.8 warns that it
# switches to C.UTF-8.
as_sway_user=("${as_user[@]}" env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" LC_ALL=C.UTF-8)

output_width=1280 output_height=1024
echo "output HEADLESS-1 mode ${output_width}x$output_height" >"$work/config"
chmod 644 "$work/config"
"${as_sway_user[@]}" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman sway -c "$work/config" \
  >"$work/sway.log" 2>&1 &
pids+=($!)
found() { compgen -G "$work/runtime/$1" >/dev/null; }
wait_for 10 found 'sway-ipc.*.sock' || { echo "sway did not start:"; cat "$work/sway.log"; exit 1; } >&2
wait_for 5 found 'wayland-[0-9]' || { echo "sway offers no display:"; cat "$work/sway.log"; exit 1; } >&2
ipc=$(compgen -G "$work/runtime/sway-ipc.*.sock" | head -n 1)
display=$(basename "$(compgen -G "$work/runtime/wayland-[0-9]" | head -n 1)")
sway_do() { "${as_sway_user[@]}" SWAYSOCK="$ipc" swaymsg "$@" >/dev/null; }
as_client=("${as_sway_user[@]}" WAYLAND_DISPLAY="$display")

log=$work/game.log
"${as_client[@]}" QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 "$program" 2>"$log" &
game_pid=$!
pids+=("$game_pid")
# The protocol log names an object interface@id (libwayland 1.21, Debian 12)
# or interface#id (1.23, Debian 13).
wait_for 20 grep -q 'wl_surface[@#][0-9]*\.commit' "$log" || { echo "no window on Wayland:"; tail -n 30 "$log"; exit 1; } >&2

# A keyboard for the whole test (a seat without one makes Qt take the window
# for inactive once a keyboard has come and gone), then one Tab, as on X.
"${as_client[@]}" wtype -s 3600000 &
pids+=($!)
sleep 0.5
"${as_client[@]}" wtype -k Tab

# The program's window in sway's tree: its client area on the output.
client_area() {
  "${as_sway_user[@]}" SWAYSOCK="$ipc" swaymsg -t get_tree | python3 -c '
import json, sys
def find(node):
    if node.get("app_id") == "jp.example.novelion":
        return node
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        found = find(child)
        if found:
            return found
view = find(json.load(sys.stdin))
r, w = view["rect"], view["window_rect"]
print(r["x"] + w["x"], r["y"] + w["y"], w["width"], w["height"])'
}
window_geometry() { sed -n 's/.*set_window_geometry(0, 0, \([0-9]*\), \([0-9]*\)).*/\1 \2/p' "$log" | tail -n 1; }

check() { # NAME
  local name=$1 x y width height left top rows form_width form_height why
  sleep 1
  kill -0 "$game_pid" 2>/dev/null || { fail "$name: the program is gone: $(grep -m 1 -i error "$log" || true)"; exit 1; }
  read -r x y width height < <(client_area)
  [ "$(window_geometry)" = "$width $height" ] ||
    fail "$name: sway gave the window $width x $height, it took $(window_geometry)"
  read -r left top < <(form_origin "$x" "$y" "$width" "$height")
  read -r _ _ form_width form_height < <(place Form1)
  rows=$((form_height < y + height - top ? form_height : y + height - top))
  "${as_client[@]}" grim -g "$left,$top ${form_width}x$rows" "$work/shots/$name.png"
  if ! why=$(same_pixels "$work/x.png" "$work/shots/$name.png" "$rows"); then
    fail "$name: the form is not as on X: $why"
  fi
  echo "$name: window $width x $height at $x,$y, form at $left,$top, $rows of its $form_height rows shown"
}

check tiled
sway_do fullscreen enable
check fullscreen
sway_do fullscreen disable
check tiled-after-fullscreen
sway_do floating enable
check floating
sway_do resize set 800 600
check resized-800x600
sway_do floating disable
check tiled-after-resize

own=$(grep -v -E '^\[ *[0-9.]+\] ' "$log" | head -n 5 || true)
[ -z "$own" ] || fail "the program printed: $own"
((failures == 0)) && echo "Wayland window states under sway: 1 passed, 0 failed" || exit 1
