#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later

"""Fails when a source includes a header from a floor above its own.

Each folder of the code is one floor, from the ground up: 1 game/ (the rules engine), 2 rules/ (the
other pure rules, the codecs, the platform's interface) and strategy/ (the strategy engine), 3 forms/
(the element model and the platform services), 4 windows/ (the windows' logic, one folder per
window), 5 qt/ (the Qt backend and the program entry). A file may include its own folder and the
floors below; two folders on one floor know nothing of each other. Among the windows, only the
program and the main window include another window's folder, and only the program includes the main
window's: the other windows get narrow things from the program. A source in a folder that has no
floor fails too, so that a new folder is given its place here.
"""
import pathlib
import re
import sys

FLOORS = {"game": 1, "rules": 2, "strategy": 2, "forms": 3, "windows": 4, "qt": 5}
# Folders beside the floors: they use the code and nothing of the code uses them.
BESIDE = {"assets", "bench", "fuzz", "packaging", "scripts", "tests"}
PROGRAM = "windows/program.cpp"
MAIN_WINDOW = "windows/feuille1"


def window(path: str):
    """The window folder a path lies in ("windows/feuille2"), or None."""
    parts = path.split("/")
    return "/".join(parts[:2]) if parts[0] == "windows" and len(parts) > 2 else None


def errors_of(name: str, target: str):
    folder, target_folder = name.split("/")[0], target.split("/")[0]
    if target_folder not in FLOORS:
        return []  # not a project header (the standard library, tests, generated files)
    own, other = FLOORS[folder], FLOORS[target_folder]
    if other > own:
        return [f"floor {own} includes {target} (floor {other})"]
    if other == own and folder != target_folder:
        return [f"{folder}/ includes {target}, a folder of its own floor"]
    here, there = window(name), window(target)
    if there is None or there == here or name == PROGRAM:
        return []
    if here != MAIN_WINDOW or there == MAIN_WINDOW:
        return [f"{target} is another window's; only the program and the main window include those, "
                f"and only the program includes the main window's"]
    return []


def check(root: pathlib.Path):
    errors = []
    for top in sorted(p for p in root.iterdir() if p.is_dir()):
        if top.name in FLOORS or top.name in BESIDE or top.name.startswith((".", "build")) or \
                (top / "CMakeCache.txt").exists():
            continue
        for source in sorted(top.rglob("*")):
            if source.suffix in (".h", ".cpp"):
                errors.append(f"{source.relative_to(root).as_posix()}: {top.name}/ is no floor of the code")
    for folder in FLOORS:
        for source in sorted((root / folder).rglob("*")):
            if source.suffix not in (".h", ".cpp"):
                continue
            name = source.relative_to(root).as_posix()
            for n, line in enumerate(source.read_text(encoding="utf-8").splitlines(), 1):
                m = re.match(r'\s*#\s*include\s+"([^"]+)"', line)
                if m:
                    errors += [f"{name}:{n}: {e}" for e in errors_of(name, m.group(1))]
    return errors


def main() -> int:
    root = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent
    errors = check(root)
    for e in errors:
        print(e)
    print(f"{len(errors)} include(s) against the floors")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
