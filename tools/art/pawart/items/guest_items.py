"""Special pieces: space toys, gift items, royal beds, the camera house and other named goods."""

import math

from .. import svg
from ..style import P, col, light, dark, line_of, mix, round_corners
from . import kit
from .food import doorway_house
from .registry import item

HOME = "TwoStoriedHouseScene"
SPACE = "ShopPack8"


def glass(p, d, tint="#e6f6ff", a=0.45, line="#8db7cf", sw=4):
    """A translucent glass shape (the cat shows through it)."""
    p.g.group(opacity="%.2f" % a).path(d, fill=tint)
    p.g.path(d, fill="none", stroke=line, stroke_width=sw, stroke_linejoin="round")


@item("S_CameraHouse1", "S", "House", HOME, "", "Camera House", 200, 190, unique=True,
      note="reward for photographing ten different cats")
def camera_house(c):
    b, f = c.b, c.f
    cx, floor = c.cx, c.floor
    body_top = floor - 140
    b.shadow(cx, floor - 2, 94, 13)
    lens_y = floor - 74
    b.oval(cx, lens_y, 50, 50, "#3a2c33", kind="r", n=20, outline=False)
    outer = svg.rrect_d(cx - 92, body_top, 184, 140, 22)
    d = outer + kit.circle_hole_d(cx, lens_y, 48)
    f.body(d, "teal", "v", fill_rule="evenodd")
    f.g.rect(cx - 92, body_top + 34, 184, 70, fill=dark("teal", 0.25), fill_opacity="0.35")
    f.g.path(svg.ellipse_d(cx, lens_y, 62, 62) + kit.circle_hole_d(cx, lens_y, 48), fill=f.grad("greyl", "v", 0.2),
             stroke=line_of("grey"), stroke_width=4, fill_rule="evenodd")
    f.g.path(svg.ellipse_d(cx, lens_y, 56, 56), fill="none", stroke=col("greyd"), stroke_width=2, stroke_dasharray="5 5")
    f.rbox(cx - 80, body_top - 24, 54, 30, 8, "greyl")                        # flash
    f.rbox(cx - 72, body_top - 18, 38, 18, 5, "#fffbe6", amp=0)
    f.rbox(cx + 34, body_top - 16, 40, 22, 6, "red")                          # shutter
    f.oval(cx + 66, body_top + 22, 10, 10, "#2f3b52", n=10)                  # viewfinder
    f.gloss(cx - 60, body_top + 18, 22, 8, a=0.5)
    c.b.g.ellipse(cx, lens_y + 36, 36, 6, fill="#2b1a12", fill_opacity="0.4")
    c.cell(cx, lens_y + 38, "sit", 0.5)


@item("S_UFO2", "S", "House", HOME, SPACE, "Cosmic Saucer", 210, 210, states=2, frames={1: 3}, price="40 gold")
def ufo(c):
    b, f = c.b, c.f
    cx, floor = c.cx, c.floor
    b.shadow(cx, floor - 2, 80, 11)
    for dx in (-50, 0, 50):
        b.stroke([(cx + dx * 0.8, floor - 40), (cx + dx, floor - 6)], "greyd", sw=6)
        b.oval(cx + dx, floor - 6, 12, 5, "greyd", n=8, amp=0)
    disk_y = floor - 62
    dome_r = 62
    # dome back (tinted) and the saucer's top
    b.g.group(opacity="0.55").path(kit.door_d(cx, disk_y - 6, dome_r * 2, dome_r * 1.25), fill="#cfeeff")
    b.oval(cx, disk_y - 4, 96, 16, "lilac", n=22)
    # saucer rim (front) with lights
    rim = [(cx - 102, disk_y)] + kit.arc_pts(cx, disk_y, 102, 30, 180, 0, 12)[1:-1] + [(cx + 102, disk_y)] + \
        kit.arc_pts(cx, disk_y - 4, 96, 12, 0, 180, 10)[1:-1]
    f.blob(rim, "purple", "v", amp=0.4, tension=0.8)
    lit = (c.frame or 0) if c.state else -1
    for i in range(5):
        a = math.radians(160 - i * 35)
        x, y = cx + math.cos(a) * 80, disk_y + math.sin(a) * 18 + 4
        on = (i % 3) == lit % 3 if lit >= 0 else False
        if on:
            f.soft_ellipse(x, y, 18, 18, [(0, "#fff6a8", 0.9), (1, "#fff6a8", 0)])
        f.oval(x, y, 7, 7, "butter" if on else light("butter", 0.3), kind="r", n=8, sw=2.5)
    # dome front: translucent glass
    dd = kit.door_d(cx, disk_y - 6, dome_r * 2, dome_r * 1.25)
    glass(f, dd, a=0.35)
    f.shine([(cx - 40, disk_y - 58), (cx - 22, disk_y - 72)], a=0.8, sw=6)
    f.stroke([(cx, disk_y - 6 - dome_r * 1.25), (cx + 4, disk_y - 6 - dome_r * 1.25 - 20)], "greyd", sw=4)
    f.oval(cx + 5, disk_y - 6 - dome_r * 1.25 - 26, 8, 8, "rose", kind="r", n=8, sw=2.5)
    c.cell(cx, disk_y - 6, "sit", 0.5)


