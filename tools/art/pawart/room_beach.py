"""The beach hut: a cabin of blue and white planks (the start room) with a sun deck on its
roof (the extension), the sea behind, and a crab walking along the cabin floor."""

import math
import random

from . import svg
from . import roomkit as rk
from .rooms import room, W, H
from .style import P, Painter, col, light, dark, line_of, round_corners
from .items import kit

G0, G1 = 1612, 982


def layout(r):
    c = r.code
    r.zone = (70, 440, 940, 592)
    r.place(0, "food", 180, G0, "food")
    r.place(0, "small", 360, G0, "s1")
    r.pairs.append(["%s_g0_l1" % c, "%s_g0_s2" % c, "%s_g0_s3" % c])
    r.place(0, "large", 610, G0, "l1", pair=0)
    r.place(0, "small", 530, G0, "s2", pair=0)
    r.place(0, "small", 700, G0, "s3", pair=0)
    r.place(0, "small", 880, G0, "s4")
    r.place(0, "guest", 775, 1362, "sill")
    r.place(1, "small", 190, G1, "s1")
    r.place(1, "large", 440, G1, "l1")
    r.place(1, "small", 680, G1, "s2")
    r.place(1, "food", 880, G1, "food")
    r.place(0, "guest", 970, 1712, "sand")
    r.fuji = (380, 1120, 150, 124)
    r.decorations.append({
        "name": "crab", "motion": "CrabAnimation",
        "standing": "Images/Levels/BeachScene/BeachScene_deco_crab",
        "running": ["Images/Levels/BeachScene/BeachScene_deco_crab_run_%d" % k for k in range(3)],
        "x": 150.0, "y": 853.0,
        "note": "walks on the sand in front of the cabin; x, y = the crab's feet (logical px); "
                "suggested values: maxDeviation 200, hideDeviation -400 (it hides off the left edge)"})


def palm(p, x, ground, h, flip=1):
    pts = [(x, ground), (x + 20 * flip, ground - h * 0.5), (x + 60 * flip, ground - h)]
    p.stroke(pts, line_of("tan"), sw=30)
    p.stroke(pts, "tan", sw=24)
    for k in range(8):
        t = k / 8.0
        px = x + (20 * flip) * (t * 2) if t < 0.5 else x + 20 * flip + 40 * flip * (t - 0.5) * 2
        p.stroke([(px - 12, ground - h * t), (px + 12, ground - h * t - 6)], dark("tan", 0.3), sw=3, a=0.6)
    top = (x + 60 * flip, ground - h)
    for ang in (-170, -140, -100, -60, -20, 10):
        p.leaf(top[0], top[1], 150, ang, "green", width=0.3)
    for dx in (-14, 6):
        p.oval(top[0] + dx, top[1] + 14, 14, 14, "brown", kind="r", n=10)


def sea(p, horizon, bottom):
    p.g.rect(0, horizon, W, bottom - horizon, fill=p.g.lin([(0, "#7ccfe0"), (1, "#4fb0cf")], 0, horizon, 0, bottom,
                                                            user=True))
    rnd = random.Random(4)
    for k in range(18):
        y = horizon + 20 + k * (bottom - horizon - 40) / 18.0
        x = rnd.uniform(40, W - 120)
        p.stroke([(x, y), (x + 30, y - 5), (x + 60, y)], "#ffffff", sw=3, a=0.5)


def seagull(p, x, y, s=1.0):
    p.stroke([(x - 22 * s, y), (x - 10 * s, y - 10 * s), (x, y)], "#5f6f80", sw=4)
    p.stroke([(x, y), (x + 10 * s, y - 10 * s), (x + 22 * s, y)], "#5f6f80", sw=4)


def porthole(p, x, y, r):
    p.g.circle(x, y, r, fill=col("sky"), fill_opacity="0.22")
    p.g.circle(x, y, r, fill="none", stroke=line_of("gold"), stroke_width=22)
    p.g.circle(x, y, r, fill="none", stroke=col("gold"), stroke_width=16)
    for k in range(8):
        a = 2 * math.pi * k / 8
        p.dot(x + math.cos(a) * r, y + math.sin(a) * r, 3, dark("gold", 0.4))
    p.g.path("M%s,%s L%s,%s" % (svg.fmt(x - r * 0.5), svg.fmt(y + r * 0.3), svg.fmt(x + r * 0.1), svg.fmt(y - r * 0.5)),
             stroke="#ffffff", stroke_width=6, stroke_opacity="0.5", stroke_linecap="round")


