#!/usr/bin/python3
# The game as a screen reader sees it through AT-SPI, on a real X server:
# the application and its frame named Velmaro, the board a 3 x 3 table of
# nine cells named by place and mark that follow the game, what each event
# came to spoken as a notification, row by row as the kit says it over its
# scripted game, and each button's game in its description, in English and
# in Russian by the system's language; the board's mark followed by the
# focus, cell by cell, as the arrows move it; the error box keeps its title.
# Runs in an X session (with_openbox.sh) on a session bus of its own
# (dbus-run-session), with Debian's python3-pyatspi.
# Usage: accessibility_test.py PROGRAM FOLDER PLACES
#   (the game, the folder it runs in, and velmaro-places)
import os
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

program, folder, places_program = sys.argv[1:4]

# The cells in reading order, as a person says them; k numbers them down
# each column in turn.
PLACES = [["top left", "top middle", "top right"],
          ["middle left", "centre", "middle right"],
          ["bottom left", "bottom middle", "bottom right"]]

DESCRIPTIONS = {
    "en": {
        "Крестики-нолики": "you and the computer take turns; three of your crosses in a line win",
        "Поддавки": "whoever completes a line of their own marks loses",
        "Крестики поддавки": "both place crosses; whoever completes any line loses",
        "Пасс": "the computer opens",
    },
    "ru": {
        "Крестики-нолики": "вы и компьютер ходите по очереди; три ваших крестика в ряд — победа",
        "Поддавки": "кто выстроит ряд из своих знаков, тот проиграл",
        "Крестики поддавки": "оба ставят крестики; кто выстроит любой ряд, тот проиграл",
        "Пасс": "первый ход делает компьютер",
    },
}

failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAIL:", what, flush=True)


def press_points():
    """Where to press for each cell k, and for each button by its name in the layout."""
    lines = subprocess.run([places_program], capture_output=True, text=True, check=True).stdout.splitlines()
    points = {}
    for line in lines:
        word, *numbers = line.split()
        if word.startswith("press"):
            points[int(word[5:])] = tuple(int(n) for n in numbers)
        elif word.startswith("Button"):
            x, y, width, height = (int(n) for n in numbers)
            points[word] = (x + width // 2, y + height // 2)
    return points


def k_of(row, col):
    return (col - 1) * 3 + row


class Game:
    """The game started with the accessibility bridge on, and its frame."""

    def __init__(self, lang):
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LANG=lang, LC_ALL="")
        self.process = subprocess.Popen([program], cwd=folder, env=env)
        self.app = self.wait_for(self.application, "the application on the AT-SPI bus")
        self.frame = self.app.getChildAtIndex(0)
        self.window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Velmaro$"],
                                     capture_output=True, text=True, timeout=30).stdout.split()[0]

    def wait_for(self, find, what):
        for _ in range(100):
            found = find()
            if found is not None:
                return found
            time.sleep(0.1)
        raise SystemExit(f"FAIL: no {what}")

    def application(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.get_process_id() == self.process.pid:
                return app
        return None

    def children(self):
        return [self.frame.getChildAtIndex(i) for i in range(self.frame.childCount)]

    def named(self, name):
        return next(c for c in self.children() if c.name == name)

    def table(self):
        return next(c for c in self.children() if c.getRole() == pyatspi.ROLE_TABLE)

    def cell_names(self):
        table = self.table().queryTable()
        return [[table.getAccessibleAt(r, c).name for c in range(3)] for r in range(3)]

    def press(self, point):
        subprocess.run(["xdotool", "mousemove", "--window", self.window, str(point[0]), str(point[1]),
                        "click", "1"], check=True)

    def end(self):
        self.process.kill()
        self.process.wait()


def wait_until(condition):
    for _ in range(50):
        if condition():
            return True
        time.sleep(0.1)
    return False


def tree_and_cells(game, points):
    """The frame, the table and its nine cells before and after a move."""
    check(game.app.name == "Velmaro", f"the application is named {game.app.name!r}")
    check(game.frame.getRole() == pyatspi.ROLE_FRAME, f"the top level is a {game.frame.getRoleName()}")
    check(game.frame.name == "Velmaro", f"the frame is named {game.frame.name!r}")
    table = game.table()
    check(table.childCount == 9, f"the table has {table.childCount} children")
    check((table.queryTable().nRows, table.queryTable().nColumns) == (3, 3), "the table is 3 x 3")
    check([table.getChildAtIndex(i).getRole() for i in range(9)] == [pyatspi.ROLE_TABLE_CELL] * 9,
          "the table's children are cells")
    empty = [[f"{place}, empty" for place in row] for row in PLACES]
    check(game.cell_names() == empty, f"before a game the cells are {game.cell_names()}")

    # Clicks on the screen, so that the game has started before the press.
    game.press(points["Button1"])
    game.press(points[k_of(2, 2)])
    check(wait_until(lambda: game.cell_names()[1][1] == "centre, cross"),
          f"after a press on the centre the cells are {game.cell_names()}")
    names = [n for row in game.cell_names() for n in row]
    noughts = [n for n in names if n.endswith(", nought")]
    check(len(noughts) == 1, f"the computer answered with {noughts}")
    check(sum(n.endswith(", empty") for n in names) == 7, f"seven cells stay empty: {names}")
    for r, row in enumerate(game.cell_names()):
        for c, name in enumerate(row):
            check(name.startswith(PLACES[r][c] + ", "), f"row {r + 1}, column {c + 1} is named {name!r}")

    # A new game empties the board again, and the names follow.
    game.press(points["Button2"])
    check(wait_until(lambda: game.cell_names() == empty), f"a new game leaves {game.cell_names()}")


def spoken_rows(game, points):
    """The kit's scripted game (velmaro-places speech), played by clicks and
    digit keys: each step's notification, in order, as the rows "said N
    TEXT", set beside the kit's by the conformance rows' comparison."""
    script = subprocess.run([places_program, "speech"], capture_output=True, text=True, check=True).stdout
    steps = next(line for line in script.splitlines() if line.startswith("steps ")).split()[1:]
    expected = "".join(line + "\n" for line in script.splitlines() if line.startswith("said "))
    shown = []

    def on_showing(event):
        if event.detail1 == 1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
            shown.append(event.source.name)

    # While its event loop runs, the client keeps the names it has read and
    # follows only the changes a listener of its hears, as a screen reader's.
    def on_name(event):
        pass

    state = {"step": 0, "heard": 0}

    def step():
        if state["step"] > 0 and len(shown) == state["heard"]:
            return True  # the last step is not heard yet
        state["heard"] = len(shown)
        if state["step"] == len(steps):
            pyatspi.Registry.stop()
            return False
        word = steps[state["step"]]
        state["step"] += 1
        if word.startswith("Button"):
            game.press(points[word])
        else:
            if word == "next":
                names = [n for row in game.cell_names() for n in row]
                word = str(next(i + 1 for i, n in enumerate(names) if n.endswith(", empty")))
            subprocess.run(["xdotool", "windowactivate", "--sync", game.window, "key", word], check=True)
        return True

    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
    pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")
    GLib.timeout_add(300, step)
    GLib.timeout_add_seconds(60, lambda: pyatspi.Registry.stop())
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(on_showing, "object:state-changed:showing")
    pyatspi.Registry.deregisterEventListener(on_name, "object:property-change:accessible-name")

    scratch = tempfile.mkdtemp()
    try:
        with open(os.path.join(scratch, "expected"), "w") as f:
            f.write(expected)
        with open(os.path.join(scratch, "actual"), "w") as f:
            f.write("".join(f"said {n} {text}\n" for n, text in enumerate(shown, 1)))
        compared = subprocess.run([os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "conformance",
                                                "compare_rows.sh"), os.path.join(scratch, "expected"),
                                   os.path.join(scratch, "actual")], capture_output=True, text=True)
        print(compared.stdout, end="", flush=True)
        check(compared.returncode == 0, "what the notifications said is not what the kit says")
    finally:
        shutil.rmtree(scratch)


