"""A temporary tree of planted files for the tests of the style checks."""
import os
import shutil
import subprocess
import sys
import tempfile
import textwrap
import unittest


class Tree(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="qor-style-")
        self.addCleanup(shutil.rmtree, self.root)

    def write(self, path, text):
        full = os.path.join(self.root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(textwrap.dedent(text).lstrip("\n"))

    def read(self, path):
        with open(os.path.join(self.root, path), encoding="utf-8") as f:
            return f.read()

    def run_tool(self, *args):
        return subprocess.run([sys.executable, *args], capture_output=True, text=True)