@item("S_WindowBackpack5", "S", "House", HOME, SPACE, "Bubble Backpack", 180, 210, price="220 silver")
def bubble_backpack(c):
    b, f = c.b, c.f
    cx, floor = c.cx, c.floor
    b.shadow(cx, floor - 2, 78, 12)
    top = floor - 186
    b.stroke([(cx - 40, top + 10), (cx - 30, top - 16), (cx + 30, top - 16), (cx + 40, top + 10)], "navy", sw=10)
    win_y, win_r = floor - 100, 56
    b.oval(cx, win_y, win_r, win_r, "#f2f8ff", kind="r", n=20, outline=False)
    outer = svg.rrect_d(cx - 78, top, 156, 186, 46)
    d = outer + kit.circle_hole_d(cx, win_y, win_r)
    f.body(d, "sky", "v", fill_rule="evenodd")
    f.g.path(svg.ellipse_d(cx, win_y, win_r + 10, win_r + 10) + kit.circle_hole_d(cx, win_y, win_r), fill=col("navy"),
             stroke=line_of("navy"), stroke_width=3, fill_rule="evenodd")
    glass(f, svg.ellipse_d(cx, win_y, win_r, win_r), a=0.3)
    f.shine([(cx - 34, win_y - 30), (cx - 18, win_y - 44)], a=0.85, sw=6)
    for i in range(5):
        f.dot(cx - 30 + i * 15, top + 22, 3.5, dark("sky", 0.35))
    f.rbox(cx - 56, floor - 36, 112, 30, 12, light("sky", 0.2), amp=0.3)
    f.star(cx + 54, top + 44, 11, "butter", inner=0.45)
    c.cell(cx, win_y + 44, "sit", 0.42)


