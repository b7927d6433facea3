#!/usr/bin/env python3
"""Generates Pawvilla's vector art: items, bowls, rooms, the interface and the minigames.

    python3 tools/art/build.py            # everything, into assets/Images
    python3 tools/art/build.py items ui   # only some sections
    python3 tools/art/build.py --check    # only lint what is on disk

The output is committed; run this after changing anything under tools/art/ and commit both.
Every picture is linted for the subset of SVG that the game's rasteriser draws.
"""

import argparse
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from pawart import lint  # noqa: E402

REPO = os.path.abspath(os.path.join(HERE, "..", ".."))
IMAGES = os.path.join(REPO, "assets", "Images")
OWNED = ("Items", "Bowls", "Levels", "Service", "Minigames", "Photos")


class Writer:
    """Writes files and remembers them, so stale pictures of a section are removed."""

    def __init__(self, root):
        self.root = root
        self.written = set()
        self.problems = []

    def svg(self, rel, text):
        self.problems += lint.check_svg_text(text, rel)
        self.text(rel, text)

    def text(self, rel, text):
        path = os.path.join(self.root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        old = None
        if os.path.exists(path):
            with open(path, encoding="utf-8") as fh:
                old = fh.read()
        if old != text:
            with open(path, "w", encoding="utf-8") as fh:
                fh.write(text)
        self.written.add(os.path.normpath(path))

    def json(self, rel, obj):
        self.text(rel, json.dumps(obj, indent=1, ensure_ascii=False) + "\n")

    def prune(self, section):
        """Delete generated files of a section that this run did not write."""
        base = os.path.join(self.root, section)
        for dirpath, dirnames, filenames in os.walk(base, topdown=False):
            for fn in filenames:
                p = os.path.normpath(os.path.join(dirpath, fn))
                if fn.endswith((".svg", ".json")) and p not in self.written:
                    os.remove(p)
            if dirpath != base and not os.listdir(dirpath):
                os.rmdir(dirpath)


def check_disk():
    problems = []
    for section in OWNED:
        for dirpath, _, filenames in os.walk(os.path.join(IMAGES, section)):
            for fn in filenames:
                if fn.endswith(".svg"):
                    p = os.path.join(dirpath, fn)
                    with open(p, encoding="utf-8") as fh:
                        problems += lint.check_svg_text(fh.read(), os.path.relpath(p, REPO))
    return problems


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("sections", nargs="*", default=[], help="items bowls rooms ui minigames photos (default: all)")
    ap.add_argument("--check", action="store_true", help="only lint the pictures on disk")
    ap.add_argument("--out", default=IMAGES)
    args = ap.parse_args()

    if args.check:
        problems = check_disk()
        for p in problems:
            print(p)
        print("%d problem(s)" % len(problems))
        return 1 if problems else 0

    from pawart import items_out, bowls, rooms, ui, docs, minigames, photos  # noqa: E402

    sections = args.sections or ["items", "bowls", "rooms", "ui", "minigames", "photos"]
    w = Writer(args.out)
    counts = {}
    if "items" in sections:
        counts["items"] = items_out.write(w)
        w.prune("Items")
    if "bowls" in sections:
        counts["bowls"] = bowls.write(w)
        w.prune("Bowls")
    if "rooms" in sections:
        counts["rooms"] = rooms.write(w)
        w.prune("Levels")
    if "ui" in sections:
        counts["ui"] = ui.write(w)
        w.prune("Service")
    if "minigames" in sections:
        counts["minigames"] = minigames.write(w)
        w.prune("Minigames")
    if "photos" in sections:
        counts["photos"] = photos.write(w)
        w.prune("Photos")
    if "items" in sections or "rooms" in sections:
        docs.update(os.path.join(REPO, "docs", "art.md"))
    for p in w.problems:
        print("LINT:", p)
    print("wrote %d files (%s)" % (len(w.written), ", ".join("%s %s" % kv for kv in counts.items())))
    return 1 if w.problems else 0


if __name__ == "__main__":
    sys.exit(main())
