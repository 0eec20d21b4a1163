#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later

"""Fails when a source includes a header from a layer above its own.

The layers, from the ground up: 1 the rules engine (game/), 2 the other pure rules and the data file
codecs, 3 the element model and the platform services, 4 the window logic, 5 the Qt backend and the
program entry. A file may include its own layer and those below; the engine includes nothing of the
project outside game/, and the strategy engine (strategy/) nothing outside game/ and strategy/.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent

# The layer of every project file, by its path without extension; the first pattern that matches wins.
LAYERS = [
    (r"game/.*", 1),
    (r"app/(command_line|cp1252|splash_model|color|platform|system_reason)", 2),
    (r"players/(data_file|saved_game_record|noms|position)", 2),
    (r"records/(categories|tables|display|bilan)", 2),
    (r"strategy/.*", 2),
    (r"app/(model|files|random|scripted_platform)", 3),
    (r"app/qt/.*|app/main", 5),
    (r"(app|ui|players|records)/.*", 4),
]


def layer(path: str):
    stem = re.sub(r"\.(h|cpp)$", "", path)
    for pattern, n in LAYERS:
        if re.fullmatch(pattern, stem):
            return n
    return None


def main() -> int:
    errors = []
    for folder in ("game", "app", "ui", "players", "records", "strategy"):
        for source in sorted((ROOT / folder).rglob("*")):
            if source.suffix not in (".h", ".cpp"):
                continue
            name = source.relative_to(ROOT).as_posix()
            own = layer(name)
            for n, line in enumerate(source.read_text(encoding="utf-8").splitlines(), 1):
                m = re.match(r'\s*#\s*include\s+"([^"]+)"', line)
                if not m:
                    continue
                target = layer(m.group(1))
                if target is None:
                    continue  # not a project header (tests, generated files)
                if target > own or (own == 1 and target != 1):
                    errors.append(f"{name}:{n}: layer {own} includes {m.group(1)} (layer {target})")
                if name.startswith("strategy/") and not m.group(1).startswith(("game/", "strategy/")):
                    errors.append(f"{name}:{n}: the strategy engine includes {m.group(1)}")
                # Other windows get narrow things from the program, never the main window itself.
                if m.group(1) == "ui/feuille1.h" and name != "app/program.cpp" and \
                        "Feuille1::" not in source.read_text(encoding="utf-8"):
                    errors.append(f"{name}:{n}: only the main window's own files include ui/feuille1.h")
    for e in errors:
        print(e)
    print(f"{len(errors)} include(s) against the layers")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
