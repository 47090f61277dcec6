"""`qor run` on content that starts in its start scene, served a newer version by a
file URL of a folder packed and signed with the test key:
- a fresh data folder copies the package, checks, shows the tip, installs after
  the tapped confirm and reaches the game scene, exit 0; `qor replay` of that run
  plays the game's steps without the road;
- a second run on that data folder shows no tip;
- a tapped cancel exits 0 with nothing downloaded and no replay;
- a start scene that carries the library's plain update window, on the installed
  data folder, asks, downloads a newer version after the tapped confirm and
  reaches the game scene."""
import json
import os
import shutil
import subprocess
import sys
import tempfile

from input_run import run  # the summary of a qor run, or the test ends with its output

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from publish_samples import edit_json, publish  # noqa: E402  (the build's own publishing)

QOR, SAMPLES, WINDOW, KEYS, ZUBPACK = sys.argv[1:6]
TEST_KEY = os.path.join(KEYS, "test_key_a.pem")


def content_with(root, name, served, scenes=None):
    """The samples (which start on the road) served by `served`, trusting the test
    key, with the templates of `scenes` in place of theirs."""
    content = os.path.join(root, name)
    shutil.copytree(SAMPLES, content)
    for entry in os.listdir(scenes) if scenes else ():
        shutil.copy(os.path.join(scenes, entry), os.path.join(content, "Resources", entry))
    with open(os.path.join(KEYS, "test_key_a.pub.pem"), encoding="utf-8") as f:
        key = f.read()

    def settings(s):
        s["trustedServerPublicKeys"] = [key]
    edit_json(os.path.join(content, "Resources", "QorSettings.asset"), settings)
    config = "file://" + os.path.join(served, "config.json")

    def zub(s):
        s["remoteConfigUrl"] = config
        s["localNetworkRemoteConfigUrl"] = config
        s["baseBundleVersion"] = "1.0.0"
    edit_json(os.path.join(content, "Resources", "ZubSettings.asset"), zub)
    return content


def taps(root, name, x, y):
    """Taps at (x, y) every 20 frames from frame 200 on: the tip shows once the
    content is read, which takes the frames the reads take."""
    path = os.path.join(root, name + ".txt")
    with open(path, "w", encoding="utf-8") as f:
        for frame in range(200, 900, 20):
            f.write(f"{frame} touch 0 {x} {y} down\n{frame + 2} touch 0 {x} {y} up\n")
    return path


def installed(data):
    path = os.path.join(data, "Bundles", "bundles", "version.json")
    if not os.path.exists(path):
        return None
    with open(path, encoding="utf-8") as f:
        return json.load(f)["version"]


def log_text(summary):
    with open(summary["log file"], encoding="utf-8") as f:
        return f.read()


def main():
    with tempfile.TemporaryDirectory() as root:
        served = os.path.join(root, "served")
        publish(ZUBPACK, SAMPLES, served, "1.0.1", TEST_KEY, 1)
        content = content_with(root, "content", served)
        confirm, cancel = taps(root, "confirm", 1110, 440), taps(root, "cancel", 810, 440)
        data = os.path.join(root, "data")

        first = run([QOR, "run", "--content", content, "--data", data, "--input", confirm])
        if installed(data) != "1.0.1":
            sys.exit(f"the update was not installed: {installed(data)}\n{first['engine log']}")
        if "app_need_hotfix" not in first["engine log"] + log_text(first):
            sys.exit("the run was not asked to update:\n" + first["engine log"])
        if int(first.get("steps", "0")) < 1:
            sys.exit("the game took no step after the road:\n" + first["engine log"])
        played = run([QOR, "replay", first["replay"], "--content", content, "--data", os.path.join(root, "played")])
        if played.get("steps") != first.get("steps"):
            sys.exit(f"the replay played {played.get('steps')} steps, the run {first.get('steps')}")

        second = run([QOR, "run", "--content", content, "--data", data, "--frames", "600"])
        if "app_need_hotfix" in second["engine log"] + log_text(second):
            sys.exit("the second run asked again")

        declined = os.path.join(root, "declined")
        done = subprocess.run([QOR, "run", "--content", content, "--data", declined, "--input", cancel],
                              capture_output=True, text=True, timeout=100)
        if done.returncode != 0 or installed(declined) is not None or "replay:" in done.stdout:
            sys.exit(f"cancel exited {done.returncode}, installed {installed(declined)}:\n{done.stdout}\n{done.stderr}")

        publish(ZUBPACK, SAMPLES, served, "1.0.2", TEST_KEY, 2)
        window = content_with(root, "window", served, WINDOW)
        windowed = run([QOR, "run", "--content", window, "--data", data, "--input", confirm])
        if installed(data) != "1.0.2" or "steps" not in windowed:
            sys.exit(f"the window did not install 1.0.2: {installed(data)}\n{windowed['engine log']}")


main()
