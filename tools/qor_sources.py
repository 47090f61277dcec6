"""The C/C++ files of ours that the style checks read."""
import os
import subprocess

SOURCE_DIRS = ("src", "tests", "apps", "bench", "tools")
EXTENSIONS = (".h", ".hpp", ".c", ".cc", ".cpp", ".inl")


def source_files(root):
    """Paths relative to root: the tracked files in a git checkout, else every file."""
    if os.path.exists(os.path.join(root, ".git")):
        listed = subprocess.run(["git", "-C", root, "ls-files", "--", *SOURCE_DIRS],
                                check=True, capture_output=True, text=True)
        names = listed.stdout.split()
    else:
        names = [os.path.relpath(os.path.join(d, f), root)
                 for top in SOURCE_DIRS
                 for d, _, files in os.walk(os.path.join(root, top)) for f in files]
    return sorted(f for f in names if f.endswith(EXTENSIONS))
