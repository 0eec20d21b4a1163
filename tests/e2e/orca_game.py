#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A whole game against the computer played by keys alone under Orca (run by orca_game.sh).

Each step sends one key and waits, with a time limit and never a fixed sleep, for what Orca must
speak after it, read from the SPEECH OUTPUT lines of its debug log: the roll's faces, a die kept, a
refused cell and why, the frame's cell alone as it moves with its possible score, a cell filled with
its totals, the computer's move, the end of the game with the winner, a window opened and closed by
Escape.

Usage: orca_game.py BINARY DATA_HOME ARTIFACT_PREFIX
"""

import atexit
import os
import re
import subprocess
import sys
import time

binary, data_home, prefix = sys.argv[1:4]
WAIT = 15  # seconds a phrase may take to be spoken
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'(\{.*\})?$")
LINE = r"(?:[1-6]|-11|Full|Suite|Maxi|Mini|Carré|Zok)"
CELL = LINE + r", colonne (?:descendante|montante|libre)"
DIE = r"[1-6](?: gardé)?"
DICE = ", ".join([DIE] * 5)

processes = []


def end_all():
    for p in reversed(processes):
        if p.poll() is None:
            p.terminate()
            try:
                p.wait(5)
            except subprocess.TimeoutExpired:
                p.kill()
                p.wait()


atexit.register(end_all)


def fail(message):
    print(message, file=sys.stderr)
    sys.exit(1)


class Missed(Exception):
    """A phrase that was not spoken in time."""


class Speech:
    """What Orca has spoken, phrase by phrase, read from its debug log as it grows."""

    def __init__(self, path):
        self.path = path
        self.file = None
        self.partial = ""
        self.heard = []  # every phrase so far
        self.read = 0    # phrases already matched or passed over

    def poll(self):
        if self.file is None:
            if not os.path.exists(self.path):
                return
            self.file = open(self.path, encoding="utf-8", errors="replace")
        self.partial += self.file.read()
        *lines, self.partial = self.partial.split("\n")
        for line in lines:
            match = SPOKEN.search(line)
            if match:
                self.heard.append(match.group(1).strip())

    def expect(self, pattern, what, seconds=WAIT):
        """The first phrase from now on that matches; the phrases before it are passed over."""
        regex = re.compile(pattern)
        end = time.monotonic() + seconds
        start = self.read
        while True:
            self.poll()
            for i in range(self.read, len(self.heard)):
                if regex.search(self.heard[i]):
                    self.read = i + 1
                    return self.heard[i]
            self.read = len(self.heard)
            for p in processes:
                if p.poll() is not None:
                    fail(f"{p.args[0]} ended with status {p.returncode} while waiting for {what}")
            if time.monotonic() > end:
                raise Missed(f"Orca did not speak {what} ({pattern!r}) within {seconds} s; it spoke:\n  " +
                             "\n  ".join(self.heard[start:]))
            time.sleep(0.02)

    def skip(self):
        """What has been spoken so far is passed over."""
        self.poll()
        self.read = len(self.heard)


speech = Speech(prefix + "-orca.log")
if os.path.exists(speech.path):
    os.remove(speech.path)  # a log of an earlier run, which Orca will empty under the reader


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True, timeout=WAIT)


def press(key, pattern, what, seconds=WAIT):
    speech.skip()
    xdotool("key", "--delay", "0", key)
    return speech.expect(pattern, what, seconds)


def open_menu(letter, pattern, what):
    """Alt and the menu's letter, Alt let go once the menu is open (let go at once, it closes the menu
    it has just opened). A busy machine may lose the menu's opening: the keys are sent again."""
    for attempt in range(3):
        speech.skip()
        xdotool("keydown", "alt", "key", "--delay", "0", letter)
        try:
            speech.expect(pattern, what, 3 if attempt < 2 else WAIT)
            return
        except Missed:
            pass
        finally:
            xdotool("keyup", "alt")
    raise Missed(f"Orca did not speak {what} after three tries")


def toggle_possible_scores():
    """Options > Résultats éventuels: each free cell tells the score it would get."""
    open_menu("o", r"^Assistance", "the Options menu")
    press("r", r"^Zok \(Jeu\)", "the menu closed on the possible scores")