def net(p, x, y, w, h):
    for i in range(7):
        p.stroke([(x + w * i / 6.0, y), (x + w * i / 6.0 + 10, y + h * 0.5), (x + w * i / 6.0, y + h)], "tan", sw=2.5,
                 a=0.9)
    for j in range(5):
        p.stroke([(x, y + h * j / 4.0), (x + w / 2, y + h * j / 4.0 + 14), (x + w, y + h * j / 4.0)], "tan", sw=2.5, a=0.9)
    p.star(x + w * 0.3, y + h * 0.4, 22, "coral", inner=0.45)
    p.oval(x + w * 0.72, y + h * 0.7, 18, 14, "pink", n=10, sw=3)


def rope_rail(p, x0, x1, y, posts=6):
    for i in range(posts):
        x = x0 + (x1 - x0) * i / float(posts - 1)
        p.rbox(x - 10, y - 110, 20, 112, 6, "ivory", amp=0.3, sw=4)
        p.oval(x, y - 112, 14, 8, "ivory", n=10, sw=3)
    for k, yy in enumerate((y - 96, y - 50)):
        pts = []
        for i in range(posts - 1):
            xa = x0 + (x1 - x0) * i / float(posts - 1)
            xb = x0 + (x1 - x0) * (i + 1) / float(posts - 1)
            pts += [(xa, yy), ((xa + xb) / 2, yy + 16)]
        pts.append((x1, yy))
        p.stroke(pts, "tan", sw=7)


def crab_picture(frame=None):
    """The crab decoration: standing (frame None) or one of three running frames."""
    doc = svg.Doc(120, 90)
    p = Painter(doc, seed=5, sw=3.5)
    cx, base = 60, 80
    p.shadow(cx, base - 2, 40, 6)
    lift = [0, 6, 0][frame] if frame is not None else 0
    for sx in (-1, 1):
        for k in range(3):
            up = lift if (k + (0 if sx > 0 else 1) + (frame or 0)) % 2 else 0
            x0 = cx + sx * (16 + k * 8)
            p.stroke([(x0, base - 24), (x0 + sx * 16, base - 20 - up), (x0 + sx * 20, base - 4 - up)], "red", sw=5)
        # claws
        ang = -20 if frame is None else (-30 if (frame % 2) else -10)
        p.stroke([(cx + sx * 26, base - 38), (cx + sx * 40, base - 56)], "red", sw=6)
        p.oval(cx + sx * 44, base - 62, 13, 10, "red", kind="r", n=10)
        p.g.path("M%s,%s L%s,%s" % (svg.fmt(cx + sx * 44), svg.fmt(base - 62), svg.fmt(cx + sx * 56), svg.fmt(base - 70)),
                 stroke=col("#fff4ea"), stroke_width=3, stroke_linecap="round")
    p.oval(cx, base - 30, 32, 20, "red", kind="r", n=16)
    for sx in (-1, 1):
        p.stroke([(cx + sx * 8, base - 46), (cx + sx * 10, base - 58)], "red", sw=4)
        p.oval(cx + sx * 10, base - 62, 7, 7, "#ffffff", n=8, sw=2.5)
        p.dot(cx + sx * 10, base - 62, 3, "#3a2418")
    p.stroke([(cx - 8, base - 24), (cx, base - 20), (cx + 8, base - 24)], "#7a2a24", sw=2.5)
    p.gloss(cx - 12, base - 40, 10, 5, a=0.6)
    return doc.to_string()


