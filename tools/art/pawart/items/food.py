"""The yummy set: fruit houses, noodle bowls, a hot-dog bed (the sorbet guest loves them)."""

import math

from .. import svg
from ..style import P, col, light, dark, line_of, mix
from . import kit
from .registry import item

ANY = "TwoStoriedHouseScene"
PACK = "ShopPack3"
HOUSE_SCALE = 0.55     # cats sit a little smaller in doorways so their heads show


def apple_pts(cx, cy, r, n=30, dent=0.22, squash=1.0):
    pts = []
    for i in range(n):
        a = -math.pi / 2 + 2 * math.pi * i / n
        x = math.cos(a)
        y = math.sin(a)
        # wider shoulders, a narrower bottom
        x *= 1.06 - 0.12 * max(0.0, y)
        rr = r
        d = math.atan2(math.sin(a + math.pi / 2), math.cos(a + math.pi / 2))
        y += dent * math.exp(-(d / 0.45) ** 2)
        pts.append((cx + x * rr, cy + y * rr * squash))
    return pts


def doorway_house(c, outline, color, door_w, door_h, kind="v", scale=HOUSE_SCALE, door_c="#4a3128"):
    """A solid house with an arched doorway at the bottom centre; returns the door points."""
    dp = kit.door_pts(c.cx, c.floor - 6, door_w, door_h)
    kit.door_inside(c.b, dp, door_c)
    kit.house_front(c.f, outline, dp, color, kind)
    # a door-sill shadow so the cat sits on something
    c.b.g.ellipse(c.cx, c.floor - 8, door_w * 0.45, 6, fill="#2b1a12", fill_opacity="0.35")
    c.cell(c.cx, c.floor - 8, "sit", scale)
    return dp


def stem_leaf(p, x, y, leaf="leaf", stem="woodr"):
    p.stroke([(x, y + 6), (x + 2, y - 10), (x + 8, y - 24)], stem, sw=7)
    p.leaf(x + 4, y - 12, 46, -24, leaf, width=0.5)


def apple_house(c, color):
    cx, floor = c.cx, c.floor
    c.b.shadow(cx, floor - 2, 86, 13)
    pts = apple_pts(cx, floor - 86, 84, dent=0.2)
    pts = [(x, min(y, floor)) for x, y in pts]
    doorway_house(c, pts, color, 86, 118, kind="r")
    c.f.gloss(cx - 44, floor - 136, 18, 28, a=0.5, rot=20)
    c.f.oval(cx + 48, floor - 120, 12, 12, "#fff6d8", n=10, sw=3)      # a round window
    c.f.g.line(cx + 48, floor - 132, cx + 48, floor - 108, stroke=line_of(color), stroke_width=2.5)
    stem_leaf(c.f, cx + 2, floor - 166)


@item("S_AppleHouse1", "S", "House", ANY, PACK, "Apple Cottage", 190, 210, price="180 silver")
def apple_red(c):
    apple_house(c, "red")


@item("S_GreenAppleHouse1", "S", "House", ANY, PACK, "Green Apple Cottage", 190, 210, price="180 silver")
def apple_green(c):
    apple_house(c, "leaf")


@item("S_Pumpkin1", "S", "House", ANY, PACK, "Pumpkin House", 200, 200, price="160 silver")
def pumpkin(c):
    cx, floor = c.cx, c.floor
    c.b.shadow(cx, floor - 2, 92, 13)
    cy = floor - 78
    pts = []
    for i in range(36):
        a = 2 * math.pi * i / 36
        bump = 1 + 0.05 * math.cos(6 * a)
        pts.append((cx + math.cos(a) * 92 * bump, cy + math.sin(a) * 76 * bump))
    pts = [(x, min(y, floor)) for x, y in pts]
    doorway_house(c, pts, "pumpkin", 84, 110, kind="r")
    for dx in (-58, -28, 28, 58):
        top = cy - 70 + abs(dx) * 0.18
        c.f.stroke([(cx + dx * 0.6, top), (cx + dx, cy - 20), (cx + dx * 1.02, cy + 20)],
                   dark("pumpkin", 0.25), sw=3, a=0.55)
    for sx in (-1, 1):
        c.f.oval(cx + sx * 56, cy - 14, 11, 13, "#fff2b8", n=10, sw=3)
    c.f.rbox(cx - 9, cy - 96, 18, 26, 6, "green", amp=0.3)
    c.f.leaf(cx + 6, cy - 86, 40, -20, "leaf")
    c.f.gloss(cx - 50, cy - 40, 18, 12, a=0.45, rot=-30)


