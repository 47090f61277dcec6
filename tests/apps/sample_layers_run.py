"""`make run` end to end: the sample run with its input file logs a line of each
layer the sample reaches (the physics events, the stored value, the definition,
the map, a field each of the sound chunk and the template, the hero's graph
parameter and persona events, the toggle and dropdown changes, the window's named tween, the web response of a content
file), prints the framework events it received by kind and logs no error, and
writes the render log of the content's pipeline (the scene chain, the outline the
scripts turn on, the interface pass); the playback of that run logs the same
lines, prints the same counts and writes the same render log. The packed
definitions in the sample's Assets folder are those `qor defs pack` makes of its
Defs folder now.
Usage: sample_layers_run.py QOR SAMPLES"""
import filecmp
import os
import re
import subprocess
import sys
import tempfile

LUA = re.compile(r"<QOR,Lua>(.*)$")
# One pattern per layer; each must match at least one of the scripts' lines.
EXPECTED = {
    "overlap": re.compile(r"^overlap begins: ball and wall in step \d+$"),
    "overlap end": re.compile(r"^overlap ends: ball and wall in step \d+$"),
    "hit": re.compile(r"^hit: crate and wall in step \d+$"),
    "stored value": re.compile(r"^stored value sample\.value = 'saved in step 5' read in step \d+$"),
    "definition": re.compile(r"^definition Abyss/Entry1: id entry1 in step \d+$"),
    "sound chunk": re.compile(r"^definition Audio/Engine: start event Engine_Start in step \d+$"),
    "template": re.compile(r"^template Archetypes/Crate: destroy animation Crate_Break in step \d+$"),
    "map loaded": re.compile(r"^map Maps/Arena loaded in step \d+$"),
    "map unloaded": re.compile(r"^map Maps/Arena unloaded in step \d+$"),
    "skeleton": re.compile(r"^hero made in step \d+$"),
    "graph parameter": re.compile(r"^hero speed 2 in step \d+$"),
    "persona of the state machine": re.compile(r"^persona event breathe \(idle\) of hero in step \d+$"),
    "persona of the blend tree": re.compile(r"^persona event step \(run\) of hero in step \d+$"),
    "toggle": re.compile(r"^toggle 102 turned on in step \d+$"),
    "dropdown": re.compile(r"^dropdown 103 chose option 2 in step \d+$"),
    "named tween played": re.compile(r"^tween Pulse played in step \d+$"),
    "named tween completed": re.compile(r"^tween Pulse completed in step \d+$"),
    "web response": re.compile(r'^web response Web/greeting\.txt: "Hello from the Vexa content folder\." code 0 in step \d+$'),
    "web request refused": re.compile(r"^web request outside the content refused: .+ in step \d+$"),
}
# Lines of the render log that each feature of the sample's pipeline writes.
RENDERED = ("allocate _CameraOpaqueTexture 960x540", "skybox MainCamera",
            "blit _TransparentObjectTexture -> CameraTarget point",
            "draw transparent layers 1 passes OutlinePlain no per-object data",
            "draw transparent layers 32 passes SRPDefaultUnlit,UniversalForward")
KINDS = ("QorAudioCallbackEvent", "QorBeginOverlapEvent", "QorDiskUtlEvent", "QorEndOverlapEvent",
         "QorOnHitEvent", "QorPersonaEventEvent")


def run(args):
    done = subprocess.run(args, capture_output=True, text=True, timeout=150)
    if done.returncode != 0:
        sys.exit(f"{' '.join(args)} exited {done.returncode}:\n{done.stdout}\n{done.stderr}")
    summary = dict(line.split(": ", 1) for line in done.stdout.splitlines() if ": " in line)
    with open(summary["log file"], encoding="utf-8") as f:
        lines = [m.group(1) for m in map(LUA.search, f.read().splitlines()) if m]
    return summary, lines


def check(name, summary, lines):
    if summary.get("errors logged") != "0":
        sys.exit(f"{name}: errors logged: {summary.get('errors logged')}")
    missing = [what for what, pattern in EXPECTED.items() if not any(pattern.match(line) for line in lines)]
    if missing:
        sys.exit(f"{name}: no line for {', '.join(missing)}:\n" + "\n".join(lines))
    counts = {key: value for key, value in summary.items() if key.startswith("events delivered (")}
    kinds = [key[len("events delivered ("):-1] for key in counts]
    if kinds != sorted(kinds) or any(kind not in kinds for kind in KINDS):
        sys.exit(f"{name}: events by kind out of order or missing: {kinds}")
    if sum(int(n) for n in counts.values()) != int(summary["events delivered"]):
        sys.exit(f"{name}: the kinds do not add up to the total: {summary}")
    return counts


def main():
    qor, content = sys.argv[1], os.path.abspath(sys.argv[2])
    with tempfile.TemporaryDirectory() as root:
        repacked = os.path.join(root, "Assets")
        os.mkdir(repacked)
        subprocess.run([qor, "defs", "pack", os.path.join(content, "Defs"), repacked], check=True,
                       capture_output=True, timeout=60)
        assets = os.path.join(content, "Assets")
        for kept in ("QorDefBinaryCollection.asset", "QorPreloadConfCollection.asset"):
            if not filecmp.cmp(os.path.join(repacked, kept), os.path.join(assets, kept), shallow=False):
                sys.exit(f"Assets/{kept} is not the pack of Defs/: pack it again (samples/README.md)")
        live, played = os.path.join(root, "live"), os.path.join(root, "played")
        summary, lines = run([qor, "run", "--content", content, "--input", os.path.join(content, "input.txt"),
                              "--data", live])
        counts = check("run", summary, lines)
        replayed, replayed_lines = run([qor, "replay", summary["replay"], "--content", content, "--data", played])
        if check("replay", replayed, replayed_lines) != counts:
            sys.exit(f"the playback received other events: {counts} against {replayed}")
        # The free disk space is the machine's: a playback logs what its run recorded.
        if replayed_lines != lines:
            sys.exit("the playback logged other lines:\n run:    " + "\n         ".join(lines) +
                     "\n replay: " + "\n         ".join(replayed_lines))
        with open(os.path.join(live, "RenderLog.log"), encoding="utf-8") as f:
            rendered = f.read()
        missing = [line for line in RENDERED if line not in rendered.splitlines()]
        if missing:
            sys.exit(f"the render log lacks {missing}")
        with open(os.path.join(played, "RenderLog.log"), encoding="utf-8") as f:
            if f.read() != rendered:
                sys.exit("the playback's render log differs from the run's")
    print("the sample reaches every layer, live and played back")


if __name__ == "__main__":
    main()
