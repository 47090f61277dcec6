"""`qor run` on the sample content with the golden definition store packed into
its Assets folder and a script that asks for one definition: the request
completes with the definition's table, and `qor replay` of that run completes it
in the same step. The packed collection also brings the game's script components,
which the script finds registered with their defaults. The same again with the
collection and the preload list packed into a bundle of the content instead."""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

from input_run import run  # the summary of a qor run, or the test ends with its output

QOR, SAMPLES, STORE = sys.argv[1], sys.argv[2], sys.argv[3]
LINE = re.compile(r"<QOR,Lua>((?:conf|schema) .*)$")
REQUEST = """
local update = game.update
function game.update(frame)
  update(frame)
  if Vexa.steps == 2 then
    qlua.log("schema " .. tostring(qlua.getCompType("TraceMissileComp") ~= nil) .. " "
             .. qlua.newComp("InteractiveZavuvTriggerComp").zavuvType)
    qlua.loadConf("Abyss/Entry1"):onComplete(function(t)
      qlua.log("conf " .. Vexa.steps .. " " .. type(t) .. " " .. tostring(t and t.id))
    end)
  end
end
"""


def completions(log_file):
    with open(log_file, encoding="utf-8") as f:
        return [m.group(1) for m in map(LINE.search, f) if m]


def place_in_assets(content, collection, preload):
    assets = os.path.join(content, "Assets")
    os.replace(collection, os.path.join(assets, "QorDefBinaryCollection.asset"))
    os.replace(preload, os.path.join(assets, "QorPreloadConfCollection.asset"))


def place_in_bundle(content, collection, preload):
    folder = os.path.join(content, "Bundles", "defs")
    os.makedirs(folder)
    assets = []
    for source, name, guid in ((collection, "QorDefBinaryCollection", "d0c5a1e2b3f44a5b8c6d7e8f9a0b1c2d"),
                               (preload, "QorPreloadConfCollection", "d0c5a1e2b3f44a5b8c6d7e8f9a0b1c2e")):
        os.replace(source, os.path.join(folder, name + ".asset"))
        with open(os.path.join(folder, name + ".asset.meta"), "w", encoding="utf-8") as f:
            f.write(f"guid: {guid}\n")
        assets.append({"guid": guid, "path": f"Bundles/defs/{name}.asset", "type": "dataAsset"})
    groups_file = os.path.join(content, "Bundles", "groups.json")
    with open(groups_file, encoding="utf-8") as f:
        groups = json.load(f)
    groups["groups"].append({"name": "defs/defs.bundle", "location": "Local", "assets": assets})
    with open(groups_file, "w", encoding="utf-8") as f:
        json.dump(groups, f)


def run_with(root, place):
    content = os.path.join(root, "content")
    shutil.copytree(SAMPLES, content)
    packed_file = os.path.join(root, "defs.asset")
    packed = subprocess.run([QOR, "defs", "pack", STORE, packed_file], capture_output=True, text=True, timeout=60)
    if packed.returncode != 0:
        sys.exit(f"pack failed:\n{packed.stderr}")
    place(content, packed_file, os.path.join(root, "defs.preload"))
    with open(os.path.join(content, "LuaScripts", "Vexa", "main.lua"), "a", encoding="utf-8") as f:
        f.write(REQUEST)
    live_data, played_data = os.path.join(root, "live"), os.path.join(root, "played")
    live = run([QOR, "run", "--content", content, "--frames", "20", "--data", live_data])
    recorded = completions(live["log file"])
    # Asked for in the script phase of step 2, started in step 3, finished and
    # completed in step 4, before that step's update counts it.
    if recorded != ["schema true 1", "conf 3 table e1"]:
        sys.exit(f"{place.__name__}: the script components or the definition did not arrive: {recorded}")
    run([QOR, "replay", live["replay"], "--content", content, "--data", played_data])
    played = completions(os.path.join(played_data, "QorLog.log"))
    if played != recorded:
        sys.exit(f"{place.__name__}: the playback completed otherwise:\n run:    {recorded}\n replay: {played}")


def main():
    for place in (place_in_assets, place_in_bundle):
        with tempfile.TemporaryDirectory() as root:
            run_with(root, place)
    return 0


if __name__ == "__main__":
    sys.exit(main())
