"""The cottage: the first room. The ground floor is where a new player starts; the upper
floor is the extension."""

from . import svg
from . import roomkit as rk
from .rooms import room, W, H
from .style import P, col, light, dark, line_of

def tsh_layout(r):
    g0, g1 = 1612, 982
    r.zone = (70, 452, 940, 580)
    r.place(0, "food", 190, g0, "food")
    r.place(0, "guest", 205, 1404, "guest", None)
    r.place(0, "small", 372, g0, "s1")
    r.pairs.append(["%s_g0_l1" % r.code, "%s_g0_s2" % r.code, "%s_g0_s3" % r.code])
    r.place(0, "large", 612, g0, "l1", pair=0)
    r.place(0, "small", 530, g0, "s2", pair=0)
    r.place(0, "small", 700, g0, "s3", pair=0)
    r.place(0, "small", 880, g0, "s4")
    r.place(1, "small", 190, g1, "s1")
    r.place(1, "large", 430, g1, "l1")
    r.place(1, "small", 662, g1, "s2")
    r.place(1, "food", 880, g1, "food")
    r.place(1, "small", 868, 786, "shelf")
    r.place(0, "guest", 540, 410, "attic")
    r.fuji = (420, 1140, 170, 140)


@room("TwoStoriedHouseScene", "TSH", "Cottage")
def two_storied_house(r, layer, p):
    if layer == "layout":
        return tsh_layout(r)
    if layer == "backdrop":
        rk.sky(p, "#a9dcf5", "#fdf1dc", 0, 1500, mid="#cdeaf6")
        rk.sun(p, 900, 250, 62)
        for x, y, s in ((170, 230, 70), (640, 150, 54), (980, 520, 60), (90, 760, 46)):
            rk.cloud(p, x, y, s)
        rk.hills(p, 1420, "sage", 60, seed=2, bottom=1920)
        rk.hills(p, 1560, "leaf", 50, seed=5, bottom=1920)
        for x, h in ((30, 330), (1050, 360)):
            rk.tree(p, x, 1700, h)
        p.g.rect(0, 1690, W, H - 1690, fill=p.g.lin([(0, col("leaf")), (1, dark("leaf", 0.1))], 0, 1690, 0, H,
                                                       user=True))
        rk.grass_tufts(p, 1760, c="green", n=30)
        return
    if layer == "room":
        # roof
        p.poly([(10, 470), (540, 160), (1070, 470)], "coral", round_r=30, sw=6)
        for row in range(5):
            y = 250 + row * 46
            half = (y - 160) / 310.0 * 530
            n = int(half * 2 // 56)
            for i in range(n):
                x = 540 - half + 20 + i * (half * 2 - 40) / max(1, n - 1)
                p.g.path("M%s,%s A26,22 0 0,0 %s,%s" % (svg.fmt(x - 26), svg.fmt(y), svg.fmt(x + 26), svg.fmt(y)),
                         fill="none", stroke=dark("coral", 0.25), stroke_width=3, stroke_opacity="0.6")
        p.rbox(772, 196, 74, 150, 8, "red")
        p.rbox(760, 186, 98, 28, 8, dark("red", 0.15))
        p.oval(540, 350, 64, 64, "cream", n=24, sw=6)
        p.rbox(466, 404, 148, 18, 7, "woodd", amp=0.3)          # a ledge for a visiting guest
        p.g.circle(540, 350, 46, fill=col("sky"), fill_opacity="0.35")
        p.g.line(540, 304, 540, 396, stroke=col("cream"), stroke_width=8)
        p.g.line(494, 350, 586, 350, stroke=col("cream"), stroke_width=8)
        # house shell
        win_u = (560, 540, 190, 220)
        win_g = (110, 1150, 190, 230)
        rk.shell(p, 50, 440, 980, 1270, 26, "#f3e2c6", holes=[win_u + (10,), win_g + (10,)])
        p.g.rect(50, 1660, 980, 50, fill=col("#c8b7a6"))
        for i in range(12):
            p.rbox(58 + i * 81, 1664, 74, 40, 10, light("#b9a896", 0.1), amp=0.3, sw=2.5)
        # upper floor (the extension): mint wall with white dots, a window with curtains
        rk.wall(p, 80, 470, 920, 490, "mint", holes=[win_u + (10,)], pattern="dots", pattern_c="#ffffff")
        rk.window(p, *win_u, frame="cream", curtains="rose", bars=(1, 1))
        rk.skirting(p, 80, 960, 920, "cream")
        rk.floor_band(p, 80, 960, 920, 52, "woodl")
        rk.shelf(p, 790, 786, 160)
        rk.hanging_lamp(p, 300, 470, 90, "butter")
        rk.picture_frame(p, 130, 600, 120, 150, "woodd", "lilac",
                         art=lambda q, x, y, w, h: _art_heart(q, x, y, w, h))
        rk.bunting(p, 110, 520, 500, sag=40)
        rk.sconce(p, 520, 620)
        rk.photo(p, 790, 560, 80, 96, "cream", "peach", tilt=-4)
        rk.photo(p, 890, 590, 70, 80, "cream", "mint", tilt=5)
        # the slab between the floors
        p.rbox(60, 1030, 960, 30, 8, "woodd", amp=0.3, sw=4)
        # ground floor: butter stripes, a window, the picture nail, a clock, a door
        rk.wall(p, 80, 1060, 920, 500, "butter", holes=[win_g + (10,)], pattern="stripes", pattern_c="#fff6d8")
        rk.window(p, *win_g, frame="cream", curtains="sky", bars=(1, 1))
        rk.nail(p, 505, 1132)
        rk.clock(p, 720, 1170, 44)
        rk.deco_shelf(p, 840, 1250, 170)
        rk.hanging_lamp(p, 610, 1060, 60, "mint")
        rk.photo(p, 330, 1200, 64, 76, "woodl", "lilac", tilt=-6)
        rk.door(p, 880, 1572, 110, 250, "wood")
        rk.skirting(p, 80, 1572, 920, "cream")
        rk.floor_band(p, 80, 1572, 920, 62, "wood")
        rk.rug(p, 600, 1606, 250, 24, "rose", "pink")
        # front garden tufts and flowers before the foundation
        rk.bush(p, 60, 1730, 52, "leaf", flowers="pink")
        rk.bush(p, 1020, 1730, 56, "leaf", flowers="butter")
        return
    if layer == "locked":
        x, y, w, h = r.zone
        rk.drape(p, x, y, w, h, "lilac", seed=4)
        rk.lock_badge(p, x + w / 2, y + h / 2 - 10, 74)
        return


def _art_heart(q, x, y, w, h):
    q.g.rect(x, y, w, h, fill=col("lilac"))
    q.heart(x + w / 2, y + h / 2, min(w, h) * 0.28, "rose")


