"""The loft: an old brick warehouse with a huge arched window (the start room) and a
mezzanine gallery with an iron railing under the skylights (the extension)."""

import math
import random

from . import svg
from . import roomkit as rk
from .rooms import room, W, H
from .room_roof import skyline, plane_picture
from .style import P, Painter, col, light, dark, line_of, round_corners
from .items import kit

G0, G1 = 1612, 982


def layout(r):
    c = r.code
    r.zone = (70, 452, 940, 580)
    r.place(0, "food", 170, G0, "food")
    r.place(0, "small", 340, G0, "s1")
    r.place(0, "small", 510, G0, "s2")
    r.pairs.append(["%s_g0_l1" % c, "%s_g0_s3" % c, "%s_g0_s4" % c])
    r.place(0, "large", 770, G0, "l1", pair=0)
    r.place(0, "small", 690, G0, "s3", pair=0)
    r.place(0, "small", 860, G0, "s4", pair=0)
    r.place(0, "guest", 540, 1412, "sill")
    r.place(1, "small", 180, G1, "s1")
    r.place(1, "large", 420, G1, "l1")
    r.place(1, "small", 650, G1, "s2")
    r.place(1, "food", 880, G1, "food")
    r.place(1, "small", 860, 760, "shelf")
    r.place(0, "guest", 200, 420, "beam")
    r.fuji = (120, 1110, 150, 124)
    r.decorations.append({
        "name": "plane", "motion": "AirplaneAnimation",
        "picture": "Images/Levels/LoftScene/LoftScene_deco_plane",
        "x": -60.0, "y": 130.0, "layer": "between backdrop and room",
        "note": "crosses the evening sky, seen through the big window"})


@room("LoftScene", "LFT", "City Loft")
def loft(r, layer, p):
    if layer == "layout":
        return layout(r)
    if layer == "backdrop":
        rk.sky(p, "#6f6fb0", "#ffc7a0", 0, 1500, mid="#c99ac0")
        rnd = random.Random(2)
        for i in range(40):
            p.dot(rnd.uniform(0, W), rnd.uniform(0, 700), rnd.uniform(1.5, 3.5), "#ffffff", a=rnd.uniform(0.4, 0.9))
        p.oval(820, 260, 60, 60, "#fff4d6", kind="r", outline=False, n=18)      # the moon
        skyline(p, 1450, ("#8d7fb8", "#9a86b5", "#7f86b8"), 12, tall=(300, 800), lit=True)
        skyline(p, 1720, ("#6d6499", "#75699e", "#676f9e"), 4, tall=(200, 600), lit=True)
        p.g.rect(0, 1700, W, H - 1700, fill=col("#5c5580"))
        return
    if layer == "room":
        # flat roof with skylights and a chimney pipe
        p.rbox(30, 380, 1020, 80, 12, "#6f6a78", sw=6)
        for x in (180, 460, 740):
            p.poly([(x, 384), (x + 40, 330), (x + 160, 330), (x + 200, 384)], "#8fb8d8", round_r=8, sw=5)
            p.g.line(x + 100, 334, x + 100, 382, stroke=col("#5f5866"), stroke_width=5)
        p.rbox(930, 260, 50, 130, 8, "greyd")
        p.rbox(180, 404, 60, 16, 5, "woodr", amp=0.2)                       # a beam end for a guest
        # the shell: brick
        win = (300, 1090, 480, 330, 0, "arch")
        rk.shell(p, 50, 440, 980, 1270, 14, "#c9876a", holes=[win])
        # the mezzanine: concrete wall, posters, pendant lamps, an iron railing
        rk.wall(p, 80, 470, 920, 490, "#d9d4ce", pattern="bricks", pattern_c="#cbc4bc")
        for x, c1, c2 in ((180, "butter", "coral"), (600, "mint", "navy")):
            p.rbox(x, 560, 120, 160, 6, "ivory", amp=0.3, sw=4)
            p.g.rect(x + 14, 574, 92, 100, fill=col(c1))
            p.oval(x + 60, 624, 26, 26, c2, kind=None, outline=False, n=14)
            p.g.rect(x + 14, 684, 92, 10, fill=col(c2))
        rk.shelf(p, 780, 760, 170, "woodd")
        rk.string_lights(p, 90, 990, 490, sag=30, colors=("butter", "#fff3c0"))
        for x in (470, 960):
            p.g.line(x, 470, x, 560, stroke=col("woodd"), stroke_width=3)
            kit.pot(p, x, 610, 56, 46, "ivory")
            for a in (-150, -110, -70, -30, 120, 60, 90):
                p.leaf(x, 570, 54, a, "green", width=0.35)
        for x in (320, 760):
            rk.hanging_lamp(p, x, 470, 70, "charcoal")
        p.g.rect(80, 955, 920, 8, fill=col("#3f3a48"))
        rk.floor_band(p, 80, 960, 920, 52, "#b88a5e")
        for i in range(19):
            x = 90 + i * 50
            p.g.line(x, 1010, x, 1012, stroke="#3f3a48", stroke_width=2)
        p.rbox(60, 1030, 960, 30, 8, "#3f3a48", amp=0.3, sw=4)
        # the railing is drawn over the mezzanine floor's front edge
        # ground floor: brick wall, a huge arched steel window, pipes
        rk.wall(p, 80, 1060, 920, 512, "#d9926f", holes=[win], pattern="bricks", pattern_c="#e8a888")
        _arched_window(p, *win[:4])
        p.g.line(990, 1060, 990, 1572, stroke=col("greyd"), stroke_width=16)
        p.g.line(990, 1200, 940, 1200, stroke=col("greyd"), stroke_width=16)
        p.dot(990, 1200, 12, "grey", outline=True)
        rk.sconce(p, 200, 1180, "butter")
        rk.clock(p, 880, 1130, 38, "ivory", "charcoal")
        # a big leafy plant in the corner
        kit.pot(p, 110, 1572, 70, 60, "charcoal")
        for a, ln in ((-150, 90), (-125, 120), (-100, 140), (-80, 130), (-55, 110), (-30, 90)):
            p.leaf(110, 1512, ln, a, "forest", width=0.55)
        rk.hanging_lamp(p, 780, 1060, 40, "mustard")
        rk.skirting(p, 80, 1572, 920, "#3f3a48")
        rk.floor_band(p, 80, 1572, 920, 62, "#a8774f")
        rk.rug(p, 540, 1610, 300, 24, "teal", "mint")
        p.g.rect(50, 1660, 980, 50, fill=col("#8d5a48"))
        for i in range(12):
            p.rbox(58 + i * 81, 1666, 74, 38, 6, "#a86a52", amp=0.2, sw=2.5)
        return
    if layer == "locked":
        x, y, w, h = r.zone
        rk.drape(p, x, y, w, h, "#d2c4b8", seed=9)
        rk.lock_badge(p, x + w / 2, y + h / 2 - 10, 74)


