#!/usr/bin/env bash
# The Linux window's form as X shows it, for the web page to be compared
# with: the program in a private Xvfb, the focus on ▲ and the pointer away
# (tests/e2e/form-pixels.sh's x_reference), written as an 8-bit RGB PNG.
#   linux-form.sh PATH/TO/novelion OUT.png [no-japanese]
# With no-japanese, the program sees only the DejaVu fonts (a fontconfig
# of its own), so that its Japanese texts are drawn as boxes: the picture a
# check of the texts must tell from the real one.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/x-session.sh"
source "$here/../e2e/form-pixels.sh"
work=$(mktemp -d)
trap 'x_session_cleanup; rm -rf "${work:?}"' EXIT
shot=$work/shot.png
if [ "${3:-}" = no-japanese ]; then
  cat >"$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <cachedir>$work/fontconfig</cachedir>
</fontconfig>
CONF
  export FONTCONFIG_FILE=$work/fonts.conf
fi
x_reference "$1" "$shot"
convert "$shot" -depth 8 -type TrueColor "PNG24:$2"
