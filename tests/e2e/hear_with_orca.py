"""Plays problem 3 by real keys alone to its end, and then ten misses, while
Debian's Orca listens, and checks what a listener heard. Orca's voice notes
every text as it starts it, in BEGAN, and as it has spoken it to its end, in
SPOKEN: one "PID TEXT" a line, the speaking process's id first. A text in
BEGAN and never in SPOKEN was cut off before its end.

    hear_with_orca.py --began FILE --spoken FILE --window X_WINDOW_ID --orca-debug FILE

orca.sh starts the buses, the window manager, the speech server, Orca and
the game first. Each step sends one key and waits for the words it must
bring; the words must be heard to their end, once, in the window's own
words, the state of a cell before its place, and with no role word alone
before them.
"""

import argparse
import re
import statistics
import subprocess
import sys
import time
import unicodedata

SOLUTION = "453126236415142563514632621354365241"
GIVENS = "450100000010040000500000000000060200"
COLOURS = "赤青黄緑橙紫"  # colour number n is COLOURS[n - 1], the digit key n
TITLE = "tovaniギャラリー"
SET_MESSAGE = "お手つきは10回までです。"  # as spoken: Orca hands digits on in ASCII
SOLVED = re.compile(r"^(赤|青|黄|緑|橙|紫)、正解です。時間は *\d+: *\d+: *\d+でした。$")
CLOCK = re.compile(r"\d+: *\d+: *\d+")
SOON = 10.0  # seconds: a bound for words that come at once, however busy the machine
QUIET = 0.2  # seconds without a word after which a step's words are all in
# Words that name a kind of object, which Orca may say before an object's
# name: said alone, before a message that is no object, they are noise.
ROLE_WORDS = {"通知", "notification"}

failures = []
latencies = []


def fail(what):
    print("FAIL:", what, file=sys.stderr)
    failures.append(what)


def heard_text(line):
    """A spoken line as words: full-width forms folded, Orca's closing full stop gone."""
    return unicodedata.normalize("NFKC", line).strip().removesuffix(".").strip()


class Ear:
    """The voice's notes. A step's words are those noted since the key."""

    def __init__(self, began, spoken):
        self.began_path = began
        self.spoken_path = spoken

    @staticmethod
    def notes(path):
        # Whatever bytes the voice was given: a text that is not UTF-8 is
        # heard as replacement characters and fails its step, not the reading.
        with open(path, "rb") as notes:
            lines = notes.read().decode("utf-8", errors="replace").splitlines()
        return [tuple(line.split(" ", 1)) if " " in line else (line, "") for line in lines]

    def began(self):
        return [(pid, heard_text(text)) for pid, text in self.notes(self.began_path)]

    def heard(self):
        return [(pid, heard_text(text)) for pid, text in self.notes(self.spoken_path)]

    def lines(self):
        """Every text heard to its end, in order."""
        return [text for _, text in self.heard()]

    def mark(self):
        return len(self.began()), len(self.heard())

    def speaking(self):
        """Whether the voice is still speaking the last text it began."""
        began = self.began()
        return bool(began) and began[-1][0] not in {pid for pid, _ in self.heard()}

    def wait(self, since, matches, seconds=SOON):
        """The texts begun and heard since the mark `since`, once a heard one
        matches (or the time is up) and then the voice is done and has
        begun nothing new for QUIET seconds; and when the match was heard."""
        deadline = time.monotonic() + seconds
        found_at = None
        while True:
            if found_at is None and any(matches(line) for line in self.lines()[since[1]:]):
                found_at = time.monotonic()
            if found_at is not None or time.monotonic() >= deadline:
                break
            time.sleep(0.02)
        settle_by = time.monotonic() + SOON
        last, mark = time.monotonic(), self.mark()
        while time.monotonic() < settle_by:
            time.sleep(0.02)
            if self.mark() != mark:
                last, mark = time.monotonic(), self.mark()
                if found_at is None and any(matches(line) for line in self.lines()[since[1]:]):
                    found_at = last
            elif time.monotonic() - last >= QUIET and not self.speaking():
                break
        began = [text for _, text in self.began()[since[0]:]]
        return began, self.lines()[since[1]:], found_at