@item("S_FruitBox1", "S", "Bed", ANY, PACK, "Fruit Crate", 190, 160, price="120 silver")
def fruit_box(c):
    b, f = c.b, c.f
    cx, floor = c.cx, c.floor
    top = floor - 66
    b.shadow(cx, floor - 2, 92, 12)
    for dx, col_ in ((-58, "orange"), (52, "red"), (-26, "butter")):
        b.oval(cx + dx, top - 10, 18, 17, col_, kind="r", n=12)
    b.rbox(cx - 80, top - 22, 160, 40, 8, dark("woodl", 0.3))
    f.rbox(cx - 84, top, 168, 66, 8, "woodl")
    kit.planks(f, cx - 84, top, cx + 84, floor, "woodd", n=3, vertical=False)
    f.rbox(cx - 34, top + 14, 68, 38, 8, "cream", amp=0.3, sw=3)      # the label
    f.oval(cx - 10, top + 34, 11, 11, "orange", kind="r", n=10, sw=2.5)
    f.oval(cx + 12, top + 34, 11, 11, "red", kind="r", n=10, sw=2.5)
    f.leaf(cx + 12, top + 24, 14, -40, "leaf", width=0.5)
    f.oval(cx + 70, floor - 12, 15, 14, "orange", kind="r", n=12)
    f.oval(cx - 72, floor - 10, 13, 12, "red", kind="r", n=10)
    c.cell(cx, top + 10, "sit")


@item("S_VegetableBox1", "S", "Bed", "GreenRoofScene", PACK, "Veggie Crate", 190, 170, price="120 silver")
def vegetable_box(c):
    b, f = c.b, c.f
    cx, floor = c.cx, c.floor
    top = floor - 64
    b.shadow(cx, floor - 2, 92, 12)
    # greens sticking out behind the cat
    for dx, ang in ((-60, -100), (-50, -75), (62, -80), (56, -110)):
        b.leaf(cx + dx, top + 4, 64, ang, "green", width=0.35)
    b.oval(cx - 40, top - 8, 26, 22, "sage", kind="r", n=14)          # cabbage
    b.stroke([(cx - 52, top - 8), (cx - 40, top - 22), (cx - 28, top - 6)], dark("sage", 0.3), sw=2.5, a=0.6)
    b.rbox(cx - 80, top - 20, 160, 38, 8, dark("wood", 0.3))
    f.rbox(cx - 84, top, 168, 64, 8, "wood")
    kit.planks(f, cx - 84, top, cx + 84, floor, "woodd", n=3, vertical=False)
    # carrots leaning on the front
    for dx, ang in ((48, -76), (62, -64)):
        a = math.radians(ang)
        x0, y0 = cx + dx, floor - 4
        x1, y1 = x0 + math.cos(a) * 60, y0 + math.sin(a) * 60
        f.poly([(x0 - 2, y0), (x1 - 8, y1 + 4), (x1 + 6, y1 - 2)], "orange", round_r=5, sw=3)
        f.leaf(x1, y1, 22, ang - 20, "leaf", width=0.45)
        f.leaf(x1, y1, 20, ang + 20, "green", width=0.45)
    c.cell(cx, top + 10, "sit")


