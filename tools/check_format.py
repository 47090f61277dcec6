#!/usr/bin/env python3
"""Fails if a C/C++ file of ours differs from the layout in .clang-format.

Usage: tools/check_format.py ROOT [CLANG_FORMAT]

The files are the tracked ones under src, tests, apps, bench and tools (every
file there when ROOT is not a git checkout). Fix a failure with
`clang-format -i FILE`.
"""
import os
import shutil
import subprocess
import sys

from qor_sources import source_files


def main(argv):
    if not argv:
        print(__doc__, file=sys.stderr)
        return 2
    root = argv[0]
    tool = shutil.which(argv[1] if len(argv) > 1 else "clang-format")
    if not tool:
        print("check_format: clang-format is not installed (make setup installs it)", file=sys.stderr)
        return 1
    if not os.path.exists(os.path.join(root, ".clang-format")):
        print(f"check_format: no .clang-format in {root}", file=sys.stderr)
        return 1
    files = source_files(root)
    failed = False
    for i in range(0, len(files), 100):
        batch = files[i:i + 100]
        run = subprocess.run([tool, "--dry-run", "-Werror", "--style=file", *batch], cwd=root,
                             capture_output=True, text=True)
        if run.returncode != 0:
            failed = True
            sys.stderr.write(run.stderr)
    if failed:
        print("check_format: run clang-format -i on the files above", file=sys.stderr)
        return 1
    print(f"check_format: {len(files)} files match .clang-format")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
