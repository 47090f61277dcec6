#!/usr/bin/env python3
"""Members are named `x_` unless they are public fields, which keep plain names.

Renames every identifier of our C/C++ code that starts with one underscore or
`s_` and a lower-case letter (or is `_` and one capital): a public data member
becomes `x`, any other name `x_`. Code and
comments are renamed, word by word; string literals (and double-quoted text in
comments, which names stored keys) are left alone, and so are user-defined
literal suffixes, which must start with an underscore. A new name that already
exists in a file that uses the old one is a clash: a public field then takes
`x_`, anything else stays as it is and is reported.

Usage: tools/rename_members.py [ROOT]     rename in place, print what changed
       tools/rename_members.py --check [ROOT]   list old-style names, fail if any
"""
import collections
import os
import re
import sys

from qor_sources import source_files

# `_x`, `s_x` and a lone `_X` (as `_L`); `_WIN32` and the like are left alone.
OLD = re.compile(r"^(?:_[a-z][A-Za-z0-9]*|_[A-Z]|s_[a-z][A-Za-z0-9]*)$")
IDENT = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")


def stem(name):
    """The name without its old prefix: `_count` and `s_count` give `count`."""
    return name[1:] if name.startswith("_") else name[2:]


def segments(text):
    """Splits text into (kind, piece) with kind code, comment or literal."""
    out = []
    i, n, start = 0, len(text), 0

    def flush(upto):
        if upto > start:
            out.append(("code", text[start:upto]))

    while i < n:
        c = text[i]
        if text.startswith("//", i) or text.startswith("/*", i):
            flush(i)
            end = text.find("\n", i) if c == "/" and text[i + 1] == "/" else text.find("*/", i + 2)
            end = n if end < 0 else (end if text[i + 1] == "/" else end + 2)
            out.append(("comment", text[i:end]))
            i = start = end
        elif c == '"' and i > 0 and text[i - 1] == "R" and (i < 2 or not (text[i - 2].isalnum() or text[i - 2] == "_")):
            m = re.match(r'"([^(\s"]*)\(', text[i:])
            delim = m.group(1) if m else ""
            end = text.find(")" + delim + '"', i)
            end = n if end < 0 else end + len(delim) + 2
            flush(i - 1)
            out.append(("literal", text[i - 1:end]))
            i = start = end
        elif c == '"' or (c == "'" and not (i > 0 and text[i - 1].isalnum())):
            flush(i)
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(("literal", text[i:j + 1]))
            i = start = j + 1
        else:
            i += 1
    flush(n)
    return out


def code_only(text):
    """The code with comments and literals blanked, offsets kept."""
    return "".join(p if k == "code" else re.sub(r"[^\n]", " ", p) for k, p in segments(text))


TOKEN = re.compile(r"[A-Za-z_][A-Za-z0-9_]*|::|[{}();:,=\[<>]")


def member_declarations(code):
    """(name, public, class) of every old-style data member declared at class
    scope; the class is the offset of its body."""
    found = []
    tokens = [(m.group(), m.start()) for m in TOKEN.finditer(code)]
    stack = []  # entries: ["class", access, offset] or ["block"]
    pending = None  # the access of a class head waiting for its "{"
    parens = 0
    prev = None
    for k, (tok, pos) in enumerate(tokens):
        nxt = tokens[k + 1][0] if k + 1 < len(tokens) else ""
        if tok in ("class", "struct", "union") and prev not in ("enum", "<", ",", "template") and pending is None:
            # A class head if a "{" comes before any ";" or "(".
            for t, _ in tokens[k + 1:]:
                if t in (";", "(", ")", "="):
                    break
                if t == "{":
                    pending = "private" if tok == "class" else "public"
                    break
        elif tok == "(":
            parens += 1
        elif tok == ")":
            parens = max(0, parens - 1)
        elif tok == "{":
            stack.append(["class", pending, pos] if pending else ["block"])
            pending = None
        elif tok == "}":
            if stack:
                stack.pop()
        elif tok in ("public", "private", "protected") and nxt == ":" and stack and stack[-1][0] == "class":
            stack[-1][1] = tok
        elif (OLD.match(tok) and parens == 0 and stack and stack[-1][0] == "class" and pending is None
              and nxt in (";", "=", "{", "[", ",", ":") and prev != "::"):
            found.append((tok, stack[-1][1] == "public", stack[-1][2]))
        prev = tok
    return found