def game():
    with open(prefix + "-orca.out", "wb") as out:
        processes.append(subprocess.Popen(
            ["/usr/bin/python3", os.path.join(os.path.dirname(__file__), "orca_line_log.py"), prefix + "-orca.log"],
            stdout=out, stderr=subprocess.STDOUT))
    speech.expect(r"^Screen reader on|^Lecteur d'écran activé", "Orca's start", 30)

    env = dict(os.environ, XDG_DATA_HOME=data_home, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               ZOK_COMPUTER_PACE_MS="20")
    with open(prefix + ".log", "wb") as out:
        processes.append(subprocess.Popen([binary], env=env, stdout=out, stderr=subprocess.STDOUT))
    speech.expect(r"^Zok \(Présentation\)", "the splash window", 30)
    # Spoken as it maps, the window may not have the keyboard yet.
    xdotool("search", "--sync", "--onlyvisible", "--name", r"^Zok \(Pr.+sentation\)$", "windowfocus", "--sync")
    press("Return", r"^Lancer les dés, lancer 1 sur 3", "the roll button of the game window")

    # ---- against the computer, at its beginner's level, chosen from the menus ----
    # A menu opened while the window manager still gives the new window the keyboard closes at once.
    xdotool("search", "--sync", "--onlyvisible", "--name", r"^Zok \(Jeu\)$", "windowfocus", "--sync")
    open_menu("p", r"^Nouvelle", "the Partie menu")
    press("j", r"^Un", "the players' submenu")
    press("b", r"^Zok \(Jeu\)|^Lancer", "the level chosen and the menu closed")
    press("F8", r"^Contre l'ordinateur\.", "the game against the computer")
    press("Return", r"^Lancez d'abord les dés\.$", "a cell refused before the first roll")

    # ---- the player's cells, by arrows: the descending column down, the ascending one up, the free one down
    moves = ["Down"] * 12 + ["Right"] + ["Up"] * 12 + ["Right"] + ["Down"] * 12
    for turn in range(39):
        press("space", rf"lancer 1 sur 3 : {DICE}\.$", f"the first roll of turn {turn + 1}")
        if turn == 0:
            press("1", r"^Dé 1 : [1-6] gardé\.$", "die 1 kept")
            press("space", r"lancer 2 sur 3 : [1-6] gardé, " + ", ".join([DIE] * 4) + r"\.$", "the second roll, die 1 kept")
            press("space", rf"lancer 3 sur 3 : {DICE}\. Plus de lancer\.$", "the third roll")
            press("space", r"^Plus de lancer : choisissez une case\.$", "a fourth roll refused")
        if turn == 1:
            # On for the rest of the game: the rolls and moves that change every free cell's possible
            # score are still heard.
            toggle_possible_scores()
            press("Right", LINE + r", colonne montante de joueur 1 : pas encore jouable", "the frame on the ascending column")
            press("Return", r"^Colonne montante : remplissez d'abord « Zok »\.$", "a cell refused by its column's order")
            press("Left", LINE + r", colonne descendante de joueur 1 : libre", "the frame back on the descending column")
            speech.expect(r"^\d+\.$", "the possible score of the cell framed again")
            # Down then up: the framed cell alone, and its possible score, not the row it stands on.
            speech.skip()
            start = speech.read
            press("Down", rf"^{LINE}, colonne descendante de joueur 1 : pas encore jouable\.$", "the cell under the frame")
            press("Up", rf"^{LINE}, colonne descendante de joueur 1 : libre\.$", "the cell above the frame")
            speech.expect(r"^\d+\.$", "the possible score of the framed cell")
            spoken = speech.heard[start:speech.read]
            if len(spoken) != 3:
                fail(f"moving the frame down and up spoke more than its cells: {spoken}")
        last = turn == 38
        said = press("Return", rf"^{CELL} de joueur 1 : (?:barrée\.|\d+\. .*TOTAL de joueur 1 : \d+\.)", f"the cell of turn {turn + 1}")
        if not last and "À Ordinateur de jouer." not in said:
            fail(f"the cell of turn {turn + 1} does not pass the turn: {said!r}")
        end = r"Fin de partie\. joueur 1 : \d+, Ordinateur : \d+\. (?:Gagnant : .+|Égalité)\.$" if last else r"de jouer\.$"
        speech.expect(rf"^Ordinateur, lancer 1 : {DICE}(?: ; lancer [23] : {DICE})*\. {CELL} de Ordinateur : "
                      rf"(?:\d+|barrée)\. .*{end}", f"the computer's turn {turn + 1}")
        if not last:
            press(moves[turn], CELL + r" de joueur 1 : libre", f"the frame moved after turn {turn + 1}")

    # ---- a window opened, read whole, and closed by Escape ----
    press("F5", r"^Moyenne : \d+\. .*\b6 : [\d,.]+ %\. .*Zok, contribution au score : ", "the statistics read as they open")
    press("Escape", r"^Zok \(Jeu\)", "the game window again, the statistics closed by Escape")
    # ---- a new game: the rebuilt window is still heard ----
    press("F3", r"^Contre l'ordinateur\.", "the new game, against the computer again")
    press("space", rf"lancer 1 sur 3 : {DICE}\.$", "the first roll of the new game")
    print(f"a whole game against the computer heard under Orca: {len(speech.heard)} phrases")


try:
    game()
except Missed as missed:
    fail(str(missed))
