#!/usr/bin/env python3
"""Checks that code in each layer includes only its own headers and those of the
layers it links (directly or through them), as declared by qor_layer() calls."""
import os
import re
import sys

root = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
src = os.path.join(root, "src")

layer_re = re.compile(r"qor_layer\(\s*(\S+)(.*?)\)", re.S)
layers = {}   # library name -> folder (relative to src)
deps = {}     # library name -> direct qor_ deps
for dirpath, _, files in os.walk(src):
    if "CMakeLists.txt" not in files:
        continue
    text = open(os.path.join(dirpath, "CMakeLists.txt"), encoding="utf-8").read()
    for m in layer_re.finditer(text):
        name = m.group(1)
        rel = os.path.relpath(dirpath, src).replace(os.sep, "/")
        layers[name] = rel
        body = m.group(2)
        dm = re.search(r"DEPS(.*?)(LIBS|$)", body, re.S)
        deps[name] = [d for d in (dm.group(1).split() if dm else []) if d.startswith("qor_")]

def closure(name, seen=None):
    seen = set() if seen is None else seen
    for d in deps.get(name, []):
        if d not in seen:
            seen.add(d)
            closure(d, seen)
    return seen

folders = sorted(layers.values(), key=len, reverse=True)
by_folder = {v: k for k, v in layers.items()}

def owner(rel_path):
    for f in folders:
        if rel_path == f or rel_path.startswith(f + "/"):
            return by_folder[f]
    return None

inc_re = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
errors = []
for name, folder in layers.items():
    allowed = closure(name) | {name}
    base = os.path.join(src, folder)
    for dirpath, _, files in os.walk(base):
        rel_dir = os.path.relpath(dirpath, src).replace(os.sep, "/")
        if owner(rel_dir + "/x") != name:
            continue  # a nested layer checks its own files
        for fn in files:
            if not fn.endswith((".h", ".hpp", ".cpp", ".c", ".inc")):
                continue
            text = open(os.path.join(dirpath, fn), encoding="utf-8", errors="replace").read()
            for inc in inc_re.findall(text):
                target = owner(inc)
                if target is None:
                    if os.path.exists(os.path.join(dirpath, inc)):
                        continue  # relative include inside the folder
                    continue
                if target not in allowed:
                    errors.append(f"{rel_dir}/{fn}: includes \"{inc}\" of {target}, which {name} does not link")

for e in errors:
    print(e)
if errors:
    sys.exit(1)
print(f"layering: {len(layers)} layers checked")
