"""The beach set: pail, beach ball, life ring, shells, parasol, sandcastle, rowboat."""

import math

from .. import svg
from ..style import P, col, light, dark, line_of, mix, round_corners
from . import kit
from .food import doorway_house
from .registry import item


def _gold(p, x, y, r):
    from ..ui import gold
    gold(p, x, y, r)

ROOM = "BeachScene"
PACK = "ShopPack5"


@item("S_SandBucket1", "S", "Bed", ROOM, PACK, "Sand Pail", 180, 170, price="80 silver")
def sand_bucket(c):
    b, f = c.b, c.f
    cx, floor = c.cx, c.floor
    top = floor - 100
    b.shadow(cx, floor - 2, 76, 11)
    b.g.path("M%s,%s A%s,%s 0 0,1 %s,%s" % tuple(svg.fmt(v) for v in (cx - 66, top + 4, 66, 60, cx + 66, top + 4)),
             fill="none", stroke=line_of("sky"), stroke_width=7)
    b.oval(cx, top, 70, 16, "sky", n=20)
    b.oval(cx, top + 2, 62, 11, "sand", n=18, outline=False)
    body = [(cx - 70, top), (cx - 52, floor - 4), (cx + 52, floor - 4), (cx + 70, top)] + \
        kit.arc_pts(cx, top + 2, 62, 11, 0, 180, 10)[1:-1]
    f.blob(body, "sky", "v", amp=0.4, tension=0.6)
    f.g.path(svg.poly_d([(cx - 66, top + 22), (cx + 66, top + 22), (cx + 63, top + 34), (cx - 63, top + 34)]),
             fill="#ffffff", fill_opacity="0.7")
    f.star(cx - 10, top + 64, 14, "butter", inner=0.5)
    # a spade leaning on the pail
    f.stroke([(cx + 50, floor - 10), (cx + 82, floor - 110)], "red", sw=6)
    f.poly([(cx + 36, floor - 4), (cx + 62, floor - 4), (cx + 62, floor - 30), (cx + 42, floor - 34)], "red", round_r=6)
    c.cell(cx, top + 10, "sit")


@item("S_AcrobatBall1", "S", "Game", ROOM, PACK, "Bouncy Beach Ball", 180, 188, states=2,
      motion={1: "BallAcrobatAnimation"}, price="120 silver",
      note="state 1 rolls the ball about its centre (pivot in the manifest)")
def acrobat_ball(c):
    b = c.b
    cx, floor = c.cx, c.floor
    r = 80
    cy = floor - r
    if c.state == 0:
        b.shadow(cx, floor - 2, 70, 10)
    b.oval(cx, cy, r, r, "ivory", kind="r", n=28)
    # segments between meridians, seen from the side (tilted a little toward us)
    colors = ("red", "sky", "butter")
    tilt = 0.35
    for i, colr in enumerate(colors):
        p0 = math.radians(-75 + i * 60)
        p1 = p0 + math.radians(30)
        pts = []
        for phi, rng in ((p0, range(0, 19)), (p1, range(18, -1, -1))):
            for k in rng:
                lat = math.radians(-90 + k * 10)
                x = math.cos(lat) * math.sin(phi)
                y = math.sin(lat)
                z = math.cos(lat) * math.cos(phi)
                y2 = y * math.cos(tilt) - z * math.sin(tilt)
                pts.append((cx + x * r * 0.98, cy + y2 * r * 0.98))
        b.g.path(svg.poly_d(pts), fill=col(colr), fill_opacity="0.95")
    b.g.circle(cx, cy, r, fill="none", stroke=line_of("ivory"), stroke_width=4)
    b.oval(cx, cy - r * math.cos(tilt) + 2, 12, 6, "ivory", n=8, sw=2.5)
    b.gloss(cx - 30, cy - 36, 26, 14, a=0.7, rot=-30)
    c.set_pivot(cx, cy)
    c.cell(cx, cy - r + 6, "sit")


@item("S_Lifebuoy1", "S", "Bed", ROOM, PACK, "Life Ring Bed", 190, 130, price="100 silver")
def lifebuoy(c):
    cx, floor = c.cx, c.floor

    def stripes(p, x, y, rx, ry):
        for a0 in (35, 90, 145):
            a = math.radians(a0)
            p.rbox(x + math.cos(a) * rx * 0.86 - 12, y + math.sin(a) * ry * 0.8 - 12, 24, 22, 6, "ivory", amp=0.2, sw=3)

    seat = kit.round_bed(c, cx, floor, 86, 40, "red", "sky", rim_h=0.5, deco=stripes)
    for a0 in (215, 270, 325):
        a = math.radians(a0)
        c.b.rbox(cx + math.cos(a) * 80 - 12, floor - 40 + math.sin(a) * 34 - 10, 24, 20, 6, "ivory", amp=0.2, sw=3)
    c.f.stroke([(cx - 84, floor - 40), (cx - 60, floor - 20), (cx, floor - 10), (cx + 60, floor - 20),
                (cx + 84, floor - 40)], "butter", sw=3, a=0.8, dash="10 8")
    c.cell(seat[0], seat[1] + 4, "sit")


