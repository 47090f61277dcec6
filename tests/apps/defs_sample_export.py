"""`qor defs check` and `qor defs export` on the sample definitions: the check
finds nothing, and the export writes each value as outside tooling reads it: the
alliance boss with the computed count of its combat levels and without its
hidden kind, the arena with its start time.
Usage: defs_sample_export.py QOR DEFS  (DEFS is samples/Defs)"""
import json
import os
import subprocess
import sys
import tempfile

QOR, DEFS = sys.argv[1], sys.argv[2]


def main():
    problems = []
    check = subprocess.run([QOR, "defs", "check", DEFS], capture_output=True, text=True, timeout=60)
    if check.returncode != 0:
        problems.append(f"check: exit {check.returncode}\n{check.stdout}{check.stderr}")
    with tempfile.TemporaryDirectory() as root:
        out = os.path.join(root, "export.json")
        done = subprocess.run([QOR, "defs", "export", DEFS, out], capture_output=True, text=True, timeout=60)
        if done.returncode != 0:
            sys.exit(f"export: exit {done.returncode}\n{done.stdout}{done.stderr}")
        with open(out, encoding="utf-8") as f:
            exported = json.load(f)
    boss = exported["Vexa/Alliance/Boss"]["chunk"]
    if boss.get("combatNumber") != 2 or len(boss.get("combatLevels", [])) != 2:
        problems.append(f"boss: combatNumber {boss.get('combatNumber')}, levels {boss.get('combatLevels')}")
    if "luaType" in boss:
        problems.append("boss: the hidden kind is exported")
    arena = exported["Vexa/Arena/ArenaSettings"]["chunk"]
    if arena.get("startTime") != "2022-12-07T05:00:00" or arena.get("limitation", {}).get("defenceTeamMemberMaxCount") != 4:
        problems.append(f"arena: {arena.get('startTime')}, {arena.get('limitation')}")
    if problems:
        sys.exit("\n".join(problems))
    print(f"{len(exported)} definitions exported")


if __name__ == "__main__":
    main()
