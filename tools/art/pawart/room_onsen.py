"""The hot-spring inn: a bath hall with a mountain mural downstairs (the start room) and a
tatami lounge with shoji screens upstairs (the extension)."""

import math
import random

from . import svg
from . import roomkit as rk
from .rooms import room, W, H
from .style import P, col, light, dark, line_of, round_corners
from .items import kit

G0, G1 = 1612, 982


def layout(r):
    c = r.code
    r.zone = (70, 452, 940, 580)
    r.place(0, "small", 190, G0, "s1")
    r.place(0, "guest", 170, 1470, "bench")
    r.pairs.append(["%s_g0_l1" % c, "%s_g0_s2" % c, "%s_g0_s3" % c])
    r.place(0, "large", 460, G0, "l1", pair=0)
    r.place(0, "small", 380, G0, "s2", pair=0)
    r.place(0, "small", 545, G0, "s3", pair=0)
    r.place(0, "small", 712, G0, "s4")
    r.place(0, "food", 890, G0, "food")
    r.place(1, "food", 180, G1, "food")
    r.place(1, "small", 350, G1, "s1")
    r.pairs.append(["%s_g1_l1" % c, "%s_g1_s2" % c, "%s_g1_s3" % c])
    r.place(1, "large", 620, G1, "l1", pair=1)
    r.place(1, "small", 540, G1, "s2", pair=1)
    r.place(1, "small", 710, G1, "s3", pair=1)
    r.place(1, "small", 880, G1, "s4")
    r.place(0, "guest", 880, 418, "eave")
    r.fuji = (700, 1110, 160, 130)


def mountain(p, cx, base, w, h, c="#8fa3d4", snow="#ffffff"):
    pts = [(cx - w / 2, base), (cx - w * 0.12, base - h), (cx + w * 0.12, base - h), (cx + w / 2, base)]
    p.g.path(round_corners(pts, 30), fill=p.g.lin([(0, light(c, 0.15)), (1, dark(c, 0.05))], 0, base - h, 0, base,
                                                      user=True))
    k = 0.3
    cap = [(cx - w * 0.12 - w * 0.38 * k, base - h + h * k), (cx - w * 0.12, base - h), (cx + w * 0.12, base - h),
           (cx + w * 0.12 + w * 0.38 * k, base - h + h * k), (cx + w * 0.1, base - h + h * k * 0.75),
           (cx, base - h + h * k * 1.05), (cx - w * 0.1, base - h + h * k * 0.75)]
    p.g.path(round_corners(cap, 14), fill=col(snow))


def cherry_tree(p, x, ground, h, flip=1):
    p.stroke([(x, ground), (x + 10 * flip, ground - h * 0.4), (x + 40 * flip, ground - h * 0.7)], "woodr", sw=22)
    p.stroke([(x + 10 * flip, ground - h * 0.45), (x - 50 * flip, ground - h * 0.75)], "woodr", sw=14)
    for dx, dy, r in ((40, -0.78, 80), (-50, -0.8, 70), (0, -0.95, 76), (90, -0.66, 56), (-90, -0.62, 50)):
        p.oval(x + dx * flip, ground + dy * h, r, r * 0.8, "pink", kind="r", n=14)
    for k in range(14):
        a = k * 2.1
        p.dot(x + math.cos(a) * 110 * flip, ground - h * 0.8 + math.sin(a) * 60, 5, "rose", a=0.7)


def lantern(p, x, y, length=60, c="red"):
    p.g.line(x, y, x, y + length, stroke=col("charcoal"), stroke_width=3)
    cy = y + length + 40
    p.soft_ellipse(x, cy, 80, 80, [(0, "#ffe6a0", 0.45), (1, "#ffe6a0", 0)])
    p.oval(x, cy, 30, 40, c, kind="r", n=16)
    for k in (-1, 0, 1):
        p.stroke([(x - 28 * math.cos(k * 0.5), cy + k * 14), (x + 28 * math.cos(k * 0.5), cy + k * 14)],
                 dark(c, 0.3), sw=2, a=0.6, smooth=False)
    p.rbox(x - 16, cy - 46, 32, 10, 3, "charcoal", amp=0)
    p.rbox(x - 16, cy + 36, 32, 10, 3, "charcoal", amp=0)


