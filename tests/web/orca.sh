#!/usr/bin/env bash
# The page played by keys alone in Chromium with Debian's Orca listening,
# through the same private session as tests/e2e/orca.sh: an Xvfb, session
# and accessibility buses (atspi-session.sh), metacity, a speech server whose
# voice writes down what it is told, and Orca (orca-session.sh); then
# Chromium, not headless, with the page, and hear_page_with_orca.py sends
# real keys and checks that every change was heard to its end.
#   orca.sh PAGE-FOLDER
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
page=$(cd "$1" && pwd)
e2e=$here/../e2e

# shellcheck source=../e2e/atspi-session.sh
source "$e2e/atspi-session.sh"
atspi_session_start
# shellcheck source=../e2e/orca-session.sh
source "$e2e/orca-session.sh"
# Orca as a player has it, its settings as they come: among them its say
# all on load, which reads a page from its top, in browse mode (where the
# arrow keys are Orca's own), once the document has loaded, unless the focus
# is in a text box by then. The page's program runs as its script does,
# before the load event, and puts the focus in the problem number box at
# once, so the page opens there whatever the pace of Orca's events.
orca_session_start

# The page once Orca listens for focus changes, as a player who starts Orca
# and then the browser hears it.
wait_for "Orca's listening" grep -q "registering listener for: object:state-changed:focused" "$dir/orca-debug.txt"
mkfifo "$dir/browser-in"
node "$here/lib/open-for-orca.mjs" "$page" <"$dir/browser-in" >"$dir/browser.out" 2>"$dir/browser.log" &
started+=($!)
exec 7>"$dir/browser-in"   # held open: closed, the browser ends
wait_for "the page" grep -q '^ready$' "$dir/browser.out"
window=$(timeout 20 xdotool search --sync --onlyvisible --class chromium | tail -n 1) || true
[ -n "$window" ] || { echo "no browser window" >&2; show_logs; exit 1; }

status=0
timeout 480 /usr/bin/python3 "$here/hear_page_with_orca.py" --began "$dir/began" --spoken "$dir/spoken" \
  --window "$window" --orca-debug "$dir/orca-debug.txt" || status=$?
exec 7>&-
((status == 0)) || orca_session_report "SPEECH OUTPUT|ERROR"
exit "$status"
