"""The demo scenes through `qor run`: samples/demo07 starts the Demo07 driver,
whose frame record gives the script the screen's two ranges, logged once, and
the playback of that run logs the same; a copy named Demo05 starts the Demo05
driver, whose record gives the script the mouse's state and world point, and
whose mouse-state system logs one press of a button held over several steps."""
import os
import re
import shutil
import subprocess
import sys
import tempfile

DEMO07_LINE = "sceenHorizontal (-9.5999999999, 9.5999999999) sceenVertical (-5.4, 5.4)"


def run(qor, *args):
    done = subprocess.run([qor, *args], capture_output=True, text=True, timeout=120)
    if done.returncode != 0:
        sys.exit(f"qor {' '.join(args)} exited {done.returncode}:\n{done.stdout}\n{done.stderr}")
    return dict(line.split(": ", 1) for line in done.stdout.splitlines() if ": " in line)


def log_lines(data, text):
    with open(os.path.join(data, "QorLog.log"), encoding="utf-8") as f:
        return sum(text in line for line in f)


def main():
    qor, demo07 = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    with tempfile.TemporaryDirectory() as work:
        live = os.path.join(work, "live")
        summary = run(qor, "run", "--content", demo07, "--frames", "30", "--data", live)
        if summary["errors logged"] != "0" or log_lines(live, DEMO07_LINE) != 1:
            sys.exit(f"the Demo07 run did not log its ranges once without errors:\n{summary}")
        played = os.path.join(work, "played")
        run(qor, "replay", summary["replay"], "--content", demo07, "--data", played)
        if log_lines(played, DEMO07_LINE) != 1:
            sys.exit("the Demo07 playback did not log the ranges")

        demo05 = os.path.join(work, "demo05")
        shutil.copytree(demo07, demo05)
        resources = os.path.join(demo05, "Resources")
        for name in os.listdir(resources):
            path = os.path.join(resources, name)
            with open(path, encoding="utf-8") as f:
                text = f.read().replace("Demo07", "Demo05")
            os.remove(path)
            with open(os.path.join(resources, name.replace("Demo07", "Demo05")), "w", encoding="utf-8") as f:
                f.write(text)
        scripts = os.path.join(demo05, "LuaScripts")
        shutil.rmtree(os.path.join(scripts, "Demo07"))
        os.makedirs(os.path.join(scripts, "Demo05"))
        with open(os.path.join(scripts, "Demo05", "main.lua"), "w", encoding="utf-8") as f:
            f.write('local game = {}\n'
                    'function game.update(frame)\n'
                    '  qlua.log("mouseDown " .. tostring(frame.mouseDown) .. " at " .. tostring(frame.mousePosition.x))\n'
                    'end\nqor.game = game\n')
        data = os.path.join(work, "demo05-data")
        summary = run(qor, "run", "--content", demo05, "--frames", "5", "--data", data)
        if not re.search(r"Demo05_Run_\d{8}_\d{6}\.dgr$", summary["replay"]) or log_lines(data, "mouseDown false at") != 5:
            sys.exit(f"the Demo05 run did not give its script the mouse's state each step:\n{summary}")
        if log_lines(data, "<Demo05>Mouse down") != 0:
            sys.exit("the Demo05 run logged a press nobody made")

        # Held over frames 2 to 5, let go, pressed again at 8: two presses.
        presses = os.path.join(work, "presses.txt")
        with open(presses, "w", encoding="utf-8") as f:
            f.write("2 mouse 0 960 540 down\n6 mouse 0 960 540 up\n8 mouse 0 960 540 down\n")
        pressed = os.path.join(work, "demo05-pressed")
        summary = run(qor, "run", "--content", demo05, "--frames", "12", "--data", pressed, "--input", presses)
        held = log_lines(pressed, "mouseDown true at")
        if log_lines(pressed, "<Demo05>Mouse down") != 2 or held < 5:
            sys.exit(f"the Demo05 run did not log one line a press ({held} steps held):\n{summary}")
        replayed = os.path.join(work, "demo05-replayed")
        run(qor, "replay", summary["replay"], "--content", demo05, "--data", replayed)
        if log_lines(replayed, "<Demo05>Mouse down") != 2:
            sys.exit("the Demo05 playback did not log the two presses")


if __name__ == "__main__":
    main()