def shoji(p, x, y, w, h, paper=0.78):
    """A shoji window over a wall hole: translucent paper on a dark wooden grid."""
    p.g.rect(x, y, w, h, fill="#fffaf0", fill_opacity="%.2f" % paper)
    for i in range(1, 4):
        p.g.line(x + w * i / 4.0, y, x + w * i / 4.0, y + h, stroke=col("woodr"), stroke_width=4)
    for j in range(1, 5):
        p.g.line(x, y + h * j / 5.0, x + w, y + h * j / 5.0, stroke=col("woodr"), stroke_width=4)
    p.g.rect(x, y, w, h, fill="none", stroke=col("woodr"), stroke_width=12)


def noren(p, x, y, w, h, c="navy"):
    p.rbox(x - 14, y - 12, w + 28, 14, 5, "woodd", amp=0.2)
    n = 3
    for i in range(n):
        px = x + w * i / float(n)
        p.rbox(px + 3, y, w / n - 6, h, 6, c, amp=0.3)
    # a white wave across the panels
    pts = [(x + 20 + k * (w - 40) / 8.0, y + h * 0.55 + (10 if k % 2 else -10)) for k in range(9)]
    p.stroke(pts, "#ffffff", sw=7, a=0.85)


def mural(p, x, y, w, h):
    """The bath-hall wall painting: a mountain over the sea."""
    p.g.rect(x, y, w, h, rx=10, fill=p.g.lin([(0, "#a9dcf5"), (1, "#eaf6fb")], 0, y, 0, y + h, user=True))
    mountain(p, x + w * 0.55, y + h * 0.78, w * 0.8, h * 0.62)
    p.oval(x + w * 0.2, y + h * 0.22, 34, 34, "#f58f7c", kind=None, outline=False, n=14, amp=0)
    for k in range(3):
        yy = y + h * 0.8 + k * 26
        pts = [(x + 10 + i * (w - 20) / 10.0, yy + (12 if i % 2 else 0)) for i in range(11)]
        p.g.path(svg.smooth_open(pts) + "L%s,%s L%s,%s Z" % (svg.fmt(x + w - 10), svg.fmt(y + h - 6), svg.fmt(x + 10),
                                                             svg.fmt(y + h - 6)),
                 fill=col(["#7fb3e6", "#5f97d4", "#4f7fc0"][k]))
    p.g.rect(x, y, w, h, rx=10, fill="none", stroke=col("woodr"), stroke_width=10)


