#!/usr/bin/env python3
"""Fails on a lambda written inside a co_await expression.

GCC 12 destroys the closure object of a lambda made inside the full expression of a co_await
twice (once when the expression ends, once more when the routine goes on or is destroyed): a
captured Ref or shared_ptr is released twice, which frees what it points at under its owner.
Other temporaries there (Refs, strings, std::function built from a named value, the awaited
routine itself) are destroyed once. So the rule is: build the lambda in a named local first,

    std::function<bool()> gone = [arc] { return !arc.get(); };
    co_await waitUntil(gone);

This looks through every C++ file under the folders given for a `[` that opens a lambda between
a co_await and the end of its statement.

    check_co_await_lambdas.py [ROOT] [FOLDER...]      (ROOT: the checkout, default: here)
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "statics"))
from check_game_statics import sources, strip  # noqa: E402

FOLDERS = ["game", "engine", "hosts", "platform", "base", "render", "replay", "tests", "bench"]


def is_word(c):
    return c.isalnum() or c == "_"


def opens_lambda(text, i):
    """A `[` at i opens a lambda unless it indexes what stands before it (a name, a call, an
    index, a literal) or starts an attribute."""
    if text.startswith("[[", i):
        return False
    j = i - 1
    while j >= 0 and text[j].isspace():
        j -= 1
    if j < 0:
        return True
    before = text[j]
    if before in ")]\"'":
        return False
    if is_word(before):
        k = j
        while k >= 0 and is_word(text[k]):
            k -= 1
        word = text[k + 1:j + 1]
        # After a keyword an expression begins, so a `[` there opens a lambda.
        return word in ("co_await", "co_return", "co_yield", "return", "throw")
    return True


def statement_end(text, start):
    """Where the statement holding the co_await at `start` ends: its `;` outside brackets, or
    the bracket that closes around it (a co_await inside a condition)."""
    depth = 0
    i = start
    while i < len(text):
        c = text[i]
        if c in "([{":
            depth += 1
        elif c in ")]}":
            if depth == 0:
                return i
            depth -= 1
        elif c == ";" and depth == 0:
            return i
        i += 1
    return len(text)


def scan(text):
    """(line, expression) of every co_await whose expression holds a lambda."""
    found = []
    i = 0
    while True:
        i = text.find("co_await", i)
        if i < 0:
            return found
        word_start = i == 0 or not is_word(text[i - 1])
        word_end = i + 8 >= len(text) or not is_word(text[i + 8])
        if word_start and word_end:
            end = statement_end(text, i + 8)
            for k in range(i + 8, end):
                if text[k] == "[" and opens_lambda(text, k):
                    expression = " ".join(text[i:end].split())
                    found.append((text.count("\n", 0, i) + 1, expression))
                    break
        i += 8


def main():
    args = sys.argv[1:]
    root = args.pop(0) if args else "."
    folders = args or FOLDERS
    problems = []
    for rel, text in sources(root, folders):
        for line, expression in scan(text):
            problems.append(f"{rel}:{line}: a lambda inside `{expression}`")
    for p in problems:
        print(p)
    if problems:
        print(f"\n{len(problems)} lambda(s) made inside a co_await expression. GCC 12 destroys such a "
              "lambda twice; build it in a named local before the co_await.")
        return 1
    print("no lambdas inside co_await expressions")
    return 0


if __name__ == "__main__":
    sys.exit(main())
