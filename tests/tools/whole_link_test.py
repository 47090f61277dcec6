#!/usr/bin/env python3
"""The whole-archive link against a planted second definition, in a scratch
project of two libraries: a plain link takes only the objects it calls and
passes, the whole link must fail naming the symbol.
Usage: whole_link_test.py <root> <scratch dir> <cmake> <generator> <make program> <c++ compiler>"""
import os
import shutil
import subprocess
import sys
import unittest

ROOT, SCRATCH, CMAKE, GENERATOR, MAKE, CXX = (sys.argv.pop(1) for _ in range(6)) if len(sys.argv) > 6 else (None,) * 6

PROJECT = """cmake_minimum_required(VERSION 3.25)
project(whole_link_scratch CXX)
include({root}/cmake/QorWholeArchive.cmake)
add_library(first STATIC first.cpp)
add_library(second STATIC second.cpp)
add_executable(plain main.cpp)
target_link_libraries(plain PRIVATE first second)
add_executable(whole main.cpp)
qor_link_whole(whole first second)
"""
SECOND = "int Other() { return 2; }\n"
DUPLICATE = "int Shared() { return 3; }\n"


def write(name, text):
    with open(os.path.join(SCRATCH, "src", name), "w", encoding="utf-8") as f:
        f.write(text)


def build(target):
    return subprocess.run([CMAKE, "--build", os.path.join(SCRATCH, "build"), "--target", target],
                          capture_output=True, text=True)


@unittest.skipIf(ROOT is None, "needs the root, a scratch folder and the build tools")
class WholeLinkTest(unittest.TestCase):
    def test_second_definition_fails_only_the_whole_link(self):
        shutil.rmtree(SCRATCH, ignore_errors=True)
        os.makedirs(os.path.join(SCRATCH, "src"))
        write("CMakeLists.txt", PROJECT.format(root=ROOT))
        write("first.cpp", "int Shared() { return 1; }\n")
        write("second.cpp", SECOND)
        write("main.cpp", "int main() { return 0; }\n")
        configured = subprocess.run([CMAKE, "-S", os.path.join(SCRATCH, "src"), "-B", os.path.join(SCRATCH, "build"),
                                     "-G", GENERATOR, f"-DCMAKE_MAKE_PROGRAM={MAKE}", f"-DCMAKE_CXX_COMPILER={CXX}"],
                                    capture_output=True, text=True)
        self.assertEqual(configured.returncode, 0, configured.stdout + configured.stderr)
        for target in ("plain", "whole"):
            result = build(target)
            self.assertEqual(result.returncode, 0, f"untouched {target}:\n{result.stdout}{result.stderr}")

        write("second.cpp", SECOND + DUPLICATE)
        result = build("plain")
        self.assertEqual(result.returncode, 0, "a plain link calls neither object, so it should not see the duplicate\n"
                         + result.stdout + result.stderr)
        result = build("whole")
        self.assertNotEqual(result.returncode, 0, "the whole link passed a second definition\n" + result.stdout)
        self.assertIn("multiple definition of `Shared()'", result.stdout + result.stderr)


if __name__ == "__main__":
    unittest.main()
