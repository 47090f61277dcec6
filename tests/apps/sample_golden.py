"""The sample run and its playback against goldens: the log, what the program
prints and the saved replay stay byte for byte as they were, apart from the
clock times, the folders, the replay's random seed and the free disk space the
sample asks for (a fact of the machine: masked in the texts, zeroed in the replay).
Usage: sample_golden.py QOR CONTENT [--write]  (--write takes new goldens; CONTENT is
the build's copy of the samples, build/samples/content)"""
import os
import re
import subprocess
import sys
import tempfile

GOLDEN = os.path.join(os.path.dirname(os.path.abspath(__file__)), "golden")
SEED_BYTES = 4  # the replay opens with the run's random seed, taken from the clock
DISK_SPACE = re.compile(r"free disk space (-?\d+) bytes")
# The scripts hold the content folder's URL, so their heap size moves with the checkout's path.
HEAP_IN_USE = re.compile(r"Memory:[0-9.]+MB")


def mask(text, content, data):
    text = text.replace(content, "<content>").replace(data, "<data>")
    # The build publishes the content server beside its copy of the samples.
    text = text.replace(os.path.dirname(content), "<published>")
    text = re.sub(r"\[\d\d:\d\d:\d\d\]", "[--:--:--]", text)
    text = DISK_SPACE.sub("free disk space <bytes> bytes", text)
    text = HEAP_IN_USE.sub("Memory:<heap>MB", text)
    return re.sub(r"_Run_\d{8}_\d{6}(_\d+)?\.dgr", "_Run_<time>.dgr", text)


def run(args, content, data):
    done = subprocess.run(args, capture_output=True, text=True, timeout=200)
    if done.returncode != 0:
        sys.exit(f"{' '.join(args)} exited {done.returncode}:\n{done.stdout}\n{done.stderr}")
    with open(os.path.join(data, "QorLog.log"), encoding="utf-8") as f:
        log = f.read()
    return {"out": mask(done.stdout, content, data), "err": mask(done.stderr, content, data),
            "log": mask(log, content, data), "disk": [int(n) for n in DISK_SPACE.findall(log)]}


def zero_disk_space(replay, sizes):
    """The replay with each recorded free disk space (int64, little-endian) zeroed."""
    for size in sizes:
        if size <= 0:
            continue
        raw = size.to_bytes(8, "little", signed=True)
        if replay.count(raw) != 1:
            sys.exit(f"the free disk space {size} is not in the replay exactly once")
        replay = replay.replace(raw, bytes(8))
    return replay


def main():
    qor, content = sys.argv[1], os.path.abspath(sys.argv[2])
    write = "--write" in sys.argv
    # The samples' road needs the server the build publishes beside its copy of them.
    if not os.path.exists(os.path.join(os.path.dirname(content), "server", "config.json")):
        sys.exit(f"{content} has no published server beside it: give the build's copy, build/samples/content")
    texts, replays = {}, {}
    with tempfile.TemporaryDirectory() as live, tempfile.TemporaryDirectory() as played:
        got = run([qor, "run", "--content", content, "--input", os.path.join(content, "input.txt"),
                   "--data", live], content, live)
        sizes = got.pop("disk")
        texts.update({f"sample_run.{k}": v for k, v in got.items()})
        folder = os.path.join(live, "Replays")
        [name] = os.listdir(folder)
        with open(os.path.join(folder, name), "rb") as f:
            replays["sample_run.dgr"] = zero_disk_space(f.read(), sizes)
        # The playback reads the golden replay, so a change of the run alone shows apart;
        # a new golden is played with its disk space zeroed as well, so that the
        # scripts' heap figures of both agree.
        source = os.path.join(GOLDEN, "sample_run.dgr")
        if write:
            source = os.path.join(live, "zeroed.dgr")
            with open(source, "wb") as f:
                f.write(replays["sample_run.dgr"])
        got = run([qor, "replay", source, "--content", content, "--data", played], content, played)
        got.pop("disk")
        texts.update({f"sample_replay.{k}": v for k, v in got.items()})
    if write:
        os.makedirs(GOLDEN, exist_ok=True)
        for name, text in texts.items():
            with open(os.path.join(GOLDEN, name), "w", encoding="utf-8") as f:
                f.write(text)
        with open(os.path.join(GOLDEN, "sample_run.dgr"), "wb") as f:
            f.write(replays["sample_run.dgr"])
        print("goldens written to", GOLDEN)
        return
    failed = []
    for name, text in sorted(texts.items()):
        with open(os.path.join(GOLDEN, name), encoding="utf-8") as f:
            want = f.read()
        if text != want:
            a, b = want.splitlines(), text.splitlines()
            first = next((i for i in range(max(len(a), len(b))) if i >= len(a) or i >= len(b) or a[i] != b[i]))
            failed.append(f"{name}: line {first + 1} differs:\n  golden: {a[first] if first < len(a) else '<end>'}"
                          f"\n  now:    {b[first] if first < len(b) else '<end>'}")
    with open(os.path.join(GOLDEN, "sample_run.dgr"), "rb") as f:
        want = f.read()
    if replays["sample_run.dgr"][SEED_BYTES:] != want[SEED_BYTES:]:
        failed.append(f"sample_run.dgr: the replay differs ({len(replays['sample_run.dgr'])} bytes, golden {len(want)})")
    if failed:
        sys.exit("\n".join(failed))
    print("the sample run and its playback match the goldens")


if __name__ == "__main__":
    main()