@room("BeachScene", "BCH", "Beach Hut")
def beach(r, layer, p):
    if layer == "layout":
        return layout(r)
    if layer == "backdrop":
        rk.sky(p, "#8fd3f4", "#e8f7fb", 0, 820)
        rk.sun(p, 200, 300, 64)
        for x, y, s in ((620, 220, 64), (930, 420, 50), (320, 620, 44)):
            rk.cloud(p, x, y, s)
        sea(p, 820, 1560)
        p.oval(860, 824, 120, 26, "sage", kind=None, outline=False, n=16)      # a distant island
        p.oval(840, 810, 30, 40, "leaf", kind=None, outline=False, n=10)
        for x, y, s in ((420, 560, 1.0), (500, 610, 0.8), (760, 700, 0.9)):
            seagull(p, x, y, s)
        p.g.path("M0,1560 C300,1530 700,1590 1080,1550 L1080,1920 L0,1920 Z", fill=p.grad("sand", "v", 0.1))
        p.g.path("M0,1560 C300,1530 700,1590 1080,1550", fill="none", stroke="#ffffff", stroke_width=10,
                 stroke_opacity="0.7")
        palm(p, 20, 1760, 560, 1)
        palm(p, 1060, 1760, 520, -1)
        rnd = random.Random(7)
        for i in range(30):
            p.dot(rnd.uniform(0, W), rnd.uniform(1700, 1900), rnd.uniform(2, 4), dark("sand", 0.2), a=0.5)
        return
    if layer == "room":
        # the sun deck on the roof: a striped awning on posts, bunting, a rope railing
        for x in (100, 980):
            p.rbox(x - 12, 470, 24, 520, 8, "ivory", amp=0.3, sw=4)
        aw = 470
        p.rbox(70, aw - 40, 940, 40, 10, "ivory", amp=0.3)
        for i in range(10):
            x0 = 70 + i * 94
            p.g.path("M%s,%s L%s,%s L%s,%s A47,30 0 0,1 %s,%s Z" % tuple(svg.fmt(v) for v in (
                x0, aw - 4, x0 + 94, aw - 4, x0 + 94, aw + 30, x0, aw + 30)),
                fill=col("coral" if i % 2 else "#ffffff"), stroke=line_of("coral"), stroke_width=3)
        rk.bunting(p, 120, 960, 540, sag=40, colors=("sky", "butter", "coral", "mint"))
        rk.floor_band(p, 80, 960, 920, 52, "#e9d2a8")
        rope_rail(p, 80, 1000, 962, posts=7)
        # the cabin: blue and white plank walls
        win = (690, 1140, 170, 210, 12)
        rk.shell(p, 50, 1012, 980, 698, 18, "#fdf6ea", holes=[win])
        p.rbox(60, 1030, 960, 30, 8, "woodd", amp=0.3, sw=4)
        rk.wall(p, 80, 1060, 920, 512, "#eaf6fb", holes=[win])
        for i in range(12):
            x = 80 + i * 76.7
            if i % 2 == 0:
                segs = [(1060, 1572)]
                if x + 76 > win[0] and x < win[0] + win[2]:
                    segs = [(1060, win[1]), (win[1] + win[3], 1572)]
                for a, b in segs:
                    p.g.rect(x, a, 76.7, b - a, fill=col("#bfe3f2"), fill_opacity="0.8")
            p.g.line(x, 1060, x, 1572, stroke=col("#9cc8dc"), stroke_width=2)
        rk.window(p, *win[:4], frame="ivory", bars=(1, 0), curtains=None, r=12)
        porthole(p, 250, 1200, 56)
        net(p, 420, 1110, 240, 160)
        p.g.circle(660, 1340, 50, fill="none", stroke=col("red"), stroke_width=22)      # a life ring on the wall
        for a in (45, 135, 225, 315):
            rr = math.radians(a)
            p.g.line(660 + math.cos(rr) * 40, 1340 + math.sin(rr) * 40, 660 + math.cos(rr) * 60,
                     1340 + math.sin(rr) * 60, stroke="#ffffff", stroke_width=22)
        p.g.circle(660, 1340, 50, fill="none", stroke=line_of("red"), stroke_width=2)
        rk.nail(p, 455, 1112)
        # a surfboard leaning in the corner (scenery)
        p.g.path(svg.ellipse_d(0, 0, 34, 190), fill=p.grad("butter", "h"), stroke=line_of("butter"), stroke_width=5,
                 transform="translate(960,1390) rotate(8)")
        p.g.path("M-4,-180 L-4,180", stroke=col("coral"), stroke_width=8, transform="translate(960,1390) rotate(8)")
        rk.skirting(p, 80, 1572, 920, "ivory")
        rk.floor_band(p, 80, 1572, 920, 62, "#e6c79a")
        # stilts and sand in front
        p.g.rect(50, 1660, 980, 50, fill=col("#d9b27c"))
        for x in (120, 380, 700, 960):
            p.rbox(x - 16, 1650, 32, 70, 8, "woodd", amp=0.2)
        p.g.path("M0,1700 C300,1680 700,1720 1080,1696 L1080,1920 L0,1920 Z", fill=p.grad("sand", "v", 0.08))
        for x, y in ((240, 1760), (820, 1790), (540, 1820)):
            p.oval(x, y, 14, 10, "pink", n=10, sw=3)
        return
    if layer == "locked":
        x, y, w, h = r.zone
        rk.drape(p, x, y, w, h, "#b9d9ee", seed=5)
        rk.lock_badge(p, x + w / 2, y + h / 2 - 10, 74)


def extra_files(r):
    out = {"BeachScene_deco_crab": crab_picture(None)}
    for k in range(3):
        out["BeachScene_deco_crab_run_%d" % k] = crab_picture(k)
    return out