def literal_suffixes(code):
    return set(re.findall(r'operator\s*""\s*(_\w+)', code))


def plan(root, files):
    texts = {f: open(os.path.join(root, f), encoding="utf-8").read() for f in files}
    codes = {f: code_only(t) for f, t in texts.items()}
    idents = {f: set(IDENT.findall(c)) for f, c in codes.items()}
    uses = collections.defaultdict(set)
    for f, ids in idents.items():
        for w in ids:
            if OLD.match(w):
                uses[w].add(f)
    keep = set()
    public = collections.defaultdict(dict)  # name -> {declaring file: public}
    classes = collections.defaultdict(set)  # (file, class) -> its public fields
    for f, c in codes.items():
        keep |= literal_suffixes(texts[f])
        for name, pub, cls in member_declarations(c):
            public[name][f] = public[name].get(f, False) or pub
            if pub:
                classes[(f, cls)].add(name)

    def free(name, target, files_):
        return not any(target in idents[f] for f in files_)

    # The public fields of one class are all plain or, if one plain name clashes,
    # all `x_`, so a class keeps one style.
    trailing_only = set()
    for names in classes.values():
        if not all(free(n, stem(n), uses[n]) for n in names):
            trailing_only |= names

    renames = {}  # (file, old) -> new
    clashes = []
    for old, files_ in sorted(uses.items()):
        if old in keep:
            continue
        plain, trailing = stem(old), stem(old) + "_"
        decls = public.get(old, {})
        # A field declared in a source file belongs to that file; one in a header
        # names the same member in every file that uses it.
        local = {f: p for f, p in decls.items() if not f.endswith((".h", ".hpp", ".inl"))}
        shared = {p for f, p in decls.items() if f not in local}
        groups = [({f}, local[f]) for f in files_ if f in local]
        rest = {f for f in files_ if f not in local}
        if rest:
            if len(shared) > 1:
                clashes.append(f"{old}: public in one header and not in another")
                continue
            groups.append((rest, shared == {True}))
        for group, wants_plain in groups:
            targets = [plain, trailing] if wants_plain and old not in trailing_only else [trailing]
            target = next((t for t in targets if free(old, t, group)), None)
            if target is None:
                where = sorted(f for f in group if trailing in idents[f])
                clashes.append(f"{old}: {trailing} already in {', '.join(where)}")
                continue
            for f in group:
                renames[(f, old)] = target
    return texts, renames, clashes


def rename_text(text, mapping):
    word = re.compile(r"(?<![A-Za-z0-9_])(_[A-Za-z][A-Za-z0-9]*|s_[a-z][A-Za-z0-9]*)(?![A-Za-z0-9_])")

    def sub(piece):
        return word.sub(lambda m: mapping.get(m.group(1), m.group(1)), piece)

    out = []
    for kind, piece in segments(text):
        if kind == "code":
            out.append(sub(piece))
        elif kind == "comment":
            # Quoted text in a comment names stored keys and messages: keep it.
            parts = re.split(r'("[^"\n]*")', piece)
            out.append("".join(p if p.startswith('"') else sub(p) for p in parts))
        else:
            out.append(piece)
    return "".join(out)


def main(argv):
    check = "--check" in argv
    args = [a for a in argv if a != "--check"]
    root = args[0] if args else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    files = source_files(root)
    texts, renames, clashes = plan(root, files)
    if check:
        for (f, old), new in sorted(renames.items()):
            print(f"{f}: {old} should be {new}")
        for c in clashes:
            print(f"clash: {c}")
        return 1 if renames or clashes else 0
    per_file = collections.defaultdict(dict)
    for (f, old), new in renames.items():
        per_file[f][old] = new
    for f, mapping in sorted(per_file.items()):
        new_text = rename_text(texts[f], mapping)
        if new_text != texts[f]:
            with open(os.path.join(root, f), "w", encoding="utf-8") as out:
                out.write(new_text)
    names = collections.Counter((old, new) for (f, old), new in renames.items())
    for (old, new), count in sorted(names.items()):
        print(f"{old} -> {new} ({count} files)")
    for c in clashes:
        print(f"clash, not renamed: {c}", file=sys.stderr)
    return 1 if clashes else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
