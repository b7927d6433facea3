"""The hot-spring set: zabuton, hinoki bath, kotatsu, torii, lantern, pagoda tower."""

import math

from .. import svg
from ..style import P, col, light, dark, line_of, mix, round_corners
from . import kit
from .food import doorway_house
from .registry import item

ROOM = "OnsenScene"
PACK = "ShopPack4"


def steam(p, x, y, h=60, a=0.55, k=0):
    for i in range(3):
        xx = x + (i - 1) * 18
        p.stroke([(xx, y), (xx + 8 * (1 if (i + k) % 2 else -1), y - h * 0.35), (xx, y - h * 0.7),
                  (xx + 6 * (1 if (i + k) % 2 else -1), y - h)], "#ffffff", sw=6, a=a)


@item("S_Zabuton1", "S", "Bed", ROOM, PACK, "Zabuton Cushion", 190, 120, states=2, price="70 silver")
def zabuton(c):
    sq = 1.0 if c.state else 0.0
    cx, cy = c.cx, c.floor - 30
    c.b.shadow(cx, c.floor - 4, 86, 12)
    y, rx, ry = kit.cushion(c.b, cx, cy, 80, 30, "navy", squash=sq, shape=4.5, piping=None, button=True)
    for sx in (-1, 1):
        kit.pompom(c.b, cx + sx * rx * 0.98, y - ry * 0.8, 6, "mustard")
        kit.pompom(c.f, cx + sx * rx * 0.98, y + ry * 0.82, 6, "mustard")
    kit.cushion_front(c.f, cx, cy, 80, 30, "navy", squash=sq, shape=4.5)
    c.f.stroke([(cx - 60, y + 20), (cx - 30, y + 16), (cx, y + 20), (cx + 30, y + 16), (cx + 60, y + 20)],
               light("navy", 0.5), sw=2.5, a=0.7)
    c.cell(cx, y + 6, "sit")


@item("S_WoodenTub1", "S", "Bed", ROOM, PACK, "Hinoki Bucket", 180, 160, states=2, price="110 silver")
def wooden_tub(c):
    b, f = c.b, c.f
    cx, floor = c.cx, c.floor
    top = floor - 86
    b.shadow(cx, floor - 2, 80, 12)
    b.oval(cx, top, 74, 18, "birch", n=22)
    b.oval(cx, top + 2, 64, 12, "#7fc4d8" if c.state else dark("birch", 0.35), n=20, outline=False)
    body = [(cx - 74, top), (cx - 64, floor - 6), (cx + 64, floor - 6), (cx + 74, top)] + \
        kit.arc_pts(cx, top + 2, 66, 12, 0, 180, 10)[1:-1]
    f.blob(body, "bamboo", "v", amp=0.4, tension=0.6)
    for k in range(1, 6):
        x = cx - 72 + k * 24
        f.stroke([(x, top + 10), (x - (x - cx) * 0.12, floor - 8)], dark("bamboo", 0.25), sw=2, a=0.5, smooth=False)
    for yy in (top + 22, floor - 26):
        f.g.path(svg.smooth_open(kit.arc_pts(cx, yy - 14, 72 - (yy - top) * 0.1, 14, 170, 10, 8)), fill="none",
                 stroke=col("#c27a4a"), stroke_width=6)
    # a folded towel on the rim
    f.rbox(cx + 26, top - 12, 54, 22, 8, "ivory", amp=0.3, sw=3)
    f.g.line(cx + 32, top - 2, cx + 74, top - 2, stroke=col("sky"), stroke_width=3)
    if c.state:
        steam(f, cx - 10, top - 20, 56)
    c.cell(cx, top + 10, "sit")