def focus_follows_mark(game, points):
    """Tab onto the board: the board gains the focus, then its marked cell;
    each arrow that moves the mark gives the focus to the cell it moved to,
    one arrow at the board's edge to none."""
    gained = []

    def on_focused(event):
        if event.detail1 == 1:
            gained.append(event.source.name)

    keys = ["Tab"] * 5 + ["Up", "Up", "Left", "Down"]
    heard = []  # per arrow: the names that gained the focus after it
    state = {"step": 0}

    def step():
        at = state["step"]
        state["step"] += 1
        if at == 0:
            game.press(points["Button1"])  # a new game, and the focus on its button
            return True
        if at > 1 and keys[at - 2] != "Tab":
            heard.append(list(gained))
            gained.clear()
        if at - 1 >= len(keys):
            pyatspi.Registry.stop()
            return False
        key = keys[at - 1]
        # Tab until the board has the focus.
        if key == "Tab" and "Board" in gained:
            keys[at - 1:at] = []
            heard.append(list(gained))
            gained.clear()
            key = keys[at - 1]
        elif key == "Tab":
            gained.clear()
        subprocess.run(["xdotool", "key", "--window", game.window, key], check=True)
        return True

    subprocess.run(["xdotool", "windowactivate", "--sync", game.window], check=True)
    pyatspi.Registry.registerEventListener(on_focused, "object:state-changed:focused")
    GLib.timeout_add(500, step)
    GLib.timeout_add_seconds(30, lambda: pyatspi.Registry.stop())
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(on_focused, "object:state-changed:focused")

    expected = [["Board", "centre, empty"], ["top middle, empty"], [], ["top left, empty"], ["middle left, empty"]]
    check(heard == expected, f"the focus went to {heard}, not {expected}")


def descriptions(game, language):
    for name, description in DESCRIPTIONS[language].items():
        said = game.named(name).description
        check(said == description, f"{language}: {name} is described as {said!r}")


def error_box_title():
    """The box for a missing picture keeps the application's title, with no
    other name added to its caption on the screen."""
    scratch = tempfile.mkdtemp()
    try:
        for picture in ("tic2.bmp", "tic4.bmp", "tic5.bmp"):
            shutil.copy(os.path.join(folder, picture), scratch)
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        process = subprocess.Popen([program], cwd=scratch, env=env, stderr=subprocess.DEVNULL)
        try:
            found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(process.pid)],
                                   capture_output=True, text=True, timeout=30).stdout.split()
            titles = [subprocess.run(["xprop", "-id", w, "_NET_WM_NAME"], capture_output=True, text=True).stdout
                      for w in found]
            check(titles == ['_NET_WM_NAME(UTF8_STRING) = "Orvex"\n'], f"the error box's caption is {titles}")
        finally:
            process.kill()
            process.wait()
    finally:
        shutil.rmtree(scratch)


def main():
    # Starts the accessibility bus and its registry before the game looks for them.
    pyatspi.Registry.getDesktop(0).childCount
    points = press_points()
    game = Game("C.UTF-8")
    try:
        tree_and_cells(game, points)
        spoken_rows(game, points)
        focus_follows_mark(game, points)
        descriptions(game, "en")
    finally:
        game.end()
    game = Game("ru_RU.UTF-8")
    try:
        descriptions(game, "ru")
    finally:
        game.end()
    error_box_title()
    if failures:
        print(f"{len(failures)} failed", flush=True)
        return 1
    print("all passed")
    return 0


sys.exit(main())
