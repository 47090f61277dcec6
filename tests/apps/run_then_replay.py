"""Runs `qor run` on the sample content, plays back the replay it saved with
`qor replay` and checks that both print the same summary."""
import os
import subprocess
import sys
import tempfile

FRAMES = 240


def run(args):
    done = subprocess.run(args, capture_output=True, text=True, timeout=100)
    if done.returncode != 0:
        sys.exit(f"{' '.join(args)} exited {done.returncode}:\n{done.stdout}\n{done.stderr}")
    return dict(line.split(": ", 1) for line in done.stdout.splitlines() if ": " in line)


def main():
    qor, content = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory() as data:
        live = run([qor, "run", "--content", content, "--frames", str(FRAMES), "--data", data])
        replay = live.pop("replay", None)
        if not replay:
            sys.exit(f"the run saved no replay: {live}")
        played = run([qor, "replay", replay, "--content", content, "--data", data])
        for key in ("steps", "commands run", "events delivered", "log file"):
            if key not in live:
                sys.exit(f"summary without '{key}': {live}")
        # The bootstrap scene's frame has no step.
        bootstrap = os.path.exists(os.path.join(content, "Resources", "PlatformBootstrap.prefab.json"))
        steps = FRAMES - 1 if bootstrap else FRAMES
        if live["steps"] != str(steps):
            sys.exit(f"expected {steps} steps: {live}")
        if live != played:
            sys.exit(f"the playback differs:\n run:    {live}\n replay: {played}")
        bad = subprocess.run([qor, "replay", data + "/missing.dgr", "--content", content, "--data", data],
                             capture_output=True, text=True, timeout=100)
        if bad.returncode == 0:
            sys.exit("a missing replay reported success")
    print("run and replay agree:", live)


if __name__ == "__main__":
    main()
