"""Hostile input through `qor run` and `qor replay`, on altered copies of the
sample content:
- a script that reaches for host functions, addresses, standard input, memory
  and the disk (through one huge log line) runs, and is played back, from two
  spellings of the content folder (relative and absolute): the four logs and the
  two replays are the same, and the script met the sandbox's refusals;
- a damaged root canvas template: the run and the playback exit 1 naming it;
- a damaged "version.json" or state file in the data folder, left by an earlier
  run: the next run packs the content again, with a warning naming the file;
- a sprite that is a link to a file outside the content folder: the run exits 1
  naming the link, while a link to a file inside the folder packs.
Nothing may raise a sanitizer report (the ASan/UBSan build runs this too)."""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

FRAMES = 30
HEAP_MIB = 48
SANITIZER = re.compile(r"AddressSanitizer|UndefinedBehaviorSanitizer|runtime error:")
# Memory errors are what this test looks for; leak reports at exit (the log thread's
# control is kept for the process) would only change the exit codes it checks.
ENV = dict(os.environ, ASAN_OPTIONS=":".join(filter(None, [os.environ.get("ASAN_OPTIONS"), "detect_leaks=0"])))
SCRIPT = r"""
-- Each probe logs what it met, so run and playback can be compared line by line.
local function probe(name, f)
  local ok, result = pcall(f)
  qlua.log("probe " .. name .. ": " .. tostring(ok) .. " " .. tostring(result))
end
local hold = {}
qor.game = { update = function(frame)
  if frame.index == 2 then
    probe("getinfo f", function() return debug.getinfo(1, "f") end)
    probe("getinfo S", function() return debug.getinfo(1, "S").source end)
    probe("debug.debug", function() return debug.debug end)
    probe("getlocal", function() return debug.getlocal end)
    probe("getupvalue", function() return debug.getupvalue end)
    probe("upvalueid", function() return debug.upvalueid end)
    probe("getuservalue", function() return debug.getuservalue end)
    probe("traceback", function() return type(debug.traceback) end)
    probe("error text", function() error("hostile") end)
    probe("tostring print", function() return tostring(print) end)
    probe("format p", function() return string.format("%p %p", print, string.format) end)
  elseif frame.index == 3 then
    -- C functions as keys: their order is the fixed key order, not their addresses.
    local t, names = {}, {}
    for name, f in pairs({ print = print, pairs = pairs, format = string.format, rep = string.rep,
                           insert = table.insert, floor = math.floor, log = qlua.log }) do
      t[f] = name
    end
    for f, name in pairs(t) do names[#names + 1] = name end
    qlua.log("keys: " .. table.concat(names, ","))
  elseif frame.index == 4 then
    -- The heap stops at its limit: Lua's memory error, and the run goes on.
    probe("memory", function()
      for i = 1, 100000 do hold[i] = string.rep("m", 1024 * 1024) .. i end
    end)
    hold = {}
    collectgarbage()
  elseif frame.index == 5 then
    qlua.log(string.rep("y", 200 * 1024))
  elseif frame.index == 6 then
    qlua.log("still running in step " .. frame.index)
  end
end }
"""
MASK_TIME = re.compile(r"\[\d\d:\d\d:\d\d\]")
MASK_REPLAY = re.compile(r"_Run_\d{8}_\d{6}(_\d+)?\.dgr")


def fail(text):
    sys.exit(text)


def call(args, cwd=None):
    done = subprocess.run(args, capture_output=True, text=True, errors="replace", timeout=200, cwd=cwd, env=ENV)
    if SANITIZER.search(done.stderr):
        fail(f"{' '.join(args)}: sanitizer report:\n{done.stderr[-4000:]}")
    return done


def ok(args, cwd=None):
    done = call(args, cwd)
    if done.returncode != 0:
        fail(f"{' '.join(args)} exited {done.returncode}:\n{done.stdout}\n{done.stderr}")
    return done


def summary(done):
    """The summary lines, without the files and folders, which differ by run."""
    s = dict(line.split(": ", 1) for line in done.stdout.splitlines() if ": " in line)
    s.pop("data folder", None)
    return s


