"""The development console end to end: `qor run --console 0` prints the port it
listens on; `qor console` on that port gets the command list, a command's reply
and the log record of Lua it sent, shows the profiler and prints its text, and
fetches a content file; a second run on that port warns and runs on;
SAVEREPLAY stops the run and saves its replay in the console's folder, and
`qor replay` of that replay logs the Lua's line too, without a console. A run
without --console listens on nothing."""
import os
import re
import subprocess
import sys
import tempfile
import time

# Ten seconds of paced frames make room for the console calls; a slower build
# (the sanitizer's) gives a longer run as a third argument.
FRAMES = 600
LUA_LINE = "console lua says hi"


def listening_ports(pid):
    """The TCP ports the process listens on (its sockets' inodes in /proc/net/tcp)."""
    inodes = set()
    for fd in os.listdir(f"/proc/{pid}/fd"):
        try:
            target = os.readlink(f"/proc/{pid}/fd/{fd}")
        except OSError:
            continue
        m = re.match(r"socket:\[(\d+)\]", target)
        if m:
            inodes.add(m.group(1))
    ports = []
    with open(f"/proc/{pid}/net/tcp") as f:
        for line in f.readlines()[1:]:
            fields = line.split()
            if fields[3] == "0A" and fields[9] in inodes:
                ports.append(int(fields[1].split(":")[1], 16))
    return ports


def console(qor, port, *args, cwd=None):
    done = subprocess.run([qor, "console", "--port", str(port), "--wait", "10", *args], capture_output=True,
                          text=True, timeout=60, cwd=cwd)
    if done.returncode != 0:
        sys.exit(f"qor console {' '.join(args)} exited {done.returncode}:\n{done.stdout}\n{done.stderr}")
    return done.stdout


def summary(text):
    return dict(line.split(": ", 1) for line in text.splitlines() if ": " in line)


def main():
    qor, samples = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    frames = int(sys.argv[3]) if len(sys.argv) > 3 else FRAMES
    with tempfile.TemporaryDirectory() as work:
        live_data, played_data, plain_data = (os.path.join(work, n) for n in ("live", "played", "plain"))
        game = subprocess.Popen([qor, "run", "--content", samples, "--frames", str(frames), "--data", live_data,
                                 "--console", "0"], stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        try:
            first = game.stdout.readline()
            m = re.match(r"console: 127\.0\.0\.1:(\d+)$", first.strip())
            if not m:
                sys.exit(f"the run did not print its console's address first: {first!r}")
            port = int(m.group(1))
            if listening_ports(game.pid) != [port]:
                sys.exit(f"the run listens on {listening_ports(game.pid)}, not only on {port}")

            listed = console(qor, port, "help")
            if ("Methods List: SetGyroSpeedFactorXY \n" not in listed or "\nSetTargetFrameRate \n" not in listed
                    or "\nTest_C \n" not in listed):
                sys.exit(f"help did not list the commands:\n{listed!r}")
            summed = console(qor, port, "test_c", "2", "3")
            if "5" not in summed.splitlines():
                sys.exit(f"test_c 2 3 did not answer 5:\n{summed!r}")
            # The profiler's overlay, shown, builds its text after half a second of frames.
            console(qor, port, "ShowProfiler")
            time.sleep(1.0)
            profiled = console(qor, port, "DumpProfilerToConsole")
            if not re.search(r"FPS: \d+", profiled):
                sys.exit(f"DumpProfilerToConsole did not print the overlay's text:\n{profiled!r}")
            logged = console(qor, port, "--lua", f"qlua.log('{LUA_LINE}')")
            if LUA_LINE not in logged:
                sys.exit(f"the console did not print the Lua's log record:\n{logged!r}")
            fetched = os.path.join(work, "main.lua")
            console(qor, port, "--fetch", "{StreamingAssets}/LuaScripts/Vexa/main.lua", fetched)
            with open(fetched, "rb") as got, open(os.path.join(samples, "LuaScripts", "Vexa", "main.lua"), "rb") as f:
                if got.read() != f.read():
                    sys.exit("the fetched script differs from the content's")
            # A second run on the taken port warns, names the address, and runs on.
            taken = subprocess.run([qor, "run", "--content", samples, "--frames", "30", "--data", plain_data,
                                    "--console", str(port)], capture_output=True, text=True, timeout=120)
            if taken.returncode != 0 or f"cannot listen on 127.0.0.1:{port}" not in taken.stderr:
                sys.exit(f"a run on a taken console port did not warn and run on ({taken.returncode}):\n"
                         f"{taken.stdout}\n{taken.stderr}")
            # The run stops and its replay is saved into the console's folder.
            saved = console(qor, port, "--word", "SAVEREPLAY", cwd=work)
            m = re.search(r"^saved replay: (\S+\.dgr) ", saved, re.M)
            if not m or not os.path.isfile(os.path.join(work, m.group(1))):
                sys.exit(f"SAVEREPLAY saved no replay here:\n{saved}")
            replay_file = os.path.join(work, m.group(1))
            out, err = game.communicate(timeout=120)
        finally:
            if game.poll() is None:
                game.kill()
                game.wait()
        if game.returncode != 0:
            sys.exit(f"the console run exited {game.returncode}:\n{out}\n{err}")
        live = summary(first + out)
        with open(live["log file"], encoding="utf-8") as f:
            count = sum(">" + LUA_LINE in line for line in f)
            if count != 1:
                sys.exit(f"the run's log holds the console Lua's line {count} times, not once:\n{live}")

        played = subprocess.run([qor, "replay", replay_file, "--content", samples, "--data", played_data],
                                capture_output=True, text=True, timeout=120)
        if played.returncode != 0:
            sys.exit(f"the replay exited {played.returncode}:\n{played.stdout}\n{played.stderr}")
        with open(os.path.join(played_data, "QorLog.log"), encoding="utf-8") as f:
            if sum(">" + LUA_LINE in line for line in f) != 1:
                sys.exit("the replay did not run the recorded console Lua once")

        plain = subprocess.Popen([qor, "run", "--content", samples, "--frames", "300", "--data", plain_data],
                                 stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        try:
            time.sleep(0.5)
            if plain.poll() is None and listening_ports(plain.pid):
                sys.exit(f"a run without --console listens on {listening_ports(plain.pid)}")
        finally:
            plain.communicate(timeout=120)


if __name__ == "__main__":
    main()
