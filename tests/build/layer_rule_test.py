#!/usr/bin/env python3
"""The layer rule as the build applies it: an include against the layer order is refused with
its file and line, and every layer library's objects wait for their include check.

Usage: layer_rule_test.py SOURCE_DIR BUILD_DIR
"""
import os
import subprocess
import sys
import tempfile
import unittest

SOURCE, BUILD = (os.path.abspath(p) for p in sys.argv[1:3])
CHECKER = os.path.join(SOURCE, "cmake", "check_includes.py")
RULES = os.path.join(BUILD, "include-checks")
FOLDERS = ["platform", "content", "data", "services", "gameplay/chart", "gameplay/level",
           "gameplay/ball", "screens", "menus", "tools/chartgen"]


def check(rules, path, text):
    """Runs the build's check of `rules` over one planted file; (exit code, messages)."""
    with tempfile.TemporaryDirectory() as root:
        for folder in FOLDERS:
            os.makedirs(os.path.join(root, folder))
        for header in ("gameplay/level/SceneGame.h", "gameplay/ball/Player.h",
                       "platform/GameObject.h"):
            open(os.path.join(root, header), "w").close()
        planted = os.path.join(root, path)
        with open(planted, "w", encoding="utf-8") as out:
            out.write(text)
        run = subprocess.run([sys.executable, CHECKER, "--root", root, "--name", rules,
                              "--rules", os.path.join(RULES, rules + ".rules"), planted],
                             capture_output=True, text=True)
        return run.returncode, run.stderr


class LayerRuleTest(unittest.TestCase):
    def test_wrong_way_includes_are_refused_with_file_and_line(self):
        cases = [
            ("platform", "platform/World.cpp", '#include "gameplay/ParticleSystem.h"'),
            ("platform", "platform/World.cpp", '#include "../gameplay/level/SceneGame.h"'),
            ("data", "data/SongData.cpp", '#include "services/Ads.h"'),
            ("content", "content/Paths.cpp", '#include "data/DataManager.h"'),
            ("chart", "gameplay/chart/LevelBuilder.cpp", '#include "gameplay/level/SceneGame.h"'),
            ("gameplay", "gameplay/ball/Player.cpp", '#include "screens/UIGameMain.h"'),
            ("tools_chartgen", "tools/chartgen/ChartChecker.cpp",
             '#include "gameplay/ball/Player.h"'),
        ]
        for rules, path, include in cases:
            with self.subTest(rules=rules, include=include):
                code, messages = check(rules, path, "// a file\n\n" + include + "\n")
                self.assertEqual(code, 1)
                self.assertIn(f"{path}:3: error: includes", messages)

    def test_includes_down_the_layers_pass(self):
        cases = [
            ("platform", "platform/World.cpp", '#include "platform/GameObject.h"\n#include <vector>'),
            ("chart", "gameplay/chart/LevelBuilder.cpp", '#include "data/TableParser.h"'),
            ("gameplay", "gameplay/ball/Player.cpp",
             '#include "gameplay/chart/RoadLayout.h"\n#include "services/Ads.h"'),
            ("tools_chartgen", "tools/chartgen/ChartChecker.cpp",
             '#include "tools/chartgen/PlayLimits.h"\n#include "gameplay/chart/MusicNoteData.h"'),
            ("platform", "platform/World.cpp", '#include <nlohmann/json.hpp>\n#include "glm.h"'),
        ]
        for rules, path, text in cases:
            with self.subTest(rules=rules, text=text):
                self.assertEqual(check(rules, path, text + "\n"), (0, ""))

    def test_every_layer_compiles_after_its_check(self):
        for layer in ("platform", "content", "data", "chart", "gameplay"):
            with self.subTest(layer=layer):
                query = subprocess.run(
                    ["ninja", "-C", BUILD, "-t", "query",
                     f"cmake_object_order_depends_target_cadence_{layer}"],
                    capture_output=True, text=True, check=True).stdout
                self.assertIn(f"|| cadence_{layer}_includes", query)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