@item("S_RocketBed1", "S", "House", HOME, SPACE, "Rocket Den", 190, 240, price="35 gold")
def rocket(c):
    b, f = c.b, c.f
    cx, floor = c.cx, c.floor
    b.shadow(cx, floor - 2, 80, 12)
    for sx in (-1, 1):
        b.poly([(cx + sx * 50, floor - 90), (cx + sx * 86, floor - 30), (cx + sx * 80, floor - 4),
                (cx + sx * 44, floor - 26)], "red", round_r=10)
    port_y, port_r = floor - 100, 46
    b.oval(cx, port_y, port_r, port_r, "#2d2a45", kind="r", n=20, outline=False)
    body = [(cx, floor - 226), (cx + 40, floor - 190), (cx + 62, floor - 120), (cx + 60, floor - 30),
            (cx + 40, floor - 8), (cx - 40, floor - 8), (cx - 60, floor - 30), (cx - 62, floor - 120),
            (cx - 40, floor - 190)]
    d = svg.smooth_closed(body, 0.8) + kit.circle_hole_d(cx, port_y, port_r)
    f.body(d, "ivory", "v", fill_rule="evenodd")
    f.g.path(svg.ellipse_d(cx, port_y, port_r + 10, port_r + 10) + kit.circle_hole_d(cx, port_y, port_r),
             fill=f.grad("greyl", "v"), stroke=line_of("grey"), stroke_width=3.5, fill_rule="evenodd")
    for a in range(0, 360, 45):
        r = math.radians(a)
        f.dot(cx + math.cos(r) * (port_r + 5), port_y + math.sin(r) * (port_r + 5), 2.2, "greyd")
    f.poly([(cx, floor - 226), (cx + 30, floor - 198), (cx - 30, floor - 198)], "red", round_r=8)
    f.poly([(cx - 12, floor - 30), (cx + 12, floor - 30), (cx + 8, floor - 4), (cx - 8, floor - 4)], "red", round_r=4)
    f.shine([(cx - 44, floor - 168), (cx - 50, floor - 120)], a=0.6)
    c.b.g.ellipse(cx, port_y + 32, 30, 6, fill="#000000", fill_opacity="0.3")
    c.cell(cx, port_y + 34, "sit", 0.45)


@item("S_PaperBag1", "S", "House", HOME, "", "Paper Bag", 170, 200, price="30 silver")
def paper_bag(c):
    b, f = c.b, c.f
    cx, floor = c.cx, c.floor
    top = floor - 150
    b.shadow(cx, floor - 2, 72, 11)
    b.poly([(cx - 66, top), (cx - 52, top - 22), (cx + 52, top - 22), (cx + 66, top)], dark("tan", 0.35), round_r=4)
    f.poly([(cx - 70, top), (cx + 70, top), (cx + 64, floor), (cx - 64, floor)], "tan", round_r=4)
    # folded cuff and creases
    f.poly([(cx - 72, top - 2), (cx + 72, top - 2), (cx + 70, top + 22), (cx - 70, top + 22)], light("tan", 0.12),
           round_r=4)
    for x in (cx - 44, cx + 44):
        f.stroke([(x, top + 30), (x + 2, floor - 40), (x, floor - 6)], dark("tan", 0.2), sw=2.5, a=0.5)
    f.stroke([(cx - 60, floor - 26), (cx + 60, floor - 26)], dark("tan", 0.2), sw=2, a=0.4)
    kit.paw(f, cx, top + 76, 13, dark("tan", 0.28), a=0.7)
    c.cell(cx, top + 24, "sit")


@item("S_BaseballGlove1", "S", "Bed", HOME, "ShopPack2", "Catcher's Mitt", 200, 180, price="150 silver")
def baseball_glove(c):
    b, f = c.b, c.f
    cx, floor = c.cx, c.floor
    b.shadow(cx, floor - 2, 92, 12)
    g = "#c98550"
    # four fingers fanned out behind the pocket, with laces between them
    for i, ang in enumerate((-150, -122, -95, -68)):
        a = math.radians(ang)
        x, y = cx - 6 + math.cos(a) * 58, floor - 58 + math.sin(a) * 50
        b.g.path(svg.rrect_d(-20, -42, 40, 84, 20), fill=b.grad(g, "v"), stroke=line_of(g), stroke_width=4,
                 transform="translate(%s,%s) rotate(%d)" % (svg.fmt(x), svg.fmt(y), ang + 90))
        b.g.path(svg.rrect_d(-8, -30, 16, 52, 8), fill=light(g, 0.25), fill_opacity="0.6",
                 transform="translate(%s,%s) rotate(%d)" % (svg.fmt(x), svg.fmt(y), ang + 90))
    b.oval(cx - 6, floor - 56, 74, 44, g, n=20)
    b.oval(cx - 6, floor - 58, 54, 28, dark(g, 0.3), kind="r", n=18, outline=False)   # the pocket
    # the heel of the glove and the thumb, in front
    f.blob([(cx - 80, floor - 50), (cx - 30, floor - 30), (cx + 30, floor - 30), (cx + 70, floor - 48),
            (cx + 62, floor - 10), (cx, floor - 4), (cx - 70, floor - 12)], g, tension=0.9)
    f.g.path(svg.rrect_d(-22, -46, 44, 92, 22), fill=f.grad(g, "v"), stroke=line_of(g), stroke_width=4,
             transform="translate(%s,%s) rotate(35)" % (svg.fmt(cx + 70), svg.fmt(floor - 60)))
    f.stitches([(cx - 56, floor - 22), (cx, floor - 14), (cx + 50, floor - 24)], "cream", a=0.85)
    f.rbox(cx - 44, floor - 34, 88, 12, 6, "red", amp=0.2, sw=3)                 # the strap
    f.oval(cx - 84, floor - 18, 18, 18, "ivory", kind="r", n=12)                  # a ball
    f.stroke(kit.arc_pts(cx - 84, floor - 18, 12, 16, -60, 60, 5), "red", sw=2)
    c.cell(cx - 4, floor - 50, "sit")


