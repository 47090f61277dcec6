#!/usr/bin/env python3
"""Fails on a function that works on a Lua stack without the stack check.

A function (a free function, a member, a lambda) that takes a `lua_State*` and
calls the Lua API must declare a QorLuaStackCheck at the top level of its body
before its first such call. The Lua API is Lua's own lua_* and luaL_* calls (the
facade's members of the same names included) and the calls with a state
parameter that qlua.h and the facades (script/qor_lib.h, script/qor_lua_lib.h)
declare. A nested lambda that takes a state is a function of its own; its calls
do not count for the one around it.

Not checked: the Lua runtime's own files (src/platform/qlua/lua/, the library
the check is built on), a function marked with a comment
"No stack check: <reason>" just above it or at the start of its body, and the
functions of a file that says "No stack check in this file: <reason>".
Usage: check_lua_stack.py [root]
"""
import os
import re
import sys

from qor_sources import source_files

RUNTIME_DIR = "src/platform/qlua/lua/"
# The API's own declarations: qlua's entries and the host's facades over them.
API_HEADERS = ("src/platform/qlua/qlua.h", "src/script/qor_lib.h", "src/script/qor_lua_lib.h")
MARKER_RE = re.compile(r"No stack check:[ \t]*\S")
FILE_MARKER_RE = re.compile(r"No stack check in this file:[ \t]*\S")
GUARD_RE = re.compile(r"(?:const\s+)?(?:(?:qor::)?QorLuaStackCheck\s+\w+\s*[({=]|auto\s+\w+\s*=\s*(?:qor::)?"
                      r"QorLuaStackCheck::Restoring\s*\()")
STATE_PARAM_RE = re.compile(r"\blua_State\s*\*\s*(?:const\s+)?\w*\s*(?=[,)=])")
NOT_FUNCTIONS = {"if", "while", "for", "switch", "catch", "return", "sizeof", "decltype", "alignof", "noexcept",
                 "static_cast", "reinterpret_cast", "const_cast", "dynamic_cast"}
AFTER_PARAMS_RE = re.compile(r"\s*(?:const|noexcept|override|final|mutable|&&|&|->\s*[\w:<>,*&\s]+?(?=[{:]))")
INITIALIZER_RE = re.compile(r"\s*[\w:]+(?:<[^;{}]*?>)?\s*")
NEXT_INITIALIZER_RE = re.compile(r"\s*([,{])")


