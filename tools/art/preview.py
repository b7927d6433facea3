#!/usr/bin/env python3
"""Contact sheets for eyeballing the art: every item in every state with stand-in cats
seated on its cells (back layer, cat, front layer), and every room furnished with random
items, bowls and cats (also with its extension still locked).

    python3 tools/art/preview.py OUTDIR [--ids A,B] [--rooms] [--raster CMD]

CMD rasterises one SVG to PNG and is called as `CMD in.svg out.png` (default: rsvg-convert;
a small SDL_image program shows exactly what the game's nanosvg draws). Needs ImageMagick's
montage. Nothing here is shipped with the game.
"""

import argparse
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from pawart import svg  # noqa: E402
from pawart.items import registry  # noqa: E402
from pawart.items import catalogue  # noqa: E402,F401  (registers the items)
from pawart.style import Painter  # noqa: E402


def stand_in_cat(g, x, y, pose, scale):
    """A flat orange cat shape, just to judge how a cat fits an item."""
    t = "translate(%s,%s) scale(%.3f)" % (svg.fmt(x), svg.fmt(y), scale)
    c = g.group(transform=t, opacity="0.82")
    fur, line = "#f0a35e", "#7a4a2a"
    if pose in ("lie", "sleep"):
        c.ellipse(0, -40, 95, 42, fill=fur, stroke=line, stroke_width=5)
        c.circle(-78, -72, 44, fill=fur, stroke=line, stroke_width=5)
        c.polygon([(-112, -96), (-104, -138), (-80, -110)], fill=fur, stroke=line, stroke_width=5)
        c.polygon([(-70, -112), (-48, -140), (-44, -100)], fill=fur, stroke=line, stroke_width=5)
        c.path("M90,-30 Q150,-20 130,-70", fill="none", stroke=line, stroke_width=12,
               stroke_linecap="round")
    else:
        c.path("M40,-20 Q110,-10 95,-80", fill="none", stroke=line, stroke_width=14,
               stroke_linecap="round")
        c.ellipse(0, -62, 58, 64, fill=fur, stroke=line, stroke_width=5)
        c.circle(0, -150, 52, fill=fur, stroke=line, stroke_width=5)
        c.polygon([(-48, -168), (-40, -222), (-10, -196)], fill=fur, stroke=line, stroke_width=5)
        c.polygon([(48, -168), (40, -222), (10, -196)], fill=fur, stroke=line, stroke_width=5)
        c.circle(-18, -152, 6, fill=line)
        c.circle(18, -152, 6, fill=line)
    c.circle(0, 0, 4, fill="#ff0000")


def item_preview(idef, state, frame, with_cats=True):
    margin, top = 6, 110
    doc = svg.Doc(idef.w + 2 * margin, idef.h + margin + top)
    doc.rect(0, 0, doc.width, doc.height, fill="#f4efe6")
    doc.rect(margin, top, idef.w, idef.h, fill="none", stroke="#e0d6c8", stroke_width=1)
    g = doc.group(transform="translate(%d,%d)" % (margin, top))
    bg = g.group()
    ag = g.group()
    cg = g.group()
    fg = g.group()
    ctx = registry.Ctx(idef, bg, fg, state, frame)
    ctx.backanim = Painter(ag, idef.seed("backanim"))
    idef.fn(ctx)
    if with_cats and state != 0 or (with_cats and idef.states == 1):
        for cell in ctx.cells:
            stand_in_cat(cg, cell["x"], cell["y"], cell["pose"], cell["catScale"])
    return doc.to_string()


def raster(cmd, src, dst):
    if cmd == "rsvg-convert":
        subprocess.check_call(["rsvg-convert", "-o", dst, src])
    else:
        subprocess.check_call([cmd, src, dst])