@item("S_BonsaiTree1", "S", "Bed", "OnsenScene", "ShopPack4", "Bonsai Moss Bed", 200, 210, price="170 silver")
def bonsai_tree(c):
    b, f = c.b, c.f
    cx, floor = c.cx, c.floor
    b.shadow(cx, floor - 2, 92, 12)
    # the little tree leaning over the moss
    b.stroke([(cx + 46, floor - 44), (cx + 56, floor - 100), (cx + 30, floor - 140), (cx + 44, floor - 170)],
             "woodr", sw=12)
    for dx, dy, r in ((10, -150, 30), (50, -168, 28), (76, -134, 24), (24, -178, 20)):
        b.oval(cx + dx, floor + dy, r * 1.3, r * 0.8, "forest", kind="r", n=12)
    b.oval(cx, floor - 46, 84, 16, "green", kind="r", n=20)                     # moss
    f.poly([(cx - 90, floor - 46), (cx + 90, floor - 46), (cx + 78, floor - 8), (cx - 78, floor - 8)], "navy",
           round_r=6)
    f.g.rect(cx - 84, floor - 46, 168, 8, fill=col("#ffffff"), fill_opacity="0.25")
    for sx in (-1, 1):
        f.rbox(cx + sx * 66 - 10, floor - 10, 20, 10, 3, dark("navy", 0.2), amp=0)
    f.stroke([(cx - 60, floor - 26), (cx - 40, floor - 32), (cx - 20, floor - 26)], light("navy", 0.5), sw=2.5, a=0.8)
    c.cell(cx - 20, floor - 48, "sit")


