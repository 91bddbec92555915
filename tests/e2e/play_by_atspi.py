"""Plays problem 3 as a blind player would with a screen reader: through
AT-SPI alone, with actions, editable text and keys, and never the mouse.
All it knows about the board it reads from the cells' names (the state, then
the place: "青、3行4列"), and all it hears of the game's news comes from
events.

    play_by_atspi.py --pid PID --window X_WINDOW_ID

play-by-atspi.sh starts the buses, the registry and the game first.
"""

import argparse
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib

SOLUTION = "453126236415142563514632621354365241"
GIVENS = "450100000010040000500000000000060200"
COLOURS = "赤青黄緑橙紫"  # colour number n is COLOURS[n - 1], swatch n - 1
TITLE = "tovaniギャラリー\u3000ノベリオン"
SET_MESSAGE = "お手つきは１０回までです。"
SOLVED = re.compile(r"^正解です。時間は.+でした。$")
SOON = 10.0  # seconds: a bound for what the game does at once, however busy the machine

failures = []


def fail(what):
    print("FAIL:", what, file=sys.stderr)
    failures.append(what)


def check(ok, what):
    if not ok:
        fail(what)
    return ok


def pump(until, seconds=SOON):
    """Dispatches events until until() holds or the time is up; says which."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while True:
        while context.iteration(False):
            pass
        if until():
            return True
        if time.monotonic() >= deadline:
            return False
        time.sleep(0.01)


class Ear:
    """What a screen reader hears: focus moves and the status bar's news."""

    def __init__(self):
        self.focused = []  # the name of each object as it took focus
        self.messages = []  # each text inserted into a status bar
        pyatspi.Registry.registerEventListener(
            self.heard, "object:state-changed:focused", "object:text-changed:insert")

    def heard(self, event):
        try:
            if event.type.startswith("object:state-changed:focused"):
                if event.detail1:
                    # Read now, as a screen reader speaks it now.
                    self.focused.append(event.source.name)
            elif event.source.getRole() == pyatspi.ROLE_STATUS_BAR:
                self.messages.append(str(event.any_data))
        except Exception as error:  # noqa: BLE001 - the source may be gone already
            fail(f"reading {event.type}: {error}")


def cell_name(i):
    return f"{i // 6 + 1}行{i % 6 + 1}列"


def named_cell(i):
    """Matches the name of cell i, which tells its state before its place."""
    return lambda name: name.endswith("、" + cell_name(i))


def text_of(accessible):
    return accessible.queryText().getText(0, -1)


def keys(*names):
    """Real key events from the X server to the focused window."""
    subprocess.run(["xdotool", "key", "--delay", "20", *names], check=True, timeout=SOON)


def find_window(pid):
    def frame():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == pid:
                for child in app:
                    if child.name == TITLE:
                        return child
        return None

    found = []
    if not pump(lambda: found.append(frame()) or found[-1] is not None, 20):
        sys.exit(f"no window titled {TITLE} from process {pid} on the accessibility bus")
    return found[-1]


class Game:
    """The window's controls, found by role and name as a screen reader lists them."""

    def __init__(self, frame):
        check(frame.getRole() == pyatspi.ROLE_FRAME,
              f"the window is a {frame.getRoleName()}, not a frame")
        self.controls = list(frame)
        self.cells = [self.one(pyatspi.ROLE_PUSH_BUTTON, named_cell(i)) for i in range(36)]
        self.swatches = [self.one(pyatspi.ROLE_PUSH_BUTTON, colour) for colour in COLOURS]
        self.selected = self.one(pyatspi.ROLE_PUSH_BUTTON, lambda name: name.startswith("選択色 "))
        self.problem = self.one(pyatspi.ROLE_TEXT, "問題番号")
        self.misses = self.one(pyatspi.ROLE_TEXT, "お手つき回数")
        self.time = self.one(pyatspi.ROLE_TEXT, "時間")
        self.set_button = self.one(pyatspi.ROLE_PUSH_BUTTON, "問題セット")

    def one(self, role, name):
        matches = name if callable(name) else lambda n: n == name
        found = [c for c in self.controls if matches(c.name)]
        of_role = [c for c in found if c.getRole() == role]
        if len(of_role) != 1:
            roles = [c.getRoleName() for c in found]
            sys.exit(f"want one {Atspi.role_get_name(role)} named {getattr(name, '__name__', name)};"
                     f" found roles {roles}")
        return of_role[0]

    def state(self, i):
        return self.cells[i].name.removesuffix("、" + cell_name(i))

    def selected_colour(self):
        return self.selected.name.removeprefix("選択色 ")