@item("S_SunflowerBed1", "S", "Bed", "GreenRoofScene", PACK, "Sunflower Bed", 200, 150, price="150 silver")
def sunflower_bed(c):
    cx, floor = c.cx, c.floor

    def petals_front(p, x, y, rx, ry):
        for i in range(9):
            a = math.radians(10 + i * 20)
            px, py = x + math.cos(a) * rx * 1.02, y + math.sin(a) * ry * 1.02
            p.oval(px, py, 15, 10, "butter", kind="v", n=10, sw=3)

    c.b.shadow(cx, floor - 2, 96, 13)
    for i in range(14):
        a = math.radians(190 + i * 12.5)
        c.b.oval(cx + math.cos(a) * 84, floor - 44 + math.sin(a) * 44, 18, 13, "mustard", n=10, sw=3)
    seat = kit.round_bed(c, cx, floor, 78, 40, "mustard", "choco", inner_c2="brown", deco=petals_front)
    for k in range(10):
        a = k * 2.4
        c.b.dot(seat[0] + math.cos(a) * 30 * (k / 10.0), seat[1] - 8 + math.sin(a) * 8 * (k / 10.0), 2.5,
                "#5a3a28", a=0.7)
    c.cell(seat[0], seat[1] + 2, "sit")


@item("S_GlassBowl1", "S", "Bed", ANY, PACK, "Sundae Glass", 190, 200, price="200 silver")
def glass_bowl(c):
    b, f = c.b, c.f
    cx, floor = c.cx, c.floor
    b.shadow(cx, floor - 2, 60, 10)
    # stem and foot
    b.oval(cx, floor - 8, 48, 9, "#e6f4fb", n=16, line="#8db7cf")
    b.rbox(cx - 9, floor - 60, 18, 54, 8, "#e6f4fb", line="#8db7cf")
    top = floor - 150
    # back half of the glass, with scoops of sorbet as the cushion
    b.oval(cx, top, 84, 20, "#dff1fa", n=22, line="#8db7cf")
    body = [(cx - 84, top)] + [(cx - 70, top + 54), (cx - 30, top + 88), (cx + 30, top + 88), (cx + 70, top + 54)] + \
        [(cx + 84, top)]
    b.blob(body + kit.arc_pts(cx, top, 84, 20, 180, 360, 8)[1:-1][::-1], "#dff1fa", amp=0.3, line="#8db7cf",
           tension=0.8)
    for dx, dy, cc in ((-40, 40, "pink"), (36, 42, "mint"), (0, 30, "butter")):
        b.oval(cx + dx, top + dy, 32, 26, cc, kind="r", n=14)
    # front: the glass, translucent, so the cat shows through it
    fr = body + kit.arc_pts(cx, top + 2, 80, 14, 0, 180, 10)[1:-1]
    g = f.g.group(opacity="0.5")
    g.path(svg.smooth_closed(fr, 0.8), fill="#eaf7fd")
    f.g.path(svg.smooth_closed(fr, 0.8), fill="none", stroke="#8db7cf", stroke_width=4)
    f.shine([(cx - 66, top + 14), (cx - 60, top + 44), (cx - 38, top + 72)], a=0.8, sw=5)
    # cream, wafer and cherry on the rim
    f.oval(cx + 60, top - 4, 22, 12, "ivory", kind="r", n=12, sw=3)
    f.poly([(cx - 70, top - 40), (cx - 54, top - 44), (cx - 46, top + 4), (cx - 62, top + 6)], "woodl", round_r=4, sw=3)
    f.oval(cx + 64, top - 18, 10, 10, "cherry", kind="r", n=10, sw=3)
    f.stroke([(cx + 64, top - 26), (cx + 72, top - 40)], "green", sw=3)
    c.cell(cx, top + 30, "sit")