@item("L_BonsaiHouse1", "L", "House", "OnsenScene", "ShopPack4", "Tea House", 330, 300, price="60 gold")
def bonsai_house(c):
    b, f = c.b, c.f
    cx, floor = c.cx, c.floor
    b.shadow(cx, floor - 3, 156, 14)
    # raised veranda, walls, open sliding door
    b.rbox(cx - 150, floor - 44, 300, 26, 6, "wood")
    kit.legs(b, (cx - 130, cx - 10, cx + 110), floor - 20, floor - 2, 14, "woodd", taper=0)
    b.rbox(cx - 130, floor - 170, 200, 128, 4, "birch")
    door = [(cx - 40, floor - 44), (cx - 40, floor - 160), (cx + 40, floor - 160), (cx + 40, floor - 44)]
    b.poly(door, "#4a3128", outline=False, round_r=3)
    # shoji panels either side of the door
    for x in (cx - 124, cx + 44):
        b.g.rect(x, floor - 164, 80 if x < cx else 20, 116, fill=col("ivory"), stroke=col("woodd"), stroke_width=4)
        for k in range(1, 3):
            b.g.line(x, floor - 164 + k * 38, x + (80 if x < cx else 20), floor - 164 + k * 38, stroke=col("woodd"),
                     stroke_width=2.5)
        if x < cx:
            b.g.line(x + 40, floor - 164, x + 40, floor - 48, stroke=col("woodd"), stroke_width=2.5)
    # tiled roof in front
    roof = [(cx - 166, floor - 160), (cx - 120, floor - 226), (cx + 90, floor - 226), (cx + 126, floor - 160)]
    f.poly(roof, "navy", round_r=14)
    for k in range(6):
        x = cx - 140 + k * 42
        f.stroke([(x, floor - 166), (x + 16, floor - 220)], light("navy", 0.3), sw=3, a=0.6)
    f.poly([(cx - 130, floor - 228), (cx + 96, floor - 228), (cx + 100, floor - 240), (cx - 134, floor - 240)],
           dark("navy", 0.15), round_r=5)
    f.g.rect(cx - 40, floor - 162, 6, 118, fill=col("woodd"))
    f.g.rect(cx + 34, floor - 162, 6, 118, fill=col("woodd"))
    f.rbox(cx - 154, floor - 46, 308, 12, 5, "woodd", amp=0.2)
    # the bonsai in a pot at the right
    kit.pot(f, cx + 128, floor - 44, 48, 34, "navy")
    f.stroke([(cx + 128, floor - 82), (cx + 138, floor - 120), (cx + 120, floor - 150)], "woodr", sw=8)
    for dx, dy, r in ((-10, -150, 22), (22, -160, 20), (10, -176, 16)):
        f.oval(cx + 128 + dx, floor + dy, r * 1.3, r * 0.8, "forest", kind="r", n=12)
    f.g.rect(cx - 12, floor - 148, 24, 24, fill="none")
    c.cell(cx, floor - 46, "sit", 0.55)
    c.cell(cx - 92, floor - 48, "lie")


@item("S_LotusBed1", "S", "Bed", "OnsenScene", "ShopPack4", "Lotus Bed", 200, 160, price="160 silver")
def lotus_bed(c):
    b, f = c.b, c.f
    cx, floor = c.cx, c.floor
    b.shadow(cx, floor - 2, 96, 12)
    b.oval(cx, floor - 18, 96, 18, "leaf", n=22)                           # lily pad
    b.stroke([(cx + 40, floor - 24), (cx + 90, floor - 22)], dark("leaf", 0.25), sw=3, a=0.6)

    def petal(p, x, y, ang, ln, wd, colr):
        a = math.radians(ang)
        tip = (x + math.cos(a) * ln, y + math.sin(a) * ln)
        nx, ny = -math.sin(a), math.cos(a)
        pts = [(x + nx * wd * 0.3, y + ny * wd * 0.3), (x + math.cos(a) * ln * 0.55 + nx * wd, y + math.sin(a) * ln * 0.55 + ny * wd),
               tip, (x + math.cos(a) * ln * 0.55 - nx * wd, y + math.sin(a) * ln * 0.55 - ny * wd),
               (x - nx * wd * 0.3, y - ny * wd * 0.3)]
        p.blob(pts, colr, "v", amp=0.3, tension=0.8)

    base = floor - 40
    for ang in (-150, -125, -100, -80, -55, -30):
        petal(b, cx + (ang + 90) * 0.55, base, ang, 84, 24, "pink")
    b.oval(cx, base - 6, 62, 16, "butter", kind="r", n=18)
    for dx, ang in ((-60, -168), (60, -12), (-30, 150), (30, 30), (0, 90)):
        petal(f, cx + dx, base + 8, ang, 40, 18, "rose" if dx else "pink")
    c.cell(cx, base - 6, "sit")


