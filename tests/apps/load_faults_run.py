"""`qor run` on altered copies of the sample content, for loads that fail or loop:
- the sample window's template and the button's sprite made to depend on each other:
  the window still opens, live and in `qor replay`, and the packer's warning names
  the cycle once;
- a script that issues a web request with a verb outside the four (the library's
  request call refuses it) and asks for an asset GUID the catalogue lacks: the run
  and its replay log the same warnings and errors, as many of each, the asset
  completes with no object in both, and neither waits on a load that never ends;
- a preload list naming a definition the collection lacks: the start-up fails,
  naming the GUID, and the program exits 1."""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

from input_run import run  # the summary of a qor run, or the test ends with its output

QOR, SAMPLES = sys.argv[1], sys.argv[2]
WINDOW, SPRITE = "5a1e0c7d9b3f4e2a8c6d0f1b2e3a4c5d", "8d2b4f6a0c1e4a3b9f7e5d3c1b0a9e8f"
ENTRY = re.compile(r"^([IWE]) \[\d\d:\d\d:\d\d\] (.*)$")
BAD_REQUESTS = """
local updateBefore = game.update
function game.update(frame)
  updateBefore(frame)
  if Vexa.steps == 2 then
    -- The library refuses a verb outside the four before it queues anything.
    local ok, err = pcall(function() return qlua.webRequest("http://127.0.0.1:1/never", "PATCH") end)
    qlua.log("web verb " .. tostring(ok) .. " " .. tostring(err):gsub("^.*: ", ""))
    qlua.loadUnityObject("00000000000000000000000000000000", "none", 4):onComplete(function(id)
      qlua.log("unknown asset " .. tostring(id))
    end)
  end
end
"""


def copy_samples(root):
    content = os.path.join(root, "content")
    shutil.copytree(SAMPLES, content)
    return content


def entries(log_file, levels):
    """The first line of every log record of the given levels, clock masked."""
    with open(log_file, encoding="utf-8") as f:
        return [m.group(1) + " " + m.group(2) for m in map(ENTRY.match, f.read().splitlines())
                if m and m.group(1) in levels]


def cycle(root):
    content = copy_samples(root)
    groups_file = os.path.join(content, "Bundles", "groups.json")
    with open(groups_file, encoding="utf-8") as f:
        groups = json.load(f)
    window, sprite = groups["groups"][0]["assets"][:2]
    window["dependencies"], sprite["dependencies"] = [SPRITE], [WINDOW]
    with open(groups_file, "w", encoding="utf-8") as f:
        json.dump(groups, f)
    live_data, played_data = os.path.join(root, "live"), os.path.join(root, "played")
    done = subprocess.run([QOR, "run", "--content", content, "--frames", "60", "--data", live_data],
                          capture_output=True, text=True, timeout=100)
    if done.returncode != 0:
        sys.exit(f"the run with a cycle exited {done.returncode}:\n{done.stdout}\n{done.stderr}")
    live = dict(line.split(": ", 1) for line in done.stdout.splitlines() if ": " in line)
    # The packing runs before the log file opens: its warning is in the engine log.
    expected = (f"Warning: Asset dependency cycle: Vexa_SampleWindow.prefab ({WINDOW}) -> Vexa_Button ({SPRITE}) -> "
                f"Vexa_SampleWindow.prefab ({WINDOW})")
    warned = [line for line in done.stderr.splitlines() if "dependency cycle" in line]
    if warned != [expected]:
        sys.exit(f"the cycle was not named once: {warned}")
    for log_file in (live["log file"], None):
        if log_file is None:
            run([QOR, "replay", live["replay"], "--content", content, "--data", played_data])
            log_file = os.path.join(played_data, "QorLog.log")
        lines = entries(log_file, "IWE")
        if not any(re.search(r"window 100 shown in step \d+$", line) for line in lines):
            sys.exit(f"{log_file}: the window did not open with its assets in a cycle:\n" + "\n".join(lines))
        if any("Load timeout" in line for line in lines):
            sys.exit(f"{log_file}: a load of the cycle never ended")


def same_failures(root):
    content = copy_samples(root)
    with open(os.path.join(content, "LuaScripts", "Vexa", "main.lua"), "a", encoding="utf-8") as f:
        f.write(BAD_REQUESTS)
    live_data, played_data = os.path.join(root, "live"), os.path.join(root, "played")
    live = run([QOR, "run", "--content", content, "--frames", "60", "--data", live_data])
    played = run([QOR, "replay", live["replay"], "--content", content, "--data", played_data])
    recorded = entries(live["log file"], "WE")
    replayed = entries(os.path.join(played_data, "QorLog.log"), "WE")
    if recorded != replayed:
        sys.exit("the playback logged otherwise:\n run:\n  " + "\n  ".join(recorded) + "\n replay:\n  " +
                 "\n  ".join(replayed))
    unknown = "Cannot find asset '00000000000000000000000000000000'"
    if sum(unknown in line for line in recorded) != 1:
        sys.exit(f"'{unknown}' is not logged once: {recorded}")
    if live["errors logged"] != played["errors logged"]:
        sys.exit(f"the counts differ: run {live['errors logged']}, replay {played['errors logged']}")
    for log_file in (live["log file"], os.path.join(played_data, "QorLog.log")):
        lines = entries(log_file, "IWE")
        if sum(line.endswith("unknown asset nil") for line in lines) != 1:
            sys.exit(f"{log_file}: the unknown asset did not complete once with no object:\n" + "\n".join(lines))
        if sum(line.endswith("web verb false bad argument #2 to 'webRequest' (invalid option 'PATCH')")
               for line in lines) != 1:
            sys.exit(f"{log_file}: the bad verb was not refused once:\n" + "\n".join(lines))
        if any("Load timeout" in line for line in lines):
            sys.exit(f"{log_file}: a load waited for ever")


def missing_preload(root):
    content = copy_samples(root)
    missing = "0123456789abcdef0123456789abcdef"
    # The preload list's file: "QPCL", version 1, the entry count, then path and GUID
    # as strings with a one-byte length (both are short).
    entry = b"".join(bytes([len(t)]) + t.encode() for t in ("Vexa/Settings/Main", missing))
    with open(os.path.join(content, "Assets", "QorPreloadConfCollection.asset"), "wb") as f:
        f.write(b"QPCL" + (1).to_bytes(4, "little") + (1).to_bytes(4, "little") + entry)
    done = subprocess.run([QOR, "run", "--content", content, "--frames", "5", "--data", os.path.join(root, "d")],
                          capture_output=True, text=True, timeout=100)
    with open(os.path.join(root, "d", "QorLog.log"), encoding="utf-8") as f:
        logged = f.read()
    if done.returncode != 1 or f"guid: {missing}" not in logged:
        sys.exit(f"a preload of a missing definition did not fail the start ({done.returncode}):\n"
                 f"{done.stdout}\n{done.stderr}\n{logged}")


def main():
    for case in (cycle, same_failures, missing_preload):
        with tempfile.TemporaryDirectory() as root:
            case(root)
    return 0


if __name__ == "__main__":
    sys.exit(main())