def _arched_window(p, x, y, w, h):
    """A factory window: steel frame, round top, small panes (its glass is a hole in the wall)."""
    g = p.g
    top = y + w / 2
    g.path("M%s,%s L%s,%s A%s,%s 0 0,1 %s,%s L%s,%s Z" % tuple(svg.fmt(v) for v in (
        x, y + h, x, top, w / 2, w / 2, x + w, top, x + w, y + h)), fill=col("sky"), fill_opacity="0.15")
    frame = "M%s,%s L%s,%s A%s,%s 0 0,1 %s,%s L%s,%s Z" % tuple(svg.fmt(v) for v in (
        x, y + h, x, top, w / 2, w / 2, x + w, top, x + w, y + h))
    g.path(frame, fill="none", stroke="#3f3a48", stroke_width=18, stroke_linejoin="round")
    for i in range(1, 6):
        bx = x + w * i / 6.0
        dy = w / 2 - math.sqrt(max(0.0, (w / 2) ** 2 - (bx - x - w / 2) ** 2))
        g.line(bx, top - (w / 2 - dy) + 2, bx, y + h, stroke="#3f3a48", stroke_width=7)
    for j in range(1, 4):
        by = top + (y + h - top) * j / 4.0
        g.line(x, by, x + w, by, stroke="#3f3a48", stroke_width=7)
    g.path("M%s,%s A%s,%s 0 0,1 %s,%s" % tuple(svg.fmt(v) for v in (x + w * 0.18, top, w * 0.32, w * 0.32, x + w * 0.82, top)),
           fill="none", stroke="#3f3a48", stroke_width=7)
    p.rbox(x - 24, y + h, w + 48, 22, 6, "#8d8696", amp=0.3)


def extra_files(r):
    return {"LoftScene_deco_plane": plane_picture()}