@item("L_Pyramids1", "L", "House", "BeachScene", SPACE, "Sand Pyramids", 340, 250, price="55 gold")
def pyramids(c):
    b, f = c.b, c.f
    cx, floor = c.cx, c.floor
    b.shadow(cx, floor - 3, 160, 14)
    specs = [(cx - 78, 180, 150, "sand"), (cx + 90, 150, 130, "tan")]
    for i, (x, wdt, hgt, colr) in enumerate(specs):
        dp = kit.door_pts(x, floor - 6, 62, 76)
        kit.door_inside(b, dp)
        tri = [(x - wdt / 2, floor), (x, floor - hgt * 1.25), (x + wdt / 2, floor)]
        d = round_corners(tri, 12) + svg.smooth_closed(dp[::-1], 0.6)
        f.body(d, colr, "v", fill_rule="evenodd")
        f.poly([(x, floor - hgt * 1.25), (x + wdt / 2, floor), (x + wdt * 0.18, floor)], dark(colr, 0.12),
               outline=False, round_r=6)
        for k in range(1, 5):
            y = floor - hgt * 1.25 * k / 5.0
            half = wdt / 2 * (1 - k / 5.0)
            f.stroke([(x - half + 6, y), (x + half - 6, y)], dark(colr, 0.2), sw=2, a=0.45, smooth=False)
        b.g.ellipse(x, floor - 8, 24, 5, fill="#2b1a12", fill_opacity="0.35")
        c.cell(x, floor - 8, "sit", 0.5)
    f.oval(cx + 8, floor - 10, 16, 8, "sage", n=10)


def _royal_bed(c, wood, cloth, pillow, crest):
    b, f = c.b, c.f
    cx, floor = c.cx, c.floor
    b.shadow(cx, floor - 3, 158, 14)
    # headboard: scalloped and carved
    hb = [(cx - 150, floor - 40), (cx - 150, floor - 170), (cx - 110, floor - 206), (cx - 50, floor - 190),
          (cx, floor - 236), (cx + 50, floor - 190), (cx + 110, floor - 206), (cx + 150, floor - 170), (cx + 150, floor - 40)]
    b.blob(hb, wood, "v", tension=0.8)
    b.blob([(cx - 124, floor - 60), (cx - 124, floor - 160), (cx - 90, floor - 180), (cx, floor - 202),
            (cx + 90, floor - 180), (cx + 124, floor - 160), (cx + 124, floor - 60)], cloth, "v", tension=0.8)
    for k in range(3):
        for j in range(4):
            x = cx - 84 + j * 56 + (28 if k % 2 else 0)
            y = floor - 160 + k * 30
            if abs(x - cx) < 112:
                b.dot(x, y, 4, light(cloth, 0.45))
    crest(b, cx, floor - 204)
    # the mattress and pillows
    b.rbox(cx - 140, floor - 92, 280, 48, 20, "ivory")
    for sx in (-1, 1):
        b.blob(svg.squircle_pts(cx + sx * 62, floor - 96, 52, 18, 2.6), pillow, "v")
    # front: the bed's foot rail, blanket and posts
    f.rbox(cx - 146, floor - 70, 292, 34, 14, cloth)
    f.stroke([(cx - 130, floor - 60), (cx + 130, floor - 60)], light(cloth, 0.4), sw=3, a=0.7, dash="10 8")
    f.rbox(cx - 150, floor - 44, 300, 26, 10, wood)
    for sx in (-1, 1):
        x = cx + sx * 144
        f.rbox(x - 12, floor - 124, 24, 110, 10, wood)
        f.oval(x, floor - 130, 16, 16, light(wood, 0.2), kind="r", n=12)
    kit.legs(f, (cx - 130, cx + 130), floor - 20, floor - 2, 16, dark(wood, 0.1))
    c.cell(cx - 62, floor - 72, "sleep")
    c.cell(cx + 62, floor - 72, "lie")


def _crest_crown(p, x, y):
    p.poly([(x - 30, y + 14), (x - 34, y - 16), (x - 14, y), (x, y - 22), (x + 14, y), (x + 34, y - 16), (x + 30, y + 14)],
           "gold", round_r=4)
    for dx in (-18, 0, 18):
        p.dot(x + dx, y + 6, 4, "rose")


def _crest_heart(p, x, y):
    p.heart(x, y, 20, "gold")


