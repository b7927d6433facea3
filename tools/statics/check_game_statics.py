#!/usr/bin/env python3
"""Fails on mutable static state in the game's code.

Process-wide game state lives in the game context (game/data/GameContext.h), where one reset
forgets it. This looks through every C++ file under the folders given (game/ by default) for
the forms such state takes outside it: a mutable variable at namespace scope, a mutable static
data member, and a mutable function-local static. Constants (const, constexpr) pass; the few
true roots and registries that are fixed once the game has started are listed in ALLOWED, each
with its reason.

    check_game_statics.py [ROOT] [FOLDER...]      (ROOT: the checkout, default: here)
"""
import os
import re
import sys

# "file: name" -> why it may stay.
ALLOWED = {
    "game/data/GameContext.cpp: slotCount": "numbers the kinds of context part; only ever grows",
    "game/data/GameContext.cpp: installed": "the root: which context is current",
    "game/data/GameContext.cpp: context": "the process's own context, for code outside any host",
    "game/data/GameContext.h: slot": "the fixed slot number of one kind of context part",
    "game/goods/Goods.cpp: live": "the live goods objects, each removing itself when it goes",
    "game/cats/CatAnimation.cpp: classes": "animation classes by name, registered at start",
    "game/items/ItemMotion.cpp: map": "item motions by name, registered at start",
    "game/catview/ProgrammedMotions.cpp: all": "cat motions by name, fixed at start",
    "game/visits/UniqueCatCondition.cpp: kinds": "guest rules by name, registered at start",
    "game/data/PrefsCodec.cpp: half": "a reused scratch buffer; it holds nothing between calls",
}

DECL_KEYWORDS = {"using", "typedef", "template", "namespace", "class", "struct", "union", "enum",
                 "friend", "return", "static_assert", "extern", "public", "private", "protected",
                 "operator", "concept", "requires", "co_return", "throw", "delete", "case", "default",
                 "goto", "break", "continue"}


