#!/usr/bin/env python3
"""Pawvilla cat generator: draws every cat's picture set, the holiday hats, the signature gift
pictures and the cat animation catalogue from the roster in roster.py.

    python3 tools/catgen/catgen.py            # regenerate everything under assets/Images
    python3 tools/catgen/catgen.py --only 1,1000 --out /tmp/cats --docs ""   # a quick look at two cats

Standard library only. The output is deterministic: running it twice gives the same files.
"""

import argparse
import json
import os
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import build  # noqa: E402
import gifts  # noqa: E402
import roster  # noqa: E402
import docs  # noqa: E402

REPO = os.path.normpath(os.path.join(HERE, "..", ".."))


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as fh:
        fh.write(text)


def catalogue(entries):
    return {"animations": [{"name": e.visual_type, "animations": list(e.animations)} for e in entries]}


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--out", default=os.path.join(REPO, "assets"), help="the assets folder to write into")
    ap.add_argument("--only", default="", help="comma-separated cat ids: draw just these cats")
    ap.add_argument("--docs", default=os.path.join(REPO, "docs", "cats.md"), help="guide whose cat table to refresh")
    args = ap.parse_args(argv)

    cats_dir = os.path.join(args.out, "Images", "Cats")
    gifts_dir = os.path.join(args.out, "Images", "Gifts")
    only = {int(x) for x in args.only.split(",") if x.strip()}
    entries = [e for e in roster.ALL if not only or e.id in only]

    # the generator owns these folders: start clean so a renamed picture leaves nothing behind
    for d in (cats_dir, gifts_dir):
        if os.path.isdir(d):
            shutil.rmtree(d)
    count = 0
    for e in entries:
        for rel, text in build.set_files(e).items():
            write(os.path.join(cats_dir, e.visual_type, rel + ".svg"), text)
            count += 1
    for name, text in build.hat_files().items():
        write(os.path.join(cats_dir, "Hats", name + ".svg"), text)
        count += 1
    write(os.path.join(cats_dir, "silhouette.svg"), build.generic_silhouette(roster.ORDINARY[0]))
    for name, fn in gifts.GIFTS.items():
        write(os.path.join(gifts_dir, name + ".svg"), fn())
        count += 1
    write(os.path.join(cats_dir, "cats.json"), json.dumps(catalogue(entries), indent=2) + "\n")
    if args.docs and os.path.exists(args.docs):
        docs.refresh(args.docs, entries, build.ANIMATIONS)
    print("catgen: %d pictures for %d cats into %s" % (count, len(entries), args.out))
    return 0


if __name__ == "__main__":
    sys.exit(main())
