"""`qor defs nodes` on the sample graphs: each node's editor name, category,
ports and text; then on a copy of the flow graph naming an unregistered node
type and a missing port: both reported naming graph and node, the rest shown.
Usage: defs_nodes_run.py QOR DEFS  (DEFS is samples/Defs/Vexa)"""
import json
import os
import subprocess
import sys
import tempfile

QOR, DEFS = sys.argv[1], sys.argv[2]

CASES = [
    ("Abilities/Sample/SampleDamageGraph.json", 0, [
        "SampleDamage: 2 nodes, 1 connections",
        "  start 'ONABILITYSTARTEVENTNODE' (OnAbilityStartEventNode) [Events/Ability]",
        "    out 'output' Flow",
        "  hit 'Execute Damage' (ExecuteDamageNode) [Vexas/Actions]",
        "    in 'source' QorEntity",
    ]),
    ("AI/SampleTree.json", 0, [
        "SampleTree: 5 nodes, 4 connections",
        "  find 'Find Target' (FindTargetAction) [Vexa]",
        "    | Face To Target: True",
        "  slash 'Melee Skill' (MeleeSkillAction) [Vexa]",
        "    |  Combo: [1-1]",
    ]),
    ("Scenarios/SampleTutorial.json", 0, [
        "SampleTutorial: 4 nodes, 3 connections",
        "  message 'Scenario Show Message Node' (ScenarioShowMessageNode) [-]",
        "    | Message: tutorial.attack",
        "    | Wait For Control { id : AButton } ClickAnd Waiting Duration : -1",
    ]),
]


def nodes(path):
    return subprocess.run([QOR, "defs", "nodes", path], capture_output=True, text=True, timeout=60)


def main():
    problems = []
    for name, code, lines in CASES:
        done = nodes(os.path.join(DEFS, name))
        out = done.stdout.splitlines()
        if done.returncode != code or any(line not in out for line in lines):
            problems.append(f"{name}: exit {done.returncode}\n{done.stdout}{done.stderr}")
    with open(os.path.join(DEFS, CASES[0][0]), encoding="utf-8") as f:
        broken = json.load(f)
    broken["chunk"]["data"]["nodes"].append({"$type": "RetiredNode", "ID": "old"})
    broken["chunk"]["data"]["connections"][0]["_targetPortName"] = "entry"
    with tempfile.TemporaryDirectory() as root:
        path = os.path.join(root, "Broken.json")
        with open(path, "w", encoding="utf-8") as f:
            json.dump(broken, f)
        done = nodes(path)
        want = [
            "error: SampleDamage: the node 'old' is of the unregistered node type 'RetiredNode' and is dropped.",
            "error: SampleDamage: the connection from 'start' to 'hit': the input port 'entry' is missing; "
            "it is dropped.",
            "SampleDamage: 2 nodes, 0 connections",
            "  hit 'Execute Damage' (ExecuteDamageNode) [Vexas/Actions]",
        ]
        if done.returncode != 1 or any(line not in done.stdout.splitlines() for line in want):
            problems.append(f"broken graph: exit {done.returncode}\n{done.stdout}{done.stderr}")
        done = nodes(os.path.join(DEFS, "AI", "PlayerAIBehaviour.json"))
        if done.returncode != 1 or "holds no graph" not in done.stderr:
            problems.append(f"no graph: exit {done.returncode}\n{done.stdout}{done.stderr}")
    if problems:
        sys.exit("\n".join(problems))
    print("defs nodes: the sample graphs and a broken one as expected")


main()
