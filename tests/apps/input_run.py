"""Runs `qor run` on the sample content with an input file, checks that the sample
script saw the file's actions and tap in the frames it gave them (its log lines
"input <frame>: ..."), that the tap over the sample window's button reached the
script as the button's click (its line "button <id> clicked in step <n>") while the
press stayed the interface's, that the click's "destroyEntity" found the marker entity
the script made (no error logged), that the canned login and the purchase whose
"Cancel" the file taps on the payment simulator's screen reached the script as
their events, and that `qor replay` of that run logs the same without calling the
channel SDK, and that no log or replay holds the login's token."""
import os
import re
import subprocess
import sys
import tempfile

FRAMES = 80
ROAD_FRAMES = 250
LINE = re.compile(r"<QOR,Lua>(input (\d+): .*)$")
CLICK = re.compile(r"<QOR,Lua>((?:button \d+ clicked|entity \d+ destroyed) in step \d+)$")
CHANNEL = re.compile(r"<QOR,Lua>(event (?:25|28): .* in step \d+)$")
# The development settings' login token.
TOKEN = b"dev-token"


def run(args):
    done = subprocess.run(args, capture_output=True, text=True, timeout=100)
    if done.returncode != 0:
        sys.exit(f"{' '.join(args)} exited {done.returncode}:\n{done.stdout}\n{done.stderr}")
    summary = dict(line.split(": ", 1) for line in done.stdout.splitlines() if ": " in line)
    summary["engine log"] = done.stderr
    return summary


def inputs(log_file):
    """The sample script's input lines by frame."""
    seen = {}
    with open(log_file, encoding="utf-8") as f:
        for line in f:
            m = LINE.search(line.rstrip("\n"))
            if m:
                seen[int(m.group(2))] = m.group(1)
    return seen


def channel(log_file):
    """The sample script's login and payment lines, in order."""
    with open(log_file, encoding="utf-8") as f:
        return [m.group(1) for m in (CHANNEL.search(line.rstrip("\n")) for line in f) if m]


def holds_token(path):
    with open(path, "rb") as f:
        return TOKEN in f.read()


def clicks(log_file):
    """The sample script's click lines and what they did, in order."""
    with open(log_file, encoding="utf-8") as f:
        return [m.group(1) for m in (CLICK.search(line.rstrip("\n")) for line in f) if m]


def main():
    qor, content = sys.argv[1], sys.argv[2]
    input_file = os.path.join(content, "input.txt")
    # The road takes the run's first frames; the file's game events come after them.
    if os.path.exists(os.path.join(content, "Resources", "StartScene.prefab.json")):
        global FRAMES
        FRAMES += ROAD_FRAMES
    with tempfile.TemporaryDirectory() as live_data, tempfile.TemporaryDirectory() as played_data:
        live = run([qor, "run", "--content", content, "--frames", str(FRAMES), "--data", live_data,
                    "--input", input_file])
        recorded = inputs(live["log file"])
        # The script's frames lag the engine's by the bootstrap scene's frame, and on
        # the road by the frame the update scene waits before it opens that scene.
        lag = 1 if os.path.exists(os.path.join(content, "Resources", "PlatformBootstrap.prefab.json")) else 0
        if FRAMES > ROAD_FRAMES:
            lag += 1
        expected = {
            10 - lag: "Player/Fire=1.0", 11 - lag: "Player/Fire=1.0", 12 - lag: "Player/Fire=1.0",
            16 - lag: "Player/Jump=1.0", 30 - lag: "UI/Point=(1000.0,520.0)", 32 - lag: "tap (1000.0,520.0)",
        }
        for frame, part in expected.items():
            if part not in recorded.get(frame, ""):
                sys.exit(f"frame {frame} lacks '{part}': {recorded.get(frame)}\nall: {recorded}")
        if "UI/Click" in recorded[30 - lag]:
            sys.exit(f"the press over the button reached the game too: {recorded[30 - lag]}")
        clicked = clicks(live["log file"])
        step = clicked[0].rsplit(" ", 1)[-1] if clicked else "?"
        if clicked != [f"button 101 clicked in step {step}", f"entity 1 destroyed in step {step}"]:
            sys.exit(f"the tap did not reach the script once as the button's click: {clicked}")
        if live.get("errors logged") != "0":
            sys.exit(f"the run logged errors (a command that found no entity?): {live.get('errors logged')}")
        with open(live["log file"], encoding="utf-8") as f:
            if "Cannot find input module" in f.read():
                sys.exit("the run found no interface input module in the sample content")
        quiet = [f for f in range(FRAMES) if f not in recorded]
        if not set(range(0, 10 - lag)) <= set(quiet) or 20 not in quiet:
            sys.exit(f"input logged in frames the file left quiet: {sorted(recorded)}")
        played_run = run([qor, "replay", live["replay"], "--content", content, "--data", played_data])
        played = inputs(os.path.join(played_data, "QorLog.log"))
        if played != recorded:
            sys.exit(f"the playback saw other input:\n run:    {recorded}\n replay: {played}")
        replayed_clicks = clicks(os.path.join(played_data, "QorLog.log"))
        if replayed_clicks != clicked:
            sys.exit(f"the playback clicked otherwise:\n run:    {clicked}\n replay: {replayed_clicks}")
        paid = channel(live["log file"])
        if [line.rsplit(" in step ", 1)[0] for line in paid] != ["event 25: login of user 1 (dev)",
                                                              "event 28: payment cancelled"]:
            sys.exit(f"the login or the cancelled purchase did not reach the script: {paid}")
        replayed_paid = channel(os.path.join(played_data, "QorLog.log"))
        if replayed_paid != paid:
            sys.exit(f"the playback paid otherwise:\n run:    {paid}\n replay: {replayed_paid}")
        if "CallSdkApi" not in live["engine log"] or "CallSdkApi" in played_run["engine log"]:
            sys.exit("the run did not call the channel SDK, or the playback did")
        if TOKEN.decode() in live["engine log"] + played_run["engine log"]:
            sys.exit("the engine log shows the login's token")
        for path in (live["log file"], live["replay"], os.path.join(played_data, "QorLog.log")):
            if holds_token(path):
                sys.exit(f"{path} holds the login's token")
        # A missing file and faulty lines are refused before the run, naming the line.
        faulty = os.path.join(live_data, "faulty.txt")
        cases = [("none.txt", None, "cannot read the input file"),
                 ("faulty.txt", "3 key nokey 1\n", "faulty.txt:1: no key 'nokey'"),
                 ("faulty.txt", "# ok\nx key space 1\n", "faulty.txt:2: 'x' is no frame number"),
                 ("faulty.txt", "4 action Player/Nothing 1\n", "faulty.txt:1: the game has no action"),
                 ("faulty.txt", "5 touch 12 1 2 down\n", "faulty.txt:1: touch takes an index 0-9"),
                 ("faulty.txt", "6 mouse 3 1 2 down\n", "faulty.txt:1: mouse takes a button 0-2")]
        for name, text, message in cases:
            if text is not None:
                with open(faulty, "w", encoding="utf-8") as f:
                    f.write(text)
            bad = subprocess.run([qor, "run", "--content", content, "--frames", "1", "--data", live_data,
                                  "--input", os.path.join(live_data, name)], capture_output=True, text=True,
                                 timeout=100)
            if bad.returncode == 0 or message not in bad.stderr:
                sys.exit(f"input {text!r} of {name}: exit {bad.returncode}, stderr {bad.stderr!r}")
    print("input reached the scripts and the replay:", recorded, clicked)


if __name__ == "__main__":
    main()