class OrcaLog:
    """Orca's debug log from a mark on: what it handed its voice, and the
    keys it took up, in the order it did them."""

    def __init__(self, path):
        self.path = path

    def mark(self):
        with open(self.path, "rb") as log:
            return log.seek(0, 2)

    def since(self, mark):
        with open(self.path, "rb") as log:
            log.seek(mark)
            return log.read().decode("utf-8", errors="replace")

    def said_before_key(self, mark, words, key):
        """Whether Orca gave WORDS to its voice before it took up KEY, the
        key that brought them."""
        log = self.since(mark)
        said = re.search(r"SPEECH OUTPUT: '" + words, log)
        taken = log.find(f"PROCESS ATSPI_KEY_PRESSED_EVENT: '{key}'")
        return said is not None and taken > said.start()


def send(*names):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *names], check=True, timeout=SOON)


def cut(began, heard):
    """The texts begun but not heard to their end."""
    left = list(heard)
    out = []
    for text in began:
        if text in left:
            left.remove(text)
        else:
            out.append(text)
    return out


def step(ear, key, what, matches, once=True):
    """Sends `key`; the words that match must be heard to their end, once
    unless told. Returns what was heard."""
    since = ear.mark()
    sent = time.monotonic()
    send(key)
    began, heard, found_at = ear.wait(since, matches)
    hits = [line for line in heard if matches(line)]
    if not hits:
        fail(f"{key}: {what} was not heard to its end; heard {heard}, cut off {cut(began, heard)}")
    else:
        latencies.append(((found_at or time.monotonic()) - sent, key, what))
        if once and len(hits) != 1:
            fail(f"{key}: {what} was heard {len(hits)} times: {heard}")
    if any(line in ROLE_WORDS for line in began):
        fail(f"{key}: a role word alone before {what}: {began}")
    return heard


def said(text):
    return lambda line: line == text


def cell_name(i):
    return f"{i // 6 + 1}行{i % 6 + 1}列"


def play_board(ear, selected, solved, after_placing=lambda i, focus_line: None):
    """Plays problem 3's board to its end by keys, from its first cell (Shift+Tab
    back from the palette), with `selected` the colour chosen: the cursor snakes
    row by row, one arrow key a move; the first empty cell takes one miss
    first, and the cursor is pushed against the top edge there; the last
    placement is the completion, which `solved` recognises. `after_placing(i,
    focus_line)` is a test's own check after each placement but the last.
    Returns the last cell and the solution's colours."""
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
            # One miss: a wrong colour, by its digit key.
            wrong = COLOURS[COLOURS.index(want[i]) - 1]
            step(ear, str(COLOURS.index(wrong) + 1), f"{wrong} chosen", said(f"選択色 {wrong}"))
            step(ear, "space", "the miss and its count", said("お手つき 1回"))
            selected = wrong
        if selected != want[i]:
            step(ear, str(COLOURS.index(want[i]) + 1), f"{want[i]} chosen", said(f"選択色 {want[i]}"))
            selected = want[i]
        placed += 1
        if placed == len(empty):
            # The last empty cell: the colour and the completion, in one.
            new = step(ear, "space", "the completion", solved)
            done = [line for line in new if solved(line)]
            if done and not done[0].startswith(want[i] + "、"):
                fail(f"the completion did not start with the colour placed: {done[0]}")
            continue
        step(ear, "space" if placed % 2 else "Return", f"{want[i]} placed", said(want[i]))
        state[i] = want[i]
        if i == empty[0]:
            # The top edge: the cursor stays, and the cell is told again.
            step(ear, "Up", "the cell at the edge", said(f"{state[i]}、{cell_name(i)}"))
        after_placing(i, focus_line)
    return at, want


