"""The roof-garden set: flower pot, watering can, wheelbarrow, birdhouse, greenhouse, swing."""

import math

from .. import svg
from ..style import P, col, light, dark, line_of, mix, round_corners
from . import kit
from .food import doorway_house, apple_pts
from .registry import item

ROOM = "GreenRoofScene"
PACK = "ShopPack6"


@item("S_FlowerPot1", "S", "Bed", ROOM, PACK, "Flower Pot Bed", 190, 180, price="100 silver")
def flower_pot(c):
    b, f = c.b, c.f
    cx, floor = c.cx, c.floor
    top = floor - 92
    b.shadow(cx, floor - 2, 76, 11)
    for k, (dx, ang) in enumerate(((-56, -120), (-40, -100), (48, -80), (60, -60))):
        b.leaf(cx + dx, top + 4, 50, ang, "green", width=0.4)
    for dx, dy, colr in ((-60, -52, "#ffffff"), (62, -44, "butter"), (-40, -72, "pink")):
        b.stroke([(cx + dx * 0.8, top + 2), (cx + dx, top + dy)], "green", sw=3)
        b.flower(cx + dx, top + dy, 16, colr, n=6)
    b.oval(cx, top, 76, 16, "#8a5a3e", n=20)
    f.poly([(cx - 76, top), (cx + 76, top), (cx + 60, floor - 4), (cx - 60, floor - 4)], "pumpkin", round_r=8)
    f.rbox(cx - 84, top - 8, 168, 24, 8, light("pumpkin", 0.1))
    f.heart(cx, top + 50, 12, light("pumpkin", 0.45), outline=False)
    c.cell(cx, top + 6, "sit")


@item("S_WateringCan1", "S", "House", ROOM, PACK, "Watering Can House", 210, 190, price="150 silver")
def watering_can(c):
    b, f = c.b, c.f
    cx, floor = c.cx - 10, c.floor
    b.shadow(cx + 10, floor - 2, 90, 12)
    # spout and handle behind
    b.poly([(cx + 50, floor - 60), (cx + 108, floor - 140), (cx + 118, floor - 132), (cx + 64, floor - 40)], "teal",
           round_r=6)
    b.oval(cx + 112, floor - 140, 14, 9, "teal", n=10)
    b.g.path("M%s,%s C%s,%s %s,%s %s,%s" % tuple(svg.fmt(v) for v in (
        cx - 40, floor - 130, cx - 30, floor - 186, cx + 40, floor - 186, cx + 50, floor - 130)), fill="none",
        stroke=line_of("teal"), stroke_width=14)
    b.g.path("M%s,%s C%s,%s %s,%s %s,%s" % tuple(svg.fmt(v) for v in (
        cx - 40, floor - 130, cx - 30, floor - 186, cx + 40, floor - 186, cx + 50, floor - 130)), fill="none",
        stroke=col("teal"), stroke_width=7)
    body = svg.rrect_pts(cx - 70, floor - 136, 140, 136, 30, 26)
    doorway_house(c, body, "teal", 76, 96)
    f.g.rect(cx - 70, floor - 112, 140, 10, fill="#ffffff", fill_opacity="0.3")
    f.flower(cx + 40, floor - 80, 14, "pink", n=5)
    f.flower(cx - 44, floor - 96, 11, "butter", n=5)