def strip(text):
    """Comments, string and character literals and preprocessor lines removed, lines kept."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("\n" * text.count("\n", i, j))
            i = j
        elif c == "R" and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            k = text.find("(", i)
            delim = ")" + text[i + 2:k] + '"'
            j = text.find(delim, k)
            j = n if j < 0 else j + len(delim)
            out.append('""' + "\n" * text.count("\n", i, j))
            i = j
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            out.append(c + c)
            i = j + 1
        elif c == "#" and (i == 0 or text[i - 1] == "\n" or text[:i].rsplit("\n", 1)[-1].strip() == ""):
            j = i
            while True:
                k = text.find("\n", j)
                if k < 0:
                    j = n
                    break
                if text[k - 1] == "\\":
                    j = k + 1
                    continue
                j = k
                break
            out.append("\n" * text.count("\n", i, j))
            i = j
        else:
            out.append(c)
            i += 1
    return "".join(out)


def without_templates(head):
    """Drops template argument lists, so that const or * inside them do not count."""
    prev = None
    while prev != head:
        prev = head
        head = re.sub(r"<[^<>]*>", "", head)
    return head


def is_constant(head):
    head = without_templates(head)
    words = re.findall(r"[A-Za-z_]\w*|\*|&", head)
    if "constexpr" in words or "constinit" in words and "const" in words:
        return True
    if "*" in words:
        last = len(words) - 1 - words[::-1].index("*")
        return "const" in words[last + 1:]
    return "const" in words


def declared_name(head):
    head = without_templates(head)
    names = re.findall(r"[A-Za-z_]\w*", head)
    return names[-1] if names else "?"


def classify_brace(before):
    """What the `{` after `before` (the text since the last ; { or }) opens."""
    b = before.strip()
    if re.search(r"(^|\s)namespace(\s+[\w:]+)?\s*$", b) or re.match(r'^extern\s*""$', b):
        return "namespace"
    if re.search(r"\b(class|struct|union|enum)\b[^=()]*$", b):
        return "class"
    if b == "" or b.endswith(("=", ",", "(", "{", "return")):
        return "init"
    if re.search(r"(\)|\]|\bmutable|\bnoexcept|\boverride|\bfinal|\bconst|->\s*[\w:<>,\s*&]+|\belse|\btry|\bdo)$", b):
        return "function"
    return "init"


def scan(text):
    """Yields (line, kind, head) for each suspect declaration."""
    stack = []  # namespace | class | function | init
    start = 0
    line_at = lambda pos: text.count("\n", 0, pos) + 1
    paren = 0
    i = 0
    while i < len(text):
        c = text[i]
        if c in "([":
            paren += 1
        elif c in ")]":
            paren -= 1
        elif c in ";{}" and paren <= 0 or (c in "{}" and paren > 0):
            stmt = text[start:i]
            scope = stack[-1] if stack else "namespace"
            in_function = "function" in stack
            in_init = scope == "init"
            if c == "{":
                kind = classify_brace(stmt)
                if kind == "init" or in_init and kind != "function":
                    stack.append("init")
                    i += 1
                    continue  # the statement goes on after the initializer
                yield from check(stmt, scope, in_function, line_at(start + len(stmt) - len(stmt.lstrip())))
                stack.append(kind)
                paren = 0
                start = i + 1
            elif c == "}":
                popped = stack.pop() if stack else "namespace"
                if popped == "init":
                    i += 1
                    continue
                start = i + 1
                paren = 0
            else:  # ;
                if not in_init:
                    yield from check(stmt, scope, in_function, line_at(start + len(stmt) - len(stmt.lstrip())))
                    start = i + 1
        i += 1


def check(stmt, scope, in_function, line):
    s = " ".join(stmt.split())
    if not s:
        return
    s = re.sub(r"^\[\[[^\]]*\]\]\s*", "", s)
    s = re.sub(r"^(public|private|protected)\s*:\s*", "", s)
    if re.search(r"\boperator\b", s):
        return
    head = re.split(r"=|\{", s, maxsplit=1)[0].strip()
    words = head.split()
    if not words or words[0] in DECL_KEYWORDS:
        return
    if in_function:
        if not re.match(r"^(static|thread_local)\b", head) or head.startswith("static_assert"):
            return
        if "(" in without_templates(head) and "=" not in s:
            return  # a function declaration
    elif scope == "class":
        if not re.match(r"^(inline\s+)?(static|thread_local)\b|^inline\s+static\b", head):
            return
        if "(" in without_templates(head):
            return  # a static member function
    elif scope == "namespace":
        if "(" in without_templates(head) or ":" in head.replace("::", ""):
            return  # a function, or a definition of a member out of its class
        if re.match(r"^[\w:]+$", head):
            return
    else:
        return
    if is_constant(head):
        return
    yield line, declared_name(head), head


def sources(root, folders):
    """(path from root, text without comments and literals) of every C++ file under the folders."""
    for folder in folders:
        for dirpath, _, files in os.walk(os.path.join(root, folder)):
            for name in sorted(files):
                if name.endswith((".cpp", ".h")):
                    path = os.path.join(dirpath, name)
                    with open(path, encoding="utf-8") as f:
                        yield os.path.relpath(path, root), strip(f.read())


def main():
    args = sys.argv[1:]
    root = args.pop(0) if args else "."
    folders = args or ["game"]
    problems = []
    for rel, text in sources(root, folders):
        for line, var, head in scan(text):
            if f"{rel}: {var}" in ALLOWED:
                continue
            problems.append(f"{rel}:{line}: mutable static state `{head}`")
    for p in problems:
        print(p)
    if problems:
        print(f"\n{len(problems)} mutable static(s) outside the game context. Put the state in a part of "
              "the game context (gameContext().get<Part>(), game/data/GameContext.h), make it a "
              "constant, or, for a registry fixed once the game has started, add it to ALLOWED in "
              "tools/statics/check_game_statics.py with the reason.")
        return 1
    print("no mutable statics outside the game context")
    return 0


if __name__ == "__main__":
    sys.exit(main())
