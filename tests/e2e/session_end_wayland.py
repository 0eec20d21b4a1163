# SPDX-License-Identifier: GPL-3.0-or-later
"""Starts the program on Wayland, opens the game, rolls three times and, for the way "box", opens
the question of Effacer > Tout, all through the accessibility bus; then ends the compositor and
checks that the program ends with Qt's status 1.

Usage: session_end_wayland.py BINARY DATA_HOME COMPOSITOR_PID plain|box LOG
       session_end_wayland.py --ask (the menu's action, which returns only once answered)
"""
import os
import signal
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

from atspi_tree import act, application, children, find_all

WAIT = 20  # seconds any step may take


def fail(message):
    print(message, file=sys.stderr)
    sys.exit(1)


def window(app, title):
    for child in children(app):
        if child is not None and child.name == title:
            return child
    return None


if sys.argv[1] == "--ask":
    tout = find_all(application(), lambda n: n.getRole() == pyatspi.ROLE_MENU_ITEM and n.name == "Tout", menus=True)
    if tout:
        try:
            act(tout[0])
        except GLib.Error:
            pass  # the program ended with the question open
    sys.exit(0)

binary, data_home, compositor, way, log = sys.argv[1:6]


def must(what, found):
    end = time.monotonic() + WAIT
    while time.monotonic() < end:
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)
        value = found()
        if value:
            return value
        if program.poll() is not None:
            fail(f"the program ended, with status {program.returncode}, while waiting for {what}")
        time.sleep(0.02)
    fail(f"no {what} after {WAIT} s")


env = dict(os.environ, XDG_DATA_HOME=data_home, QT_QPA_PLATFORM="wayland", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
with open(log, "wb") as out:
    program = subprocess.Popen([binary], env=env, stdout=out, stderr=subprocess.STDOUT)
app = must("zokgame application on the accessibility bus", application)
opening = must("splash or game window", lambda: window(app, "Zok (Présentation)") or window(app, "Zok (Jeu)"))
if opening.name != "Zok (Jeu)":
    act(must("way into the game", lambda: find_all(opening, lambda n: n.name.lower().startswith("jouer")))[0])
game = must("game window", lambda: window(app, "Zok (Jeu)"))
roll_button = must("roll button", lambda: find_all(
    game, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name.startswith("Lancer")))[0]
for _ in range(3):
    before = roll_button.name
    act(roll_button)
    must("change of the roll button's name after a roll", lambda: roll_button.name != before)
if way == "box":
    asking = subprocess.Popen([sys.executable, __file__, "--ask"])
    must("question of Effacer > Tout", lambda: window(app, "Zok"))
os.kill(int(compositor), signal.SIGTERM)
try:
    status = program.wait(10)
except subprocess.TimeoutExpired:
    program.kill()
    fail("the program did not end after the compositor")
if way == "box":
    asking.wait(10)
if status != 1:
    fail(f"after the compositor's end the program ended with status {status}, not 1")