@item("L_Wheelbarrow1", "L", "Bed", ROOM, PACK, "Hay Wheelbarrow", 320, 210, price="300 silver")
def wheelbarrow(c):
    b, f = c.b, c.f
    cx, floor = c.cx, c.floor
    b.shadow(cx, floor - 3, 150, 13)
    top = floor - 120
    b.stroke([(cx - 90, top + 40), (cx - 160, top - 10)], "woodd", sw=10)
    b.poly([(cx - 120, top), (cx + 110, top), (cx + 90, top + 70), (cx - 90, top + 70)], dark("red", 0.3), round_r=10)
    # hay heaped inside
    for k in range(9):
        b.oval(cx - 90 + k * 22, top - 6 + (k % 3) * 3, 22, 14, "butter", kind="r", n=10, sw=3)
    f.poly([(cx - 128, top + 4), (cx + 118, top + 4), (cx + 96, top + 78), (cx - 96, top + 78)], "red", round_r=10)
    f.rbox(cx - 134, top - 4, 258, 16, 7, light("red", 0.1), amp=0.2)
    for k in range(4):
        f.stroke([(cx - 110 + k * 12, top + 12), (cx - 120 + k * 10, top - 12)], "mustard", sw=3)
    f.oval(cx + 80, floor - 36, 34, 34, "charcoal", n=18)
    f.oval(cx + 80, floor - 36, 12, 12, "greyl", n=10)
    kit.legs(f, (cx - 70,), top + 76, floor - 2, 12, "greyd", taper=0)
    c.cell(cx - 40, top + 4, "sit")
    c.cell(cx + 50, top + 4, "lie")


@item("S_Birdhouse1", "S", "House", ROOM, PACK, "Birdhouse Den", 180, 220, price="140 silver")
def birdhouse(c):
    b, f = c.b, c.f
    cx, floor = c.cx, c.floor
    b.shadow(cx, floor - 2, 60, 10)
    b.rbox(cx - 10, floor - 70, 20, 66, 6, "woodd")
    b.rbox(cx - 40, floor - 10, 80, 12, 5, "woodd")
    top = floor - 190
    door_y, door_r = floor - 118, 40
    b.oval(cx, door_y, door_r, door_r, "#4a3128", kind="r", n=18, outline=False)
    body = [(cx - 64, floor - 66), (cx - 64, top + 40), (cx, top), (cx + 64, top + 40), (cx + 64, floor - 66)]
    d = round_corners(body, 8) + kit.circle_hole_d(cx, door_y, door_r)
    f.body(d, "butter", "v", fill_rule="evenodd")
    f.poly([(cx - 84, top + 50), (cx, top - 16), (cx + 84, top + 50), (cx + 74, top + 58), (cx, top + 2), (cx - 74, top + 58)],
           "berry", round_r=6)
    f.rbox(cx - 20, floor - 72, 40, 10, 4, "woodd", amp=0.2)                       # perch
    f.flower(cx + 40, floor - 84, 9, "pink", n=5)
    c.b.g.ellipse(cx, door_y + 30, 26, 5, fill="#000000", fill_opacity="0.3")
    c.cell(cx, door_y + 32, "sit", 0.42)


@item("L_Greenhouse1", "L", "House", ROOM, PACK, "Little Greenhouse", 330, 290, price="460 silver")
def greenhouse(c):
    b, f = c.b, c.f
    cx, floor = c.cx, c.floor
    b.shadow(cx, floor - 3, 156, 14)
    top = floor - 250
    b.rbox(cx - 150, floor - 28, 300, 28, 8, "greyd")
    # plants inside, behind the cats
    for k, x in enumerate((cx - 110, cx - 40, cx + 40, cx + 110)):
        kit.pot(b, x, floor - 28, 40, 34, "pumpkin")
        for ang in (-130, -100, -75, -50):
            b.leaf(x, floor - 60, 40 + (k % 2) * 14, ang, "green", width=0.4)
    b.rbox(cx - 150, floor - 100, 300, 14, 5, "woodl", amp=0.2)                    # a potting shelf
    # the glass house in front, translucent
    house = [(cx - 156, floor - 28), (cx - 156, top + 80), (cx, top), (cx + 156, top + 80), (cx + 156, floor - 28)]
    d = round_corners(house, 10)
    g = f.g.group(opacity="0.28")
    g.path(d, fill="#dff5ff")
    f.g.path(d, fill="none", stroke=col("ivory"), stroke_width=10, stroke_linejoin="round")
    f.g.path(d, fill="none", stroke=line_of("ivory"), stroke_width=3, stroke_linejoin="round")
    for x in (cx - 78, cx, cx + 78):
        yt = top + 80 * abs(x - cx) / 156.0
        f.g.line(x, yt + 4, x, floor - 30, stroke=col("ivory"), stroke_width=6)
    f.g.line(cx - 154, top + 120, cx + 154, top + 120, stroke=col("ivory"), stroke_width=6)
    f.shine([(cx - 120, top + 110), (cx - 90, top + 70)], a=0.8, sw=6)
    f.shine([(cx + 40, top + 160), (cx + 60, top + 130)], a=0.6, sw=5)
    c.cell(cx - 60, floor - 30, "sit")
    c.cell(cx + 70, floor - 102, "sit")