@item("L_HinokiBath1", "L", "Bed", ROOM, PACK, "Hinoki Bath", 340, 220, price="420 silver")
def hinoki_bath(c):
    b, f = c.b, c.f
    cx, floor = c.cx, c.floor
    top = floor - 120
    b.shadow(cx, floor - 3, 160, 14)
    b.poly([(cx - 156, top), (cx - 140, top - 30), (cx + 140, top - 30), (cx + 156, top)], "birch", round_r=6)
    b.poly([(cx - 140, top - 2), (cx - 128, top - 22), (cx + 128, top - 22), (cx + 140, top - 2)], "#7fc4d8",
           outline=False, round_r=4)
    b.stroke([(cx - 100, top - 12), (cx - 60, top - 16), (cx - 20, top - 12)], "#ffffff", sw=3, a=0.7)
    f.rbox(cx - 160, top, 320, 110, 10, "bamboo")
    kit.planks(f, cx - 160, top, cx + 160, floor - 10, dark("bamboo", 0.25), n=7)
    f.rbox(cx - 166, top - 6, 332, 18, 6, "birch", amp=0.3)
    # translucent water lapping at the front edge
    f.g.group(opacity="0.35").rect(cx - 150, top - 18, 300, 16, rx=8, fill="#9ad6e6")
    for x in (cx - 130, cx + 130):
        steam(f, x, top - 36, 70, a=0.45)
    f.rbox(cx + 96, top - 22, 46, 20, 8, "ivory", amp=0.3, sw=3)
    f.oval(cx - 124, top - 16, 14, 10, "butter", kind="r", n=10, sw=3)     # a rubber duck
    f.oval(cx - 114, top - 28, 8, 8, "butter", kind="r", n=8, sw=3)
    f.dot(cx - 108, top - 28, 3, "orange")
    c.cell(cx - 40, top - 10, "sit")
    c.cell(cx + 60, top - 10, "sit")


@item("L_Kotatsu1", "L", "Bed", ROOM, PACK, "Kotatsu Table", 340, 200, price="380 silver")
def kotatsu(c):
    b, f = c.b, c.f
    cx, floor = c.cx, c.floor
    b.shadow(cx, floor - 3, 162, 14)
    top = floor - 110
    # the quilt under the table top; a cat can peek out from under it
    b.rbox(cx - 150, top + 10, 300, 100, 30, dark("coral", 0.3))
    quilt = [(cx - 160, top + 6), (cx + 160, top + 6), (cx + 170, floor - 6), (cx + 84, floor - 2),
             (cx + 70, floor - 50), (cx - 50, floor - 56), (cx - 64, floor - 2), (cx - 170, floor - 6)]
    f.blob(quilt, "coral", "v", tension=0.7)
    for k in range(4):
        x = cx - 130 + k * 80
        f.heart(x, top + 50 + (k % 2) * 14, 10, light("coral", 0.45), outline=False)
    f.rbox(cx - 172, top - 12, 344, 22, 8, "woodd")
    f.rbox(cx - 166, top - 16, 332, 12, 6, "wood", amp=0.2)
    # a basket of mandarins on the table
    f.rbox(cx + 70, top - 38, 64, 24, 10, "bamboo", sw=3)
    for dx in (80, 100, 120, 92, 112):
        f.oval(cx + dx, top - 44 - (6 if dx in (92, 112) else 0), 11, 10, "orange", kind="r", n=10, sw=2.5)
    c.cell(cx + 30, floor - 4, "sleep", 0.55)
    c.cell(cx - 70, top - 14, "lie")


@item("S_DarumaHouse1", "S", "House", ROOM, PACK, "Daruma House", 190, 210, price="180 silver")
def daruma(c):
    cx, floor = c.cx, c.floor
    c.b.shadow(cx, floor - 2, 82, 12)
    pts = [(x, min(y, floor)) for x, y in svg.ellipse_pts(cx, floor - 88, 80, 90, 30)]
    doorway_house(c, pts, "red", 92, 104, kind="r")
    f = c.f
    # gold trim around the white face (the doorway) and brows
    f.g.path(svg.smooth_open(kit.arc_pts(cx, floor - 70, 56, 62, 200, 340, 10)), fill="none",
             stroke=col("gold"), stroke_width=6)
    for sx in (-1, 1):
        f.stroke([(cx + sx * 12, floor - 150), (cx + sx * 30, floor - 158), (cx + sx * 44, floor - 150)], "#3a2418", sw=5)
        f.oval(cx + sx * 28, floor - 136, 10, 10, "#ffffff", n=10, sw=3)
        f.dot(cx + sx * 28, floor - 136, 4, "#3a2418")
    f.stroke([(cx - 50, floor - 30), (cx - 66, floor - 50)], "gold", sw=4)
    f.stroke([(cx + 50, floor - 30), (cx + 66, floor - 50)], "gold", sw=4)
    f.gloss(cx - 40, floor - 150, 16, 22, a=0.4, rot=20)


