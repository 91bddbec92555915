# shellcheck shell=bash
# Sourced by the scripts that drive or photograph the real window: reads the
# place of every control from novelion-places (built from the window's own
# layout tables) so that no script writes a coordinate of its own.
#   places_load PATH/TO/novelion-places
#   place NAME                 -> "left top width height" (pixels at scale 1)
#   centre NAME [FACTOR]       -> "x y": the middle of the control at that
#                                 scale, relative to the client area

declare -gA PLACE=()

places_load() {
  local name left top width height
  while read -r name left top width height; do
    PLACE[$name]="$left $top $width $height"
  done < <("$1")
  [ -n "${PLACE[Form1]:-}" ] || { echo "no places from $1" >&2; return 1; }
}

place() {
  [ -n "${PLACE[$1]:-}" ] || { echo "no control named $1" >&2; return 1; }
  echo "${PLACE[$1]}"
}

centre() {
  local left top width height
  read -r left top width height < <(place "$1") || return 1
  awk -v l="$left" -v t="$top" -v w="$width" -v h="$height" -v f="${2:-1}" \
    'BEGIN { printf "%d %d\n", (l + w / 2) * f, (t + h / 2) * f }'
}