@item("L_GardenSwing1", "L", "Bed", ROOM, PACK, "Garden Swing", 340, 300, price="440 silver")
def garden_swing(c):
    b, f = c.b, c.f
    cx, floor = c.cx, c.floor
    b.shadow(cx, floor - 3, 160, 13)
    for sx in (-1, 1):
        x = cx + sx * 150
        b.poly([(x - 16 * sx - 10, floor), (x - 4, floor - 270), (x + 4, floor - 270), (x - 16 * sx + 10, floor)], "woodl",
               round_r=4)
    b.rbox(cx - 160, floor - 280, 320, 20, 8, "wood")
    for sx in (-1, 1):
        b.stroke([(cx + sx * 110, floor - 262), (cx + sx * 110, floor - 110)], "woodd", sw=3)
    # seat with cushions, hanging
    b.rbox(cx - 120, floor - 170, 240, 70, 16, "mint")
    b.rbox(cx - 124, floor - 112, 248, 22, 8, "woodl")
    for sx in (-1, 1):
        b.blob(svg.squircle_pts(cx + sx * 56, floor - 124, 50, 16, 2.6), "pink", "v")
    f.rbox(cx - 126, floor - 100, 252, 14, 6, "wood", amp=0.2)
    kit.leafy_tuft(f, cx - 150, floor - 4, 34, "green", n=5)
    f.flower(cx - 140, floor - 40, 10, "butter", n=5)
    c.cell(cx - 56, floor - 122, "sit")
    c.cell(cx + 56, floor - 122, "lie")


@item("S_MushroomHouse1", "S", "House", ROOM, PACK, "Mushroom House", 200, 220, price="190 silver")
def mushroom(c):
    b, f = c.b, c.f
    cx, floor = c.cx, c.floor
    b.shadow(cx, floor - 2, 80, 12)
    dp = kit.door_pts(cx, floor - 4, 70, 92)
    kit.door_inside(b, dp)
    stem = [(cx - 64, floor), (cx - 56, floor - 120), (cx + 56, floor - 120), (cx + 64, floor)]
    d = round_corners(stem, 14) + svg.smooth_closed(dp[::-1], 0.6)
    f.body(d, "ivory", "v", fill_rule="evenodd")
    cap = [(cx - 98, floor - 110)] + kit.arc_pts(cx, floor - 112, 98, 92, 180, 360, 14)[1:-1] + [(cx + 98, floor - 110),
                                                                                              (cx, floor - 96)]
    f.blob(cap, "red", "r", tension=0.8)
    for dx, dy, r in ((-50, -150, 14), (6, -180, 16), (54, -146, 12), (-20, -126, 9), (36, -118, 8)):
        f.oval(cx + dx, floor + dy, r, r * 0.8, "#ffffff", n=10, outline=False)
    f.oval(cx + 44, floor - 64, 10, 12, "#fff0b0", n=10, sw=3)
    c.b.g.ellipse(cx, floor - 8, 24, 5, fill="#2b1a12", fill_opacity="0.35")
    c.cell(cx, floor - 8, "sit", 0.5)