@item("S_ShellBed1", "S", "Bed", ROOM, PACK, "Seashell Bed", 200, 180, price="150 silver")
def shell_bed(c):
    b, f = c.b, c.f
    cx, floor = c.cx, c.floor
    b.shadow(cx, floor - 2, 92, 12)
    base = floor - 36
    # scallop fan behind as a backrest
    fan = [(cx - 92, base)]
    for i in range(9):
        a = math.radians(180 + i * 22.5)
        fan.append((cx + math.cos(a) * 96, base - 10 + math.sin(a) * 126))
    fan.append((cx + 92, base))
    b.blob(fan, "pink", "v", tension=0.8)
    for i in range(1, 8):
        a = math.radians(180 + i * 22.5)
        b.stroke([(cx, base), (cx + math.cos(a) * 86, base - 10 + math.sin(a) * 112)], dark("pink", 0.2), sw=3, a=0.55,
                 smooth=False)
    b.oval(cx, base, 86, 20, "lilac", kind="r", n=20)
    f.blob([(cx - 96, base - 2), (cx - 50, base + 8), (cx + 50, base + 8), (cx + 96, base - 2), (cx + 70, floor - 4),
            (cx - 70, floor - 4)], "rose", "v", tension=0.8)
    f.oval(cx + 58, base - 6, 12, 12, "ivory", kind="r", n=10, sw=3)           # a pearl
    f.gloss(cx + 54, base - 10, 4, 3, a=0.9)
    c.cell(cx - 6, base + 2, "sit")


@item("L_DeckChair1", "L", "Bed", ROOM, PACK, "Sun Lounger", 340, 200, price="320 silver")
def deck_chair(c):
    b, f = c.b, c.f
    cx, floor = c.cx, c.floor
    b.shadow(cx, floor - 3, 160, 13)
    kit.legs(b, (cx - 136, cx - 30, cx + 120), floor - 40, floor - 2, 12, "wood", taper=0)
    # the back rest, raised at the left
    b.poly([(cx - 156, floor - 150), (cx - 126, floor - 160), (cx - 76, floor - 56), (cx - 106, floor - 46)], "wood",
           round_r=8)
    b.poly([(cx - 146, floor - 148), (cx - 128, floor - 152), (cx - 84, floor - 60), (cx - 102, floor - 54)], "sky",
           round_r=6, sw=3)
    b.rbox(cx - 110, floor - 70, 270, 28, 10, "wood")
    b.rbox(cx - 100, floor - 82, 250, 22, 10, "sky")
    for k in range(5):
        b.g.rect(cx - 90 + k * 50, floor - 82, 24, 22, fill="#ffffff", fill_opacity="0.7")
    f.rbox(cx - 112, floor - 52, 274, 16, 6, "woodd", amp=0.2)
    # a juice on the side
    f.rbox(cx + 136, floor - 70, 24, 36, 6, "#ffe6a6", sw=3)
    f.stroke([(cx + 148, floor - 70), (cx + 156, floor - 96)], "rose", sw=3)
    f.oval(cx + 148, floor - 70, 14, 5, "orange", n=8, sw=2)
    c.cell(cx - 40, floor - 80, "lie")
    c.cell(cx + 80, floor - 80, "sleep")


