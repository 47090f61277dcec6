"""Runs the qor program once per case of a table and checks its exit code, what it
prints and the files it leaves; then two runs at once on one data folder, which
must leave two replays."""
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile

INT64_MAX = (1 << 63) - 1
# A traceback heading with no frame below it.
EMPTY_TRACEBACK = re.compile(r"stack traceback:(\n(?!\t)|$)")


def qor(*args, cwd=None):
    return subprocess.run([QOR, *args], capture_output=True, text=True, timeout=100, cwd=cwd)


def summary(done):
    return dict(line.split(": ", 1) for line in done.stdout.splitlines() if ": " in line)


def content_with_main(root, name, main):
    """A copy of the sample content whose Vexa/main.lua is `main`: text, None (no
    file) or "DIR" (a folder in its place)."""
    folder = os.path.join(root, name)
    shutil.copytree(CONTENT, folder)
    path = os.path.join(folder, "LuaScripts", "Vexa", "main.lua")
    os.remove(path)
    if main == "DIR":
        os.mkdir(path)
    elif main is not None:
        with open(path, "w", encoding="utf-8") as f:
            f.write(main)
    return folder


def stalled_replay(root, content, data):
    """A saved replay of `content` whose record 3 asks for a raw INT64_MAX of engine time."""
    done = qor("run", "--content", content, "--frames", "6", "--data", data)
    path = summary(done)["replay"]
    with open(path, "rb") as f:
        raw = bytearray(f.read())
    count = struct.unpack_from("<i", raw, 4)[0]
    # Quiet records are all the same size; the define section after them is empty.
    record = (len(raw) - 8 - 4) // count
    assert 8 + count * record + 4 == len(raw), "records of unequal size"
    struct.pack_into("<q", raw, 8 + 3 * record, INT64_MAX)
    out = os.path.join(root, "stalled.dgr")
    with open(out, "wb") as f:
        f.write(raw)
    return out


def check(name, done, code, stderr=(), stdout=(), absent=()):
    problems = []
    if done.returncode != code:
        problems.append(f"exit {done.returncode}, expected {code}")
    problems += [f"stderr lacks {s!r}" for s in stderr if s not in done.stderr]
    problems += [f"stdout lacks {s!r}" for s in stdout if s not in done.stdout]
    problems += [f"output has {s!r}" for s in absent if s in done.stdout + done.stderr]
    for key in ("log file", "replay"):
        path = summary(done).get(key)
        if path and not os.path.isfile(path):
            problems.append(f"the summary names a {key} that does not exist: {path}")
    if problems:
        sys.exit(f"{name}: " + "; ".join(problems) + f"\nstdout:\n{done.stdout}\nstderr:\n{done.stderr}")


