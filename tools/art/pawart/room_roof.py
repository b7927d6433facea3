"""The green roof: a top-floor flat in the city (the start room) under a roof garden (the
extension), with a small plane crossing the sky now and then."""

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
    r.zone = (70, 430, 940, 602)
    r.place(0, "small", 190, G0, "s1")
    r.pairs.append(["%s_g0_l1" % c, "%s_g0_s2" % c, "%s_g0_s3" % c])
    r.place(0, "large", 430, G0, "l1", pair=0)
    r.place(0, "small", 350, G0, "s2", pair=0)
    r.place(0, "small", 515, G0, "s3", pair=0)
    r.place(0, "small", 690, G0, "s4")
    r.place(0, "food", 880, G0, "food")
    r.place(0, "guest", 540, 1370, "sill")
    r.place(1, "food", 180, G1, "food")
    r.place(1, "small", 360, G1, "s1")
    r.place(1, "large", 600, G1, "l1")
    r.place(1, "small", 860, G1, "s2")
    r.place(0, "guest", 930, 408, "tank")
    r.fuji = (130, 1130, 150, 124)
    r.decorations.append({
        "name": "plane", "motion": "AirplaneAnimation",
        "picture": "Images/Levels/GreenRoofScene/GreenRoofScene_deco_plane",
        "x": -60.0, "y": 150.0, "layer": "between backdrop and room",
        "note": "starts left of the picture and flies right across the sky (logical px)"})


