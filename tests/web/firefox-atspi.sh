#!/usr/bin/env bash
# The page's accessibility tree in Firefox, as a screen reader reads it:
# over AT-SPI, in a private X server, session bus and accessibility bus
# (tests/e2e/atspi-session.sh), Firefox shown on that display with its
# accessibility on; accessibility.mjs plays the page and reads the tree
# with atspi_tree.py.
#   firefox-atspi.sh PAGE-FOLDER NOVELION-PLACES
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
page=$(cd "$1" && pwd)
places=$2

# shellcheck source=../e2e/atspi-session.sh
source "$here/../e2e/atspi-session.sh"
atspi_session_start
# Firefox turns its accessibility on for a desktop that says it has
# assistive technology running.
export GNOME_ACCESSIBILITY=1
status=0
node "$here/accessibility.mjs" firefox "$page" "$places" || status=$?
exit "$status"