def furnished_room(r, seed, locked=False):
    """A room with random items of the right sizes at its places, bowls and seated cats."""
    import random
    import zlib
    from pawart import bowls, rooms
    r.places, r.pairs, r.decorations = [], [], []
    r.draw(r, "layout", None)
    doc = svg.Doc(rooms.W, rooms.H)
    for layer in ("backdrop", "room"):
        r.draw(r, layer, Painter(doc.group(), seed=zlib.crc32((r.code + layer).encode()) & 0xffff, sw=5, wob=1.2))
    rnd = random.Random(seed)
    small = [d for d in registry.ITEMS if d.size == "S" and d.id != "EmptyItem"
             and (d.room == r.scene or rnd.random() < 0.15)]
    large = [d for d in registry.ITEMS if d.size == "L" and (d.room == r.scene or rnd.random() < 0.2)]
    rnd.shuffle(small)
    rnd.shuffle(large)
    taken_pairs = set()
    layer = doc.group()
    for pl in r.places:
        if (locked and pl["group"] == 1) or (pl["kind"] == "small" and pl["pair"] in taken_pairs):
            continue
        x, y = pl["x"], pl["y"]
        if pl["kind"] == "food":
            g = layer.group(transform="translate(%s,%s)" % (svg.fmt(x - bowls.BW / 2.0), svg.fmt(y - bowls.FLOOR)))
            bid, _, bc, food, _ = bowls.FOODS[rnd.randrange(len(bowls.FOODS))]
            bowls.draw_bowl(Painter(g, seed=3, sw=3.5), bc, food, rnd.choice((0.25, 0.5, 0.75, 1.0)), 5)
            continue
        if pl["kind"] == "guest":
            d = registry.get("EmptyItem")
        elif pl["kind"] == "large":
            d = large.pop()
            taken_pairs.add(pl["pair"])
        else:
            d = small.pop()
        registry.fit(d)
        g = layer.group(transform="translate(%s,%s)" % (svg.fmt(x - d.w / 2.0), svg.fmt(y - d.floor)))
        bg, cg, fg = g.group(), g.group(), g.group()
        seated = rnd.random() < 0.6 or pl["kind"] == "guest"
        st = 1 if d.states > 1 and seated else 0
        ctx = registry.Ctx(d, bg, fg, st, 0 if d.frames.get(st) else None)
        ctx.backanim = Painter(g.group(), 1)
        d.fn(ctx)
        if seated:
            for cell in ctx.cells[:(2 if d.size == "L" else 1)]:
                stand_in_cat(cg, cell["x"], cell["y"], cell["pose"], cell["catScale"])
    if locked:
        r.draw(r, "locked", Painter(doc.group(), seed=zlib.crc32((r.code + "locked").encode()) & 0xffff, sw=5,
                                    wob=1.2))
    return doc.to_string()


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("out")
    ap.add_argument("--raster", default="rsvg-convert")
    ap.add_argument("--ids", default="")
    ap.add_argument("--tile", default="8x")
    ap.add_argument("--rooms", action="store_true", help="furnished rooms instead of items")
    ap.add_argument("--seed", type=int, default=1)
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    pngs = []
    if args.rooms:
        from pawart import rooms
        for r in rooms.load():
            for locked in (False, True):
                path = os.path.join(args.out, "%s%s.svg" % (r.scene, "_locked" if locked else ""))
                with open(path, "w") as fh:
                    fh.write(furnished_room(r, args.seed, locked))
                raster(args.raster, path, path[:-4] + ".png")
                pngs.append(path[:-4] + ".png")
        sheet = os.path.join(args.out, "rooms_sheet.png")
        subprocess.check_call(["montage"] + pngs + ["-tile", "5x", "-geometry", "540x960+4+4",
                                                     "-background", "#d8d0c4", sheet])
        print(sheet)
        return
    want = set(filter(None, args.ids.split(",")))
    for idef in registry.ITEMS:
        if want and idef.id not in want:
            continue
        for s in range(idef.states):
            frames = idef.frames.get(s, 0)
            for fr in ([None] if not frames else [0]):
                name = "%s_%d" % (idef.id, s)
                path = os.path.join(args.out, name + ".svg")
                with open(path, "w") as fh:
                    fh.write(item_preview(idef, s, fr))
                png = path[:-4] + ".png"
                raster(args.raster, path, png)
                pngs.append(png)
    sheet = os.path.join(args.out, "items_sheet.png")
    subprocess.check_call(["montage"] + pngs + ["-tile", args.tile, "-geometry", "+4+4",
                                                 "-background", "#d8d0c4", sheet])
    print(sheet)


if __name__ == "__main__":
    main()
