"""Runs `qor run` on the sample content far enough for its effects window: the
window shakes, saves a screenshot to the album and plays its shipped video. The
run logs the screenshot's state 1, the pivot's position and the video's end, and
the album holds one PNG "Screenshot_<yyyyMMdd-HHmmss>.png" under the product
name; `qor replay` of that run logs the same lines and writes no album file."""
import os
import re
import subprocess
import sys
import tempfile

FRAMES = 700
LINES = re.compile(r"<QOR,Lua>((?:effects|pivot|screenshot|video) .*)$")
NAME = re.compile(r"^Screenshot_\d{8}-\d{6}\.png$")
WANTED = ("screenshot 503: state 1 in step", "video intro.qmov: event 2 in step", "pivot 502: position (")


def run(args, data):
    done = subprocess.run(args, capture_output=True, text=True, timeout=150)
    if done.returncode != 0:
        sys.exit(f"{' '.join(args)} exited {done.returncode}:\n{done.stdout}\n{done.stderr}")
    summary = dict(line.split(": ", 1) for line in done.stdout.splitlines() if ": " in line)
    with open(os.path.join(data, "QorLog.log"), encoding="utf-8") as f:
        lines = [m.group(1) for m in (LINES.search(line.rstrip("\n")) for line in f) if m]
    return summary, lines


def album(data):
    folder = os.path.join(data, "Album")
    found = []
    for root, _, files in os.walk(folder):
        found += [os.path.relpath(os.path.join(root, f), folder) for f in files]
    return sorted(found)


def main():
    qor, content = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory() as live, tempfile.TemporaryDirectory() as played:
        summary, lines = run([qor, "run", "--content", content, "--frames", str(FRAMES), "--data", live], live)
        for wanted in WANTED:
            if not any(line.startswith(wanted) for line in lines):
                sys.exit(f"the run did not log '{wanted}...': {lines}")
        if sum(line.startswith("video intro.qmov: event 2") for line in lines) != 1:
            sys.exit(f"the video's end is not logged exactly once: {lines}")
        files = album(live)
        if len(files) != 1 or os.path.dirname(files[0]) != "Vexa" or not NAME.match(os.path.basename(files[0])):
            sys.exit(f"the album holds {files}, not one screenshot under Vexa/")
        with open(os.path.join(live, "Album", files[0]), "rb") as f:
            if f.read(8) != b"\x89PNG\r\n\x1a\n":
                sys.exit(f"{files[0]} is no PNG")
        replay = summary.get("replay")
        if not replay:
            sys.exit(f"the run saved no replay: {summary}")
        _, again = run([qor, "replay", replay, "--content", content, "--data", played], played)
        if again != lines:
            sys.exit(f"the playback logs otherwise:\n run:    {lines}\n replay: {again}")
        if album(played):
            sys.exit(f"the playback wrote to the album: {album(played)}")
    print("the screenshot is in the album and the playback agrees:", lines)


if __name__ == "__main__":
    main()