@item("S_Coconut1", "S", "Bed", "BeachScene", "ShopPack5", "Coconut Shell Bed", 190, 140, price="130 silver")
def coconut_half(c):
    b, f = c.b, c.f
    cx, floor = c.cx, c.floor
    cy = floor - 46
    b.shadow(cx, floor - 2, 86, 12)
    b.oval(cx, cy, 82, 22, "ivory", n=22, line=line_of("brown"))
    b.oval(cx, cy + 2, 70, 15, "#f7efe2", kind="v", n=20, outline=False)
    shell = [(cx - 82, cy)] + [(cx - 76, cy + 30), (cx - 40, cy + 46), (cx + 40, cy + 46), (cx + 76, cy + 30),
                               (cx + 82, cy)] + kit.arc_pts(cx, cy + 2, 72, 14, 0, 180, 10)[1:-1]
    f.blob(shell, "brown", "v", amp=0.5, tension=0.8)
    for i in range(9):
        x = cx - 64 + i * 16
        f.stroke([(x, cy + 18 + abs(x - cx) * 0.05), (x + 6, cy + 30), (x + 2, cy + 40 - abs(x - cx) * 0.1)],
                 dark("brown", 0.3), sw=2, a=0.6)
    f.g.path(svg.smooth_open(kit.arc_pts(cx, cy + 3, 72, 14, 10, 170, 8)), fill="none", stroke="#ffffff",
             stroke_width=5)
    # a paper umbrella stuck in the rim
    f.stroke([(cx + 56, cy + 6), (cx + 62, cy - 60)], "woodl", sw=3)
    f.poly([(cx + 32, cy - 56), (cx + 64, cy - 80), (cx + 90, cy - 52)], "rose", round_r=4, sw=3)
    c.cell(cx, cy + 8, "sit")


@item("S_Coconut2", "S", "House", "BeachScene", "ShopPack5", "Coconut Hut", 190, 210, price="170 silver")
def coconut_house(c):
    cx, floor = c.cx, c.floor
    c.b.shadow(cx, floor - 2, 84, 13)
    pts = [(x, min(y, floor)) for x, y in svg.ellipse_pts(cx, floor - 82, 82, 84, 30)]
    doorway_house(c, pts, "brown", 84, 112, kind="r")
    for i in range(7):
        a = math.radians(200 + i * 20)
        x0, y0 = cx + math.cos(a) * 60, floor - 82 + math.sin(a) * 62
        c.f.stroke([(x0, y0), (x0 + 8, y0 + 6)], dark("brown", 0.3), sw=2.5, a=0.6)
    for dx in (-20, 0, 20):
        c.f.dot(cx + dx, floor - 140, 6, "woodr")
    # palm fronds on top
    for ang in (-160, -130, -50, -20):
        c.f.leaf(cx, floor - 162, 62, ang, "green", width=0.3)
    c.f.gloss(cx - 44, floor - 120, 16, 22, a=0.35, rot=20)


@item("S_Pineapple1", "S", "House", "BeachScene", "ShopPack5", "Pineapple House", 190, 230, price="190 silver")
def pineapple(c):
    cx, floor = c.cx, c.floor
    c.b.shadow(cx, floor - 2, 80, 12)
    cy = floor - 80
    for ang, ln in ((-130, 60), (-110, 72), (-90, 80), (-70, 72), (-50, 60)):
        c.b.leaf(cx, cy - 70, ln, ang, "green", width=0.28)
    pts = [(x, min(y, floor)) for x, y in svg.ellipse_pts(cx, cy, 76, 84, 30)]
    doorway_house(c, pts, "mustard", 82, 108, kind="r")
    # diamond cross-hatch
    kit.hatch_ellipse(c.f, cx, cy, 76, 84, dark("mustard", 0.3), step=34,
                      hole=(cx - 47, floor - 6 - 108 - 4, cx + 47, floor))
    for ang, ln in ((-120, 50), (-90, 62), (-60, 50)):
        c.f.leaf(cx, cy - 76, ln, ang, "leaf", width=0.3)