@item("L_ToriiScratcher1", "L", "Game", ROOM, PACK, "Torii Scratching Gate", 320, 320, price="340 silver")
def torii(c):
    b, f = c.b, c.f
    cx, floor = c.cx, c.floor
    b.shadow(cx, floor - 3, 150, 14)
    b.rbox(cx - 150, floor - 20, 300, 20, 8, "greyd")
    for sx in (-1, 1):
        x = cx + sx * 100
        kit.post(b, x, floor - 250, floor - 16, 30, "sand")
        b.rbox(x - 20, floor - 30, 40, 18, 5, "charcoal")
    b.rbox(cx - 124, floor - 206, 248, 20, 6, "red")
    b.rbox(cx - 10, floor - 236, 20, 32, 4, "red")
    beam = [(cx - 156, floor - 262), (cx + 156, floor - 262), (cx + 140, floor - 236), (cx - 140, floor - 236)]
    b.poly(beam, "red", round_r=8)
    b.poly([(cx - 166, floor - 274), (cx + 166, floor - 274), (cx + 160, floor - 260), (cx - 160, floor - 260)],
           "charcoal", round_r=5)
    # a bell on a rope for batting
    b.stroke([(cx, floor - 186), (cx + 2, floor - 140)], "mustard", sw=3)
    b.oval(cx + 2, floor - 128, 14, 14, "gold", kind="r", n=10)
    b.dot(cx + 2, floor - 120, 3, "#5a3e33")
    c.cell(cx, floor - 16, "sit")
    c.cell(cx + 40, floor - 274, "lie")


@item("S_PaperLantern1", "S", "House", ROOM, PACK, "Lantern Den", 180, 220, states=2, price="170 silver")
def lantern(c):
    b, f = c.b, c.f
    cx, floor = c.cx, c.floor
    glow = c.state == 1
    b.shadow(cx, floor - 2, 72, 11)
    if glow:
        b.soft_ellipse(cx, floor - 96, 110, 110, [(0, "#ffe6a0", 0.7), (1, "#ffe6a0", 0)])
    pts = [(x, min(y, floor - 16)) for x, y in svg.ellipse_pts(cx, floor - 98, 72, 86, 30)]
    dp = kit.door_pts(cx, floor - 20, 80, 100)
    kit.door_inside(b, dp, "#7a3b2a" if glow else "#4a3128")
    kit.house_front(f, pts, dp, "#f6d28a" if glow else "red", "r")
    for k in range(-3, 4):
        y = floor - 98 + k * 22
        half = 72 * math.sqrt(max(0.0, 1 - (k * 22 / 86.0) ** 2))
        seg_l = [(cx - half + 4, y), (cx - 44, y)]
        seg_r = [(cx + 44, y), (cx + half - 4, y)]
        for seg in ((seg_l, seg_r) if y > floor - 124 else ([(cx - half + 4, y), (cx + half - 4, y)],)):
            f.stroke(seg, dark("red", 0.35), sw=2.5, a=0.55, smooth=False)
    f.rbox(cx - 44, floor - 194, 88, 18, 5, "charcoal")
    f.rbox(cx - 44, floor - 26, 88, 14, 5, "charcoal")
    f.stroke([(cx, floor - 194), (cx, floor - 210)], "charcoal", sw=4)
    c.b.g.ellipse(cx, floor - 22, 34, 6, fill="#2b1a12", fill_opacity="0.35")
    c.cell(cx, floor - 22, "sit", 0.5)


@item("L_PagodaTree1", "L", "House", ROOM, PACK, "Pagoda Cat Tower", 300, 370, price="480 silver")
def pagoda(c):
    b, f = c.b, c.f
    cx, floor = c.cx, c.floor
    b.shadow(cx, floor - 3, 130, 14)
    kit.post(b, cx, floor - 330, floor - 10, 34, "sand")
    b.rbox(cx - 120, floor - 22, 240, 22, 8, "woodd")

    def tier(y, half, colr="red"):
        b.poly([(cx - half, y), (cx - half * 0.62, y - 38), (cx + half * 0.62, y - 38), (cx + half, y)], colr,
               round_r=12)
        b.poly([(cx - half - 8, y + 2), (cx - half + 10, y - 10), (cx + half - 10, y - 10), (cx + half + 8, y + 2),
                (cx + half - 2, y + 12), (cx - half + 2, y + 12)], "charcoal", round_r=6)
        b.g.line(cx - half * 0.5, y - 24, cx + half * 0.5, y - 24, stroke=light(colr, 0.4), stroke_width=3,
                 stroke_opacity="0.6")

    tier(floor - 110, 126)
    tier(floor - 216, 104)
    tier(floor - 314, 80)
    b.stroke([(cx, floor - 352), (cx, floor - 368)], "gold", sw=5)
    b.dot(cx, floor - 370, 7, "gold", outline=True)
    for y in (floor - 120, floor - 226):
        b.stroke([(cx + 90, y + 8), (cx + 92, y + 40)], "mustard", sw=2.5)
        b.oval(cx + 92, y + 48, 8, 8, "gold", kind="r", n=8, sw=2.5)
    c.cell(cx - 60, floor - 150, "sit")
    c.cell(cx + 40, floor - 256, "lie")
    c.cell(cx, floor - 352, "sit")