def log_of(data, *folders):
    with open(os.path.join(data, "QorLog.log"), encoding="utf-8", errors="replace") as f:
        text = f.read()
    for folder in folders:
        text = text.replace(folder, "<folder>")
    return MASK_REPLAY.sub("_Run_<time>.dgr", MASK_TIME.sub("[--:--:--]", text))


def copy_samples(samples, work, name):
    content = os.path.join(work, name)
    shutil.copytree(samples, content, symlinks=True)
    return content


def hostile_scripts(qor, samples, work):
    content = copy_samples(samples, work, "content")
    with open(os.path.join(content, "LuaScripts", "Vexa", "main.lua"), "w", encoding="utf-8") as f:
        f.write(SCRIPT)
    settings = os.path.join(content, "Resources", "QorSettings.asset")
    with open(settings, encoding="utf-8") as f:
        values = json.load(f)
    values["luaHeapLimitMiB"] = HEAP_MIB
    with open(settings, "w", encoding="utf-8") as f:
        json.dump(values, f)
    spellings = {"relative": "content", "absolute": os.path.abspath(content)}
    logs, replays, summaries = {}, {}, {}
    for name, spelled in spellings.items():
        data = os.path.join(work, "data-" + name)
        done = ok([qor, "run", "--content", spelled, "--frames", str(FRAMES), "--data", data], cwd=work)
        s = summary(done)
        replays[name] = s.pop("replay")
        s.pop("log file", None)
        summaries["run " + name] = s
        logs["run " + name] = log_of(data, os.path.abspath(content), data)
    # Each replay is played back from the other spelling.
    for name, other in (("relative", "absolute"), ("absolute", "relative")):
        data = os.path.join(work, "played-" + name)
        done = ok([qor, "replay", replays[name], "--content", spellings[other], "--data", data], cwd=work)
        s = summary(done)
        s.pop("replay", None)
        s.pop("log file", None)
        summaries["replay of " + name] = s
        logs["replay of " + name] = log_of(data, os.path.abspath(content), data)
    # A run's log ends with where it saved its replay; a playback saves none.
    for name in list(logs):
        if name.startswith("replay"):
            continue
        lines = logs[name].splitlines(keepends=True)
        logs[name] = "".join(line for line in lines if "<QOR>Replay saved to: " not in line)
    first = logs["run relative"]
    for name, text in logs.items():
        if text != first:
            a, b = first.splitlines(), text.splitlines()
            at = next(i for i in range(max(len(a), len(b))) if i >= len(a) or i >= len(b) or a[i] != b[i])
            fail(f"the log of '{name}' differs from the relative run's at line {at + 1}:\n"
                 f"  relative run: {a[at] if at < len(a) else '<end>'}\n  {name}: {b[at] if at < len(b) else '<end>'}")
    for name, s in summaries.items():
        if s != summaries["run relative"]:
            fail(f"the summary of '{name}' differs: {s} against {summaries['run relative']}")
    with open(replays["relative"], "rb") as f:
        a = f.read()
    with open(replays["absolute"], "rb") as f:
        b = f.read()
    if a[4:] != b[4:]:  # the replay opens with the run's random seed
        fail("the replays of the two spellings differ")
    # What the script met.
    wanted = [
        "probe getinfo f: false LuaScripts/Vexa/main.lua:",
        "probe getinfo S: true @LuaScripts/Vexa/main.lua",
        "probe debug.debug: true nil",
        "probe getlocal: true nil",
        "probe getupvalue: true nil",
        "probe upvalueid: true nil",
        "probe getuservalue: true nil",
        "probe traceback: true function",
        "probe error text: false LuaScripts/Vexa/main.lua:",
        "probe tostring print: true function: builtin:print",
        "probe format p: true builtin:print builtin:string.format",
        "probe memory: false not enough memory",
        "yyyy [cut: 139264 more bytes]",
        "still running in step 6",
    ]
    missing = [w for w in wanted if w not in first]
    if missing:
        lines = [line for line in first.splitlines() if "probe" in line or "cut" in line]
        fail(f"the hostile script's log lacks {missing}:\n" + "\n".join(line[:300] for line in lines))
    if os.path.abspath(content) in open(os.path.join(work, "data-relative", "QorLog.log"), encoding="utf-8",
                                        errors="replace").read():
        fail("the relative run's log names the absolute content folder")
    if re.search(r"0x[0-9a-f]{6,}", first):
        fail("the log shows a process address: " + re.search(r".*0x[0-9a-f]{6,}.*", first).group(0)[:300])
    if max(len(line) for line in first.splitlines()) > 70 * 1024:
        fail("a log line is longer than the cap")
    return replays["absolute"]


