"""Runs `qor run` twice on a copy of the sample content whose script walks tables
keyed by tables and by functions with pairs and logs the order it met their keys
in and the table's text ("keys <step>: ... in table: ..."), then plays the first
run back. Lua places such keys by their address, so the three processes must
place the objects alike: the lines of the two runs and of the playback must be
the same."""
import os
import re
import shutil
import sys
import tempfile

from input_run import run  # the summary of a qor run, or the test ends with its output

FRAMES = 90
LINE = re.compile(r"<QOR,Lua>(keys \d+: .*)$")
SCRIPT = """
-- Keys of both kinds, kept alive so that later ones take new places, and a
-- string-keyed table that grows and loses entries in between.
local kept, names = {}, {}
local function walk(t, tag)
  local seen = {}
  for k in pairs(t) do seen[#seen + 1] = tag[k] end
  return table.concat(seen, ",")
end
qor.game = { update = function(frame)
  for i = 1, 7 do names["n" .. frame.index .. "_" .. i] = i end
  if frame.index % 3 == 0 then for k in next, names do names[k] = nil break end end
  if frame.index % 15 ~= 4 then return end
  local t, tag = {}, {}
  for i = 1, 24 do
    local k = i % 2 == 0 and {} or function() return i end
    tag[k] = i
    t[k] = true
    kept[#kept + 1] = k
  end
  qlua.log("keys " .. frame.index .. ": " .. walk(t, tag) .. " in " .. tostring(t))
end }
"""


def lines(log_file):
    with open(log_file, encoding="utf-8") as f:
        return [m.group(1) for m in (LINE.search(line.rstrip("\n")) for line in f) if m]


def main():
    qor, samples = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory() as work:
        content = os.path.join(work, "content")
        shutil.copytree(samples, content)
        with open(os.path.join(content, "LuaScripts", "Vexa", "main.lua"), "w", encoding="utf-8") as f:
            f.write(SCRIPT)
        walks = []
        for name in ("first", "second"):
            data = os.path.join(work, name)
            live = run([qor, "run", "--content", content, "--frames", str(FRAMES), "--data", data])
            walks.append(lines(live["log file"]))
            if name == "first":
                replay = live["replay"]
        played = run([qor, "replay", replay, "--content", content, "--data", os.path.join(work, "played")])
        walks.append(lines(played["log file"]))
        if len(walks[0]) != FRAMES // 15:
            sys.exit(f"expected {FRAMES // 15} walks: {walks[0]}")
        for name, seen in (("second run", walks[1]), ("playback", walks[2])):
            if seen != walks[0]:
                sys.exit(f"the {name} met the keys in another order:\n first: {walks[0]}\n {name}: {seen}")
    print("runs and playback agree:", walks[0][0])


if __name__ == "__main__":
    main()