def _bowl_bed(c, color, top, rx, ry, depth):
    """A deep round bowl seen from the side (ramen bowl, tea bowl, cup)."""
    b, f = c.b, c.f
    cx, floor = c.cx, c.floor
    b.oval(cx, floor - 8, rx * 0.55, 8, dark(color, 0.2), n=14)
    b.oval(cx, top, rx, ry, light(color, 0.1), n=22)
    body = [(cx - rx, top)] + [(cx - rx * 0.92, top + depth * 0.5), (cx - rx * 0.6, floor - 10),
                                (cx + rx * 0.6, floor - 10), (cx + rx * 0.92, top + depth * 0.5), (cx + rx, top)]
    inner = kit.arc_pts(cx, top + 2, rx * 0.9, ry * 0.7, 0, 180, 10)[1:-1]
    f.blob(body + inner, color, "v", amp=0.4, tension=0.8)
    return body


@item("S_Ramen1", "S", "Bed", "OnsenScene", "ShopPack4", "Ramen Bowl Bed", 200, 180, price="170 silver")
def ramen(c):
    b, f = c.b, c.f
    cx, floor = c.cx, c.floor
    top = floor - 92
    b.shadow(cx, floor - 2, 84, 12)
    b.oval(cx, top, 88, 22, "ivory", n=22)
    b.oval(cx, top + 2, 78, 16, "#f2c47a", kind="v", n=20, outline=False)     # broth
    for k in range(5):
        b.stroke([(cx - 60 + k * 8, top - 4), (cx - 30 + k * 12, top + 6), (cx + 10 + k * 10, top - 2)],
                 "#fbe39b", sw=4, a=0.9)
    b.oval(cx - 44, top - 4, 16, 11, "#ffffff", n=10, sw=2.5)                 # egg
    b.oval(cx - 44, top - 4, 8, 6, "mustard", n=8, outline=False)
    b.oval(cx + 46, top - 4, 14, 9, "#ffffff", n=10, sw=2.5)                  # fish cake
    b.stroke([(cx + 40, top - 4), (cx + 46, top - 8), (cx + 52, top - 2)], "rose", sw=2.5)
    b.rbox(cx + 10, top - 40, 30, 40, 3, "#3f5a47", amp=0.2, sw=2.5)          # nori
    _bowl_bed(c, "red", top, 88, 22, 70)
    for dx in (-50, -18, 14, 46):
        f.g.rect(cx + dx - 8, top + 26, 16, 16, fill="none", stroke="#ffffff", stroke_width=3, stroke_opacity="0.7")
    f.g.line(cx - 80, top + 14, cx + 80, top + 14, stroke="#ffffff", stroke_width=3, stroke_opacity="0.6")
    for dx, ang in ((52, -66), (64, -72)):
        a = math.radians(ang)
        f.stroke([(cx + dx, top + 4), (cx + dx + math.cos(a) * 84, top + 4 + math.sin(a) * 84)], "woodl", sw=7)
    c.cell(cx, top + 10, "sit")


@item("S_CupNoodle1", "S", "House", "LoftScene", "ShopPack7", "Cup Noodle House", 180, 220, price="160 silver")
def cup_noodle(c):
    b, f = c.b, c.f
    cx, floor = c.cx, c.floor
    top = floor - 150
    b.shadow(cx, floor - 2, 70, 11)
    # the peeled lid standing up behind
    b.poly([(cx - 10, top - 4), (cx + 70, top - 4), (cx + 84, top - 90), (cx + 10, top - 96)], "ivory", round_r=14)
    b.oval(cx + 44, top - 52, 16, 16, "red", n=12, outline=False)
    b.oval(cx, top, 70, 16, "ivory", n=20)
    b.oval(cx, top + 2, 62, 11, "#f2c47a", n=18, outline=False)
    for k in range(4):
        b.stroke([(cx - 50 + k * 6, top), (cx - 20 + k * 12, top + 5), (cx + 20 + k * 8, top - 1)], "#fbe39b", sw=4)
    body = [(cx - 70, top), (cx - 56, floor - 4), (cx + 56, floor - 4), (cx + 70, top)] + \
        kit.arc_pts(cx, top + 2, 64, 12, 0, 180, 10)[1:-1]
    f.blob(body, "ivory", "v", amp=0.4, tension=0.6)
    f.g.path(svg.poly_d([(cx - 66, top + 40), (cx + 66, top + 40), (cx + 62, top + 76), (cx - 62, top + 76)]),
             fill=col("red"))
    kit.paw(f, cx, top + 108, 12, "red")
    f.shine([(cx - 54, top + 20), (cx - 48, top + 100)], a=0.6)
    c.cell(cx, top + 14, "sit", 0.55)