def main():
    global QOR, CONTENT
    QOR, CONTENT = sys.argv[1], os.path.abspath(sys.argv[2])
    with tempfile.TemporaryDirectory() as root:
        def data(name):
            return os.path.join(root, "data-" + name)

        # Help and refused command lines.
        for args in (["--help"], ["-h"], ["help"], ["run", "--help"]):
            check(f"help {args}", qor(*args), 0,
                  stdout=["usage: qor run", "--content DIR", "relative to the current folder", "--frames N",
                          "Input file", "QorLog.log", "Replays/", "Exit codes"])
        usage = [
            ([], "no verb given"),
            (["frob"], "unknown verb 'frob'"),
            (["run", "--nope", "1"], "unknown option '--nope' for run"),
            (["replay", "x.dgr", "--frames", "3"], "unknown option '--frames' for replay"),
            (["run", "--frames"], "--frames needs a value"),
            (["run", "--frames", "x"], "--frames takes a whole number from 1 to 999999999, not 'x'"),
            (["run", "--frames", "0"], "not '0'"),
            (["run", "--data", ""], "--data needs a value"),
            (["replay"], "replay needs a FILE"),
        ]
        for args, message in usage:
            check(f"usage {args}", qor(*args), 2, stderr=[message, "usage: qor run"])

        # Scripts that do not start: the run goes on, the program says so and fails.
        not_started = [
            ("missing main.lua", None, "main.lua"),
            ("syntax error", "local x = = 1\n", "main.lua:1:"),
            ("raises at load", "error('broken at load')\n", "broken at load"),
            ("main.lua a folder", "DIR", "main.lua"),
        ]
        for name, main_text, message in not_started:
            folder = content_with_main(root, name.replace(" ", "-"), main_text)
            done = qor("run", "--content", folder, "--frames", "3", "--data", data(name.replace(" ", "-")))
            check(name, done, 1, stderr=["qor: the scripts did not start", message],
                  stdout=["errors logged: 1 (Lua 1, QOR 1)"])

        # A replay that cannot be saved: its folder is taken by a file.
        blocked = data("blocked")
        os.makedirs(blocked)
        open(os.path.join(blocked, "Replays"), "w").close()
        check("replay folder a file", qor("run", "--content", CONTENT, "--frames", "2", "--data", blocked), 1,
              stderr=["qor: the replay could not be saved: Cannot write replay"], absent=["replay: "])

        # A data folder that is a file.
        as_file = os.path.join(root, "plain-file")
        open(as_file, "w").close()
        check("data folder a file", qor("run", "--content", CONTENT, "--frames", "2", "--data", as_file), 1,
              stderr=[f"the data folder '{as_file}' is not a folder"])

        # Playback that cannot reach its last record ends at once and fails.
        # A game that loads nothing and no bootstrap asking the channel id, so that
        # every record is a quiet one.
        quiet = content_with_main(root, "quiet", "qor.game = {}\n")
        os.remove(os.path.join(quiet, "Resources", "PlatformBootstrap.prefab.json"))
        stalled = stalled_replay(root, quiet, data("stall-source"))
        done = qor("replay", stalled, "--content", quiet, "--data", data("stall"))
        check("stalled replay", done, 1, stderr=["playback ended before its last record: record 3 of 6"],
              stdout=["steps: 3"])

        # Unreadable replays say why.
        damaged = os.path.join(root, "damaged.dgr")
        with open(damaged, "wb") as f:
            f.write(b"abc")
        check("damaged replay", qor("replay", damaged, "--content", CONTENT, "--data", data("damaged")), 1,
              stderr=["the game did not start: Cannot play replay", "damaged.dgr", "end of the stream"],
              absent=["see the log"])
        check("missing replay", qor("replay", os.path.join(root, "none.dgr"), "--content", CONTENT), 1,
              stderr=["no replay file"])

        # Preferences: a damaged file is kept and named; a folder in its place stops the run.
        prefs = data("prefs")
        os.makedirs(prefs)
        with open(os.path.join(prefs, "preferences.qpf"), "wb") as f:
            f.write(b"junk")
        check("damaged preferences", qor("run", "--content", CONTENT, "--frames", "2", "--data", prefs), 0,
              stderr=["warning: The preferences file", "preferences.qpf' is damaged", "preferences.qpf.damaged"])
        with open(os.path.join(prefs, "preferences.qpf.damaged"), "rb") as f:
            if f.read() != b"junk":
                sys.exit("the damaged preferences file was not kept as it was")
        prefs_dir = data("prefs-dir")
        os.makedirs(os.path.join(prefs_dir, "preferences.qpf"))
        check("preferences a folder", qor("run", "--content", CONTENT, "--frames", "2", "--data", prefs_dir), 1,
              stderr=[f"'{os.path.join(prefs_dir, 'preferences.qpf')}' is not a file"])

        # A good run and its playback: no empty traceback heading, the define count
        # logged once, the replay played to its end (the bootstrap scene's frame has
        # no step).
        good = data("good")
        # Content without a start scene steps from the first frames: the sample's
        # own input waits for the road, so these runs hold a Fire of their own.
        good_input = os.path.join(root, "good-input.txt")
        with open(good_input, "w", encoding="utf-8") as f:
            f.write("10 key space 1\n13 key space 0\n")
        done = qor("run", "--content", CONTENT, "--frames", "30", "--data", good, "--input", good_input)
        check("good run", done, 0, stdout=["steps: 29", "errors logged: 0", "log file: ", "replay: "])
        played = qor("replay", summary(done)["replay"], "--content", CONTENT, "--data", good)
        check("good replay", played, 0, stdout=["steps: 29"])
        for output in (done.stderr, played.stderr):
            if EMPTY_TRACEBACK.search(output):
                sys.exit(f"an empty traceback was logged:\n{output}")
        if played.stderr.count("defines have been found") != 1:
            sys.exit(f"the define count is not logged once:\n{played.stderr}")
        for key in ("steps with input", "commands run"):
            if summary(done)[key] == "0":
                sys.exit(f"the sample run shows no {key}: {summary(done)}")

        # Runs without --data each get a folder of their own.
        own = [summary(qor("run", "--content", CONTENT, "--frames", "2"))["data folder"] for _ in range(2)]
        if own[0] == own[1]:
            sys.exit(f"two runs without --data shared {own[0]}")
        for folder in own:
            shutil.rmtree(folder, ignore_errors=True)

        # Two runs at once on one data folder, and one more right after: a replay each.
        shared = data("shared")
        runs = [subprocess.Popen([QOR, "run", "--content", CONTENT, "--frames", "20", "--data", shared],
                                 stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True) for _ in range(2)]
        outs = [r.communicate(timeout=100) for r in runs]
        again = qor("run", "--content", CONTENT, "--frames", "2", "--data", shared)
        replays = sorted(os.listdir(os.path.join(shared, "Replays")))
        named = {dict(l.split(": ", 1) for l in o.splitlines() if ": " in l).get("replay") for o, _ in outs}
        named.add(summary(again).get("replay"))
        if any(r.returncode != 0 for r in runs) or len(replays) != 3 or len(named) != 3 or None in named:
            sys.exit(f"runs on one data folder lost replays: {replays}, named {named}, {outs}")
    print("every case behaved")


if __name__ == "__main__":
    main()
