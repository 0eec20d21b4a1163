#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A whole one-player game played through the accessibility bus alone (run by accessible_game.sh).

Nothing here looks at the screen or moves the pointer: the splash window is left by its action or
the Return key, every roll, kept die and used cell is an accessible action or a key event, every
die and score is read from the accessible tree, and the keyboard frame is followed by its focus.
One move is taken back and played again. Options > Confirmer > barrer is turned on through its menu
item's action, so that each struck cell asks first: the question box must name the cell and its
score in its accessible description. At the end the data file must count the game: its line totals
are the scores read from the sheet, its face counts the dice read after each roll.

Usage: accessible_game.py BINARY DATA_HOME LOG
The program starts once the listeners are registered, so that it knows from its start that a
client hears its focus and name changes.
"""

import atexit
import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

from atspi_tree import act, application, children, find_all

WAIT = 10  # seconds any action may take to show in the tree

binary, data_home, log = sys.argv[1:4]
data_file = os.path.join(data_home, "zok", "zok.ini")
heard = {"focus": 0, "name": 0, "questions": 0}
struck = 0  # cells struck, each after its question

KEYS = {"Space": 0x20, "Return": 0xFF0D, "Left": 0xFF51, "Up": 0xFF52, "Right": 0xFF53, "Down": 0xFF54}
for digit in "12345":
    KEYS[digit] = ord(digit)


def fail(message):
    print(message, file=sys.stderr)
    sys.exit(1)


def pump():
    """Delivers the events heard from the bus so far."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, found, seconds=WAIT):
    end = time.monotonic() + seconds
    while True:
        pump()
        value = found()
        if value:
            return value
        if program.poll() is not None:
            fail(f"the program ended, with status {program.returncode}, while waiting for {what}")
        if time.monotonic() > end:
            return None
        time.sleep(0.02)


def must(what, found, seconds=WAIT):
    value = wait_for(what, found, seconds)
    if not value:
        fail(f"no {what} after {seconds} s")
    return value


def has(node, state):
    return node.getState().contains(state)


def key(name):
    pyatspi.Registry.generateKeyboardEvent(KEYS[name], None, pyatspi.KEY_SYM)


def actionable(node):
    try:
        return node.queryAction().nActions > 0
    except NotImplementedError:
        return False


def frame(app, title):
    for child in children(app):
        if child.getRole() == pyatspi.ROLE_FRAME and child.name == title and has(child, pyatspi.STATE_SHOWING):
            return child
    return None


def on_focus(event):
    if event.detail1 and event.source.getRole() == pyatspi.ROLE_TABLE_CELL:
        heard["focus"] += 1


def on_name(event):
    heard["name"] += 1


pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")
pump()


def end_program():
    if program.poll() is None:
        program.terminate()
        try:
            program.wait(5)
        except subprocess.TimeoutExpired:
            program.kill()
            program.wait()


env = dict(os.environ, XDG_DATA_HOME=data_home, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
with open(log, "wb") as out:
    program = subprocess.Popen([binary], env=env, stdout=out, stderr=subprocess.STDOUT)
atexit.register(end_program)

# ---- the splash window, left by its action or by the Return key ----
app = must("zokgame application on the accessibility bus", application, 20)
opening = must("splash or game window", lambda: frame(app, "Zok (Présentation)") or frame(app, "Zok (Jeu)"))
if opening.name != "Zok (Jeu)":
    doors = find_all(opening, lambda n: n.name.lower().startswith("jouer") and actionable(n))
    if doors:
        act(doors[0])
    else:
        key("Return")
game = wait_for("game window", lambda: frame(app, "Zok (Jeu)"))
if not game:
    fail("the splash window cannot be left through the accessibility bus (no action, Return ignored)")

# ---- what the main window exposes ----
# Each column of the sheet is a table of its own: one column, a row per line then the totals.
columns = []
for name in ("colonne descendante", "colonne montante", "colonne libre"):
    tables = find_all(game, lambda n: n.getRole() == pyatspi.ROLE_TABLE and n.name == name)
    if not tables:
        fail(f'the main window exposes no "{name}" table')
    columns.append(tables[0].queryTable())
DIE = re.compile(r"^Dé ([1-5])(?: : ([1-6]))?$")
dice = sorted(find_all(game, lambda n: n.getRole() == pyatspi.ROLE_CHECK_BOX and DIE.match(n.name)),
              key=lambda n: n.name)
if len(dice) != 5:
    fail(f"the main window exposes {len(dice)} dice, expected 5: {[d.name for d in dice]}")
buttons = find_all(game, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name.startswith("Lancer"))
if not buttons:
    fail('no roll button named "Lancer..."')
roll_button = buttons[0]

CELL = re.compile(r"^(.+), (colonne \w+) : (.+)$")
LINES = 13


def cell(row, column):
    return columns[column].getAccessibleAt(row, 0)


def cell_state(row, column):
    name = cell(row, column).name
    match = CELL.match(name)
    if not match:
        fail(f"cell ({row}, {column}) is named {name!r}")
    return match.group(3)


def score_of(state):
    if state == "barrée":
        return 0
    if not state.isdigit():
        fail(f"a used cell says {state!r}")
    return int(state)


def faces():
    values = []
    for die in dice:
        match = DIE.match(die.name)
        if not match or not match.group(2):
            fail(f"die named {die.name!r} shows no face")
        values.append(int(match.group(2)))
    return values


faces_rolled = [0] * 7


def roll(by_key):
    before = roll_button.name
    key("Space") if by_key else act(roll_button)
    must("change of the roll button's name after a roll", lambda: roll_button.name != before)
    now = faces()
    for i, die in enumerate(dice):
        if not has(die, pyatspi.STATE_CHECKED):
            faces_rolled[now[i]] += 1
    return now


def keep(k, by_key):
    key(str(k + 1)) if by_key else act(dice[k])
    must(f"die {k + 1} kept", lambda: has(dice[k], pyatspi.STATE_CHECKED))


def focused_cell():
    for row in range(LINES):
        for column in range(3):
            if has(cell(row, column), pyatspi.STATE_FOCUSED):
                return row, column
    return None


def frame_to(row, column):
    """Moves the keyboard frame with the arrow keys until it stands on the cell."""
    for _ in range(2 * (LINES + 3) + 2):
        at = focused_cell()
        if at == (row, column):
            return
        if at is None:
            step = "Down"
        elif at[0] != row:
            step = "Down" if at[0] < row else "Up"
        else:
            step = "Right" if at[1] < column else "Left"
        key(step)
        must("focus moved by an arrow key", lambda: focused_cell() != at)
    fail(f"the frame did not reach cell ({row}, {column})")


def answer_questions(row, column):
    """Says yes to a question box that the use of the cell opened, if one did, once its accessible
    description was checked: the cell and the score it gets."""
    for box in children(app):
        if box is None or box.getRole() not in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT):
            continue
        if not has(box, pyatspi.STATE_SHOWING):
            continue
        yes = find_all(box, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name.replace("&", "") == "Oui")
        if yes:
            table = columns[column]
            subject = f"{table.getRowDescription(row)}, {table.getColumnDescription(0)} : "
            if not box.description.startswith(subject):
                fail(f"the question box about cell ({row}, {column}) is described as {box.description!r}")
            # A pressed button clicks once its press has shown: no second press until the box is gone.
            act(yes[0])
            must("question box closed by its button", lambda: not has(box, pyatspi.STATE_SHOWING))
            heard["questions"] += 1
            return True
    return False