def press(accessible, action=None):
    """Does the named action, or the first one, as a screen reader's activate key does."""
    actions = accessible.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    index = 0 if action is None else names.index(action) if action in names else -1
    if check(index >= 0 and actions.nActions > 0,
             f"{accessible.name} has no action {action or 0}; it has {names}"):
        actions.doAction(index)


def expect_state(game, i, want, how):
    if not pump(lambda: game.state(i) == want):
        fail(f"{cell_name(i)} reads {game.state(i)!r}, not {want!r}, after {how}")


def expect_selected(game, colour, how):
    if not pump(lambda: game.selected_colour() == colour):
        fail(f"the selected colour is {game.selected.name!r}, not {colour}, after {how}")


def expect_focus(ear, game, before, i, how):
    """The one focus event since ear.focused[before] names the cell and
    tells its state."""
    if not pump(lambda: len(ear.focused) > before):
        fail(f"no focus event after {how}")
        return
    heard = ear.focused[before:]
    want = f"{game.state(i)}、{cell_name(i)}"
    check(heard == [want], f"after {how} heard focus on {heard}, not {[want]}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--pid", type=int, required=True)
    parser.add_argument("--window", required=True)
    args = parser.parse_args()

    ear = Ear()
    game = Game(find_window(args.pid))
    # The window manager's part: the game's window takes the keyboard.
    subprocess.run(["xdotool", "windowfocus", "--sync", args.window], check=True, timeout=SOON)

    for i in range(36):
        check(game.state(i) == "問題未設定", f"{cell_name(i)} reads {game.state(i)!r} before a problem is set")

    # Problem 4 through the box's editable text and the button's action...
    states = lambda: [game.state(i) for i in range(36)]  # noqa: E731
    game.problem.queryEditableText().setTextContents("4")
    check(text_of(game.problem) == "4", f"the problem box reads {text_of(game.problem)!r}, not 4")
    press(game.set_button, "Press")
    pump(lambda: ear.messages)
    check(ear.messages == [SET_MESSAGE], f"setting a problem announced {ear.messages}, not {SET_MESSAGE}")
    if not pump(lambda: "問題未設定" not in states()):
        fail(f"after setting problem 4 the cells read {states()}")
    # ...then problem 3 by the box's keys: Down, then Enter.
    check(game.problem.queryComponent().grabFocus(), "the problem box refused focus")
    keys("Down")
    if not pump(lambda: text_of(game.problem) == "3"):
        fail(f"Down in the problem box left {text_of(game.problem)!r}, not 3")
    keys("Return")
    board = [COLOURS[int(g) - 1] if g != "0" else "空き" for g in GIVENS]
    if not pump(lambda: states() == board):
        fail(f"after Enter on problem 3 the cells read {states()}, not {board}")
    check(text_of(game.misses) == "0", f"the miss box reads {text_of(game.misses)!r} after setting")

    empty = [i for i in range(36) if GIVENS[i] == "0"]
    want = [COLOURS[int(s) - 1] for s in SOLUTION]

    # One miss: a wrong colour on the first empty cell, both by actions.
    first = empty[0]
    wrong = COLOURS[int(SOLUTION[first]) % 6]
    press(game.swatches[COLOURS.index(wrong)], "Press")
    expect_selected(game, wrong, f"pressing {wrong}")
    press(game.cells[first])
    if not pump(lambda: text_of(game.misses) == "1"):
        fail(f"the miss box reads {text_of(game.misses)!r}, not 1, after a wrong colour")
    check(game.state(first) == "空き", f"a miss left {cell_name(first)} reading {game.state(first)!r}")

    # Rows 1 to 3 by actions, but the first colour there by the palette's
    # keys: focus on the swatch left of it, Right, then Space.
    colour = want[first]
    left = game.swatches[COLOURS.index(colour) - 1]
    check(left.queryComponent().grabFocus(), f"{left.name} refused focus")
    keys("Right", "space")
    expect_selected(game, colour, "Right and Space on the palette")
    for i in (i for i in empty if i < 18):
        if game.selected_colour() != want[i]:
            press(game.swatches[COLOURS.index(want[i])], "Press")
            expect_selected(game, want[i], f"pressing {want[i]}")
        press(game.cells[i])
        expect_state(game, i, want[i], f"pressing it with {want[i]} selected")

    # Rows 4 to 6 by keys alone, the cursor snaking from 4行1列 and stopping
    # at every edge it is pushed against.
    start = 18
    before = len(ear.focused)
    check(game.cells[start].queryComponent().grabFocus(), f"{cell_name(start)} refused focus")
    expect_focus(ear, game, before, start, f"grabbing focus on {cell_name(start)}")
    before = len(ear.focused)
    keys("Left")  # the left edge: the cursor stays, so Right then reaches 4行2列
    keys("Right")
    expect_focus(ear, game, before, start + 1, "Left at the left edge, then Right")
    path = list(range(start + 1, 24)) + list(range(29, 23, -1)) + list(range(30, 36))
    place_keys = ["space", "Return"]
    at = start + 1
    placed_by_key = 0

    def place_here():
        nonlocal placed_by_key
        if GIVENS[at] != "0":
            return
        if game.selected_colour() != want[at]:
            keys(str(COLOURS.index(want[at]) + 1))
            expect_selected(game, want[at], f"key {COLOURS.index(want[at]) + 1} on {cell_name(at)}")
        key = place_keys[placed_by_key % 2]
        placed_by_key += 1
        if at == 35:
            # The last move: at the bottom-right corner Down and Right lead
            # nowhere; Left and Right come back here.
            before = len(ear.focused)
            keys("Down", "Right", "Left")
            expect_focus(ear, game, before, 34, "Down and Right at the corner, then Left")
            before = len(ear.focused)
            keys("Right")
            expect_focus(ear, game, before, 35, "Right back to the corner")
        keys(key)
        expect_state(game, at, want[at], f"{key} with {want[at]} selected")

    place_here()
    for step in path[1:]:
        move = {1: "Right", -1: "Left", 6: "Down"}[step - at]
        before = len(ear.focused)
        keys(move)
        expect_focus(ear, game, before, step, f"{move} from {cell_name(at)}")
        at = step
        place_here()

    # The completion is announced once, by an event.
    solved = lambda: [m for m in ear.messages if SOLVED.match(m)]  # noqa: E731
    if check(pump(solved), f"no completion message; heard {ear.messages}"):
        pump(lambda: False, 1.0)  # room for a second announcement that must not come
        check(len(solved()) == 1, f"the completion was announced {len(solved())} times: {ear.messages}")

    # The whole board, read back.
    for i in range(36):
        check(game.state(i) == want[i], f"at the end {cell_name(i)} reads {game.state(i)!r}, not {want[i]!r}")
    check(text_of(game.misses) == "1", f"the miss box reads {text_of(game.misses)!r} at the end, not 1")
    check(re.search(r"\d+ *: *\d+ *: *\d+", text_of(game.time)) is not None,
          f"the time box reads {text_of(game.time)!r}")

    if failures:
        print(f"{len(failures)} failed", file=sys.stderr)
        sys.exit(1)
    print(f"played problem 3 through AT-SPI: {len(empty) - placed_by_key} cells by action,"
          f" {placed_by_key} by key, {len(ear.focused)} focus moves heard")


if __name__ == "__main__":
    main()
