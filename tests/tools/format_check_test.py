#!/usr/bin/env python3
"""The format check on a small tree of planted files: it must fail on an
unformatted file and pass on formatted ones. Usage: format_check_test.py <root>"""
import os
import shutil
import sys
import unittest

from planted_tree import Tree

ROOT = os.path.abspath(sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", ".."))
FORMAT = os.path.join(ROOT, "tools", "check_format.py")


class FormatCheck(Tree):
    def setUp(self):
        super().setUp()
        shutil.copy(os.path.join(ROOT, ".clang-format"), self.root)

    # Catches a check that passes everything (no style found, no files listed).
    def test_fails_on_an_unformatted_file_only(self):
        self.write("src/a/good.cpp", "int Good() { return 1; }\n")
        ok = self.run_tool(FORMAT, self.root)
        self.assertEqual(ok.returncode, 0, ok.stderr)
        self.assertIn("1 files match", ok.stdout)
        self.write("tests/a/bad.cpp", "int  Bad( ){return 1;}\n")
        bad = self.run_tool(FORMAT, self.root)
        self.assertEqual(bad.returncode, 1)
        self.assertIn("tests/a/bad.cpp", bad.stderr)
        self.assertNotIn("good.cpp", bad.stderr)


if __name__ == "__main__":
    unittest.main()