def use(row, column, by_key):
    if by_key:
        frame_to(row, column)
        key("Return")
    else:
        act(cell(row, column))

    def used():
        answer_questions(row, column)
        return cell_state(row, column) != "libre"

    global struck
    must(f"cell ({row}, {column}) used", used)
    score = score_of(cell_state(row, column))
    struck += score == 0
    return score


def take_back(row, column):
    act(cell(row, column))
    must(f"cell ({row}, {column}) free again after it was taken back", lambda: cell_state(row, column) == "libre")


# ---- Options > Confirmer > barrer, so that a struck cell asks first ----
items = find_all(game, lambda n: n.getRole() in (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM)
                 and n.name.replace("&", "") == "barrer", menus=True)
if not items:
    fail('no menu item "barrer" in the main window')
act(items[0])
must('"barrer" checked', lambda: has(items[0], pyatspi.STATE_CHECKED))

# ---- the game: 39 turns, each cell used once ----
scores = {}
for move in range(3 * LINES):
    by_key = move % 2 == 1
    roll(by_key)
    if move % 3 == 1:
        k = move % 5
        keep(k, by_key)
        kept = faces()[k]
        if roll(not by_key)[k] != kept:
            fail(f"die {k + 1} was kept but changed at the next roll")
    free = [(r, c) for r in range(LINES) for c in range(3) if cell_state(r, c) == "libre"]
    if not free:
        fail(f"no free cell at move {move + 1}")
    row, column = free[0]
    scores[(row, column)] = use(row, column, by_key)
    if move == 6:
        take_back(row, column)
        if use(row, column, False) != scores[(row, column)]:
            fail("the move played again gave another score")

# ---- what the data file says of the game ----
def number(field):
    with open(data_file, "rb") as f:
        text = f.read().decode("cp1252")
    i = text.find(field)
    if i < 0:
        return None
    match = re.match(r"\s*(-?\d+)", text[i + 8 : i + 24])
    return int(match.group(1)) if match else None


must('"nbpart]" counting the game in the data file', lambda: os.path.exists(data_file) and number("nbpart]") == 1)
for (row, column), score in scores.items():
    if score_of(cell_state(row, column)) != score:
        fail(f"cell ({row}, {column}) changed after it was used")
for line in range(LINES):
    expected = sum(scores[(line, c)] for c in range(3))
    got = number(f"tot{line + 1:3d}]")
    if got != expected:
        fail(f"the data file's total of line {line + 1} is {got}, the sheet reads {expected}")
for face in range(1, 7):
    got = number(f"* {face}***]")
    if got != faces_rolled[face]:
        fail(f"the data file counts {got} dice showing {face}, the tree showed {faces_rolled[face]}")
total, lines = number("totsco]"), sum(scores.values())
if total is None or total - lines not in (0, 30, 60, 90):
    fail(f'"totsco]" holds {total} but the sheet\'s lines add up to {lines}')
if heard["focus"] == 0:
    fail("no focus event was heard while the frame moved")
if heard["questions"] != struck:
    fail(f"{heard['questions']} questions were answered for {struck} cells struck")
if heard["name"] < 3 * LINES:
    fail(f"only {heard['name']} name changes were heard in a whole game")
print(f"one-player game of {total} points played through the accessibility bus; "
      f"{heard['focus']} focus and {heard['name']} name events heard, {heard['questions']} questions answered")
