"""The loft set: leather armchair, crate den, suitcase, bean bag, ladder shelf, record player,
and a few more pieces for the cottage."""

import math

from .. import svg
from ..style import P, col, light, dark, line_of, mix, round_corners
from . import kit
from .registry import item

ROOM = "LoftScene"
PACK = "ShopPack7"
HOME = "TwoStoriedHouseScene"


@item("L_Armchair1", "L", "Bed", ROOM, PACK, "Leather Armchair", 300, 260, price="420 silver")
def armchair(c):
    b, f = c.b, c.f
    cx, floor = c.cx, c.floor
    leather = "#b5694a"
    b.shadow(cx, floor - 3, 140, 14)
    kit.legs(b, (cx - 100, cx + 100), floor - 24, floor - 2, 14, "woodr")
    b.rbox(cx - 110, floor - 230, 220, 170, 60, leather)
    for k in range(3):
        for j in range(3):
            x = cx - 60 + j * 60 + (30 if k % 2 else 0)
            if abs(x - cx) <= 70:
                b.dot(x, floor - 196 + k * 40, 4.5, dark(leather, 0.3))
    b.gloss(cx - 40, floor - 210, 40, 12, a=0.35)
    b.rbox(cx - 100, floor - 100, 200, 36, 16, light(leather, 0.1))
    f.rbox(cx - 110, floor - 72, 220, 50, 18, leather)
    for sx in (-1, 1):
        ax = cx + sx * 118
        f.rbox(ax - 34, floor - 150, 68, 128, 30, leather)
        f.oval(ax, floor - 150, 32, 18, light(leather, 0.1), n=14)
        f.gloss(ax - 8, floor - 154, 12, 5, a=0.5)
    f.stitches([(cx - 96, floor - 60), (cx + 96, floor - 60)], light(leather, 0.5), a=0.7)
    c.cell(cx, floor - 80, "sit")
    c.cell(cx, floor - 232, "lie")


@item("S_Crate1", "S", "House", ROOM, PACK, "Crate Den", 190, 170, price="90 silver")
def crate(c):
    b, f = c.b, c.f
    cx, floor = c.cx, c.floor
    b.shadow(cx, floor - 2, 90, 12)
    x0, y0, w, h = cx - 84, floor - 140, 168, 138
    b.rbox(x0 + 14, y0 + 14, w - 28, h - 28, 6, dark("woodl", 0.45))
    b.rbox(x0 + 20, floor - 44, w - 40, 28, 10, "sky")                            # a blanket inside
    inner = [(x0 + 16, y0 + 16), (x0 + w - 16, y0 + 16), (x0 + w - 16, y0 + h - 16), (x0 + 16, y0 + h - 16)]
    d = svg.rrect_d(x0, y0, w, h, 8) + svg.poly_d(inner[::-1])
    f.body(d, "woodl", "v", fill_rule="evenodd")
    f.stroke([(x0 + 10, y0 + 12), (x0 + w - 12, y0 + h - 10)], "wood", sw=10, a=0.9, smooth=False)
    f.stroke([(x0 + 10, y0 + 12), (x0 + w - 12, y0 + h - 10)], line_of("wood"), sw=2, a=0.5, smooth=False)
    for x, y in ((x0 + 8, y0 + 8), (x0 + w - 8, y0 + 8), (x0 + 8, y0 + h - 8), (x0 + w - 8, y0 + h - 8)):
        f.dot(x, y, 3, "greyd")
    c.cell(cx - 20, floor - 22, "sit", 0.55)


@item("S_Suitcase1", "S", "Bed", ROOM, PACK, "Vintage Suitcase", 200, 180, price="130 silver")
def suitcase(c):
    b, f = c.b, c.f
    cx, floor = c.cx, c.floor
    b.shadow(cx, floor - 2, 92, 12)
    lid = b.sub("rotate(-8 %s %s)" % (svg.fmt(cx), svg.fmt(floor - 60)))
    lid.rbox(cx - 90, floor - 170, 180, 110, 14, "mint")
    lid.g.rect(cx - 76, floor - 158, 152, 88, rx=8, fill=col("#f6e6d6"))
    lid.oval(cx - 30, floor - 124, 20, 14, "rose", n=10, sw=3)                     # stickers
    lid.star(cx + 36, floor - 124, 14, "butter", inner=0.5)
    b.rbox(cx - 86, floor - 74, 172, 30, 10, "#f6e6d6")
    b.rbox(cx - 70, floor - 80, 60, 20, 8, "sky", sw=3)                           # folded sweater
    f.rbox(cx - 92, floor - 62, 184, 58, 12, "mint")
    f.g.rect(cx - 92, floor - 52, 184, 8, fill=col("woodr"), fill_opacity="0.8")
    for x in (cx - 56, cx + 56):
        f.rbox(x - 10, floor - 62, 20, 20, 4, "gold", sw=3)
    c.cell(cx, floor - 62, "sit")