@item("L_HotDogBed", "L", "Bed", ANY, PACK, "Hot Dog Bed", 330, 170, price="360 silver")
def hot_dog(c):
    b, f = c.b, c.f
    cx, floor = c.cx, c.floor
    b.shadow(cx, floor - 3, 158, 14)
    bun = "#f3b86a"
    b.blob([(cx - 150, floor - 60), (cx - 120, floor - 104), (cx + 120, floor - 104), (cx + 150, floor - 60),
            (cx + 120, floor - 40), (cx - 120, floor - 40)], bun, tension=0.9)
    # the sausage cushion with mustard
    b.rbox(cx - 150, floor - 96, 300, 46, 23, "#d9735a")
    b.stroke([(cx - 126 + i * 24, floor - 76 + (6 if i % 2 else -6)) for i in range(11)], "mustard", sw=6)
    b.gloss(cx - 80, floor - 88, 40, 6, a=0.45)
    f.blob([(cx - 154, floor - 62), (cx - 110, floor - 70), (cx, floor - 74), (cx + 110, floor - 70),
            (cx + 154, floor - 62), (cx + 130, floor - 6), (cx, floor - 2), (cx - 130, floor - 6)], bun, tension=0.85)
    for dx in (-90, -30, 30, 90):
        f.oval(cx + dx, floor - 40, 6, 3, "ivory", n=6, outline=False)
    f.gloss(cx - 70, floor - 52, 46, 8, a=0.4)
    c.cell(cx - 66, floor - 78, "lie")
    c.cell(cx + 66, floor - 78, "sleep")


@item("S_BananaBed1", "S", "Bed", "BeachScene", PACK, "Banana Bed", 200, 140, price="140 silver")
def banana(c):
    b, f = c.b, c.f
    cx, floor = c.cx, c.floor
    b.shadow(cx, floor - 2, 92, 12)
    # the boat-shaped fruit, open at the top
    outer = [(cx - 96, floor - 76), (cx - 60, floor - 26), (cx, floor - 12), (cx + 60, floor - 26),
             (cx + 96, floor - 76), (cx + 60, floor - 46), (cx, floor - 38), (cx - 60, floor - 46)]
    b.blob([(cx - 92, floor - 76), (cx - 40, floor - 70), (cx + 40, floor - 70), (cx + 92, floor - 76),
            (cx + 40, floor - 44), (cx - 40, floor - 44)], "#fff3c9", amp=0.4)
    f.blob(outer, "butter", amp=0.5, tension=0.9)
    f.rbox(cx - 104, floor - 84, 14, 14, 4, "choco", amp=0.2, sw=3)
    f.rbox(cx + 90, floor - 84, 14, 14, 4, "choco", amp=0.2, sw=3)
    # peel flaps draped over the side
    for sx in (-1, 1):
        f.blob([(cx + sx * 40, floor - 46), (cx + sx * 70, floor - 40), (cx + sx * 84, floor - 10),
                (cx + sx * 66, floor - 6)], "mustard", amp=0.3, tension=0.8)
    f.shine([(cx - 50, floor - 34), (cx, floor - 24), (cx + 50, floor - 34)], a=0.5)
    c.cell(cx, floor - 50, "sit")
