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
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import hear_with_orca as ear_lib  # noqa: E402
from hear_with_orca import CLOCK, SET_MESSAGE, SOON, fail, listen, play_board, said, step  # noqa: E402

SOLVED = re.compile(r"(赤|青|黄|緑|橙|紫)、正解です。時間は *\d+: *\d+: *\d+でした。$")
# The Tab stops from the problem number box to the time box, by the names
# Orca reads first.
TO_THE_CLOCK = ["問題番号を上げる", "問題番号を下げる", "問題セット", "解答を見る", "お手つき回数", "時間"]
REST = 6  # seconds in the time box, the clock running, to hear nothing


def orca_major():
    from orca import orca_platform  # noqa: PLC0415 # the Orca that listens
    return int(orca_platform.version.split(".")[0])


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

    # The running clock, from its box, Tab by Tab from the problem number
    # box: read whole as the focus comes to it, then never by itself, and
    # again when the player asks where the focus is (KP_Enter).
    for name in TO_THE_CLOCK[:-1]:
        step(ear, "Tab", name, lambda line, name=name: line.startswith(name))
    new = step(ear, "Tab", "the time box", lambda line: line.startswith("時間"))
    if not any(CLOCK.search(line) for line in new):
        fail(f"the time was not read as the focus came to its box: {new}")
    since = ear.mark()[0]
    time.sleep(REST)
    chatter = [text for _, text in ear.began()[since:]]
    if chatter:
        fail(f"while the time box had the focus for {REST} s Orca said {chatter}")
    if orca_major() >= 48:
        step(ear, "KP_Enter", "the time, asked for", lambda line: CLOCK.search(line) is not None)
    else:
        # Orca 43's "where am I" gives a page's text box neither its name
        # nor its text (its web speech generator yields pauses alone), and
        # its flat review reads the page's buttons: it has no way to ask.
        print("Orca 43 cannot be asked for a page's text box: its where am I says nothing of one")
    for name in reversed(["問題番号", *TO_THE_CLOCK[:-1]]):
        step(ear, "shift+Tab", name, lambda line, name=name: line.startswith(name))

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