def skyline(p, base, colors, seed, tall=(180, 420), n=10, lit=False):
    rnd = random.Random(seed)
    x = -20
    while x < W + 20:
        w = rnd.uniform(80, 150)
        h = rnd.uniform(*tall)
        c = colors[int(rnd.uniform(0, len(colors)))]
        p.g.rect(x, base - h, w, h + 10, rx=6, fill=col(c))
        if rnd.random() < 0.3:
            p.g.rect(x + w * 0.3, base - h - 30, w * 0.4, 30, rx=4, fill=col(c))
        for j in range(int(h // 46)):
            for i in range(int(w // 34)):
                if rnd.random() < 0.55:
                    p.g.rect(x + 12 + i * 34, base - h + 18 + j * 46, 14, 20, rx=3,
                             fill="#fff3c0" if lit and rnd.random() < 0.6 else "#ffffff",
                             fill_opacity="0.55" if not lit else "0.85")
        x += w + rnd.uniform(6, 20)


def plane_picture():
    doc = svg.Doc(200, 90)
    p = Painter(doc, seed=9, sw=3.5)
    p.blob([(20, 46), (40, 34), (150, 32), (182, 40), (190, 48), (176, 58), (40, 60)], "ivory", "v", tension=0.8)
    p.poly([(80, 46), (118, 46), (92, 84), (74, 84)], "coral", round_r=6)
    p.poly([(88, 38), (112, 38), (96, 10), (82, 10)], "coral", round_r=6)
    p.poly([(24, 44), (44, 40), (32, 12), (18, 12)], "sky", round_r=6)
    for k in range(4):
        p.dot(120 + k * 14, 44, 4.5, "sky", outline=True)
    p.g.rect(150, 36, 20, 8, rx=4, fill=col("navy"))
    p.stroke([(40, 54), (170, 54)], "coral", sw=3, a=0.7)
    return doc.to_string()


def planter(p, x, floor, w, h=70, c="woodl"):
    """A raised bed of flowers and herbs, painted against the roof's back edge."""
    p.rbox(x, floor - h, w, h, 8, c)
    kit.planks(p, x, floor - h, x + w, floor, "woodd", n=2, vertical=False)
    rnd = random.Random(int(x))
    for k in range(int(w // 30)):
        fx = x + 16 + k * 30
        p.leaf(fx, floor - h, 40, -90 + rnd.uniform(-30, 30), "green", width=0.4)
        if k % 2:
            p.flower(fx, floor - h - 34, 12, rnd.choice(("pink", "butter", "lilac", "#ffffff")), n=5, outline=False)


@room("GreenRoofScene", "GRF", "Green Roof")
def green_roof(r, layer, p):
    if layer == "layout":
        return layout(r)
    if layer == "backdrop":
        rk.sky(p, "#b6e2f7", "#fdf0de", 0, 1500)
        rk.sun(p, 150, 260, 54)
        for x, y, s in ((520, 200, 60), (900, 330, 54), (300, 560, 40)):
            rk.cloud(p, x, y, s)
        skyline(p, 1300, ("#c9d6ec", "#d8d2ea", "#cfe0e6"), 3, tall=(300, 700))
        skyline(p, 1720, ("#a9bbdc", "#b9b0d8", "#aac8d0"), 8, tall=(200, 520))
        p.g.rect(0, 1700, W, H - 1700, fill=col("#8d97b5"))
        return
    if layer == "room":
        # the roof garden: an open deck with planters, a pergola with string lights, a water tank
        # the water tank stands on a steel frame rising from the roof
        for x in (872, 988):
            p.rbox(x - 7, 410, 14, 480, 4, "greyd", amp=0)
        for k in range(4):
            y0 = 440 + k * 110
            p.stroke([(872, y0), (988, y0 + 100)], "greyd", sw=4, smooth=False)
            p.stroke([(988, y0), (872, y0 + 100)], "greyd", sw=4, smooth=False)
        p.rbox(860, 300, 140, 110, 20, "#c9a27a")
        for k in range(4):
            p.g.line(866, 320 + k * 26, 994, 320 + k * 26, stroke=dark("#c9a27a", 0.25), stroke_width=3)
        p.poly([(850, 306), (930, 250), (1010, 306)], "#a9825a", round_r=10)
        for x in (880, 980):
            p.rbox(x - 6, 410, 12, 40, 4, "greyd", amp=0)
        p.rbox(840, 404, 180, 14, 6, "greyd", amp=0.2)                   # the tank's platform (a guest seat)
        for x in (110, 560):
            p.rbox(x - 10, 520, 20, 450, 8, "woodl", amp=0.3, sw=4)
        p.rbox(90, 510, 500, 24, 8, "woodl", amp=0.3)
        for k in range(6):
            p.rbox(100 + k * 94, 498, 16, 44, 5, "woodl", amp=0.2, sw=3)
        rk.string_lights(p, 120, 560, 560, sag=40)
        # roses climbing the pergola post
        for k in range(6):
            p.leaf(560, 900 - k * 60, 34, 180 + (k % 2) * 180 - 30, "green", width=0.5)
            p.flower(566 - (k % 2) * 12, 880 - k * 60, 11, "rose", n=5, outline=False)
        # a low white trellis along the back edge of the roof
        p.rbox(80, 862, 920, 12, 5, "ivory", amp=0.2, sw=3)
        for i in range(24):
            x = 90 + i * 38.5
            p.rbox(x - 5, 850, 10, 112, 4, "ivory", amp=0, sw=2.5)
        for i in range(12):
            x = 90 + i * 77
            p.stroke([(x, 950), (x + 77, 880)], "#e8e0d2", sw=4, smooth=False)
        # a lemon tree in a tub and the raised bed
        kit.pot(p, 120, 962, 80, 64, "navy")
        p.stroke([(120, 900), (124, 760)], "woodr", sw=10)
        for dx, dy, rr in ((-40, 720, 50), (40, 730, 46), (0, 680, 56)):
            p.oval(120 + dx, dy, rr, rr * 0.85, "green", kind="r", n=14)
        for dx, dy in ((-30, 700), (20, 740), (40, 690), (-10, 660)):
            p.oval(120 + dx, dy, 9, 10, "butter", kind="r", n=8, sw=2.5)
        planter(p, 660, 962, 320, 80)
        rk.floor_band(p, 80, 960, 920, 52, "#9ccf86", kind="grass")
        # butterflies
        for x, y, c_ in ((760, 700, "lilac"), (300, 760, "butter")):
            for sx in (-1, 1):
                p.oval(x + sx * 10, y, 10, 14, c_, n=8, sw=2.5)
            p.g.line(x, y - 10, x, y + 10, stroke=col("charcoal"), stroke_width=3)
        # the building and the top-floor flat
        win = (330, 1110, 420, 250, 14)
        rk.shell(p, 50, 1012, 980, 908, 14, "#e9c9a8", holes=[win])
        p.rbox(60, 1030, 960, 30, 8, "greyd", amp=0.3, sw=4)
        rk.wall(p, 80, 1060, 920, 512, "#f4efe4", holes=[win], pattern="leaves", pattern_c="#cfe3c0")
        rk.window(p, *win[:4], frame="#5f6f80", bars=(2, 1), curtains="mint", r=14, tint=0.15)
        # hanging planters and a wall shelf of succulents
        for x in (180, 900):
            p.g.line(x, 1060, x, 1140, stroke=col("woodd"), stroke_width=3)
            kit.pot(p, x, 1190, 60, 48, "ivory")
            for a in (-150, -110, -70, -30, 110, 70):
                p.leaf(x, 1150, 50, a, "green", width=0.4)
        rk.deco_shelf(p, 810, 1270, 160, "woodl")
        rk.skirting(p, 80, 1572, 920, "ivory")
        rk.floor_band(p, 80, 1572, 920, 62, "#c99f72")
        # the floors below: a row of windows going down past the toolbar
        for i in range(5):
            x = 110 + i * 190
            p.rbox(x, 1660, 140, 180, 10, "#f8f1e6", amp=0.3, sw=4)
            p.g.rect(x + 12, 1672, 116, 156, rx=6, fill=col("#a9c8e6"), fill_opacity="0.8")
            p.g.line(x + 70, 1672, x + 70, 1828, stroke="#f8f1e6", stroke_width=6)
        return
    if layer == "locked":
        x, y, w, h = r.zone
        rk.drape(p, x, y, w, h, "#c5e3c0", seed=2)
        rk.lock_badge(p, x + w / 2, y + h / 2 - 10, 74)


def extra_files(r):
    return {"GreenRoofScene_deco_plane": plane_picture()}
