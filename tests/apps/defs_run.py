"""`qor run` on the sample content with the golden definition store packed into
its Assets folder and a script that asks for one definition: the request
completes with the definition's table, and `qor replay` of that run completes it
in the same step. The packed collection also brings the game's script components,
which the script finds registered with their defaults."""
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


def main():
    with tempfile.TemporaryDirectory() as root:
        content = os.path.join(root, "content")
        shutil.copytree(SAMPLES, content)
        assets = os.path.join(content, "Assets")
        packed = subprocess.run([QOR, "defs", "pack", STORE, os.path.join(assets, "QorDefBinaryCollection.asset")],
                                capture_output=True, text=True, timeout=60)
        if packed.returncode != 0:
            sys.exit(f"pack failed:\n{packed.stderr}")
        os.replace(os.path.join(assets, "QorDefBinaryCollection.preload"),
                   os.path.join(assets, "QorPreloadConfCollection.asset"))
        with open(os.path.join(content, "LuaScripts", "Vexa", "main.lua"), "a", encoding="utf-8") as f:
            f.write(REQUEST)
        live_data, played_data = os.path.join(root, "live"), os.path.join(root, "played")
        live = run([QOR, "run", "--content", content, "--frames", "20", "--data", live_data])
        recorded = completions(live["log file"])
        # Asked for in the script phase of step 2, started in step 3, finished and
        # completed in step 4, before that step's update counts it.
        if recorded != ["schema true 1", "conf 3 table e1"]:
            sys.exit(f"the script components or the definition did not arrive: {recorded}")
        run([QOR, "replay", live["replay"], "--content", content, "--data", played_data])
        played = completions(os.path.join(played_data, "QorLog.log"))
        if played != recorded:
            sys.exit(f"the playback completed otherwise:\n run:    {recorded}\n replay: {played}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