@item("L_Beanbag1", "L", "Bed", ROOM, PACK, "Bean Bag", 300, 180, states=2, price="280 silver")
def beanbag(c):
    b, f = c.b, c.f
    cx, floor = c.cx, c.floor
    sq = 1.0 if c.state else 0.0
    b.shadow(cx, floor - 3, 140, 14)
    h = 120 - 16 * sq
    pts = [(cx - 134, floor - 20), (cx - 110, floor - h * 0.8), (cx - 40, floor - h), (cx + 40, floor - h + 6),
           (cx + 112, floor - h * 0.75), (cx + 136, floor - 22), (cx, floor - 6)]
    b.blob(pts, "mustard", "v", tension=0.9)
    b.oval(cx - 20, floor - h * 0.7, 70 + 8 * sq, 20, dark("mustard", 0.12), n=16, outline=False)
    b.stroke([(cx - 80, floor - h * 0.55), (cx - 40, floor - h * 0.75), (cx + 10, floor - h * 0.8)], dark("mustard", 0.25),
             sw=3, a=0.5)
    b.gloss(cx - 60, floor - h * 0.78, 30, 10, a=0.4, rot=-15)
    f.blob([(cx - 136, floor - 24), (cx - 80, floor - 44), (cx, floor - 50), (cx + 80, floor - 44),
            (cx + 138, floor - 26), (cx + 100, floor - 8), (cx - 100, floor - 8)], "mustard", "v", amp=0.5, tension=0.8)
    c.cell(cx - 40, floor - h * 0.6, "sleep")
    c.cell(cx + 60, floor - h * 0.5, "sit")


@item("L_LadderShelf1", "L", "House", ROOM, PACK, "Ladder Shelf", 280, 370, price="360 silver")
def ladder_shelf(c):
    b, f = c.b, c.f
    cx, floor = c.cx, c.floor
    b.shadow(cx, floor - 3, 120, 12)
    for sx in (-1, 1):
        b.poly([(cx + sx * 120, floor), (cx + sx * 70, floor - 350), (cx + sx * 58, floor - 350), (cx + sx * 104, floor)],
               "woodd", round_r=4)
    levels = [(floor - 40, 116), (floor - 150, 100), (floor - 260, 84)]
    for y, half in levels:
        b.rbox(cx - half, y, half * 2, 18, 6, "wood")
    # things on the shelves, left of the cat spots
    kit.pot(b, cx - 84, floor - 150, 36, 30, "sky")
    for a in (-130, -100, -70):
        b.leaf(cx - 84, floor - 180, 34, a, "green", width=0.45)
    from ..roomkit import books
    books(b, cx + 20, floor - 260, 3)
    b.rbox(cx + 30, floor - 84, 70, 44, 10, "woodl")
    kit.weave(b, cx + 34, floor - 80, cx + 96, floor - 44, "woodd", rows=2, cols=3)
    for y, half in levels:
        f.rbox(cx - half - 2, y + 8, half * 2 + 4, 12, 5, dark("wood", 0.08), amp=0.2)
    c.cell(cx - 40, floor - 40, "sit")
    c.cell(cx + 30, floor - 150, "lie")
    c.cell(cx - 30, floor - 260, "sit")