@item("L_GardenBench1", "L", "Bed", ROOM, PACK, "Garden Bench", 330, 200, price="300 silver")
def garden_bench(c):
    b, f = c.b, c.f
    cx, floor = c.cx, c.floor
    b.shadow(cx, floor - 3, 156, 12)
    for k in range(3):
        b.rbox(cx - 146, floor - 170 + k * 30, 292, 20, 8, "wood")
    for sx in (-1, 1):
        b.poly([(cx + sx * 150, floor), (cx + sx * 150, floor - 176), (cx + sx * 134, floor - 176), (cx + sx * 134, floor)],
               "greyd", round_r=5)
    b.rbox(cx - 150, floor - 86, 300, 22, 8, "woodl")
    b.blob(svg.squircle_pts(cx + 70, floor - 92, 50, 14, 2.6), "sky", "v")
    f.rbox(cx - 152, floor - 70, 304, 16, 6, "wood", amp=0.2)
    for sx in (-1, 1):
        f.g.path("M%s,%s Q%s,%s %s,%s" % tuple(svg.fmt(v) for v in (
            cx + sx * 150, floor - 60, cx + sx * 128, floor - 30, cx + sx * 146, floor - 4)), fill="none",
            stroke=col("greyd"), stroke_width=10)
    c.cell(cx - 60, floor - 86, "lie")
    c.cell(cx + 70, floor - 90, "sit")


@item("S_StrawberryHouse1", "S", "House", ROOM, PACK, "Strawberry House", 190, 210, price="180 silver")
def strawberry(c):
    cx, floor = c.cx, c.floor
    c.b.shadow(cx, floor - 2, 80, 12)
    pts = []
    for i in range(30):
        a = 2 * math.pi * i / 30
        x = math.cos(a)
        y = math.sin(a)
        w = 1.0 - 0.35 * max(0.0, y) ** 1.2
        pts.append((cx + x * 84 * w, floor - 86 + y * 86))
    pts = [(x, min(y, floor)) for x, y in pts]
    doorway_house(c, pts, "cherry", 80, 104, kind="r")
    for k in range(14):
        a = k * 2.4
        r = 30 + (k * 11) % 44
        x, y = cx + math.cos(a) * r, floor - 100 + math.sin(a) * r * 0.9
        if abs(x - cx) < 46 and y > floor - 112:
            continue
        c.f.oval(x, y, 3, 5, "butter", n=6, outline=False)
    for ang in (-160, -125, -90, -55, -20):
        c.f.leaf(cx, floor - 168, 44, ang, "green", width=0.45)
    c.f.stroke([(cx, floor - 176), (cx + 4, floor - 196)], "green", sw=5)


@item("S_HayBale1", "S", "Bed", ROOM, PACK, "Hay Bale", 190, 140, price="70 silver")
def hay_bale(c):
    b, f = c.b, c.f
    cx, floor = c.cx, c.floor
    b.shadow(cx, floor - 2, 88, 12)
    b.rbox(cx - 84, floor - 90, 168, 86, 18, "butter")
    for k in range(12):
        x = cx - 72 + k * 13
        b.stroke([(x, floor - 84), (x + 4, floor - 50), (x - 2, floor - 12)], dark("butter", 0.25), sw=2, a=0.55)
    for x in (cx - 40, cx + 40):
        b.g.rect(x - 4, floor - 90, 8, 86, fill=col("woodr"))
    f.rbox(cx - 86, floor - 40, 172, 36, 14, "butter", amp=0.6)
    for k in range(8):
        f.stroke([(cx - 76 + k * 20, floor - 38), (cx - 70 + k * 20, floor - 50)], "mustard", sw=3)
    for x in (cx - 40, cx + 40):
        f.g.rect(x - 4, floor - 40, 8, 36, fill=col("woodr"))
    c.cell(cx, floor - 88, "lie")
