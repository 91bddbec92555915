"""Plays problem 3 of the web page by real keys alone to its end while
Debian's Orca listens in Chromium, and checks what a listener heard, with
tests/e2e/hear_with_orca.py's ear: every change heard to its end, once, in
the game's own words.

    hear_page_with_orca.py --began FILE --spoken FILE --window X_WINDOW_ID --orca-debug FILE

orca.sh starts the buses, the window manager, the speech server, Orca and
the browser with the page first; the page opens with the focus in its
problem number box.
"""

import argparse
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import hear_with_orca as ear_lib  # noqa: E402
from hear_with_orca import COLOURS, GIVENS, SET_MESSAGE, SOLUTION, SOON, Ear, cell_name, fail, said, step  # noqa: E402

SOLVED = re.compile(r"(赤|青|黄|緑|橙|紫)、正解です。時間は *\d+: *\d+: *\d+でした。$")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--began", required=True)
    parser.add_argument("--spoken", required=True)
    parser.add_argument("--window", required=True)
    parser.add_argument("--orca-debug", required=True)
    args = parser.parse_args()
    ear = Ear(args.began, args.spoken)

    if not ear.wait((0, 0), lambda line: True, 30)[2]:
        sys.exit("Orca said nothing within 30 s")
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
    selected = "青"

    state = [COLOURS[int(g) - 1] if g != "0" else "空き" for g in GIVENS]
    want = [COLOURS[int(s) - 1] for s in SOLUTION]

    def focus_line(i):
        return lambda line: line.startswith(f"{state[i]}、{cell_name(i)}")

    step(ear, "shift+Tab", f"{state[0]}、{cell_name(0)}", focus_line(0))
    # Row by row, snaking, so that every move is one arrow key.
    path = [r * 6 + (c if r % 2 == 0 else 5 - c) for r in range(6) for c in range(6)]
    empty = [i for i in path if GIVENS[i] == "0"]
    at = path[0]
    placed = 0
    for i in path:
        if i != at:
            move = {1: "Right", -1: "Left", 6: "Down"}[i - at]
            step(ear, move, f"{state[i]}、{cell_name(i)}", focus_line(i))
            at = i
        if GIVENS[i] != "0":
            continue
        if i == empty[0]:
            wrong = COLOURS[COLOURS.index(want[i]) - 1]
            step(ear, str(COLOURS.index(wrong) + 1), f"{wrong} chosen", said(f"選択色 {wrong}"))
            step(ear, "space", "the miss and its count", said("お手つき 1回"))
            selected = wrong
        if selected != want[i]:
            step(ear, str(COLOURS.index(want[i]) + 1), f"{want[i]} chosen", said(f"選択色 {want[i]}"))
            selected = want[i]
        placed += 1
        if placed == len(empty):
            new = step(ear, "space", "the completion", lambda line: SOLVED.search(line) is not None)
            done = [line for line in new if SOLVED.search(line)]
            if done and not done[0].startswith(want[i] + "、"):
                fail(f"the completion did not start with the colour placed: {done[0]}")
            continue
        step(ear, "space" if placed % 2 else "Return", f"{want[i]} placed", said(want[i]))
        state[i] = want[i]
        if i == empty[0]:
            # The top edge: the cursor stays, and the cell is told again.
            step(ear, "Up", "the cell at the edge", said(f"{state[i]}、{cell_name(i)}"))

    # What was heard, whether or not it was all that should have been.
    print("what Orca said:")
    print("\n".join(ear.lines()))
    if ear_lib.failures:
        print(f"{len(ear_lib.failures)} failed", file=sys.stderr)
        sys.exit(1)


if __name__ == "__main__":
    main()
