"""`qor defs check` and `qor defs pack` on a copy of the golden definition store
with one malformed file: the malformed file is one finding, and the pack writes
the collection and the preload list beside it. A store of one game template
whose trace missile has a negative lifetime: the check names its field path. A
store of one built-in template checks clean and packs without an error. A store
of one sound event relation chunk checks clean and packs into the preload list,
into a folder under the collections' asset names, and exports as JSON. The
export of a quest category holds only its [json] fields.
`qor defs new` of every creatable type `qor defs types` lists gives a file the
check reads, a record file one page of one row; bad requests fail and write nothing."""
import concurrent.futures
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile

QOR, STORE = sys.argv[1], sys.argv[2]


def qor(*args):
    return subprocess.run([QOR, "defs", *args], capture_output=True, text=True, timeout=60)


def template_store(root, name, text):
    folder = os.path.join(root, "Vexa", "Archetypes")
    os.makedirs(folder)
    with open(os.path.join(folder, name), "w", encoding="utf-8") as f:
        f.write(text)


def new_cases():
    problems = []
    done = qor("types")
    rows = [line.split("\t") for line in done.stdout.splitlines()]
    if done.returncode != 0 or not rows or any(len(r) != 4 for r in rows):
        return [f"types: exit {done.returncode}, stdout:\n{done.stdout}"]
    creatable = [r[0] for r in rows if r[2] != "-"]
    if "AbyssLevelEntryChunk" not in creatable or ["AbyssLevelEntryChunk", "chunk", "Vexa:Vexa/Abyss", "preloaded"] not in rows:
        problems.append(f"types: {rows}")
    with tempfile.TemporaryDirectory() as root:
        folder = os.path.join(root, "Vexa")
        os.makedirs(folder)
        # One program per type: run side by side, the slow builds take minutes otherwise.
        def new(i, name):
            file = os.path.join(folder, f"New{i}.json")
            done = qor("new", name, file, "--guid", f"g{i}")
            if done.returncode != 0 or not os.path.exists(file):
                return f"new {name}: exit {done.returncode}, {done.stderr}"
            return None
        with concurrent.futures.ThreadPoolExecutor(max_workers=min(8, os.cpu_count() or 1)) as pool:
            problems += [p for p in pool.map(new, range(len(creatable)), creatable) if p]
        # A new record file is one page ("Main" for a singleton table) of one new row.
        for i, row in enumerate(r for r in rows if r[2] != "-"):
            if row[1] != "record":
                continue
            with open(os.path.join(folder, f"New{i}.json"), encoding="utf-8") as f:
                made = json.load(f)
            pages = made.get("pages")
            one_row = isinstance(pages, list) and len(pages) == 1 and len(pages[0].get("records", [])) == 1
            if not one_row or (made.get("singleton") and pages[0].get("name") != "Main"):
                problems.append(f"new {row[0]}: pages {pages}")
        done = qor("check", root)
        # "cannot be": a file the store could not read; field names such as cannotAddTip say "cannot" too.
        if f"{len(creatable)} files" not in done.stdout or "cannot be" in done.stdout:
            problems.append(f"check of new files: {done.stdout}{done.stderr}")
        existing = os.path.join(folder, "New0.json")
        with open(existing, encoding="utf-8") as f:
            before = f.read()
        for args in (["NoSuchType", os.path.join(root, "a.json")], [creatable[0], existing],
                     [next((r[0] for r in rows if r[2] == "-"), "QorDef"), os.path.join(root, "b.json")]):
            done = qor("new", *args)
            if done.returncode == 0 or not done.stderr:
                problems.append(f"new {args}: exit {done.returncode}, {done.stderr}")
        with open(existing, encoding="utf-8") as f:
            if f.read() != before:
                problems.append("new over an existing file changed it")
        if os.path.exists(os.path.join(root, "a.json")) or os.path.exists(os.path.join(root, "b.json")):
            problems.append("a refused new left a file")
    return problems