@item("L_ClawTub1", "L", "Bed", ROOM, PACK, "Bubble Bathtub", 330, 220, price="440 silver")
def claw_tub(c):
    b, f = c.b, c.f
    cx, floor = c.cx, c.floor
    b.shadow(cx, floor - 3, 150, 13)
    top = floor - 130
    b.oval(cx, top, 150, 22, "ivory", n=24)
    b.oval(cx, top + 2, 136, 15, "#cfe6f2", n=22, outline=False)
    for k in range(9):
        b.oval(cx - 120 + k * 30, top - 6 - (k % 3) * 6, 18, 14, "#ffffff", kind="r", n=10, sw=2.5)
    body = [(cx - 150, top)] + [(cx - 146, top + 60), (cx - 110, floor - 36), (cx + 110, floor - 36), (cx + 146, top + 60)] + \
        [(cx + 150, top)] + kit.arc_pts(cx, top + 2, 138, 15, 0, 180, 12)[1:-1]
    f.blob(body, "ivory", "v", amp=0.4, tension=0.8)
    f.stroke([(cx - 130, top + 30), (cx - 100, top + 74)], "#ffffff", sw=6, a=0.8)
    for sx in (-1, 1):
        x = cx + sx * 104
        f.poly([(x - 16, floor - 40), (x + 16, floor - 40), (x + 10 + sx * 8, floor - 2), (x - 10 + sx * 8, floor - 2)],
               "gold", round_r=6)
    for k in range(4):
        f.oval(cx - 60 + k * 44, top - 4 - (k % 2) * 8, 14, 12, "#ffffff", kind="r", n=10, sw=2.5)
    f.oval(cx + 126, top - 60, 12, 12, "#ffffff", kind="r", n=10, sw=2, fill_opacity="0.6")
    c.cell(cx - 60, top + 8, "sit")
    c.cell(cx + 60, top + 8, "sit")


@item("S_RecordPlayer1", "S", "Game", ROOM, PACK, "Record Player", 200, 150, states=2, frames={1: 4},
      price="160 silver")
def record_player(c):
    b, f = c.b, c.f
    cx, floor = c.cx, c.floor
    b.shadow(cx, floor - 2, 92, 12)
    b.rbox(cx - 90, floor - 70, 180, 66, 12, "woodr")
    b.poly([(cx - 90, floor - 70), (cx + 90, floor - 70), (cx + 80, floor - 96), (cx - 80, floor - 96)], "walnut",
           round_r=6)
    rot = (c.frame or 0) * 22.5 if c.state else 0
    g = b.sub("translate(%s,%s) scale(1,0.32) rotate(%s)" % (svg.fmt(cx - 10), svg.fmt(floor - 84), svg.fmt(rot)))
    g.g.circle(0, 0, 66, fill=col("#2f2a33"), stroke=line_of("#2f2a33"), stroke_width=6)
    for r in (52, 40, 30):
        g.g.circle(0, 0, r, fill="none", stroke="#5a5366", stroke_width=3)
    g.g.circle(0, 0, 20, fill=col("red"))
    g.g.rect(-4, -18, 8, 14, fill=col("butter"))
    b.stroke([(cx + 70, floor - 92), (cx + 56, floor - 74), (cx + 30, floor - 82)], "greyl", sw=5)
    f.rbox(cx - 92, floor - 66, 184, 62, 12, "woodr")
    for k in range(3):
        f.dot(cx + 54 + k * 14, floor - 34, 5, "gold", outline=True)
    f.g.rect(cx - 70, floor - 46, 80, 24, rx=4, fill=col("walnut"))
    for k in range(5):
        f.g.line(cx - 66 + k * 16, floor - 44, cx - 66 + k * 16, floor - 24, stroke=col("woodl"), stroke_width=2)
    if c.state:
        for i, (dx, dy) in enumerate(((-60, -120), (70, -110))):
            yy = floor + dy - ((c.frame or 0) % 2) * 6
            f.g.path("M%s,%s L%s,%s L%s,%s" % tuple(svg.fmt(v) for v in (
                cx + dx, yy + 14, cx + dx, yy - 10, cx + dx + 12, yy - 6)), fill="none", stroke=col("purple"),
                stroke_width=4, stroke_linecap="round")
            f.g.ellipse(cx + dx - 5, yy + 15, 7, 5, fill=col("purple"))
    c.cell(cx - 10, floor - 84, "sit")


@item("S_Laptop1", "S", "Game", ROOM, PACK, "Warm Laptop", 190, 150, states=2, price="200 silver")
def laptop(c):
    b, f = c.b, c.f
    cx, floor = c.cx, c.floor
    b.shadow(cx, floor - 2, 88, 11)
    b.poly([(cx - 70, floor - 34), (cx - 64, floor - 136), (cx + 64, floor - 136), (cx + 70, floor - 34)], "greyl",
           round_r=8)
    b.poly([(cx - 60, floor - 42), (cx - 55, floor - 126), (cx + 55, floor - 126), (cx + 60, floor - 42)],
           "#cfe7f7" if not c.state else "#ffe3ec", round_r=5, outline=False)
    if c.state:
        b.heart(cx, floor - 86, 18, "rose", outline=False)
    else:
        kit.paw(b, cx, floor - 82, 14, "#a9c8e0")
    f.poly([(cx - 88, floor - 6), (cx - 76, floor - 36), (cx + 76, floor - 36), (cx + 88, floor - 6)], "grey", round_r=6)
    for k in range(3):
        f.g.line(cx - 66 + k * 4, floor - 28 + k * 7, cx + 66 - k * 4, floor - 28 + k * 7, stroke=col("greyd"),
                 stroke_width=2, stroke_dasharray="8 4", stroke_opacity="0.6")
    c.cell(cx, floor - 24, "sit")


