#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later

"""The floor check on small trees: one source including one header, and whether that is refused."""
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import check_layers  # noqa: E402

CASES = [
    # (source, the header it includes, refused)
    ("windows/feuille2/feuille2.cpp", "rules/tables.h", False),
    ("qt/backend.cpp", "windows/program.h", False),
    ("rules/data_file.cpp", "game/texte.h", False),
    ("tests/unit/model_test.cpp", "windows/feuille1/feuille1.h", False),
    ("rules/data_file.cpp", "forms/model.h", True),
    ("game/partie.cpp", "rules/tables.h", True),
    ("forms/model.cpp", "qt/convert.h", True),
    ("strategy/coach.cpp", "rules/display.h", True),
    ("rules/bilan.cpp", "strategy/coach.h", True),
    ("windows/program.cpp", "windows/feuille1/feuille1.h", False),
    ("windows/feuille1/startup.cpp", "windows/feuille2/feuille2.h", False),
    ("windows/feuille2/feuille2.cpp", "windows/feuille1/feuille1.h", True),
    ("windows/feuille2/feuille2.cpp", "windows/feuille3/feuille3.h", True),
    ("ui/feuille1_vue.cpp", "game/partie.h", True),
]


class CheckLayersTest(unittest.TestCase):
    def test_one_include(self):
        for source, header, refused in CASES:
            with self.subTest(source=source, header=header), tempfile.TemporaryDirectory() as d:
                root = pathlib.Path(d)
                for path, text in ((header, ""), (source, f'#include "{header}"\n')):
                    (root / path).parent.mkdir(parents=True, exist_ok=True)
                    (root / path).write_text(text, encoding="utf-8")
                errors = check_layers.check(root)
                self.assertEqual(refused, bool(errors), errors)


if __name__ == "__main__":
    unittest.main()
