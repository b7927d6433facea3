#!/usr/bin/env python3
"""Contact sheets for eyeballing the art: every item in every state with stand-in cats
seated on its cells (back layer, cat, front layer), bowls, rooms and interface pictures.

    python3 tools/art/preview.py OUTDIR [--raster CMD] [--only items|bowls|rooms|ui]

CMD rasterises one SVG to PNG and is called as `CMD in.svg out.png` (default: rsvg-convert).
Needs ImageMagick's montage. Nothing here is shipped with the game.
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
    subprocess.check_call(cmd.split() + [src, dst] if "{}" not in cmd else
                          cmd.replace("{}", src).split() + [dst])


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("out")
    ap.add_argument("--raster", default="rsvg-convert -o")
    ap.add_argument("--ids", default="")
    ap.add_argument("--tile", default="8x")
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    pngs = []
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
                if args.raster.startswith("rsvg-convert"):
                    subprocess.check_call(["rsvg-convert", "-o", png, path])
                else:
                    subprocess.check_call([args.raster, path, png])
                pngs.append(png)
    sheet = os.path.join(args.out, "items_sheet.png")
    subprocess.check_call(["montage"] + pngs + ["-tile", args.tile, "-geometry", "+4+4",
                                                 "-background", "#d8d0c4", sheet])
    print(sheet)


if __name__ == "__main__":
    main()
