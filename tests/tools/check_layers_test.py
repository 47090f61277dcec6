#!/usr/bin/env python3
"""The layer check against deliberate faults, each planted in a fresh copy of the
tree: every fault must fail the check with its own message, and the untouched
copy must pass. Usage: check_layers_test.py <root>"""
import concurrent.futures
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.abspath(sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", ".."))
CHECK = os.path.join(ROOT, "tools", "check_layers.py")


def read(full):
    with open(full, encoding="utf-8") as f:
        return f.read()


def write(full, text):
    # The copy's files are hard links to the tree's: unlink before writing.
    if os.path.exists(full):
        os.remove(full)
    with open(full, "w", encoding="utf-8") as f:
        f.write(text)


def append(path, text):
    def plant(root):
        full = os.path.join(root, path)
        write(full, read(full) + text)
    return plant


def replace(path, old, new):
    def plant(root):
        full = os.path.join(root, path)
        text = read(full)
        assert old in text, f"{old!r} not in {path}"
        write(full, text.replace(old, new, 1))
    return plant


def files(folder, count):
    def plant(root):
        os.makedirs(os.path.join(root, folder))
        for i in range(count):
            write(os.path.join(root, folder, f"part_{i}.h"), "#pragma once\n")
    return plant


# (what the fault is, how to plant it, a text the report must contain)
CASES = [
    ("upward include", append("src/ecs/world.cpp", '#include "runtime/loop/qor_game.h"\n'),
     'src/ecs/world.cpp: includes "runtime/loop/qor_game.h" of qor_runtime_loop, which qor_ecs does not link'),
    ("include of an unknown layer", append("src/ecs/world.cpp", '#include "runtime/qor_game.h"\n'),
     'src/ecs/world.cpp: includes "runtime/qor_game.h", which lies in no layer'),
    ("lua.h in runtime", append("src/runtime/loop/qor_game.cpp", "#include <lua.h>\n"),
     "src/runtime/loop/qor_game.cpp: includes <lua.h>"),
    ("lauxlib.h in a test outside platform/qlua", append("tests/script/qor_lua_lib_test.cpp", "#include <lauxlib.h>\n"),
     "tests/script/qor_lua_lib_test.cpp: includes <lauxlib.h>"),
    ("JSON library in a public header", append("src/runtime/loop/qor_game.h", "#include <nlohmann/json.hpp>\n"),
     "src/runtime/loop/qor_game.h: public header includes <nlohmann/json.hpp>"),
    ("link to a later layer", replace("src/ecs/CMakeLists.txt", "DEPS ", "DEPS qor_script "),
     "qor_ecs links qor_script, which comes later in QOR_LAYERS"),
    ("cyclic links", replace("src/foundation/util/CMakeLists.txt", "DEPS ", "DEPS qor_foundation_containers "),
     "cyclic links: qor_foundation_containers -> qor_foundation_util -> qor_foundation_containers"),
    ("link to no layer", replace("src/ecs/CMakeLists.txt", "DEPS ", "DEPS qor_gui "),
     "qor_ecs links qor_gui, which is no layer"),
    ("layer missing from QOR_LAYERS", replace("src/CMakeLists.txt", "\n  data/objects\n", "\n"),
     "src/data/objects: declares a layer that QOR_LAYERS does not list"),
    ("QOR_LAYERS naming a layer that does not exist", replace("src/CMakeLists.txt", "\n  data/objects\n", "\n  data/objects\n  no_such_layer\n"),
     "QOR_LAYERS lists no_such_layer, but src/no_such_layer declares no qor_layer()"),
    ("test including a layer its binary does not link", append("tests/foundation/math/fix_test.cpp", '#include "ecs/world.h"\n'),
     'tests/foundation/math/fix_test.cpp: includes "ecs/world.h" of qor_ecs, which tests/foundation/math does not link'),
    ("test labelled apart from its folder", replace("tests/ecs/CMakeLists.txt", "qor_layer_tests(ecs", "qor_layer_tests(entities"),
     "tests labelled entities live in tests/ecs"),
    ("fuzz target including a layer its program does not link",
     append("tests/fuzz/preferences_fuzz.cpp", '#include "ecs/world.h"\n'),
     'tests/fuzz/preferences_fuzz.cpp: includes "ecs/world.h" of qor_ecs, which tests/fuzz/preferences_fuzz.cpp does not link'),
    ("fuzz target linking no layer", replace("tests/fuzz/CMakeLists.txt", "qor_platform_engine_io)", "qor_gui)"),
     "fuzz target preferences links qor_gui, which is no layer"),
    ("program including an unknown layer", append("apps/main.cpp", '#include "runtime/qor_game.h"\n'),
     'apps/main.cpp: includes "runtime/qor_game.h", which lies in no layer'),
    ("link to a layer the library does not include", replace("src/ecs/CMakeLists.txt", "DEPS ", "DEPS qor_foundation_log "),
     "src/ecs/CMakeLists.txt: qor_ecs links qor_foundation_log, which it does not include"),
    ("include of a layer reached only through another",
     append("src/ecs/world.cpp", '#include "platform/engine/canvas/immediate_gui.h"\n'),
     'src/ecs/world.cpp: includes "platform/engine/canvas/immediate_gui.h" of qor_platform_engine_canvas, which qor_ecs '
     "reaches only through other layers"),
    ("include of a PARTS folder counted as its layer", append("src/ecs/world.cpp", '#include "gui/toolkit/graphics/clipping.h"\n'),
     'src/ecs/world.cpp: includes "gui/toolkit/graphics/clipping.h" of qor_gui_toolkit, which qor_ecs does not link'),
    ("another layer's detail/ header", append("src/script/qor_lib.cpp", '#include "ecs/detail/slot_stack.h"\n'),
     'src/script/qor_lib.cpp: includes "ecs/detail/slot_stack.h", a private header of qor_ecs'),
    ("another layer's *_internal.h header",
     append("src/runtime/script/qor_event_bus.cpp", '#include "runtime/loop/qor_json_field_check_internal.h"\n'),
     'src/runtime/script/qor_event_bus.cpp: includes "runtime/loop/qor_json_field_check_internal.h", '
     "a private header of qor_runtime_loop"),
    ("test including another layer's detail/ header", append("tests/script/qor_lua_lib_test.cpp", '#include "ecs/detail/slot_stack.h"\n'),
     'tests/script/qor_lua_lib_test.cpp: includes "ecs/detail/slot_stack.h", a private header of qor_ecs'),
    ("folder of more than 40 files", files("src/ecs/crowd", 41),
     "src/ecs/crowd: holds 41 headers and sources, more than 40"),
]


def link_or_copy(source, dest):
    try:
        os.link(source, dest)
    except OSError:
        shutil.copy2(source, dest)


def copy_tree(dest):
    for part in ("src", "tests", "apps"):
        shutil.copytree(os.path.join(ROOT, part), os.path.join(dest, part), copy_function=link_or_copy,
                        ignore=shutil.ignore_patterns("golden", "*.bin", "*.dgr", "*.bytes", "*.log"))


def planted_check(case):
    _, plant, _ = case
    with tempfile.TemporaryDirectory() as tmp:
        copy_tree(tmp)
        plant(tmp)
        return run_check(tmp)


def run_check(root):
    return subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)


class CheckLayersTest(unittest.TestCase):
    def test_untouched_tree_passes(self):
        with tempfile.TemporaryDirectory() as tmp:
            copy_tree(tmp)
            result = run_check(tmp)
            self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_each_fault_fails_with_its_message(self):
        with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
            results = list(pool.map(planted_check, CASES))
        for (what, _, message), result in zip(CASES, results):
            with self.subTest(what):
                self.assertEqual(result.returncode, 1, f"{what}: the check passed\n{result.stdout}{result.stderr}")
                self.assertIn(message, result.stdout)


if __name__ == "__main__":
    unittest.main()
