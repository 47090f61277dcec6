#!/usr/bin/env python3
"""Compile cost of definition types: compiles, at -O0 -g, a source of COUNT
generated ten-field chunk types registered with the type registry, and the
same includes alone, and prints time and peak memory of each and their ratios
(targets: 4x the time, 2x the memory). Appends the ratio lines to
$QOR_BENCH_RATIO_FILE when it is set, as the other benchmarks do.

    bench/def_compile.py BUILD_DIR [COUNT]
"""
import json
import os
import resource
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def compile_flags(build):
    with open(os.path.join(build, "compile_commands.json")) as f:
        for e in json.load(f):
            if e["file"].endswith("data/defs/def_type_registry.cpp"):
                args = e["command"].split()
                break
        else:
            sys.exit("no compile command for the type registry in " + build)
    compiler, keep, skip = args[0], [], False
    for a in args[1:]:
        if skip:
            skip = False
            continue
        if a in ("-o", "-c", "-MF", "-MT"):
            skip = True
            continue
        if a.startswith(("-O", "-M")) or a.endswith(".cpp"):
            continue
        keep.append(a.replace("-I../", "-I" + build + "/../"))
    if compiler.endswith("ccache"):
        compiler, keep = keep[0], keep[1:]
    return compiler, keep + ["-O0", "-g"]


def measure(compiler, flags, source, out):
    """CPU seconds (a shared machine's load moves no ratio) and peak MB."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    subprocess.run([compiler, *flags, "-c", source, "-o", out], check=True, cwd=ROOT)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    seconds = (after.ru_utime + after.ru_stime) - (before.ru_utime + before.ru_stime)
    # ru_maxrss of children is the largest child so far: compile the larger one last.
    return seconds, after.ru_maxrss / 1024.0


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    build = os.path.abspath(sys.argv[1])
    count = sys.argv[2] if len(sys.argv) > 2 else "200"
    compiler, flags = compile_flags(build)
    gen = os.path.join(ROOT, "tools", "gen_def_types.py")
    with tempfile.TemporaryDirectory() as tmp:
        bare, types = os.path.join(tmp, "bare.cpp"), os.path.join(tmp, "types.cpp")
        subprocess.run([sys.executable, gen, count, bare, "--bare"], check=True)
        subprocess.run([sys.executable, gen, count, types], check=True)
        bt, bm = measure(compiler, flags, bare, os.path.join(tmp, "bare.o"))
        tt, tm = measure(compiler, flags, types, os.path.join(tmp, "types.o"))
    lines = [(f"{count} types / includes: time", tt / bt, 4.0), (f"{count} types / includes: memory", tm / bm, 2.0)]
    print(f"includes alone: {bt:.1f} s, {bm:.0f} MB; {count} types: {tt:.1f} s, {tm:.0f} MB")
    ratio_file = os.environ.get("QOR_BENCH_RATIO_FILE")
    for label, ratio, target in lines:
        result = "met" if ratio <= target else "MISSED"
        print(f"{label}: {ratio:.2f}x (target <= {target:g}x) {result}")
        if ratio_file:
            with open(ratio_file, "a") as f:
                f.write(f"qor_bench_def_compile\t{label}\t{ratio}\t{target}\t{result}\n")


if __name__ == "__main__":
    main()