@item("S_GuitarCase1", "S", "Bed", ROOM, PACK, "Guitar Case Bed", 210, 130, price="150 silver")
def guitar_case(c):
    b, f = c.b, c.f
    cx, floor = c.cx, c.floor
    b.shadow(cx, floor - 2, 96, 11)

    def case_pts(k):
        pts = []
        for i in range(28):
            a = 2 * math.pi * i / 28
            x = math.cos(a)
            y = math.sin(a)
            w = 1.0 if x < 0 else 0.72 + 0.28 * (1 - x)
            pts.append((cx - 10 + x * 96 * k, floor - 40 + y * 30 * k * (1.0 if x < 0.2 else w)))
        return pts

    b.blob(case_pts(1.0), "charcoal", "v")
    b.blob(case_pts(0.84), "berry", "r", outline=False)
    f.blob([(cx - 104, floor - 40), (cx - 60, floor - 22), (cx + 10, floor - 18), (cx + 80, floor - 28),
            (cx + 92, floor - 40), (cx + 80, floor - 14), (cx, floor - 4), (cx - 90, floor - 12)], "charcoal", "v",
           tension=0.8, amp=0.4)
    for x in (cx - 40, cx + 30):
        f.rbox(x - 7, floor - 22, 14, 12, 3, "gold", sw=2.5)
    c.cell(cx - 20, floor - 42, "lie")


@item("L_CatWheel1", "L", "Game", ROOM, PACK, "Exercise Wheel", 300, 320, states=2, frames={1: 4},
      price="480 silver")
def cat_wheel(c):
    b, f = c.b, c.f
    cx, floor = c.cx, c.floor
    R = 140
    cy = floor - R - 16
    b.shadow(cx, floor - 3, 140, 13)
    b.poly([(cx - 90, floor), (cx - 8, cy), (cx + 8, cy), (cx + 90, floor)], "woodd", round_r=6)
    b.g.circle(cx, cy, R, fill=col("#f4e8d8"), stroke=line_of("wood"), stroke_width=5)
    rot = (c.frame or 0) * 11.25 if c.state else 0
    for k in range(8):
        a = math.radians(rot + k * 22.5)
        b.g.line(cx + math.cos(a) * 20, cy + math.sin(a) * 20, cx + math.cos(a) * (R - 22), cy + math.sin(a) * (R - 22),
                 stroke=col("woodl"), stroke_width=5, stroke_opacity="0.8")
    b.g.circle(cx, cy, 18, fill=col("woodd"))
    ring = svg.ellipse_d(cx, cy, R, R) + kit.circle_hole_d(cx, cy, R - 22)
    f.body(ring, "wood", "v", fill_rule="evenodd")
    for k in range(16):
        a = math.radians(rot + k * 22.5)
        f.dot(cx + math.cos(a) * (R - 11), cy + math.sin(a) * (R - 11), 3, "woodd")
    f.rbox(cx - 110, floor - 16, 220, 16, 6, "woodd", amp=0.2)
    c.cell(cx, cy + R - 22, "sit")


@item("S_LaundryBasket1", "S", "Bed", HOME, "", "Laundry Basket", 190, 160, price="70 silver")
def laundry_basket(c):
    b, f = c.b, c.f
    cx, floor = c.cx, c.floor
    top = floor - 76
    b.shadow(cx, floor - 2, 88, 12)
    b.rbox(cx - 74, top - 24, 148, 44, 14, dark("sky", 0.35))
    b.blob([(cx - 70, top - 6), (cx - 40, top - 26), (cx + 20, top - 22), (cx + 70, top - 8), (cx + 40, top + 10),
            (cx - 40, top + 10)], "pink", "v")                                       # a towel
    f.poly([(cx - 82, top), (cx + 82, top), (cx + 70, floor - 4), (cx - 70, floor - 4)], "sky", round_r=10)
    for k in range(6):
        x = cx - 56 + k * 22
        f.rbox(x - 6, top + 18, 12, 30, 6, dark("sky", 0.25), amp=0, outline=False)
    f.rbox(cx - 86, top - 8, 172, 18, 8, light("sky", 0.15), amp=0.2)
    # a striped sock hanging over the rim
    f.rbox(cx + 40, top - 4, 18, 46, 8, "butter", sw=3)
    f.g.rect(cx + 42, top + 12, 14, 6, fill=col("rose"))
    c.cell(cx, top + 8, "sit")


