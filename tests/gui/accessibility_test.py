#!/usr/bin/python3
# The game as a screen reader sees it through AT-SPI, on a real X server:
# the application and its frame named Velmaro, the board a 3 x 3 table of
# nine cells named by place and mark that follow the game, what each event
# came to spoken as a notification, row by row as the kit says it over its
# scripted game, and each button's game in its description, in English and
# in Russian by the system's language; the board's mark followed by the
# focus, cell by cell, as the arrows move it; the error box keeps its title;
# at 100 % and 200 %, a reader's steps up, down, left and right from each
# cell, and the hit test on both sides of each cell's edges.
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


def layout_places():
    """The layout's places by name, each a tuple of numbers."""
    lines = subprocess.run([places_program], capture_output=True, text=True, check=True).stdout.splitlines()
    return {word: tuple(int(n) for n in numbers) for word, *numbers in (line.split() for line in lines)
            if numbers and all(n.isdigit() for n in numbers)}


def press_points(places):
    """Where to press for each cell k, and for each button by its name in the layout."""
    points = {int(word[5:]): place for word, place in places.items() if word.startswith("press")}
    for word, (x, y, width, height) in ((w, p) for w, p in places.items() if w.startswith("Button")):
        points[word] = (x + width // 2, y + height // 2)
    return points


def k_of(row, col):
    return (col - 1) * 3 + row


class Game:
    """The game started with the accessibility bridge on, and its frame."""

    def __init__(self, lang, scale=1):
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LANG=lang, LC_ALL="")
        if scale != 1:
            env["QT_SCALE_FACTOR"] = str(scale)
        self.process = subprocess.Popen([program], cwd=folder, env=env)
        self.app = self.wait_for(self.application, "the application on the AT-SPI bus")
        self.frame = self.app.getChildAtIndex(0)
        self.window = shown_windows("--name", "^Velmaro$")[0]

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


def shown_windows(*search):
    """The shown windows xdotool finds, once there is one. A window that
    goes while xdotool walks the tree makes it stop with an X error and
    nothing found: it is asked again."""
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", *search],
                               capture_output=True, text=True).stdout.split()
        if found:
            return found
        time.sleep(0.1)
    raise SystemExit(f"FAIL: no window shown for {search}")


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


def picture_size(name):
    with open(os.path.join(folder, name), "rb") as picture:
        header = picture.read(26)
    width, height = (int.from_bytes(header[at:at + 4], "little", signed=True) for at in (18, 22))
    return width, abs(height)


def navigation(game, scale):
    """From each cell a reader steps up, down, left and right through the
    table's rows and columns to the cell beside it as the board lies, and
    to no cell past the board's edge."""
    table = game.table()
    grid = table.queryTable()
    steps = {"up": (-1, 0), "down": (1, 0), "left": (0, -1), "right": (0, 1)}
    for r in range(3):
        for c in range(3):
            cell = grid.getAccessibleAt(r, c)
            index = cell.getIndexInParent()
            at = (grid.getRowAtIndex(index), grid.getColumnAtIndex(index))
            check(at == (r, c), f"at {scale}x the cell at row {r + 1}, column {c + 1} says it is at {at}")
            for way, (dr, dc) in steps.items():
                row, col = at[0] + dr, at[1] + dc
                beside = grid.getAccessibleAt(row, col) if 0 <= row < 3 and 0 <= col < 3 else None
                want = PLACES[row][col] if beside is not None else None
                got = beside.name.split(",")[0] if beside is not None else None
                check(got == want, f"at {scale}x {way} from {PLACES[r][c]} is {got!r}, not {want!r}")


def hits(game, scale, places):
    """The table's hit test at the screen's pixels on each side of every
    cell's edges: the cell inside its picture, no cell outside it. The
    points are in the bridge's own pixels, as a reader has them from the
    frame's extents: Qt 6.4 gives Qt's own pixels on a scaled screen, not
    the screen's."""
    geometry = subprocess.run(["xwininfo", "-id", game.window], capture_output=True, text=True,
                              check=True).stdout
    sizes = {line.split(":")[0].strip(): int(line.split(":")[1]) for line in geometry.splitlines()
             if line.strip().startswith(("Absolute upper-left", "Width"))}
    ox, oy = sizes["Absolute upper-left X"], sizes["Absolute upper-left Y"]
    frame = game.frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    per_pixel = round(sizes["Width"] / frame.width)  # the screen's pixels to one of the bridge's
    cw, ch = picture_size("tic5.bmp")
    cells = {k: places[f"cell{k}"] for k in range(1, 10)}

    def first(pixel):
        return round(pixel * scale)

    def last(pixel):
        return round((pixel + 1) * scale) - 1

    def found_at(x, y):
        for k, (cx, cy) in cells.items():
            if cx <= x < cx + cw and cy <= y < cy + ch:
                return PLACES[(k - 1) % 3][(k - 1) // 3]
        return None

    component = game.table().queryComponent()
    for k, (x, y) in cells.items():
        for lx, sx, ly, sy in ((x, first, y, first), (x + cw - 1, last, y + ch - 1, last),
                               (x - 1, last, y, first), (x + cw, first, y + ch - 1, last),
                               (x, first, y - 1, last), (x + cw - 1, last, y + ch, first)):
            px, py = (ox + sx(lx)) // per_pixel, (oy + sy(ly)) // per_pixel
            found = component.getAccessibleAtPoint(px, py, pyatspi.DESKTOP_COORDS)
            got = found.name.split(",")[0] if found is not None else None
            want = found_at(lx, ly)
            check(got == want,
                  f"at {scale}x the point ({px}, {py}), layout pixel ({lx}, {ly}), is {got!r}, not {want!r}")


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
            found = shown_windows("--pid", str(process.pid))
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
    places = layout_places()
    points = press_points(places)
    game = Game("C.UTF-8")
    try:
        tree_and_cells(game, points)
        spoken_rows(game, points)
        focus_follows_mark(game, points)
        descriptions(game, "en")
        navigation(game, 1)
        hits(game, 1, places)
    finally:
        game.end()
    game = Game("C.UTF-8", scale=2)
    try:
        navigation(game, 2)
        hits(game, 2, places)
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
