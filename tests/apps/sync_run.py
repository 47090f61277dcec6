"""Live synchronisation end to end: `qor console --sync lua DIR` pushes a changed
main.lua to a paced `qor run --console 0`; the device ends the flow with its end
word and completion line; a second sync finds nothing to add; after the RESTAR
word the new run logs the line the changed script adds, which the first run did
not. A bad kind is refused before anything connects, and a folder of more
files than the device's queue holds before any is sent."""
import hashlib
import os
import re
import shutil
import subprocess
import sys
import tempfile

FRAMES = 600
SYNCED_LINE = "synced main says hi"


def console(qor, port, *args):
    done = subprocess.run([qor, "console", "--port", str(port), "--wait", "10", *args], capture_output=True,
                          text=True, timeout=60)
    if done.returncode != 0:
        sys.exit(f"qor console {' '.join(args)} exited {done.returncode}:\n{done.stdout}\n{done.stderr}")
    return done.stdout


def main():
    qor, samples = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    refused = subprocess.run([qor, "console", "--sync", "scripts", "."], capture_output=True, text=True, timeout=30)
    if refused.returncode != 2 or "--sync takes lua, ddb, bundle or audio" not in refused.stderr:
        sys.exit(f"a bad sync kind was not refused ({refused.returncode}):\n{refused.stderr}")
    with tempfile.TemporaryDirectory() as work:
        scripts = os.path.join(work, "LuaScripts")
        shutil.copytree(os.path.join(samples, "LuaScripts"), scripts)
        with open(os.path.join(scripts, "Vexa", "main.lua"), "a", encoding="utf-8") as f:
            f.write(f'\nqlua.log("{SYNCED_LINE}")\n')
        data = os.path.join(work, "data")
        game = subprocess.Popen([qor, "run", "--content", samples, "--frames", str(FRAMES), "--data", data,
                                 "--console", "0"], stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        try:
            first = game.stdout.readline()
            m = re.match(r"console: 127\.0\.0\.1:(\d+)$", first.strip())
            if not m:
                sys.exit(f"the run did not print its console's address first: {first!r}")
            port = int(m.group(1))
            synced = console(qor, port, "--sync", "lua", scripts)
            files = sum(1 for _, _, names in os.walk(scripts) for _ in names)
            if f"sync lua: {files} added, 0 removed" not in synced or "Sync Lua Completed" not in synced \
                    or not synced.rstrip().endswith("SYNC_LUA_END"):
                sys.exit(f"the sync did not push {files} files and end its flow:\n{synced}")
            again = console(qor, port, "--sync", "lua", scripts)
            if "sync lua: 0 added, 0 removed" not in again:
                sys.exit(f"a second sync did not find the device up to date:\n{again}")
            # The device stores the digests the development side computed: each is the file's MD5.
            with open(os.path.join(data, "Synchronizer", "QorLuaSyncInfo"), encoding="utf-8") as f:
                fields = f.read().split(",")
            for md5, path in zip(fields[0::2], fields[1::2]):
                with open(os.path.join(scripts, path), "rb") as f:
                    if hashlib.md5(f.read()).hexdigest() != md5:
                        sys.exit(f"the index holds {md5} for {path}, not its MD5")
            if len(fields) != 2 * files:
                sys.exit(f"the device's index does not hold the {files} files: {fields}")
            written = os.path.join(data, "Synchronizer", "Vexa", "main.lua")
            with open(written, encoding="utf-8") as f:
                if SYNCED_LINE not in f.read():
                    sys.exit("the override folder does not hold the changed main.lua")
            # More files than the device's queue holds: refused before any is sent.
            big = os.path.join(work, "big")
            os.makedirs(big)
            for i in range(4100):
                with open(os.path.join(big, f"b{i}.bundle"), "w") as f:
                    f.write(str(i))
            refused = subprocess.run([qor, "console", "--port", str(port), "--wait", "10", "--sync", "bundle", big],
                                     capture_output=True, text=True, timeout=60)
            if refused.returncode != 1 or "more than one flow may carry" not in refused.stderr:
                sys.exit(f"a sync past the device's bounds was not refused ({refused.returncode}):\n{refused.stderr}")
            console(qor, port, "--word", "RESTAR")
            out, err = game.communicate(timeout=120)
        finally:
            if game.poll() is None:
                game.kill()
                game.wait()
        if game.returncode != 0:
            sys.exit(f"the console run exited {game.returncode}:\n{out}\n{err}")
        with open(os.path.join(data, "QorLog.log"), encoding="utf-8") as f:
            log = f.read()
        if log.count(SYNCED_LINE) != 1:
            sys.exit(f"the restarted run logged the synced line {log.count(SYNCED_LINE)} times, not once")
        if "Code Error, Update Client" in log:
            sys.exit("the loader refused a synchronised chunk")


if __name__ == "__main__":
    main()