@item("S_MatchaBowl1", "S", "Bed", ROOM, PACK, "Matcha Bowl Bed", 190, 150, price="120 silver")
def matcha_bowl(c):
    b, f = c.b, c.f
    cx, floor = c.cx, c.floor
    top = floor - 84
    b.shadow(cx, floor - 2, 84, 12)
    b.oval(cx, top, 82, 20, "#d7c9a6", n=22)
    b.oval(cx, top + 2, 72, 14, "#9bc27a", kind="v", n=20, outline=False)
    b.oval(cx, top + 1, 40, 6, "#c6e0a6", n=14, outline=False)
    body = [(cx - 82, top), (cx - 72, top + 50), (cx - 40, floor - 6), (cx + 40, floor - 6), (cx + 72, top + 50),
            (cx + 82, top)] + kit.arc_pts(cx, top + 2, 74, 14, 0, 180, 10)[1:-1]
    f.blob(body, "#c8b68e", "v", amp=0.5, tension=0.8)
    # a glaze drip and a bamboo whisk
    f.g.path("M%s,%s L%s,%s Q%s,%s %s,%s Q%s,%s %s,%s L%s,%s Z" % tuple(svg.fmt(v) for v in (
        cx - 78, top + 12, cx + 78, top + 12, cx + 60, top + 30, cx + 30, top + 24, cx, top + 40, cx - 78, top + 26,
        cx - 78, top + 12)), fill="#6f9a5a", fill_opacity="0.8")
    f.rbox(cx + 56, top - 58, 20, 40, 6, "bamboo", sw=3)
    for k in range(5):
        f.stroke([(cx + 58 + k * 4, top - 20), (cx + 52 + k * 6, top + 6)], "bamboo", sw=2.5)
    c.cell(cx, top + 10, "sit")


@item("S_KoiCushion1", "S", "Bed", ROOM, PACK, "Koi Cushion", 200, 120, price="90 silver")
def koi_cushion(c):
    b, f = c.b, c.f
    cx, floor = c.cx, c.floor
    cy = floor - 34
    b.shadow(cx, floor - 3, 92, 12)
    b.blob([(cx + 62, cy), (cx + 98, cy - 34), (cx + 88, cy), (cx + 98, cy + 30)], "ivory", amp=0.3, tension=0.7)
    b.blob(svg.ellipse_pts(cx - 6, cy, 76, 32, 24), "ivory", "v")
    for dx, dy, r in ((-20, -14, 20), (24, 4, 16), (50, -12, 12)):
        b.oval(cx + dx, cy + dy, r * 1.2, r * 0.8, "orange", kind=None, n=12, outline=False)
    b.dot(cx - 56, cy - 8, 6, "#3a2418")
    b.stroke([(cx - 78, cy + 4), (cx - 92, cy + 14)], "orange", sw=3)
    kit.cushion_front(f, cx - 6, cy, 76, 32, "ivory", shape=2.0, dip=0.35)
    f.oval(cx + 10, cy + 20, 14, 6, "orange", kind=None, n=8, outline=False)
    c.cell(cx - 4, cy + 4, "sit")


@item("S_SushiBed1", "S", "Bed", ROOM, PACK, "Salmon Nigiri Bed", 200, 130, price="140 silver")
def sushi(c):
    b, f = c.b, c.f
    cx, floor = c.cx, c.floor
    b.shadow(cx, floor - 3, 92, 12)
    b.rbox(cx - 88, floor - 62, 176, 56, 28, "ivory")
    for k in range(8):
        b.oval(cx - 70 + k * 20, floor - 52 + (k % 2) * 6, 7, 5, "#ffffff", n=6, outline=False)
    # the salmon slice is a blanket over the cat
    fish = [(cx - 96, floor - 54), (cx - 40, floor - 74), (cx + 40, floor - 74), (cx + 96, floor - 58),
            (cx + 90, floor - 36), (cx + 30, floor - 26), (cx - 30, floor - 26), (cx - 90, floor - 34)]
    f.blob(fish, "#f79a6e", "v", tension=0.8)
    for k in range(5):
        x = cx - 60 + k * 30
        f.stroke([(x - 6, floor - 66), (x + 10, floor - 32)], "#ffffff", sw=4, a=0.75)
    f.rbox(cx - 14, floor - 78, 28, 56, 4, "#3f5a47", amp=0.2, sw=3)
    c.cell(cx, floor - 60, "lie")