def damaged_canvas(qor, samples, work, replay):
    content = copy_samples(samples, work, "damaged-canvas")
    open(os.path.join(content, "Resources", "Vexa_TipCanvas.prefab.json"), "w").close()
    for label, args in (("run", [qor, "run", "--content", content, "--frames", "3"]),
                        ("replay", [qor, "replay", replay, "--content", content])):
        done = call([*args, "--data", os.path.join(work, "data-canvas-" + label)])
        if done.returncode != 1 or "Vexa_TipCanvas.prefab.json" not in done.stderr:
            fail(f"damaged canvas, {label}: exit {done.returncode}, stderr:\n{done.stderr[-4000:]}")


def damaged_records(qor, samples, work):
    content = copy_samples(samples, work, "records")
    data = os.path.join(work, "data-records")
    args = [qor, "run", "--content", content, "--frames", "3", "--data", data]
    ok(args)
    [version] = [os.path.join(d, "version.json") for d, _, files in os.walk(data) if "version.json" in files]
    folder = os.path.dirname(version)
    state = os.path.join(folder, "asset_state_1.0.0.zubstate")
    if not os.path.isfile(state):
        fail(f"no state file beside {version}: {sorted(os.listdir(folder))}")
    for label, path, text in (("empty version file", version, b""),
                              ("cut version file", version, b'{"version":"1.'),
                              ("damaged state file", state, b"\x07\x00\x00\x00damaged")):
        with open(path, "wb") as f:
            f.write(text)
        done = ok(args)
        if "The previous build record '" + path + "' is damaged" not in done.stderr:
            fail(f"{label}: no warning naming {path}:\n{done.stderr[-4000:]}")
        again = ok(args)
        if "is damaged" in again.stderr:
            fail(f"{label}: the records were not written whole again:\n{again.stderr[-4000:]}")


def linked_sprite(qor, samples, work):
    content = copy_samples(samples, work, "linked")
    sprite = os.path.join(content, "Bundles", "ui", "Vexa_Button.sprite")
    outside = os.path.join(work, "outside.sprite")
    shutil.move(sprite, outside)
    os.symlink(outside, sprite)
    done = call([qor, "run", "--content", content, "--frames", "3", "--data", os.path.join(work, "data-linked")])
    if done.returncode != 1 or "'Bundles/ui/Vexa_Button.sprite' -> '" not in done.stderr:
        fail(f"a sprite linked out of the content: exit {done.returncode}, stderr:\n{done.stderr[-4000:]}")
    # A link inside the content folder stays possible.
    os.remove(sprite)
    os.makedirs(os.path.join(content, "Shared"))
    inside = os.path.join(content, "Shared", "button.sprite")
    shutil.move(outside, inside)
    os.symlink(os.path.join("..", "..", "Shared", "button.sprite"), sprite)
    ok([qor, "run", "--content", content, "--frames", "3", "--data", os.path.join(work, "data-linked-inside")])


def main():
    qor, samples = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    with tempfile.TemporaryDirectory() as work:
        work = os.path.realpath(work)
        replay = hostile_scripts(qor, samples, work)
        damaged_canvas(qor, samples, work, replay)
        damaged_records(qor, samples, work)
        linked_sprite(qor, samples, work)
    print("hostile scripts, canvas, records and links: as expected")


if __name__ == "__main__":
    main()
