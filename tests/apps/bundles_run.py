"""`qor run` on the sample content with a script that asks for the sample window's
template and the button sprite by GUID: both come from the bundle packed from the
content's groups, live and in `qor replay` of that run, in the same steps. An
asset GUID the catalogue lacks resolves to nothing with a logged error, and a group
whose asset path leaves the content folder stops the program before it starts."""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

from input_run import run  # the summary of a qor run, or the test ends with its output

QOR, SAMPLES = sys.argv[1], sys.argv[2]
LINE = re.compile(r"<QOR,Lua>(asset .*)$")
WINDOW, SPRITE = "5a1e0c7d9b3f4e2a8c6d0f1b2e3a4c5d", "8d2b4f6a0c1e4a3b9f7e5d3c1b0a9e8f"
REQUEST = """
local updateBefore = game.update
function game.update(frame)
  updateBefore(frame)
  if Vexa.steps == 2 then
    for _, a in ipairs({{"%s", 4}, {"%s", 1}, {"00000000000000000000000000000000", 1}}) do
      qlua.loadUnityObject(a[1], "", a[2]):onComplete(function(id)
        qlua.log("asset " .. a[1]:sub(1, 4) .. " " .. a[2] .. " " .. Vexa.steps .. " " .. tostring(id ~= nil and id ~= 0))
      end)
    end
  end
end
""" % (WINDOW, SPRITE)


def loads(log_file):
    with open(log_file, encoding="utf-8") as f:
        return sorted(m.group(1) for m in map(LINE.search, f) if m)


def main():
    with tempfile.TemporaryDirectory() as root:
        content = os.path.join(root, "content")
        shutil.copytree(SAMPLES, content)
        with open(os.path.join(content, "LuaScripts", "Vexa", "main.lua"), "a", encoding="utf-8") as f:
            f.write(REQUEST)
        live_data, played_data = os.path.join(root, "live"), os.path.join(root, "played")
        live = run([QOR, "run", "--content", content, "--frames", "20", "--data", live_data])
        recorded = loads(live["log file"])
        # The steps depend on what the sample has opened before; the outcomes do not.
        outcomes = [" ".join(line.split()[1:3] + line.split()[4:]) for line in recorded]
        if outcomes != ["0000 1 false", "5a1e 4 true", "8d2b 1 true"]:
            sys.exit(f"the assets did not arrive by GUID: {recorded}")
        if not live["errors logged"].startswith("1 "):
            sys.exit(f"the unknown GUID should log one error: {live['errors logged']}")
        run([QOR, "replay", live["replay"], "--content", content, "--data", played_data])
        played = loads(os.path.join(played_data, "QorLog.log"))
        if played != recorded:
            sys.exit(f"the playback loaded otherwise:\n run:    {recorded}\n replay: {played}")

        groups_file = os.path.join(content, "Bundles", "groups.json")
        with open(groups_file, encoding="utf-8") as f:
            groups = json.load(f)
        groups["groups"][0]["assets"][1]["path"] = "../outside.sprite"
        with open(groups_file, "w", encoding="utf-8") as f:
            json.dump(groups, f)
        bad = subprocess.run([QOR, "run", "--content", content, "--frames", "2", "--data", os.path.join(root, "bad")],
                             capture_output=True, text=True, timeout=60)
        if bad.returncode == 0 or "Unsafe asset path name '../outside.sprite'" not in bad.stderr:
            sys.exit(f"a path out of the content folder was packed:\n{bad.stdout}\n{bad.stderr}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