@item("L_BeachUmbrella1", "L", "Bed", ROOM, PACK, "Parasol and Towel", 340, 300, price="300 silver")
def beach_umbrella(c):
    b, f = c.b, c.f
    cx, floor = c.cx, c.floor
    b.shadow(cx, floor - 3, 160, 12, a=0.16)
    b.stroke([(cx + 10, floor - 24), (cx + 10, floor - 256)], "ivory", sw=8)
    top = [(cx - 140 + 300 * i / 8.0, floor - 198 - 70 * math.sin(math.pi * i / 8.0)) for i in range(9)]
    bottom = [(cx - 140 + 300 * (k + 0.5) / 6.0, floor - 186) for k in range(6)][::-1]
    b.blob(top + bottom, "coral", "v", tension=0.6)
    for i in range(3):
        x0 = cx - 110 + i * 100
        b.poly([(cx + 10, floor - 266), (x0, floor - 194), (x0 + 50, floor - 192)], "ivory", round_r=4,
               outline=False)
    b.dot(cx + 10, floor - 270, 7, "ivory", outline=True)
    # the towel on the sand, cats lie on it
    b.poly([(cx - 150, floor - 8), (cx + 150, floor - 8), (cx + 120, floor - 48), (cx - 120, floor - 48)], "mint",
           round_r=6)
    for k in range(4):
        b.g.line(cx - 112 + k * 10, floor - 46 + k * 0, cx - 142 + k * 10, floor - 10, stroke="#ffffff", stroke_width=4,
                 stroke_opacity="0.6")
    f.g.line(cx - 150, floor - 8, cx + 150, floor - 8, stroke=col("teal"), stroke_width=6)
    c.cell(cx - 60, floor - 22, "lie")
    c.cell(cx + 70, floor - 22, "sleep")


@item("S_Watermelon1", "S", "Bed", ROOM, PACK, "Watermelon Bed", 200, 130, price="130 silver")
def watermelon(c):
    b, f = c.b, c.f
    cx, floor = c.cx, c.floor
    cy = floor - 50
    b.shadow(cx, floor - 2, 90, 12)
    b.oval(cx, cy, 88, 24, "#f05a62", kind="v", n=24, line=line_of("green"))
    for k in range(9):
        a = k * 2.3
        b.oval(cx + math.cos(a) * 60 * ((k + 2) / 11.0), cy + math.sin(a) * 14 * ((k + 2) / 11.0), 3, 5, "#3a2418",
               n=6, outline=False)
    rind = [(cx - 90, cy)] + [(cx - 80, cy + 28), (cx - 40, cy + 44), (cx + 40, cy + 44), (cx + 80, cy + 28)] + \
        [(cx + 90, cy)] + kit.arc_pts(cx, cy + 2, 80, 18, 0, 180, 10)[1:-1]
    f.blob(rind, "green", "v", amp=0.4, tension=0.8)
    f.g.path(svg.smooth_open(kit.arc_pts(cx, cy + 3, 82, 19, 5, 175, 10)), fill="none", stroke="#c9f0b8",
             stroke_width=6)
    for k in range(6):
        x = cx - 60 + k * 24
        f.stroke([(x, cy + 26), (x + 4, cy + 38)], "forest", sw=4, a=0.6)
    c.cell(cx, cy + 8, "sit")


@item("S_StarfishCushion1", "S", "Bed", ROOM, PACK, "Starfish Cushion", 190, 110, states=2, price="80 silver")
def starfish(c):
    b, f = c.b, c.f
    cx, floor = c.cx, c.floor
    sq = 0.15 if c.state else 0.0
    cy = floor - 30
    b.shadow(cx, floor - 3, 84, 11)
    pts = [(cx + x, cy + (y - cy) * (0.38 - sq)) for x, y in
           [(x - cx, y) for x, y in svg.star_pts(cx, cy, 90, 44, a0=-90)]]
    b.poly(pts, "coral", "r", round_r=16)
    for x, y in pts[::2]:
        b.dot(cx + (x - cx) * 0.6, cy + (y - cy) * 0.6, 3.5, light("coral", 0.5))
    b.dot(cx, cy - 2, 6, light("coral", 0.5))
    c.cell(cx, cy + 4, "sit")


@item("L_Sandcastle1", "L", "House", ROOM, PACK, "Sandcastle", 320, 300, price="360 silver")
def sandcastle(c):
    b, f = c.b, c.f
    cx, floor = c.cx, c.floor
    b.shadow(cx, floor - 3, 150, 14)
    dp = kit.door_pts(cx, floor - 4, 86, 110)
    kit.door_inside(b, dp)
    s = "sand"
    # towers behind, walls with crenellations
    for sx in (-1, 1):
        x = cx + sx * 104
        b.rbox(x - 44, floor - 230, 88, 228, 10, s)
        for k in range(3):
            b.rbox(x - 44 + k * 32, floor - 252, 24, 26, 5, s)
        b.oval(x, floor - 170, 12, 16, "#4a3128", n=10, outline=False)
    wall = [(cx - 74, floor), (cx - 74, floor - 170), (cx + 74, floor - 170), (cx + 74, floor)]
    d = round_corners(wall, 8) + svg.smooth_closed(dp[::-1], 0.6)
    f.body(d, s, "v", fill_rule="evenodd")
    for k in range(4):
        f.rbox(cx - 74 + k * 40, floor - 192, 28, 26, 5, s)
    for x, y in ((cx - 50, floor - 140), (cx + 40, floor - 60), (cx - 30, floor - 30), (cx + 56, floor - 150)):
        f.dot(x, y, 3, dark(s, 0.25))
    # a flag and shells
    f.stroke([(cx + 104, floor - 252), (cx + 104, floor - 300)], "woodd", sw=4)
    f.poly([(cx + 106, floor - 300), (cx + 146, floor - 288), (cx + 106, floor - 276)], "red", round_r=3, sw=3)
    f.oval(cx - 100, floor - 16, 12, 9, "pink", n=10, sw=3)
    f.oval(cx + 128, floor - 12, 10, 8, "lilac", n=10, sw=3)
    c.b.g.ellipse(cx, floor - 8, 30, 6, fill="#2b1a12", fill_opacity="0.35")
    c.cell(cx, floor - 8, "sit", 0.55)
    c.cell(cx - 104, floor - 252, "sit")


