"""Replay tests end to end: `qor test` on the samples passes their one case; on
copies of the samples with other collections, two passing cases give two
Success lines, "True" and exit 0; a missing replay and a failing script fail
their cases, the report says "False", the pipeline's code 999 is printed and
the program exits 1; a case name with markup is escaped in a report that
parses as HTML; an empty collection runs nothing and writes no report."""
import html.parser
import json
import os
import shutil
import subprocess
import sys
import tempfile


def run_tests(qor, content, data):
    return subprocess.run([qor, "test", "--content", content, "--data", data], capture_output=True, text=True,
                          timeout=120)


def lines(path):
    with open(path, encoding="utf-8") as f:
        return f.read().splitlines()


def with_cases(samples, work, name, cases, scripts=None):
    content = os.path.join(work, name)
    shutil.copytree(samples, content)
    with open(os.path.join(content, "Resources", "QorTestCaseCollection.asset"), "w", encoding="utf-8") as f:
        json.dump({"testCases": cases}, f)
    for script, text in (scripts or {}).items():
        with open(os.path.join(content, "LuaScripts", "Vexa", "tests", script), "w", encoding="utf-8") as f:
            f.write(text)
    return content


class Tags(html.parser.HTMLParser):
    """Checks that every element opened is closed in order."""

    def __init__(self):
        super().__init__()
        self.open = []
        self.bold = []

    def handle_starttag(self, tag, attrs):
        self.open.append(tag)

    def handle_endtag(self, tag):
        if not self.open or self.open.pop() != tag:
            sys.exit(f"the report closes <{tag}> out of order")

    def handle_data(self, data):
        if self.open and self.open[-1] == "b":
            self.bold.append(data)


def case(name, replay="Vexa_Sample.dgr", script="sample_steps.lua"):
    return {"name": name + "Asset", "gameName": "Vexa", "testName": name, "replayPath": replay, "luaPath": script}


def main():
    qor, source, samples = (os.path.abspath(a) for a in sys.argv[1:4])
    with tempfile.TemporaryDirectory() as work:
        shipped = run_tests(qor, source, os.path.join(work, "shipped"))
        if shipped.returncode != 0 or "test exit code: 0" not in shipped.stdout:
            sys.exit(f"qor test on the samples exited {shipped.returncode}:\n{shipped.stdout}\n{shipped.stderr}")

        two = with_cases(samples, work, "two", [case("First"), case("Second")])
        data = os.path.join(work, "two-data")
        done = run_tests(qor, two, data)
        if done.returncode != 0 or lines(os.path.join(data, "ciresult.txt")) != [
                "First Success", "Second Success", "True"]:
            sys.exit(f"two passing cases did not pass ({done.returncode}):\n{done.stdout}\n{done.stderr}")

        failing = with_cases(samples, work, "failing", [
            case("<b>Missing</b>", replay="Nowhere.dgr"),
            case("Broken", script="broken.lua"),
            {**case(""), "name": "UnnamedAsset"},
        ], {"broken.lua": 'error("the replay did not end as it should")\n'})
        data = os.path.join(work, "failing-data")
        done = run_tests(qor, failing, data)
        if done.returncode != 1 or "test exit code: 999" not in done.stdout:
            sys.exit(f"failing cases did not exit 1 with 999 printed ({done.returncode}):\n{done.stdout}")
        expected = ["<b>Missing</b> Failed", "Broken Failed", "UnnamedAsset Success", "False"]
        if lines(os.path.join(data, "ciresult.txt")) != expected:
            sys.exit(f"the result file is not {expected}:\n{lines(os.path.join(data, 'ciresult.txt'))}")
        with open(os.path.join(data, "QorTest.html"), encoding="utf-8") as f:
            report = f.read()
        parser = Tags()
        parser.feed(report)
        parser.close()
        if parser.open or parser.bold != ["Vexa Test Report"] or "&lt;b&gt;Missing&lt;/b&gt; FAILED" not in report:
            sys.exit(f"the report is not well formed with the name escaped:\n{report}")

        empty = with_cases(samples, work, "empty", [])
        data = os.path.join(work, "empty-data")
        done = run_tests(qor, empty, data)
        if done.returncode != 1 or "no test action" not in done.stderr:
            sys.exit(f"an empty collection did not exit 1 with 'no test action' ({done.returncode}):\n{done.stderr}")
        if os.path.exists(os.path.join(data, "ciresult.txt")) or os.path.exists(os.path.join(data, "QorTest.html")):
            sys.exit("an empty collection wrote a report")


if __name__ == "__main__":
    main()