@item("L_OrnateBed1", "L", "Bed", HOME, SPACE, "Royal Bed", 330, 270, price="70 gold")
def ornate_bed1(c):
    _royal_bed(c, "gold", "berry", "pink", _crest_crown)


@item("L_OrnateBed2", "L", "Bed", "LoftScene", SPACE, "Emerald Royal Bed", 330, 270, price="70 gold")
def ornate_bed2(c):
    _royal_bed(c, "mustard", "teal", "mint", _crest_heart)


@item("L_BarrelBed1", "L", "House", "BeachScene", "ShopPack2", "Barrel Bed", 300, 250, price="300 silver")
def barrel_bed(c):
    b, f = c.b, c.f
    cx, floor = c.cx, c.floor
    b.shadow(cx, floor - 3, 140, 14)
    cy = floor - 100
    # stand
    for sx in (-1, 1):
        b.poly([(cx + sx * 80, floor - 40), (cx + sx * 110, floor), (cx + sx * 90, floor), (cx + sx * 60, floor - 40)],
               "woodd", round_r=4)
    # opening facing us: inside, cushion
    b.oval(cx, cy, 86, 86, "#4a3128", kind="r", n=24, outline=False)
    b.oval(cx, cy + 58, 70, 20, "rose", kind="v", n=16)
    # barrel face: ring of staves around the opening (even-odd)
    d = svg.ellipse_d(cx, cy, 118, 100) + kit.ellipse_hole_d(cx, cy, 86, 80)
    f.body(d, "wood", "v", fill_rule="evenodd")
    for k in range(12):
        a = 2 * math.pi * k / 12
        f.stroke([(cx + math.cos(a) * 90, cy + math.sin(a) * 84), (cx + math.cos(a) * 114, cy + math.sin(a) * 96)],
                 dark("wood", 0.3), sw=2.5, a=0.6, smooth=False)
    f.g.path(svg.ellipse_d(cx, cy, 104, 90), fill="none", stroke=col("greyd"), stroke_width=7)
    f.g.path(svg.ellipse_d(cx, cy, 104, 90), fill="none", stroke=col("greyl"), stroke_width=3)
    f.gloss(cx - 70, cy - 60, 24, 10, a=0.4, rot=-40)
    c.cell(cx, cy + 58, "sleep", 0.5)
    c.cell(cx, cy - 98, "lie", 0.6)


@item("CarpetItem", "S", "Bed", HOME, "", "Painted Carpet", 210, 90, unique=True,
      note="reward of the colour-by-number puzzle")
def carpet(c):
    b = c.b
    cx, floor = c.cx, c.floor
    y = floor - 26
    b.shadow(cx, floor - 4, 100, 14, a=0.14)
    b.oval(cx, y, 100, 30, "teal", n=26)
    b.oval(cx, y, 84, 24, "butter", n=24, outline=False)
    b.oval(cx, y, 66, 18, "coral", n=22, outline=False)
    b.oval(cx, y, 44, 12, "mint", n=18, outline=False)
    b.oval(cx, y, 22, 6, "rose", n=12, outline=False)
    for i in range(12):
        a = 2 * math.pi * i / 12
        b.dot(cx + math.cos(a) * 92, y + math.sin(a) * 27, 3.5, "#ffffff", a=0.8)
    for sx in (-1, 1):
        for k in range(-2, 3):
            b.stroke([(cx + sx * 100, y + k * 7), (cx + sx * 112, y + k * 8)], "teal", sw=3)
    c.cell(cx, y + 6, "lie")


@item("PaperBall", "S", "Game", HOME, "", "Giant Paper Ball", 180, 150, unique=True,
      note="reward of the locked box puzzle")
