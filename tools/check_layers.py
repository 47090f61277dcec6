#!/usr/bin/env python3
"""Holds the code to the layer order.

QOR_LAYERS in src/CMakeLists.txt lists the layers bottom-up, and each layer's
qor_layer() call names the libraries it links. This check fails when
- QOR_LAYERS and the folders that declare a layer differ, or a library is not
  named after its folder;
- a layer links an unknown library, itself, one listed later, or a cycle;
- a layer's links differ from the layers its files include directly: every
  link must be included, every included layer linked by name (reaching it
  through another layer is not enough); a PARTS folder belongs to its layer;
- a file in src/, tests/ or apps/ includes a header of a layer its library (or
  test binary) does not link, or a path that lies in no layer;
- a file includes another layer's private header (in a detail/ folder or named
  *_internal.h); a test suite may include those of the layers under its folder;
- a folder under src/ holds more than MAX_FOLDER_FILES headers and sources;
- a file outside the native script library and its facades includes Lua's own
  headers, or a public header includes the JSON library.
Usage: check_layers.py [root]
"""
import os
import re
import sys

CODE_EXTENSIONS = (".h", ".hpp", ".cpp", ".c", ".inc")
LUA_HEADERS = {"lua.h", "lauxlib.h", "lualib.h", "luaconf.h", "lua.hpp", "lstate.h", "lstring.h"}
# Besides platform/qlua itself, only these facades may call into Lua directly.
LUA_FACADES = {"src/script/qor_lib.h", "src/script/qor_lib.cpp", "src/script/qor_lua_lib.h", "src/script/qor_lua_lib.cpp"}
LUA_OWNERS = ("src/platform/qlua/", "tests/platform/qlua/")
# Private headers another layer may still include, each with its reason. Both
# hold the JSON library, which keeps them out of the public headers.
SHARED_PRIVATE = {
    # The JSON conventions of the animation assets, shared by both animation layers.
    "animation/model/qor_asset_json_internal.h": {"qor_animation"},
    # The packed value tree, which the game's component descriptions are written in.
    "data/defs/detail/def_value_traits.h": {"qor_presentation_game_comps"},
}
MAX_FOLDER_FILES = 40

include_re = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]', re.M)