def read(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read()


def blank(text):
    """The text with comments and literals turned to spaces, lines kept."""
    out = list(text)
    i, n = 0, len(text)

    def wipe(a, b):
        for k in range(a, b):
            if out[k] != "\n":
                out[k] = " "

    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            wipe(i, j)
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            wipe(i, j)
            i = j
        elif c == "R" and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            open_paren = text.find("(", i)
            delim = text[i + 2:open_paren]
            j = text.find(")" + delim + '"', open_paren)
            j = n if j < 0 else j + len(delim) + 2
            wipe(i + 1, j)
            i = j
        elif c in "\"'":
            if c == "'" and i > 0 and text[i - 1].isalnum():  # a digit separator
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            wipe(i + 1, min(j, n))
            i = j + 1
        else:
            i += 1
    return "".join(out)


def match_close(code, i, open_char, close_char):
    """The index of the bracket that closes the one at i, or -1."""
    depth = 0
    for k in range(i, len(code)):
        if code[k] == open_char:
            depth += 1
        elif code[k] == close_char:
            depth -= 1
            if depth == 0:
                return k
    return -1


def enclosing_paren(code, i):
    """The '(' of the parameter list around index i, or -1 when i is in none."""
    depth = 0
    for k in range(i - 1, -1, -1):
        c = code[k]
        if c == ")":
            depth += 1
        elif c == "(":
            if depth == 0:
                return k
            depth -= 1
        elif c in ";{}":
            return -1
    return -1


def skip_initializers(code, i):
    """From the ':' of a constructor's initializer list to its body's '{', or -1."""
    n = len(code)
    i += 1
    while i < n:
        m = INITIALIZER_RE.match(code, i)
        if not m:
            return -1
        i = m.end()
        if i >= n or code[i] not in "({":
            return -1
        i = match_close(code, i, code[i], ")" if code[i] == "(" else "}")
        if i < 0:
            return -1
        m = NEXT_INITIALIZER_RE.match(code, i + 1)
        if not m:
            return -1
        if m.group(1) == "{":
            return m.end() - 1
        i = m.end()
    return -1


def function_at(code, paren):
    """(name, name index, body open, body close) for a definition whose parameter
    list opens at paren, else None."""
    m = re.search(r"(~?[\w:]+(?:<[^;{}()]*>)?|\]|operator\s*\S+?)\s*$", code[max(0, paren - 200):paren])
    if not m:
        return None
    name = m.group(1).split("<")[0].split("::")[-1] if m.group(1) != "]" else "lambda"
    if name in NOT_FUNCTIONS or name == "":
        return None
    name_at = paren - (len(code[max(0, paren - 200):paren]) - m.start(1))
    close = match_close(code, paren, "(", ")")
    if close < 0:
        return None
    i = close + 1
    while True:
        q = AFTER_PARAMS_RE.match(code, i)
        if not q or q.end() == i:
            break
        i = q.end()
        if code.startswith("(", i):  # noexcept(...)
            i = match_close(code, i, "(", ")") + 1
    while i < len(code) and code[i].isspace():
        i += 1
    if i < len(code) and code[i] == ":" and not code.startswith("::", i):
        i = skip_initializers(code, i)
        if i < 0:
            return None
    if i >= len(code) or code[i] != "{":
        return None
    end = match_close(code, i, "{", "}")
    return (name, name_at, i, end) if end > 0 else None


def functions(code):
    """Every definition that takes a lua_State*, as (name, name index, body open, body close)."""
    found = {}
    for m in STATE_PARAM_RE.finditer(code):
        paren = enclosing_paren(code, m.start())
        if paren < 0 or paren in found:
            continue
        # The parameter must stand alone in the list, not inside a cast or a type.
        inner = code[paren + 1:m.start()]
        if inner.count("(") != inner.count(")") or "<" in inner.split(",")[-1]:
            continue
        f = function_at(code, paren)
        if f:
            found[paren] = f
    return sorted(found.values(), key=lambda f: f[2])


def depth_zero(code, start, at):
    """Whether index at lies at the top level of the body opened at start."""
    depth = 0
    for c in code[start + 1:at]:
        if c == "{":
            depth += 1
        elif c == "}":
            depth -= 1
    return depth == 0


def marked(text, code, name_at, body, first_code):
    """Whether the exemption marker sits above the function or opens its body."""
    k = max(code.rfind(";", 0, name_at), code.rfind("{", 0, name_at), code.rfind("}", 0, name_at))
    return bool(MARKER_RE.search(text, k + 1, body) or MARKER_RE.search(text, body, first_code))


def api_entries(root):
    """The names of the calls the API headers declare with a state parameter."""
    names = set()
    for rel in API_HEADERS:
        path = os.path.join(root, rel)
        if os.path.exists(path):
            names |= set(re.findall(r"\b(\w+)\s*\(\s*lua_State\s*\*", blank(read(path))))
    return names


def api_call_re(entries):
    """A call of Lua's C API or of one of entries; not a member call on an object."""
    names = "".join("|" + re.escape(e) for e in sorted(entries))
    return re.compile(r"(?<![\w.>])(?:(?:lua|luaL)_[a-z]\w*" + names + r")(?=\s*\()")


def check_file(path, text, api):
    if FILE_MARKER_RE.search(text):
        return []
    code = blank(text)
    found = functions(code)
    errors = []
    for name, name_at, body, end in found:
        nested = [(b, e) for _, _, b, e in found if body < b and e < end]
        first = None
        for call in api.finditer(code, body, end):
            if not any(b < call.start() < e for b, e in nested):
                first = call
                break
        if not first:
            continue
        guarded = any(g.start() < first.start() and depth_zero(code, body, g.start())
                      for g in GUARD_RE.finditer(code, body, first.start()))
        if guarded:
            continue
        first_code = re.compile(r"\s*").match(code, body + 1).end()
        if marked(text, code, name_at, body, first_code):
            continue
        line = code.count("\n", 0, name_at) + 1
        errors.append(f"{path}:{line}: {name} takes a lua_State* and calls {first.group(0)} without opening "
                      f"with QorLuaStackCheck (or a marked reason: // No stack check: ...)")
    return errors


def main(argv):
    root = argv[0] if argv else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    api = api_call_re(api_entries(root))
    errors = []
    checked = 0
    for rel in source_files(root):
        if not rel.startswith("src/") or rel.startswith(RUNTIME_DIR):
            continue
        text = read(os.path.join(root, rel))
        if "lua_State" not in text:
            continue
        checked += 1
        errors += check_file(rel, text, api)
    for e in errors:
        print(e, file=sys.stderr)
    if errors:
        print(f"check_lua_stack: {len(errors)} functions work on a Lua stack without the stack check",
              file=sys.stderr)
        return 1
    print(f"check_lua_stack: every function on a Lua stack in {checked} files opens with the stack check")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