@room("OnsenScene", "ONS", "Hot Spring Inn")
def onsen(r, layer, p):
    if layer == "layout":
        return layout(r)
    if layer == "backdrop":
        rk.sky(p, "#ffd9c9", "#fdf1e4", 0, 1500, mid="#fde3d4")
        rk.sun(p, 860, 300, 56)
        mountain(p, 560, 1350, 1300, 800, "#9fb1de")
        for x, y, s in ((160, 360, 60), (760, 560, 50)):
            rk.cloud(p, x, y, s, a=0.85)
        rk.hills(p, 1520, "sage", 50, seed=8, bottom=1920)
        cherry_tree(p, 30, 1700, 520, 1)
        cherry_tree(p, 1060, 1700, 560, -1)
        p.g.rect(0, 1690, W, H - 1690, fill=p.g.lin([(0, "#cfc7b8"), (1, "#b7ad9c")], 0, 1690, 0, H, user=True))
        rnd = random.Random(3)
        for i in range(40):
            p.dot(rnd.uniform(0, W), rnd.uniform(1700, 1900), rnd.uniform(3, 7), "#9c927f", a=0.6)
        return
    if layer == "room":
        # the inn's big curved roof with upturned eaves
        roof = [(-10, 488), (60, 440), (250, 250), (830, 250), (1020, 440), (1090, 488), (1000, 470), (80, 470)]
        p.g.path(round_corners(roof, 40), fill=p.grad("#5d6f99", "v", 0.2), stroke=line_of("#5d6f99"), stroke_width=6)
        for k in range(22):
            x = 130 + k * 38
            top = 262 if 250 < x < 830 else 262 + (250 - x if x < 250 else x - 830) * 0.9
            p.g.line(x, top, x + (x - 540) * 0.06, 462, stroke=light("#5d6f99", 0.3), stroke_width=3, stroke_opacity="0.7")
        p.rbox(230, 232, 620, 30, 12, "#4a5a80", sw=5)
        for sx in (-1, 1):
            p.g.path("M%s,%s Q%s,%s %s,%s" % tuple(svg.fmt(v) for v in (
                540 + sx * 300, 236, 540 + sx * 340, 230, 540 + sx * 350, 196)), fill="none",
                stroke=col("#4a5a80"), stroke_width=16, stroke_linecap="round")
        p.oval(540, 350, 56, 56, "woodr", n=22)
        p.g.circle(540, 350, 42, fill=col("#fffaf0"), fill_opacity="0.8")
        for k in (-1, 0, 1):
            p.g.line(540 + k * 20, 312, 540 + k * 20, 388, stroke=col("woodr"), stroke_width=4)
        p.rbox(820, 412, 140, 16, 6, "woodr", amp=0.3)                    # a beam end for a guest
        # the shell: pale plaster between dark posts
        holes = [(150, 560, 200, 250, 4), (690, 560, 200, 250, 4)]
        rk.shell(p, 50, 440, 980, 1270, 18, "#efe2c8", holes=holes)
        # upper floor: tatami lounge
        rk.wall(p, 80, 470, 920, 490, "#f5ead2", holes=[h for h in holes])
        for x0, y0, w0, h0, _ in holes:
            shoji(p, x0, y0, w0, h0)
        # tokonoma alcove with a scroll and a vase
        p.g.rect(410, 500, 240, 420, rx=6, fill=col("#e6d5b5"), stroke=col("woodr"), stroke_width=8)
        p.rbox(480, 520, 100, 250, 6, "ivory", amp=0.2, sw=3)
        p.g.rect(480, 520, 100, 16, fill=col("woodr"))
        p.g.rect(480, 754, 100, 16, fill=col("woodr"))
        for k in range(3):
            p.leaf(510 + k * 18, 700 - k * 40, 40, -60 - k * 20, "forest", width=0.35)
        p.flower(560, 600, 22, "pink", n=5)
        for x in (80, 380, 680, 990):
            p.g.rect(x - 10, 470, 20, 490, fill=col("woodr"))
        lantern(p, 270, 470, 20)
        lantern(p, 800, 470, 20)
        rk.floor_band(p, 80, 960, 920, 52, "#d9d49a", kind="tatami")
        # slab
        p.rbox(60, 1030, 960, 30, 8, "woodr", amp=0.3, sw=4)
        # ground floor: the bath hall, tiled below, plaster and a mural above
        rk.wall(p, 80, 1060, 920, 512, "#f5ead2")
        mural(p, 300, 1090, 440, 250)
        p.g.rect(80, 1380, 920, 192, fill=col("#cfe8f0"))
        for i in range(24):
            p.g.line(80 + i * 40, 1380, 80 + i * 40, 1572, stroke="#ffffff", stroke_width=3)
        for j in range(5):
            p.g.line(80, 1380 + j * 40, 1000, 1380 + j * 40, stroke="#ffffff", stroke_width=3)
        p.g.rect(80, 1376, 920, 10, fill=col("woodd"))
        noren(p, 800, 1110, 170, 170)
        rk.nail(p, 780, 1100)
        # a bench for a visiting guest and stacked wash buckets
        p.rbox(90, 1470, 170, 18, 6, "woodd", amp=0.3)
        kit.legs(p, (110, 240), 1488, 1572, 12, "woodd", taper=0)
        for k, (bx, by) in enumerate(((300, 1572), (350, 1572), (325, 1530))):
            p.poly([(bx - 26, by - 40), (bx + 26, by - 40), (bx + 20, by), (bx - 20, by)], "bamboo", round_r=4, sw=3)
        for x in (80, 990):
            p.g.rect(x - 10, 1060, 20, 512, fill=col("woodr"))
        rk.floor_band(p, 80, 1572, 920, 62, "#b98c5e")
        # foundation stones and a bamboo clump outside
        p.g.rect(50, 1660, 980, 50, fill=col("#b9ae9c"))
        for i in range(9):
            p.oval(110 + i * 108, 1686, 48, 20, "#d3cabb", n=12, sw=3)
        for x in (30, 1050):
            for k in range(4):
                p.rbox(x - 30 + k * 14, 1450 + k * 20, 12, 290 - k * 20, 6, "sage", amp=0.2, sw=3)
        return
    if layer == "locked":
        x, y, w, h = r.zone
        rk.drape(p, x, y, w, h, "#c7b7e0", seed=11)
        rk.lock_badge(p, x + w / 2, y + h / 2 - 10, 74)
