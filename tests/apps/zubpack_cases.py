#!/usr/bin/env python3
"""The zubpack program end to end: exit codes and messages for bad command lines,
then two packs of one source tree with one asset edited in between."""
import json
import pathlib
import subprocess
import sys
import tempfile

zubpack = sys.argv[1]
failures = []


def run(*args):
    return subprocess.run([zubpack, *args], capture_output=True, text=True, timeout=60)


with tempfile.TemporaryDirectory() as tmp:
    root = pathlib.Path(tmp)
    src = root / "src"
    (src / "Assets").mkdir(parents=True)
    for name in "abc":
        (src / "Assets" / f"{name}.png").write_bytes(name.encode())
        (src / "Assets" / f"{name}.png.meta").write_bytes(b"m")
    groups = root / "groups.json"
    groups.write_text(json.dumps({"groups": [
        {"name": "one.bundle", "assets": [{"guid": "ga", "path": "Assets/a.png", "type": "sprite"}]},
        {"name": "sub/two.bundle", "assets": [{"guid": "gb", "path": "Assets/b.png", "dependencies": ["ga"]},
                                              {"guid": "gc", "path": "Assets/c.png"}]}]}))
    out = root / "out"
    common = ["--source", str(src), "--groups", str(groups), "--out", str(out)]

    cases = [
        ("no arguments", [], 2, "usage: zubpack"),
        ("unknown option", [*common, "--fast"], 2, "usage: zubpack"),
        ("missing groups file", ["--source", str(src), "--groups", str(root / "none.json"), "--out", str(out)], 1,
         "zubpack: Could not find file"),
    ]
    for label, args, code, text in cases:
        r = run(*args)
        if r.returncode != code or text not in r.stderr:
            failures.append(f"{label}: exit {r.returncode}, stderr {r.stderr!r}")

    first = run(*common)
    if first.returncode != 0 or "version 1.0.0: 2 bundles built, 0 reused" not in first.stdout:
        failures.append(f"first pack: {first.returncode} {first.stdout!r} {first.stderr!r}")
    one = (out / "bundles/one.bundle").read_bytes()
    two = (out / "bundles/sub/two.bundle").read_bytes()
    (src / "Assets/c.png").write_bytes(b"C2")
    second = run(*common)
    if second.returncode != 0 or "version 1.0.1: 1 bundles built, 1 reused" not in second.stdout:
        failures.append(f"second pack: {second.returncode} {second.stdout!r} {second.stderr!r}")
    if (out / "bundles/one.bundle").read_bytes() != one:
        failures.append("the unchanged bundle changed")
    if (out / "bundles/sub/two.bundle").read_bytes() == two:
        failures.append("the edited bundle did not change")
    version = json.loads((out / "version.json").read_text())
    if version != {"version": "1.0.1", "assetInfoFilePath": "asset_info_1.0.1.zubinfo"}:
        failures.append(f"version.json: {version}")
    for name in ("asset_info_1.0.1.zubinfo", "asset_state_1.0.1.zubstate", "asset_state_1.0.0.zubstate"):
        if not (out / name).is_file():
            failures.append(f"{name} missing")

for f in failures:
    print("FAIL:", f)
sys.exit(1 if failures else 0)
