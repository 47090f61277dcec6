#!/usr/bin/env python3
"""Publishes the samples as the build runs them, into OUT:
- OUT/server: the content server, a folder read by file URL: what zubpack makes
  of the samples as version 1.0.1, signed with the sample key, the bundles beside
  the catalogue, and "config.json" naming the folder as the assets' URL. The
  window template carries one byte more than the shipped 1.0.0, so the road has
  one bundle to download.
- OUT/content: the samples the program runs (`make run`), their asset settings
  naming OUT/server/config.json by absolute file URL; a source tree serves any
  number of build trees, so the URL is written here, never into samples/.
- OUT/plain: the same without the start scene: content that starts in its game
  scene, for the runs that leave the road out.
Neither copy carries the sample's private key.
Usage: publish_samples.py ZUBPACK SAMPLES OUT
"""
import json
import os
import shutil
import subprocess
import sys

VERSION = "1.0.1"
KEY = os.path.join("Keys", "sample_key.pem")
START_SCENE = os.path.join("Resources", "StartScene.prefab.json")
WINDOW = os.path.join("Bundles", "ui", "Vexa_SampleWindow.prefab.json")


def fresh_copy(samples, folder):
    shutil.rmtree(folder, ignore_errors=True)
    shutil.copytree(samples, folder, ignore=shutil.ignore_patterns(os.path.basename(KEY)))


def edit_json(path, change):
    with open(path, encoding="utf-8") as f:
        value = json.load(f)
    change(value)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(value, f, indent=2)
        f.write("\n")


def publish(zubpack, samples, server, version, key, edits=1):
    """The content server in `server`: `samples` with `edits` newlines more in the
    window template, packed as `version` and signed with `key`. Its config URL."""
    source = server + ".source"
    fresh_copy(samples, source)
    with open(os.path.join(source, WINDOW), "a", encoding="utf-8") as f:
        f.write("\n" * edits)
    shutil.rmtree(server, ignore_errors=True)
    done = subprocess.run([zubpack, "--source", source, "--groups", os.path.join(source, "Bundles", "groups.json"),
                           "--out", server, "--version", version, "--sign-key", key],
                          capture_output=True, text=True, timeout=200)
    if done.returncode != 0:
        sys.exit(f"zubpack exited {done.returncode}:\n{done.stdout}{done.stderr}")
    # The downloader asks for each bundle beside the catalogue.
    shutil.copytree(os.path.join(server, "bundles"), server, dirs_exist_ok=True)
    with open(os.path.join(server, "config.json"), "w", encoding="utf-8") as f:
        json.dump({"remoteAssetUrl": "file://" + server}, f)
        f.write("\n")
    shutil.rmtree(source)
    return "file://" + os.path.join(server, "config.json")


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    zubpack, samples, out = (os.path.abspath(a) for a in sys.argv[1:])
    config = publish(zubpack, samples, os.path.join(out, "server"), VERSION, os.path.join(samples, KEY))

    content = os.path.join(out, "content")
    fresh_copy(samples, content)

    def urls(settings):
        settings["remoteConfigUrl"] = config
        settings["localNetworkRemoteConfigUrl"] = config
    edit_json(os.path.join(content, "Resources", "ZubSettings.asset"), urls)

    plain = os.path.join(out, "plain")
    fresh_copy(samples, plain)
    os.remove(os.path.join(plain, START_SCENE))


if __name__ == "__main__":
    main()
