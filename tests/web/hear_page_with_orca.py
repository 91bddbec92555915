"""Plays problem 3 of the web page by real keys alone to its end while
Debian's Orca listens in Chromium, and checks what a listener heard, with
tests/e2e/hear_with_orca.py's ear: every change heard to its end, once, in
the game's own words.

    hear_page_with_orca.py --began FILE --spoken FILE --window X_WINDOW_ID --orca-debug FILE

orca.sh starts the buses, the window manager, the speech server, Orca and
the browser with the page first; the page opens with the focus in its
problem number box.
"""

import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import hear_with_orca as ear_lib  # noqa: E402
from hear_with_orca import SET_MESSAGE, SOON, fail, listen, play_board, said, step  # noqa: E402

SOLVED = re.compile(r"(赤|青|黄|緑|橙|紫)、正解です。時間は *\d+: *\d+: *\d+でした。$")


def main():
    args, ear = listen()
    subprocess.run(["xdotool", "windowactivate", "--sync", args.window], check=True, timeout=SOON)
    # The page opens with the focus in the problem number box.
    _, new, _ = ear.wait((0, 0), lambda line: line.startswith("問題番号"))
    if not any(line.startswith("問題番号") for line in new):
        fail(f"the page opened with {new}, not the problem number box")

    # Problem 3, stepped to with the box's arrow keys (▲ twice) and set with Enter.
    step(ear, "Up", "the stepped number 2", said("2"))
    step(ear, "Up", "the stepped number 3", said("3"))
    step(ear, "Return", "the problem set and its rule", said(SET_MESSAGE))

    # Blue chosen on the palette: Shift+Tab to it, Right, Space.
    step(ear, "shift+Tab", "the palette's red", lambda line: line.startswith("赤"))
    step(ear, "Right", "the palette's blue", lambda line: line.startswith("青"))
    step(ear, "space", "blue chosen", said("選択色 青"))
    # The board to its end, as the desktop's test plays it.
    play_board(ear, "青", lambda line: SOLVED.search(line) is not None)

    # What was heard, whether or not it was all that should have been.
    print("what Orca said:")
    print("\n".join(ear.lines()))
    if ear_lib.failures:
        print(f"{len(ear_lib.failures)} failed", file=sys.stderr)
        sys.exit(1)


if __name__ == "__main__":
    main()