def listen():
    """The listener's arguments (orca-session.sh's files, the window) and its
    ear, once Orca is up: once it has said its first words."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--began", required=True)
    parser.add_argument("--spoken", required=True)
    parser.add_argument("--window", required=True)
    parser.add_argument("--orca-debug", required=True)
    args = parser.parse_args()
    ear = Ear(args.began, args.spoken)
    if not ear.wait((0, 0), lambda line: True, 30)[2]:
        sys.exit("Orca said nothing within 30 s")
    return args, ear


def main():
    args, ear = listen()
    orca = OrcaLog(args.orca_debug)

    # The window opens: its title, then the problem number box with its
    # number. Orca may have heard it open already, as it took the focus.
    subprocess.run(["xdotool", "windowactivate", "--sync", args.window], check=True, timeout=SOON)
    _, new, _ = ear.wait((0, 0), lambda line: line == "1")
    box = [i for i, line in enumerate(new) if line.startswith("問題番号")]
    if not any(line.startswith(TITLE) for line in new) or not box or new[box[0] + 1:box[0] + 2] != ["1"]:
        fail(f"the window opened with {new}, not its title and then 問題番号 with its number 1")

    # The help: a dialog, not a warning, read line by line with the arrow keys.
    # Orca 48 may take up a key only after the window has answered it: the
    # help is open and its name given to the voice, and then Orca presents
    # the key, which interrupts that name before a word of it is heard. That
    # is Orca's order of things; the help has opened as the dialog when Orca
    # named it so before it came to the key.
    before_f1 = orca.mark()
    new = step(ear, "F1", "the help's first line", said("Tab 次の場所へ移る"))
    if any("警告" in line for line in new) or not (
            any(line.startswith("キー操作") and "ダイアログ" in line for line in new)
            or orca.said_before_key(before_f1, r"キー操作\s*ダイアログ", "F1")):
        fail(f"the help did not open as the dialog キー操作: {new}")
    step(ear, "Down", "the help's second line", said("Shift+Tab 前の場所へ移る"))
    step(ear, "Escape", "the problem number box again", lambda line: line.startswith("問題番号"))

    # Problem 3, stepped to with the box's arrow keys and set with Enter.
    step(ear, "Up", "the stepped number 2", said("2"))
    step(ear, "Up", "the stepped number 3", said("3"))
    step(ear, "Return", "the problem set", said(SET_MESSAGE))

    # Blue chosen on the palette: Shift+Tab to it, Right, Space.
    step(ear, "shift+Tab", "the palette's red", lambda line: line.startswith("赤"))
    step(ear, "Right", "the palette's blue", lambda line: line.startswith("青"))
    step(ear, "space", "blue chosen", said("選択色 青"))

    # The board, Shift+Tab back from the palette: a cell's state before its
    # place; at the end of the first row, the clock.
    def clock_at_row_end(i, focus_line):
        if i != 5:
            return
        # The clock, from its box: read as the focus arrives, then no more
        # while it runs.
        new = step(ear, "shift+Tab", "the time box", lambda line: line.startswith("時間"))
        heard_clock = len([line for line in new if CLOCK.search(line)])
        if heard_clock == 0:
            fail(f"the time was not read as the focus came to its box: {new}")
        since = ear.mark()[0]
        time.sleep(3.5)
        chatter = [text for _, text in ear.began()[since:]]
        if chatter:
            fail(f"while the time box had the focus for 3.5 s Orca said {chatter}")
        step(ear, "Tab", "the board again", focus_line(i))

    at, want = play_board(ear, "青", lambda line: SOLVED.match(line) is not None, clock_at_row_end)

    # The tenth miss: the problem set again from its box (Tab past the
    # palette), then back on the board a wrong colour ten times on the last
    # cell, which is empty again.
    step(ear, "Tab", "the palette", lambda line: line[:1] in COLOURS)
    step(ear, "Tab", "the problem number box", lambda line: line.startswith("問題番号"))
    step(ear, "Return", "the problem set again", said(SET_MESSAGE))
    step(ear, "shift+Tab", "the palette", lambda line: line[:1] in COLOURS)
    step(ear, "shift+Tab", f"空き、{cell_name(at)}", lambda line: line.startswith(f"空き、{cell_name(at)}"))
    wrong = COLOURS[COLOURS.index(want[at]) - 1]
    step(ear, str(COLOURS.index(wrong) + 1), f"{wrong} chosen", said(f"選択色 {wrong}"))
    for miss in range(1, 10):
        step(ear, "space", f"miss {miss}", said(f"お手つき {miss}回"))
    step(ear, "space", "the tenth miss", said("お手つき 10回、お手つきを10回したのでやり直しです。"))

    if failures:
        print(f"{len(failures)} failed", file=sys.stderr)
        sys.exit(1)
    slowest = sorted(latencies, reverse=True)[:3]
    print(f"heard problem 3 played by keys: {len(latencies)} steps, the median heard"
          f" {statistics.median(latency for latency, _, _ in latencies):.2f} s after its key; the slowest: "
          + "; ".join(f"{key} ({what}) {latency:.2f} s" for latency, key, what in slowest))
    print("what Orca said:")
    print("\n".join(ear.lines()))


if __name__ == "__main__":
    main()