@item("S_TreasureChest1", "S", "House", ROOM, PACK, "Treasure Chest", 190, 190, states=2, price="45 gold")
def treasure_chest(c):
    b, f = c.b, c.f
    cx, floor = c.cx, c.floor
    top = floor - 84
    b.shadow(cx, floor - 2, 88, 12)
    lift = 70 if c.state else 40
    b.poly([(cx - 80, top), (cx - 74, top - lift), (cx + 74, top - lift), (cx + 80, top)], "woodd", round_r=10)
    b.g.rect(cx - 60, top - lift + 6, 120, lift - 10, rx=6, fill=col("woodr"))
    b.rbox(cx - 74, top - 20, 148, 30, 8, dark("woodr", 0.2))
    for dx, dy in ((-50, -24), (-26, -30), (0, -26), (28, -32), (52, -22)):
        _gold(b, cx + dx, top + dy, 13)
    f.rbox(cx - 82, top, 164, 84, 10, "wood")
    for x in (cx - 60, cx + 60):
        f.g.rect(x - 8, top, 16, 84, fill=col("gold"), stroke=line_of("gold"), stroke_width=3)
    f.rbox(cx - 16, top + 14, 32, 36, 6, "gold")
    f.oval(cx, top + 30, 5, 5, "#5a3e33", outline=False, n=6, amp=0)
    f.oval(cx + 70, top - 4, 10, 10, "ivory", kind="r", n=8, sw=2.5)
    c.cell(cx, top + 6, "sit")


@item("L_RowBoat1", "L", "Bed", ROOM, PACK, "Little Rowboat", 340, 190, price="400 silver")
def rowboat(c):
    b, f = c.b, c.f
    cx, floor = c.cx, c.floor
    b.shadow(cx, floor - 3, 160, 14)
    top = floor - 96
    # the far gunwale and the inside with cushions
    b.blob([(cx - 166, top - 20), (cx, top - 6), (cx + 166, top - 20), (cx + 120, top + 20), (cx - 120, top + 20)],
           dark("wood", 0.35), tension=0.8)
    b.rbox(cx - 110, top - 10, 90, 30, 12, "butter")
    b.rbox(cx + 20, top - 10, 90, 30, 12, "sky")
    # oars
    for sx in (-1, 1):
        b.stroke([(cx + sx * 40, top - 30), (cx + sx * 130, top - 80)], "woodl", sw=7)
        b.g.path(svg.ellipse_d(cx + sx * 140, top - 86, 16, 8), fill=col("woodl"), stroke=line_of("woodl"),
                 stroke_width=3, transform="rotate(%d %s %s)" % (-30 * sx, svg.fmt(cx + sx * 140), svg.fmt(top - 86)))
    hull = [(cx - 170, top - 18), (cx - 80, top + 6), (cx, top + 10), (cx + 80, top + 6), (cx + 170, top - 18),
            (cx + 130, floor - 18), (cx, floor - 6), (cx - 130, floor - 18)]
    f.blob(hull, "sky", "v", tension=0.8)
    f.stroke([(cx - 160, top - 4), (cx - 80, top + 20), (cx, top + 24), (cx + 80, top + 20), (cx + 160, top - 4)],
             "#ffffff", sw=8, a=0.9)
    f.stroke([(cx - 120, floor - 34), (cx, floor - 22), (cx + 120, floor - 34)], "red", sw=6, a=0.9)
    f.oval(cx + 90, floor - 56, 16, 16, "ivory", n=12, sw=3)
    f.oval(cx + 90, floor - 56, 8, 8, "red", n=8, outline=False)
    c.cell(cx - 66, top + 6, "sit")
    c.cell(cx + 66, top + 6, "lie")