def read(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read()


def without_comments(cmake_text):
    return re.sub(r"#[^\n]*", "", cmake_text)


def calls(cmake_text, function):
    """The argument lists of every call of `function`, as word lists."""
    return [m.group(1).split() for m in re.finditer(r"\b" + function + r"\(([^)]*)\)", without_comments(cmake_text))]


def qor_deps(args):
    """The qor_ libraries named after DEPS (up to LIBS)."""
    deps, on = [], False
    for a in args:
        if a in ("DEPS", "LIBS"):
            on = a == "DEPS"
        elif on and a.startswith("qor_"):
            deps.append(a)
    return deps


def library_of(folder):
    return "qor_" + folder.replace("/", "_")


def is_private(path):
    """True for a header only its own layer may include."""
    return "detail" in path.split("/")[:-1] or path.endswith("_internal.h")


class Checker:
    def __init__(self, root):
        self.root = root
        self.errors = []
        self.included = {}  # library -> the other layers its files include

    def error(self, text):
        self.errors.append(text)

    def rel(self, path):
        return os.path.relpath(path, self.root).replace(os.sep, "/")

    # --- the declared layers and their links ---

    def load_layers(self):
        calls_found = calls(read(os.path.join(self.root, "src", "CMakeLists.txt")), "set")
        listed = next((c[1:] for c in calls_found if c and c[0] == "QOR_LAYERS"), None)
        if listed is None:
            self.error("src/CMakeLists.txt: no set(QOR_LAYERS ...)")
            listed = []
        self.order = listed
        self.folder_of = {}  # library -> folder under src
        self.deps = {}
        for dirpath, _, files in os.walk(os.path.join(self.root, "src")):
            if "CMakeLists.txt" not in files:
                continue
            folder = os.path.relpath(dirpath, os.path.join(self.root, "src")).replace(os.sep, "/")
            for args in calls(read(os.path.join(dirpath, "CMakeLists.txt")), "qor_layer"):
                name = args[0]
                if name != library_of(folder):
                    self.error(f"src/{folder}/CMakeLists.txt: layer library {name} should be named {library_of(folder)}")
                self.folder_of[name] = folder
                self.deps[name] = qor_deps(args[1:])
        declared = set(self.folder_of.values())
        for folder in listed:
            if folder not in declared:
                self.error(f"src/CMakeLists.txt: QOR_LAYERS lists {folder}, but src/{folder} declares no qor_layer()")
        for folder in sorted(declared - set(listed)):
            self.error(f"src/{folder}: declares a layer that QOR_LAYERS does not list")
        self.layer_folders = sorted(declared, key=len, reverse=True)
        self.library_at = {f: n for n, f in self.folder_of.items()}

    def check_links(self):
        position = {library_of(f): i for i, f in enumerate(self.order)}
        for name, deps in sorted(self.deps.items()):
            where = f"src/{self.folder_of[name]}/CMakeLists.txt"
            for d in deps:
                if d not in self.folder_of:
                    self.error(f"{where}: {name} links {d}, which is no layer")
                elif d == name:
                    self.error(f"{where}: {name} links itself")
                elif name in position and d in position and position[d] > position[name]:
                    self.error(f"{where}: {name} links {d}, which comes later in QOR_LAYERS")
        for cycle in self.cycles():
            self.error("cyclic links: " + " -> ".join(cycle))

    def cycles(self):
        found, state = [], {}

        def visit(name, path):
            state[name] = "open"
            for d in self.deps.get(name, []):
                if d not in self.deps or d == name:
                    continue
                if state.get(d) == "open":
                    # Reported from its smallest name, whichever layer the walk began at.
                    body = path[path.index(d):]
                    start = body.index(min(body))
                    body = body[start:] + body[:start]
                    found.append(body + [body[0]])
                elif d not in state:
                    visit(d, path + [d])
            state[name] = "done"

        for name in sorted(self.deps):
            if name not in state:
                visit(name, [name])
        return found

    def closure(self, libraries):
        seen, todo = set(), list(libraries)
        while todo:
            name = todo.pop()
            if name in seen:
                continue
            seen.add(name)
            todo.extend(self.deps.get(name, []))
        return seen

    def owner(self, path):
        """The library of the layer folder holding `path` (relative to src), or None."""
        for f in self.layer_folders:
            if path.startswith(f + "/"):
                return self.library_at[f]
        return None

    # --- includes ---

    def check_file(self, path, allowed, who, public_header=False, own=frozenset(), direct=None):
        """`own`: the libraries whose private headers the file may include.
        `direct`: for a layer's own file, its library and links, and the layers
        it includes are gathered into self.included."""
        rel = self.rel(path)
        here = os.path.dirname(path)
        for kind, target in include_re.findall(read(path)):
            if os.path.basename(target) in LUA_HEADERS:
                if not rel.startswith(LUA_OWNERS) and rel not in LUA_FACADES:
                    self.error(f"{rel}: includes <{target}>; only platform/qlua and the script facades "
                               "(QorLib, QorLuaLib) use Lua's own headers")
                continue
            if kind == "<":
                if public_header and target.startswith("nlohmann/"):
                    self.error(f"{rel}: public header includes <{target}>; keep the JSON library in sources")
                continue
            local = os.path.normpath(os.path.join(here, target))
            if os.path.exists(local):
                inside = self.rel(local)
                if inside.startswith("src/"):
                    at = inside[len("src/"):]
                    self.check_target(rel, target, at, self.owner(at), allowed, who, own, direct)
                continue
            if target.startswith("testsupport/") and rel.startswith("tests/"):
                continue
            # A fixture of a suite that covers a folder of several layers.
            if rel.startswith("tests/") and self.owner(target) is None and \
                    os.path.exists(os.path.join(self.root, "tests", target)):
                continue
            layer = self.owner(target)
            if layer is None:
                self.error(f"{rel}: includes \"{target}\", which lies in no layer")
            else:
                self.check_target(rel, target, target, layer, allowed, who, own, direct)

    def check_target(self, rel, target, at, layer, allowed, who, own, direct):
        if layer is None:
            return
        if layer not in allowed:
            self.error(f"{rel}: includes \"{target}\" of {layer}, which {who} does not link")
        elif direct is not None and layer not in direct:
            self.error(f"{rel}: includes \"{target}\" of {layer}, which {who} reaches only through "
                       "other layers; link it directly")
        if direct is not None and layer != who:
            self.included.setdefault(who, set()).add(layer)
        if is_private(at) and layer not in own and who not in SHARED_PRIVATE.get(at, ()):
            self.error(f"{rel}: includes \"{target}\", a private header of {layer}")

    def code_files(self, folder, skip=()):
        for dirpath, dirs, files in os.walk(folder):
            dirs[:] = sorted(d for d in dirs if os.path.join(dirpath, d) not in skip)
            for fn in sorted(files):
                if fn.endswith(CODE_EXTENSIONS):
                    yield os.path.join(dirpath, fn)

    def check_sources(self):
        src = os.path.join(self.root, "src")
        nested = {os.path.join(src, f) for f in self.folder_of.values()}
        for name, folder in sorted(self.folder_of.items()):
            base = os.path.join(src, folder)
            allowed = self.closure([name])
            direct = set(self.deps[name]) | {name}
            for path in self.code_files(base, skip=nested - {base}):
                public = path.endswith((".h", ".hpp")) and not is_private(self.rel(path))
                self.check_file(path, allowed, name, public_header=public, own={name}, direct=direct)
        for name, deps in sorted(self.deps.items()):
            for d in sorted(set(deps) - self.included.get(name, set())):
                if d in self.folder_of and d != name:
                    self.error(f"src/{self.folder_of[name]}/CMakeLists.txt: {name} links {d}, which it does not include")

    def check_folder_sizes(self):
        src = os.path.join(self.root, "src")
        for dirpath, dirs, files in os.walk(src):
            dirs.sort()
            count = sum(1 for fn in files if fn.endswith(CODE_EXTENSIONS))
            if count > MAX_FOLDER_FILES:
                self.error(f"{self.rel(dirpath)}: holds {count} headers and sources, more than {MAX_FOLDER_FILES}; "
                           "split it by subject")

    def check_tests(self):
        tests = os.path.join(self.root, "tests")
        suites = {}  # tests folder -> the libraries its binary links
        programs = {}  # fuzz target source -> the libraries its program links
        for dirpath, _, files in os.walk(tests):
            if "CMakeLists.txt" not in files:
                continue
            folder = os.path.relpath(dirpath, tests).replace(os.sep, "/")
            for args in calls(read(os.path.join(dirpath, "CMakeLists.txt")), "qor_layer_tests"):
                if args[0] != folder:
                    self.error(f"tests/{folder}/CMakeLists.txt: tests labelled {args[0]} live in tests/{folder}; "
                               "the label is the folder path")
                for lib in args[1:]:
                    if lib.startswith("qor_") and lib not in self.folder_of:
                        self.error(f"tests/{folder}/CMakeLists.txt: links {lib}, which is no layer")
                suites[dirpath] = [a for a in args[1:] if a.startswith("qor_")]
            # qor_fuzz_target(<name> <source> <libs...>): one program per source file.
            for args in calls(read(os.path.join(dirpath, "CMakeLists.txt")), "qor_fuzz_target"):
                if len(args) < 2:
                    continue
                for lib in args[2:]:
                    if lib.startswith("qor_") and lib not in self.folder_of:
                        self.error(f"tests/{folder}/CMakeLists.txt: fuzz target {args[0]} links {lib}, which is no layer")
                programs[os.path.join(dirpath, args[1])] = [a for a in args[2:] if a.startswith("qor_")]
        # The shared test support's libraries, and the layers they link.
        support = os.path.join(tests, "testsupport")
        support_libs = [a for args in calls(read(os.path.join(support, "CMakeLists.txt")), "target_link_libraries")
                        for a in args[1:] if a in self.folder_of]
        for path in self.code_files(tests):
            if path.startswith(support + os.sep):
                self.check_file(path, self.closure(support_libs), "the shared test support")
                continue
            if path in programs:
                self.check_file(path, self.closure(programs[path]), f"tests/{self.rel(path)[6:]}")
                continue
            suite = max((d for d in suites if path.startswith(d + os.sep)), key=len, default=None)
            if suite is None:
                self.check_file(path, set(), "the shared test support")
            else:
                folder = self.rel(suite)[len("tests/"):]
                own = {n for n, f in self.folder_of.items() if f == folder or f.startswith(folder + "/")}
                self.check_file(path, self.closure(suites[suite]), f"tests/{folder}", own=own)

    def check_apps(self):
        everything = set(self.folder_of)
        for path in self.code_files(os.path.join(self.root, "apps")):
            self.check_file(path, everything, "the program")

    def run(self):
        self.load_layers()
        self.check_links()
        self.check_sources()
        self.check_folder_sizes()
        self.check_tests()
        self.check_apps()
        return self.errors


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    checker = Checker(root)
    errors = checker.run()
    for e in errors:
        print(e)
    if errors:
        sys.exit(1)
    print(f"layering: {len(checker.folder_of)} layers checked: " + ", ".join(checker.order))


if __name__ == "__main__":
    main()