def main():
    problems = []
    with tempfile.TemporaryDirectory() as root:
        store = os.path.join(root, "store")
        shutil.copytree(STORE, store)
        with open(os.path.join(store, "Vexa", "Broken.json"), "w", encoding="utf-8") as f:
            f.write('{"guid": ')
        done = qor("check", store)
        if done.returncode != 1 or "2 files, 2 findings" not in done.stdout:
            problems.append(f"check: exit {done.returncode}, stdout:\n{done.stdout}")
        if done.stdout.count("Vexa/Broken.json:") != 1:
            problems.append(f"check: the malformed file is not reported once:\n{done.stdout}")

        out = os.path.join(root, "out", "defs.qdbc")
        os.mkdir(os.path.dirname(out))
        done = qor("pack", store, out)
        if done.returncode != 1 or "Vexa/Broken.json" not in done.stderr:
            problems.append(f"pack: exit {done.returncode}, stderr:\n{done.stderr}")
        preload = os.path.join(root, "out", "defs.preload")
        if not os.path.exists(out) or not os.path.exists(preload):
            problems.append(f"pack: left {sorted(os.listdir(os.path.dirname(out)))}")
        else:
            with open(preload, "rb") as f:
                raw = f.read()
            magic, version, count = raw[:4], *struct.unpack_from("<ii", raw, 4)
            if magic != b"QPCL" or version != 1 or count != 1 or b"Vexa/Abyss/Entry1" not in raw:
                problems.append(f"pack: preload list {raw!r}")
    with tempfile.TemporaryDirectory() as root:
        template_store(root, "Missile.json",
                       '{"guid": "m1", "type": "TraceMissile", "archetype": {"traceMissile": {"lifetime": -4294967296}}}')
        done = qor("check", root)
        if done.returncode != 1 or "- traceMissile.lifetime: The value should no less than 0" not in done.stdout:
            problems.append(f"check of a template: exit {done.returncode}, stdout:\n{done.stdout}")
    with tempfile.TemporaryDirectory() as root:
        template_store(root, "Camera.json",
                       '{"guid": "c1", "type": "QorCameraArchetype", "archetype": {"camera": {"orthographic": true}}}')
        done = qor("check", root)
        if done.returncode != 0 or "1 files, 0 findings" not in done.stdout:
            problems.append(f"check of a built-in template: exit {done.returncode}, stdout:\n{done.stdout}{done.stderr}")
        done = qor("pack", root, os.path.join(root, "defs.qdbc"))
        if done.returncode != 0 or done.stderr:
            problems.append(f"pack of a built-in template: exit {done.returncode}, {done.stdout}{done.stderr}")
    with tempfile.TemporaryDirectory() as root:
        folder = os.path.join(root, "Vexa", "Audio")
        os.makedirs(folder)
        with open(os.path.join(folder, "Relations.json"), "w", encoding="utf-8") as f:
            f.write('{"guid": "r1", "type": "QorAudioEventRelationChunk", "chunk": {"relations": ['
                    '{"name": "engine", "startEvent": {"eventName": "Engine_Start", "eventId": 11, "assetGUID": "a-11"}, '
                    '"stopEvent": {"eventName": "Engine_Stop", "eventId": 12, "assetGUID": "a-12"}}]}}')
        done = qor("check", root)
        if done.returncode != 0 or "1 files, 0 findings" not in done.stdout:
            problems.append(f"check of a relation chunk: exit {done.returncode}, {done.stdout}{done.stderr}")
        done = qor("pack", root, os.path.join(root, "defs.qdbc"))
        with open(os.path.join(root, "defs.qdbc"), "rb") as f:
            packed = f.read()
        with open(os.path.join(root, "defs.preload"), "rb") as f:
            raw = f.read()
        if done.returncode != 0 or b"Engine_Stop" not in packed or b"a-12" not in packed:
            problems.append(f"pack of a relation chunk: exit {done.returncode}, {done.stderr}")
        if struct.unpack_from("<i", raw, 8)[0] != 1 or b"Vexa/Audio/Relations" not in raw:
            problems.append(f"pack of a relation chunk: preload list {raw!r}")
        assets = os.path.join(root, "Assets")
        os.mkdir(assets)
        done = qor("pack", root, assets)
        names = sorted(os.listdir(assets))
        if done.returncode != 0 or names != ["QorDefBinaryCollection.asset", "QorPreloadConfCollection.asset"]:
            problems.append(f"pack into a folder: exit {done.returncode}, left {names}, {done.stderr}")
        exported = os.path.join(root, "export.json")
        done = qor("export", root, exported)
        try:
            with open(exported, encoding="utf-8") as f:
                entry = json.load(f)["Vexa/Audio/Relations"]
            stop = entry["chunk"]["relations"][0]["stopEvent"]
            if done.returncode != 0 or entry["type"] != "QorAudioEventRelationChunk" or stop["eventId"] != 12:
                problems.append(f"export: exit {done.returncode}, {entry}")
        except (OSError, KeyError, IndexError, ValueError) as e:
            problems.append(f"export: exit {done.returncode}, {e!r}, {done.stderr}")
    with tempfile.TemporaryDirectory() as root:
        folder = os.path.join(root, "Vexa", "Quest")
        os.makedirs(folder)
        with open(os.path.join(folder, "Main.json"), "w", encoding="utf-8") as f:
            f.write('{"guid": "q1", "type": "MainQuestCategoryChunk", "chunk": {"id": "main", "Description": "main", '
                    '"labelName": {"key": "UI.Quest.Main"}, "segments": [{"drop": "bag-1", "quests": [{"id": 3}]}]}}')
        exported = os.path.join(root, "export.json")
        done = qor("export", root, exported)
        try:
            with open(exported, encoding="utf-8") as f:
                chunk = json.load(f)["Vexa/Quest/Main"]["chunk"]
            if done.returncode != 0 or chunk != {"segments": [{"drop": "bag-1", "quests": [{"id": 3}]}]}:
                problems.append(f"export of a quest category: exit {done.returncode}, {chunk}")
        except (OSError, KeyError, ValueError) as e:
            problems.append(f"export of a quest category: exit {done.returncode}, {e!r}, {done.stderr}")
    problems += new_cases()
    for p in problems:
        print("FAIL", p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
