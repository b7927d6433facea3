"""Things cats wear or hold: collars, bows, hats, glasses, and the guests' props.

Head-worn pieces are laid out in head units (u, v: one unit is the head radius, v grows down,
the head centre is 0, 0) and follow the head's tilt, so they sit right in every pose.
"""

import math

import geom
from rig import Part
from svg import poly_el, line_el, ellipse_el, circle_el
from colour import WHITE, lighten, darken, OUTLINE

GOLD = "#f2c14e"
RED = "#e0575b"
NAVY = "#4a5a8c"
GREEN = "#7dbb6e"
BROWN = "#a87654"

COLOURS = {
    "red": RED, "pink": "#f49ac1", "rose": "#f07c98", "blue": "#6fa8dc", "sky": "#8fd0f0", "green": GREEN,
    "mint": "#8fe0c0", "yellow": "#f7d35c", "purple": "#b08fd8", "teal": "#55b7b0", "orange": "#f29a4c",
    "navy": NAVY, "white": WHITE, "gold": GOLD, "lilac": "#c9a9e6", "brown": BROWN, "black": "#4b4450",
}


def col(name, default=RED):
    if not name:
        return default
    return COLOURS.get(name, name)


class HeadSpace:
    """Maps head units onto the canvas for one head anchor."""

    def __init__(self, a):
        self.cx, self.cy, self.R, self.tilt = a["x"], a["y"], a["r"], a["tilt"]
        self.z = a["z"]
        self.layer = a["layer"]
        self.view = a.get("view", "front")
        self.turn = a.get("turn", 0.0)

    def p(self, u, v):
        return geom.rot((self.cx + u * self.R, self.cy + v * self.R), self.tilt, (self.cx, self.cy))

    def poly(self, pts):
        return [self.p(u, v) for (u, v) in pts]

    def arc(self, r, a0, a1, n=16, ry=None):
        ry = r if ry is None else ry
        return [(r * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
                 ry * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]

    def ell(self, u, v, ru, rv, deg=0.0, n=20):
        return self.poly(geom.ellipse(u, v, ru, rv, deg, n=n))

    def part(self, key, pts, fill, dz, layer=None, outline=True, sw=2.6, decor=None, opacity=None, stroke=None):
        return Part(key, pts, "", self.z + dz, layer=layer or self.layer, fill=fill, outline=outline, sw=sw,
                    decor=decor, opacity=opacity, stroke=stroke)


def _tube_u(pts_u, w, hs, key, fill, dz, layer=None, sw=2.6, tuft=0.0):
    line = hs.poly(geom.catmull(pts_u, per=6))
    poly = geom.tube(line, w * hs.R, w * hs.R)
    if tuft:
        poly = geom.tufted(poly, tuft, period=9.0)
    return hs.part(key, poly, fill, dz, layer=layer, sw=sw)


# ---------------------------------------------------------------------------------------------
# holiday hats: these also exist as separate pictures the cat view puts on a still pose

def santa_hat(hs, dz=5.0, key="santahat", scale=1.0):
    if scale != 1.0:
        hs = HeadSpace({"x": hs.cx, "y": hs.cy + hs.R * (1 - scale) * 0.9, "r": hs.R * scale, "tilt": hs.tilt,
                        "z": hs.z, "layer": hs.layer, "view": hs.view})
    parts = []
    cap = [(-0.86, -0.52), (-0.7, -1.05), (-0.3, -1.42), (0.2, -1.5), (0.7, -1.3), (1.05, -0.95), (1.3, -0.5),
           (1.36, -0.2), (1.12, -0.28), (0.95, -0.62), (0.78, -0.6)]
    cap = geom.catmull(cap, per=5)
    brim_line = hs.arc(1.0, 200, 340, 14, ry=0.84)
    brim_line = [(u, v - 0.02) for (u, v) in brim_line]
    parts.append(hs.part(key + "_cap", hs.poly(cap + [(0.6, -0.62), (-0.2, -0.82)]), RED, dz,
                         decor=[lambda doc, coat: [line_el(hs.poly([(0.1, -1.2), (0.55, -1.1), (1.0, -0.7)]),
                                                           lighten(RED, 0.35), 3.0, opacity=0.7)]]))
    brim = geom.tube(hs.poly(brim_line), 0.15 * hs.R, 0.15 * hs.R)
    parts.append(hs.part(key + "_brim", geom.tufted(brim, 2.2, period=8.0), WHITE, dz + 0.1))
    ball = geom.tufted(hs.ell(1.3, -0.18, 0.2, 0.2, n=22), 1.8, period=7.0)
    parts.append(hs.part(key + "_ball", ball, WHITE, dz + 0.2))
    return parts


def antlers(hs, dz=5.0, key="antlers"):
    parts = []
    band = geom.tube(hs.poly(hs.arc(0.96, 205, 335, 14, ry=0.82)), 0.07 * hs.R, 0.07 * hs.R)
    antler_col = "#c99563"
    for side in (-1, 1):
        stem = [(side * 0.42, -0.75), (side * 0.55, -1.25), (side * 0.62, -1.7), (side * 0.5, -2.05)]
        parts.append(_tube_u(stem, 0.075, hs, key + "_stem%d" % side, antler_col, dz))
        for (a, b, c) in (((0.57, -1.4), (0.9, -1.55), (1.05, -1.85)), ((0.6, -1.6), (0.38, -1.78), (0.28, -1.98)),
                          ((0.53, -1.15), (0.78, -1.2), (0.88, -1.38))):
            parts.append(_tube_u([(side * a[0], a[1]), (side * b[0], b[1]), (side * c[0], c[1])], 0.058, hs,
                                 key + "_tine%d_%d" % (side, len(parts)), antler_col, dz - 0.05))
    parts.append(hs.part(key + "_band", band, "#b0564f", dz + 0.1))
    for i, (u, v, d) in enumerate(((-0.22, -0.9, -30), (0.05, -0.93, 25))):
        leaf = hs.ell(u, v, 0.17, 0.08, d, n=14)
        parts.append(hs.part(key + "_leaf%d" % i, leaf, "#6fae5e", dz + 0.2, sw=2.0))
    for i, (u, v) in enumerate(((-0.1, -0.86), (-0.02, -0.93), (-0.12, -0.97))):
        parts.append(hs.part(key + "_berry%d" % i, hs.ell(u, v, 0.06, 0.06, n=10), RED, dz + 0.3, sw=1.6))
    return parts


# ---------------------------------------------------------------------------------------------
# everyday and guest accessories

def collar(hs, colour, bell=True, dz=-0.3):
    c = col(colour)
    line = hs.arc(0.74, 20, 160, 14, ry=1.02)
    band = geom.tube(hs.poly(line), 0.095 * hs.R, 0.095 * hs.R)
    parts = [hs.part("collar", band, c, dz, sw=2.2)]
    if bell:
        b = hs.p(0.0, 1.12)
        parts.append(hs.part("collar_bell", geom.ellipse(b[0], b[1], 0.12 * hs.R, 0.12 * hs.R, n=16), GOLD,
                             0.6, sw=2.0, decor=[lambda doc, coat, b=b: [
                                 line_el([(b[0] - 3, b[1] + 1.5), (b[0] + 3, b[1] + 1.5)], OUTLINE, 1.6),
                                 circle_el(b[0] - 1.6, b[1] - 2.0, 1.4, WHITE, opacity=0.8)]]))
    return parts


def bandana(hs, colour, dz=-0.25):
    c = col(colour, "#5fb3a8")
    tri = hs.poly([(-0.78, 0.72), (0.78, 0.72), (0.5, 1.0), (0.0, 1.42), (-0.5, 1.0)])
    tri = geom.catmull(tri + [tri[0]], per=3)

    def dots(doc, coat):
        out = []
        for (u, v) in ((-0.35, 0.9), (0.3, 0.92), (0.0, 1.15), (-0.1, 0.82), (0.45, 0.8)):
            p = hs.p(u, v)
            out.append(circle_el(p[0], p[1], 0.045 * hs.R, WHITE, opacity=0.85))
        return out
    return [hs.part("bandana", tri, c, dz, sw=2.4, decor=[dots])]


def scarf(hs, colour, dz=-0.25):
    c = col(colour)
    band = geom.tube(hs.poly(hs.arc(0.8, 15, 165, 14, ry=1.0)), 0.13 * hs.R, 0.13 * hs.R)
    end = hs.poly([(0.35, 0.9), (0.62, 0.92), (0.66, 1.55), (0.42, 1.5)])
    stripe_col = lighten(c, 0.5)

    def stripes(doc, coat):
        return [line_el(hs.poly([(0.38, 1.15), (0.64, 1.18)]), stripe_col, 3.0),
                line_el(hs.poly([(0.4, 1.35), (0.65, 1.38)]), stripe_col, 3.0)]
    return [hs.part("scarf_end", end, c, dz - 0.02, sw=2.4, decor=[stripes]), hs.part("scarf", band, c, dz, sw=2.4)]


def ruff(hs, dz=-0.2):
    line = hs.arc(0.82, 10, 170, 16, ry=0.98)
    band = geom.tufted(geom.tube(hs.poly(line), 0.2 * hs.R, 0.2 * hs.R), 3.0, period=9.0)
    return [hs.part("ruff", band, WHITE, dz, sw=2.4)]


def pearls(hs, dz=-0.2):
    parts = []
    for i, (u, v) in enumerate(hs.arc(0.7, 25, 155, 9, ry=1.08)):
        p = hs.p(u, v)
        parts.append(hs.part("pearl%d" % i, geom.ellipse(p[0], p[1], 0.075 * hs.R, 0.075 * hs.R, n=12), "#fbf3ec",
                             dz + 0.01 * i, sw=1.6))
    return parts


def bow(hs, colour, dz=1.5, side=1, at=None):
    c = col(colour, "#f49ac1")
    u, v = at if at else (side * 0.62, -0.78)
    parts = []
    for s in (-1, 1):
        wing = hs.poly(geom.catmull([(u, v), (u + s * 0.32, v - 0.2), (u + s * 0.38, v + 0.08), (u + s * 0.3, v + 0.18),
                                     (u, v)], per=5))
        parts.append(hs.part("bow_w%d" % s, wing, c, dz, sw=2.2))
    parts.append(hs.part("bow_knot", hs.ell(u, v, 0.09, 0.1, n=12), darken(c, 0.12), dz + 0.1, sw=2.0))
    return parts


def flower(hs, colour, dz=1.5, side=1):
    c = col(colour, "#f7a8c4")
    u, v = side * 0.7, -0.72
    parts = []
    for k in range(5):
        a = math.radians(k * 72 - 90)
        parts.append(hs.part("petal%d" % k, hs.ell(u + 0.13 * math.cos(a), v + 0.13 * math.sin(a), 0.12, 0.12, n=12),
                             c, dz, sw=1.8))
    parts.append(hs.part("petal_c", hs.ell(u, v, 0.07, 0.07, n=10), GOLD, dz + 0.1, sw=1.6))
    return parts


def glasses(hs, kind="round", colour=None):
    parts = []
    ex = 0.41
    if kind == "round":
        c = col(colour, "#8a5a44")
        for s in (-1, 1):
            parts.append(hs.part("glass%d" % s, hs.ell(s * ex, 0.02, 0.29, 0.29, n=24), WHITE, 0.8, sw=3.0,
                                 opacity=0.25, stroke=c))
        parts.append(hs.part("glass_bridge", geom.tube(hs.poly([(-0.13, -0.02), (0, -0.07), (0.13, -0.02)]), 1.5, 1.5),
                             c, 0.85, sw=1.5, stroke=c))
    elif kind in ("shades", "star"):
        c = col(colour, "#3d3344")
        for s in (-1, 1):
            if kind == "star":
                pts = []
                for k in range(10):
                    r = 0.34 if k % 2 == 0 else 0.16
                    a = math.radians(-90 + k * 36)
                    pts.append((s * ex + r * math.cos(a), 0.02 + r * math.sin(a)))
                lens = hs.poly(pts)
            else:
                lens = hs.poly(geom.catmull([(s * ex - 0.3, -0.14), (s * ex + 0.3, -0.14), (s * ex + 0.26, 0.16),
                                             (s * ex, 0.24), (s * ex - 0.26, 0.16), (s * ex - 0.3, -0.14)], per=4))
            hl = hs.p(s * ex - 0.08, -0.05)
            parts.append(hs.part("shade%d" % s, lens, c if kind == "shades" else "#f07c98", 0.8, sw=2.4,
                                 decor=[lambda doc, coat, hl=hl: [ellipse_el(hl[0], hl[1], 0.08 * hs.R, 0.04 * hs.R,
                                                                             WHITE, opacity=0.6, deg=-20)]]))
        parts.append(hs.part("shade_bridge", geom.tube(hs.poly([(-0.12, -0.06), (0.12, -0.06)]), 2.0, 2.0), c, 0.85,
                             sw=1.6))
    elif kind == "monocle":
        parts.append(hs.part("monocle", hs.ell(ex, 0.02, 0.3, 0.3, n=24), WHITE, 0.8, sw=3.2, opacity=0.25,
                             stroke=GOLD))
        chain = hs.poly([(ex + 0.28, 0.12), (ex + 0.45, 0.5), (ex + 0.38, 0.9)])
        parts.append(Part("monocle_chain", [], "", hs.z + 0.8, layer=hs.layer, outline=False, decor=[
            lambda doc, coat: [line_el(geom.catmull(chain, per=5), GOLD, 1.8)]]))
    elif kind == "mask":
        c = col(colour, "#6ec0e0")
        lens = hs.poly(geom.catmull([(-0.78, -0.2), (0.78, -0.2), (0.72, 0.2), (0.12, 0.24), (0, 0.16),
                                     (-0.12, 0.24), (-0.72, 0.2), (-0.78, -0.2)], per=4))
        parts.append(hs.part("divemask", lens, "#bfe9f7", 0.8, sw=3.2, opacity=0.55, stroke=c))
        strap = geom.tube(hs.poly([(-0.95, -0.08), (-0.78, -0.05)]), 2.5, 2.5)
        parts.append(hs.part("divestrap", strap, c, 0.79, sw=1.5))
        snork = geom.tube(hs.poly(geom.catmull([(0.85, 0.3), (1.0, 0.1), (1.02, -0.6), (0.95, -1.0)], per=5)),
                          0.07 * hs.R, 0.07 * hs.R)
        parts.append(hs.part("snorkel", snork, "#f7c948", 0.7, sw=2.2))
    elif kind == "goggles":
        c = col(colour, "#f29a4c")
        strap = geom.tube(hs.poly(hs.arc(0.98, 195, 345, 16, ry=0.5)), 0.06 * hs.R, 0.06 * hs.R)
        parts.append(hs.part("gogglestrap", [(x, y - 0.45 * hs.R) for (x, y) in strap], c, 5.2, sw=1.6))
        for s in (-1, 1):
            parts.append(hs.part("goggle%d" % s, hs.ell(s * 0.3, -0.66, 0.2, 0.17, n=18), "#c6ecfa", 5.3, sw=3.0,
                                 stroke=c))
    return parts


def captain_hat(hs, dz=5.0):
    top = hs.poly(geom.catmull([(-0.92, -0.78), (-0.75, -1.22), (0.0, -1.38), (0.8, -1.22), (0.95, -0.8),
                                (0.4, -0.72), (-0.4, -0.72), (-0.92, -0.78)], per=5))
    band = hs.poly([(-0.72, -0.86), (0.72, -0.86), (0.7, -0.64), (-0.7, -0.64)])
    visor = hs.poly(geom.catmull([(-0.72, -0.66), (0.72, -0.66), (0.55, -0.5), (0.0, -0.44), (-0.55, -0.5),
                                  (-0.72, -0.66)], per=4))
    a = hs.p(0, -0.98)

    def badge(doc, coat):
        return [ellipse_el(a[0], a[1], 0.16 * hs.R, 0.12 * hs.R, GOLD, stroke=OUTLINE, sw=1.6),
                line_el([hs.p(-0.07, -0.98), hs.p(0.07, -0.98)], OUTLINE, 1.4),
                line_el([hs.p(0, -1.06), hs.p(0, -0.9)], OUTLINE, 1.4)]
    return [hs.part("cap_top", top, WHITE, dz, decor=[badge]), hs.part("cap_band", band, NAVY, dz + 0.1),
            hs.part("cap_visor", visor, "#3b3541", dz + 0.2)]


def crown(hs, dz=5.0):
    pts = [(-0.55, -0.7), (-0.6, -1.25), (-0.3, -1.0), (0.0, -1.38), (0.3, -1.0), (0.6, -1.25), (0.55, -0.7)]
    gem = [(-0.6, -1.25), (0.0, -1.38), (0.6, -1.25)]

    def gems(doc, coat):
        out = []
        for i, (u, v) in enumerate(gem):
            p = hs.p(u, v)
            out.append(circle_el(p[0], p[1], 0.075 * hs.R, [RED, "#6fa8dc", GREEN][i], stroke=OUTLINE, sw=1.4))
        p = hs.p(0, -0.84)
        out.append(ellipse_el(p[0], p[1], 0.09 * hs.R, 0.07 * hs.R, "#b08fd8", stroke=OUTLINE, sw=1.4))
        return out
    return [hs.part("crown", hs.poly(pts), GOLD, dz, decor=[gems])]


def top_hat(hs, dz=5.0, band=RED):
    crown_p = hs.poly([(-0.42, -0.78), (-0.46, -1.42), (0.46, -1.42), (0.42, -0.78)])
    brim = hs.ell(0.0, -0.78, 0.8, 0.14, n=24)
    b = hs.poly([(-0.46, -1.0), (0.46, -1.0), (0.455, -0.85), (-0.455, -0.85)])
    return [hs.part("tophat", crown_p, "#3d3642", dz), hs.part("tophat_band", b, band, dz + 0.1, sw=1.8),
            hs.part("tophat_brim", brim, "#3d3642", dz + 0.05)]


def nightcap(hs, dz=5.0):
    cap = [(-0.86, -0.55), (-0.6, -1.15), (0.0, -1.4), (0.65, -1.3), (1.15, -1.0), (1.45, -0.55), (1.5, -0.2),
           (1.3, -0.3), (0.98, -0.66), (0.8, -0.58)]
    c = "#9ab8e8"

    def dots(doc, coat):
        out = []
        for (u, v) in ((-0.3, -1.05), (0.25, -1.2), (0.75, -1.05), (1.15, -0.7), (0.2, -0.85)):
            p = hs.p(u, v)
            out.append(circle_el(p[0], p[1], 0.05 * hs.R, "#fff3b0"))
        return out
    parts = [hs.part("nightcap", hs.poly(geom.catmull(cap, per=5) + [(0.5, -0.66), (-0.2, -0.82)]), c, dz,
                     decor=[dots])]
    brim = geom.tube(hs.poly(hs.arc(1.0, 200, 340, 14, ry=0.84)), 0.12 * hs.R, 0.12 * hs.R)
    parts.append(hs.part("nightcap_brim", brim, "#f3f0ff", dz + 0.1))
    parts.append(hs.part("nightcap_ball", geom.tufted(hs.ell(1.5, -0.12, 0.17, 0.17, n=18), 1.5, period=7), "#fff3b0",
                         dz + 0.2))
    return parts


def baseball_cap(hs, colour=None, dz=5.0):
    c = col(colour, RED)
    dome = hs.poly(geom.catmull([(-0.88, -0.62), (-0.7, -1.12), (0.0, -1.28), (0.7, -1.12), (0.88, -0.62),
                                 (-0.88, -0.62)], per=5))
    visor = hs.poly(geom.catmull([(0.3, -0.68), (1.4, -0.7), (1.3, -0.52), (0.4, -0.54), (0.3, -0.68)], per=4))
    btn = hs.p(0, -1.28)
    return [hs.part("cap_visor", visor, darken(c, 0.15), dz - 0.1),
            hs.part("cap_dome", dome, c, dz, decor=[lambda doc, coat: [
                circle_el(btn[0], btn[1], 0.06 * hs.R, c, stroke=OUTLINE, sw=1.4),
                line_el(hs.poly([(0, -1.25), (0, -0.66)]), darken(c, 0.25), 1.6)]])]


def towel(hs, dz=5.0):
    t = hs.poly(geom.catmull([(-0.62, -0.84), (-0.55, -1.18), (0.55, -1.22), (0.66, -0.9), (0.1, -0.8),
                              (-0.62, -0.84)], per=4))

    def stripes(doc, coat):
        return [line_el(hs.poly([(-0.5, -1.05), (0.55, -1.08)]), "#f49ac1", 3.0)]
    return [hs.part("towel", t, WHITE, dz, decor=[stripes])]


def headband(hs, colour=None, dz=5.0):
    c = col(colour, RED)
    band = geom.tube(hs.poly(hs.arc(0.98, 190, 350, 18, ry=0.66)), 0.1 * hs.R, 0.1 * hs.R)
    band = [(x, y - 0.22 * hs.R) for (x, y) in band]
    dot = hs.p(0, -0.88)
    knot = []
    for s, d in ((1, -10), (1, 30)):
        knot.append(hs.part("hb_tail%d" % d, hs.poly(geom.catmull([(0.92, -0.4), (1.3, -0.35 + d / 100),
                                                                  (1.38, -0.2 + d / 100), (0.95, -0.32)], per=4)),
                            c, dz - 0.1, sw=2.0))
    return knot + [hs.part("headband", band, WHITE, dz, sw=2.2, decor=[lambda doc, coat: [
        circle_el(dot[0], dot[1], 0.1 * hs.R, c)]])]


def beret(hs, colour=None, dz=5.0):
    c = col(colour, "#d8605c")
    b = hs.poly(geom.catmull([(-0.8, -0.72), (-0.75, -1.05), (0.1, -1.3), (0.95, -1.0), (0.95, -0.72),
                              (-0.8, -0.72)], per=5))
    stem = hs.p(0.1, -1.32)
    return [hs.part("beret", b, c, dz, decor=[lambda doc, coat: [line_el([stem, (stem[0] + 2, stem[1] - 7)],
                                                                             OUTLINE, 3.0)]])]


def swim_cap(hs, colour=None, dz=4.5):
    c = col(colour, "#f49ac1")
    dome = hs.poly(geom.catmull([(-0.98, -0.3), (-0.8, -0.95), (0.0, -1.05), (0.8, -0.95), (0.98, -0.3),
                                 (0.6, -0.5), (0.0, -0.58), (-0.6, -0.5), (-0.98, -0.3)], per=5))

    def flowers(doc, coat):
        out = []
        for (u, v) in ((-0.45, -0.8), (0.35, -0.85)):
            p = hs.p(u, v)
            out.append(circle_el(p[0], p[1], 0.09 * hs.R, WHITE, opacity=0.9))
            out.append(circle_el(p[0], p[1], 0.04 * hs.R, GOLD))
        return out
    return [hs.part("swimcap", dome, c, dz, decor=[flowers])]


def crescent(hs):
    outer = hs.ell(0.0, -0.62, 0.16, 0.16, n=20)
    return [hs.part("crescent", outer, "#ffe38a", 0.6, sw=1.8, decor=[lambda doc, coat: [
        poly_el(hs.ell(0.07, -0.66, 0.13, 0.13, n=18), fill=coat.fill_for("head"))]])]


def moustache(hs):
    pts = [(0, 0.4), (-0.25, 0.36), (-0.48, 0.46), (-0.56, 0.34), (-0.3, 0.5), (0, 0.46), (0.3, 0.5), (0.56, 0.34),
           (0.48, 0.46), (0.25, 0.36)]
    return [hs.part("moustache", hs.poly(geom.catmull(pts + [pts[0]], per=3)), "#5a3d34", 0.7, sw=1.5)]


def bow_tie(hs, colour=None, dz=-0.2):
    c = col(colour, RED)
    parts = []
    for s in (-1, 1):
        parts.append(hs.part("bowtie%d" % s, hs.poly([(0, 1.0), (s * 0.36, 0.85), (s * 0.36, 1.17)]), c, dz, sw=2.0))
    parts.append(hs.part("bowtie_k", hs.ell(0, 1.0, 0.08, 0.08, n=10), darken(c, 0.15), dz + 0.05, sw=1.6))
    return parts


def gold_chain(hs):
    line = hs.poly(hs.arc(0.72, 25, 155, 16, ry=1.05))
    return [Part("goldchain", [], "", hs.z - 0.2, layer=hs.layer, outline=False, decor=[lambda doc, coat: [
        line_el(line, OUTLINE, 5.0), line_el(line, GOLD, 3.0)]])]


def helmet(hs):
    c = hs.p(0, -0.02)
    r = hs.R * 1.45
    ant = hs.poly([(0.0, -1.56), (0.0, -1.85)])
    tip = hs.p(0.0, -1.92)

    def shine(doc, coat):
        return [line_el(geom.catmull(hs.poly([(-1.1, -0.5), (-0.9, -1.0), (-0.5, -1.25)]), per=5), WHITE, 4.0,
                        opacity=0.8),
                line_el(ant, OUTLINE, 2.4), circle_el(tip[0], tip[1], 5.0, "#f7d35c", stroke=OUTLINE, sw=1.6)]
    dome = geom.ellipse(c[0], c[1], r, r * 0.98, n=48)
    return [Part("helmet", dome, "", hs.z + 8, layer=hs.layer, fill="#d5f1fb", opacity=0.32, sw=3.0,
                 stroke="#7fb6d8", decor=[shine])]


def wear(rig, g, f=0, n=1):
    """Adds every accessory in the cat's list that fits this pose."""
    a = rig.anchors.get("head")
    if not a:
        return
    hs = HeadSpace(a)
    back = hs.view == "back"
    for item in g.accessories:
        name, _, arg = item.partition(":")
        parts = []
        if name == "collar":
            parts = [] if back else collar(hs, arg or "red", bell=True)
        elif name == "ribbon":
            parts = [] if back else collar(hs, arg or "pink", bell=False)
        elif name == "bandana":
            parts = [] if back else bandana(hs, arg)
        elif name == "scarf":
            parts = scarf(hs, arg) if not back else []
        elif name == "ruff":
            parts = ruff(hs)
        elif name == "pearls":
            parts = [] if back else pearls(hs)
        elif name == "bow":
            parts = bow(hs, arg)
        elif name == "flower":
            parts = flower(hs, arg)
        elif name == "glasses":
            parts = [] if back else glasses(hs, "round", arg)
        elif name == "shades":
            parts = [] if back else glasses(hs, "shades", arg)
        elif name == "starshades":
            parts = [] if back else glasses(hs, "star", arg)
        elif name == "monocle":
            parts = [] if back else glasses(hs, "monocle")
        elif name == "divemask":
            parts = [] if back else glasses(hs, "mask")
        elif name == "goggles":
            parts = glasses(hs, "goggles", arg)
        elif name == "santa":
            parts = santa_hat(hs, scale=0.92)
        elif name == "captain":
            parts = captain_hat(hs)
        elif name == "crown":
            parts = crown(hs)
        elif name == "tophat":
            parts = top_hat(hs)
        elif name == "nightcap":
            parts = nightcap(hs)
        elif name == "cap":
            parts = baseball_cap(hs, arg)
        elif name == "towel":
            parts = towel(hs)
        elif name == "headband":
            parts = headband(hs, arg)
        elif name == "beret":
            parts = beret(hs, arg)
        elif name == "swimcap":
            parts = swim_cap(hs, arg)
        elif name == "crescent":
            parts = [] if back else crescent(hs)
        elif name == "moustache":
            parts = [] if back else moustache(hs)
        elif name == "bowtie":
            parts = [] if back else bow_tie(hs, arg)
        elif name == "goldchain":
            parts = [] if back else gold_chain(hs)
        elif name == "helmet":
            parts = helmet(hs)
        elif name == "lashes":
            parts = []
        else:
            raise ValueError("unknown accessory " + name)
        for p in parts:
            rig.add(p)