def paper_ball(c):
    f = c.f
    cx, floor = c.cx, c.floor
    c.b.shadow(cx + 20, floor - 2, 70, 11)
    r = 56
    x, y = cx + 22, floor - r - 4
    pts = []
    for i in range(14):
        a = 2 * math.pi * i / 14
        rr = r * (0.9 + 0.12 * ((i * 7) % 3) / 2.0)
        pts.append((x + math.cos(a) * rr, y + math.sin(a) * rr))
    f.poly(pts, "ivory", "r", round_r=10)
    for k in range(7):
        a0 = k * 0.9
        f.stroke([(x + math.cos(a0) * r * 0.8, y + math.sin(a0) * r * 0.8), (x + math.cos(a0 + 2) * r * 0.2, y + math.sin(a0 + 2) * r * 0.3),
                  (x + math.cos(a0 + 3.4) * r * 0.7, y + math.sin(a0 + 3.4) * r * 0.6)], "greyd", sw=2, a=0.45, smooth=False)
    f.stroke([(x - r * 0.7, y - r * 0.2), (x + r * 0.7, y - r * 0.3)], "blue", sw=2, a=0.35)
    f.stroke([(x - r * 0.6, y + r * 0.15), (x + r * 0.75, y + r * 0.05)], "blue", sw=2, a=0.35)
    c.cell(cx - 30, floor - 6, "sit")


@item("FishItem", "S", "Bed", HOME, "", "Fish Cushion", 200, 120, unique=True,
      note="gift of the fish-bones puzzle")
def fish_cushion(c):
    b, f = c.b, c.f
    cx, floor = c.cx, c.floor
    cy = floor - 34
    b.shadow(cx, floor - 3, 92, 12)
    b.poly([(cx + 60, cy), (cx + 98, cy - 30), (cx + 92, cy), (cx + 98, cy + 28)], "sky", round_r=8)
    b.blob(svg.ellipse_pts(cx - 6, cy, 76, 32, 24), "sky", "v")
    for k in range(4):
        b.stroke(kit.arc_pts(cx - 10 + k * 22, cy, 12, 22, -60, 60, 5), dark("sky", 0.25), sw=2.5, a=0.55)
    b.dot(cx - 56, cy - 8, 7, "#ffffff", outline=True)
    b.dot(cx - 55, cy - 8, 3.5, "#4a3128")
    b.gloss(cx - 30, cy - 18, 26, 7, a=0.5)
    kit.cushion_front(f, cx - 6, cy, 76, 32, "sky", shape=2.0, dip=0.35)
    f.stroke([(cx - 70, cy + 10), (cx - 64, cy + 14)], "rose", sw=3)
    c.cell(cx - 4, cy + 4, "sit")


@item("TangramItem", "S", "House", HOME, "", "Tangram House", 190, 200, unique=True,
      note="gift of the tangram puzzle")
def tangram_house(c):
    b, f = c.b, c.f
    cx, floor = c.cx, c.floor
    b.shadow(cx, floor - 2, 86, 12)
    dp = kit.door_pts(cx, floor - 4, 70, 92)
    kit.door_inside(b, dp)
    # the house outline made of seven flat pieces (drawn as one front with a door cut out)
    x0, x1, top = cx - 80, cx + 80, floor - 110
    body = [(x0, floor), (x0, top), (x1, top), (x1, floor)]
    d = round_corners(body, 6) + svg.smooth_closed(dp[::-1], 0.6)
    f.body(d, "sky", "v", fill_rule="evenodd")
    pieces = [([(x0, top), (cx, top), (x0, top + 60)], "mint"), ([(cx, top), (x1, top), (x1, top + 60)], "lav"),
              ([(x0, floor), (x0, floor - 40), (cx - 36, floor)], "butter"),
              ([(x1, floor), (x1, floor - 40), (cx + 36, floor)], "coral")]
    for pts, colr in pieces:
        f.poly(pts, colr, round_r=4, sw=3)
    f.poly([(cx - 92, top), (cx, top - 84), (cx + 92, top)], "red", round_r=8)
    f.poly([(cx - 20, top - 40), (cx, top - 60), (cx + 20, top - 40), (cx, top - 20)], "butter", round_r=3, sw=3)
    c.cell(cx, floor - 8, "sit", 0.5)