@item("S_Slipper1", "S", "Bed", HOME, "ShopPack1", "Bunny Slipper", 200, 140, price="110 silver")
def slipper(c):
    b, f = c.b, c.f
    cx, floor = c.cx, c.floor
    b.shadow(cx, floor - 2, 94, 11)
    for sx in (-1, 1):
        b.blob(svg.ellipse_pts(cx - 50 + sx * 14, floor - 120, 14, 36, 14), "pink", "v")
        b.blob(svg.ellipse_pts(cx - 50 + sx * 14, floor - 118, 7, 26, 10), "rose", outline=False)
    b.blob(svg.ellipse_pts(cx, floor - 40, 94, 34, 24), "pink", "v")
    b.oval(cx + 20, floor - 46, 56, 18, dark("pink", 0.3), n=16, outline=False)
    f.blob([(cx - 96, floor - 40), (cx - 60, floor - 90), (cx - 20, floor - 84), (cx - 10, floor - 40),
            (cx + 40, floor - 26), (cx + 94, floor - 34), (cx + 70, floor - 8), (cx - 70, floor - 8)], "pink", "v",
           tension=0.8)
    f.dot(cx - 62, floor - 66, 5, "#4a3128")
    f.dot(cx - 38, floor - 66, 5, "#4a3128")
    f.oval(cx - 50, floor - 56, 6, 4, "rose", n=6)
    c.cell(cx + 26, floor - 40, "sit")


@item("S_FeatherWand1", "S", "Game", HOME, "", "Feather Teaser", 180, 220, states=2, price="60 silver")
def feather_wand(c):
    b, f = c.b, c.f
    cx, floor = c.cx, c.floor
    b.shadow(cx, floor - 2, 70, 10)
    b.oval(cx + 40, floor - 12, 34, 10, "greyd", n=12)
    sway = 16 if c.state else 0
    pts = [(cx + 40, floor - 14), (cx + 44, floor - 80), (cx + 30 + sway, floor - 150), (cx + 4 + sway * 1.5, floor - 188)]
    b.stroke(pts, line_of("woodl"), sw=7)
    b.stroke(pts, "woodl", sw=3)
    tip = pts[-1]
    for k, (colr, ang) in enumerate((("sky", -150), ("rose", -120), ("butter", -170))):
        b.leaf(tip[0], tip[1], 40, ang + sway, colr, width=0.35)
    b.oval(tip[0], tip[1], 6, 6, "gold", n=6)
    c.cell(cx - 30, floor - 4, "sit")


@item("L_Bookshelf1", "L", "House", HOME, "ShopPack1", "Bookcase Nook", 300, 340, price="400 silver")
def bookshelf(c):
    b, f = c.b, c.f
    cx, floor = c.cx, c.floor
    b.shadow(cx, floor - 3, 140, 13)
    x0, w, top = cx - 136, 272, floor - 320
    b.rbox(x0, top, w, 320, 10, "wood")
    rows = (top + 14, top + 114, top + 214)
    from ..roomkit import books
    for i, y in enumerate(rows):
        b.g.rect(x0 + 14, y, w - 28, 86, rx=4, fill=dark("wood", 0.45))
        if i == 0:
            books(b, x0 + 24, y + 86, 6)
        if i == 1:
            books(b, x0 + w - 100, y + 86, 3)
        if i == 2:
            kit.yarn(b, x0 + w - 50, y + 70, 16, "coral", tail=False)
    for y in (top + 100, top + 200, top + 300):
        f.rbox(x0 - 4, y, w + 8, 16, 5, light("wood", 0.08), amp=0.2)
    f.rbox(x0 - 6, top - 10, w + 12, 18, 6, dark("wood", 0.1), amp=0.2)
    c.cell(cx + 40, top + 100, "lie")
    c.cell(cx - 50, top + 200, "sit")
    c.cell(cx - 30, top + 300, "sit")
