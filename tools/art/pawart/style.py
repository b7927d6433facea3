"""The house style: palette, colour maths and the Painter that every picture is drawn with.

Light comes from the top left. Every solid gets a gentle top-to-bottom gradient, a soft
outline in a darker shade of its own colour (never black), and optionally a glossy
highlight. Outlines wobble a little so shapes look drawn by hand; the wobble is seeded
per picture, so the output is stable from run to run.
"""

import math
import random

from . import svg

INK = "#5a3e33"          # the darkest line colour we ever use
SHADOW = "#3b2a22"

P = {
    # neutrals
    "cream": "#fff5e4", "paper": "#fbe8cf", "white": "#ffffff", "ivory": "#fffaf0",
    "greyl": "#ece8f0", "grey": "#bcb6c6", "greyd": "#857d8f", "charcoal": "#5f5866",
    # woods
    "woodl": "#f0c692", "wood": "#d9a06a", "woodd": "#b07848", "woodr": "#8e5a3a",
    "bamboo": "#e6cf86", "birch": "#f3dfbd", "walnut": "#8a5a3e",
    # warm
    "pink": "#f9bfc9", "rose": "#ef8ea5", "berry": "#d9637f", "coral": "#f79f88",
    "peach": "#ffcfa8", "orange": "#f6a55a", "pumpkin": "#f08a3c", "red": "#e8675c",
    "cherry": "#d94d4d", "butter": "#ffe392", "mustard": "#f3c24f", "gold": "#f6c544",
    "sand": "#f3d9a4", "tan": "#d9b27c", "brown": "#9a6748", "choco": "#7a4b35",
    # cool
    "mint": "#aee3cb", "sage": "#a3cda6", "leaf": "#82c07a", "green": "#5aa364",
    "forest": "#3f7f57", "teal": "#55b0b5", "sea": "#6dc7d9", "sky": "#b3def3",
    "blue": "#7fb3e6", "navy": "#51689f", "lav": "#cdb9ea", "purple": "#a78bd8",
    "plum": "#8a6aaa", "lilac": "#e2d4f4",
}


def rgb(c):
    c = P.get(c, c).lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def hexc(r, g, b):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in (r, g, b))


def mix(a, b, t):
    ra, rb = rgb(a), rgb(b)
    return hexc(*[ra[i] + (rb[i] - ra[i]) * t for i in range(3)])


def col(c):
    return P.get(c, c)


def light(c, t=0.25):
    return mix(col(c), "#ffffff", t)


def dark(c, t=0.2):
    return mix(col(c), "#3a2418", t)


def line_of(c):
    """The outline colour of a fill: its own hue, much darker, pulled toward our ink."""
    return mix(dark(c, 0.55), INK, 0.45)


class Painter:
    """Draws into a group with the house style; one per picture (seeded)."""

    def __init__(self, group, seed=1, sw=4.0, wob=0.9):
        self.g = group
        self.doc = group.doc
        self.rnd = random.Random(seed)
        self.sw = sw
        self.wob = wob

    def sub(self, transform=None, opacity=None):
        p = Painter(self.g.group(transform=transform, opacity=opacity), 0, self.sw, self.wob)
        p.rnd = self.rnd
        return p

    # -- fills ---------------------------------------------------------------
    def grad(self, c, kind="v", amount=0.16):
        c = col(c)
        if kind is None:
            return c
        if kind == "v":
            return self.g.lin([(0, light(c, amount)), (0.55, c), (1, dark(c, amount * 0.8))])
        if kind == "h":
            return self.g.lin([(0, light(c, amount)), (0.5, c), (1, dark(c, amount * 0.8))], 0, 0, 1, 0)
        if kind == "r":
            return self.g.rad([(0, light(c, amount * 1.4)), (0.7, c), (1, dark(c, amount * 0.7))],
                              cx=0.4, cy=0.35, r=0.7)
        if kind == "flat":
            return c
        raise ValueError(kind)

    def body(self, d, c, kind="v", outline=True, sw=None, amount=0.16, line=None, **kw):
        stroke = None
        if outline:
            stroke = line or line_of(c)
        return self.g.path(d, fill=self.grad(c, kind, amount), stroke=stroke,
                           sw=sw if sw is not None else self.sw, **kw)

    def blob(self, pts, c, kind="v", amp=None, outline=True, sw=None, amount=0.16, tension=1.0,
             line=None, **kw):
        pts = svg.wobble(pts, self.wob if amp is None else amp, self.rnd)
        return self.body(svg.smooth_closed(pts, tension), c, kind, outline, sw, amount, line, **kw)

    def rbox(self, x, y, w, h, r, c, kind="v", amp=None, outline=True, sw=None, amount=0.16,
             step=30, line=None, **kw):
        """A rounded box with a gently hand-drawn edge."""
        if (amp if amp is not None else self.wob) <= 0:
            return self.body(svg.rrect_d(x, y, w, h, r), c, kind, outline, sw, amount, line, **kw)
        pts = svg.rrect_pts(x, y, w, h, r, step)
        pts = svg.wobble(pts, self.wob if amp is None else amp, self.rnd)
        return self.body(_rounded_poly(pts), c, kind, outline, sw, amount, line, **kw)

    def oval(self, cx, cy, rx, ry, c, kind="v", amp=None, outline=True, sw=None, amount=0.16,
             n=None, line=None, **kw):
        n = n or max(12, int((rx + ry) / 9))
        return self.blob(svg.ellipse_pts(cx, cy, rx, ry, n), c, kind, amp, outline, sw, amount,
                         line=line, **kw)

    def poly(self, pts, c, kind="v", outline=True, sw=None, amount=0.16, round_r=6, line=None, **kw):
        """A polygon with softly rounded corners."""
        return self.body(round_corners(pts, round_r), c, kind, outline, sw, amount, line, **kw)

    # -- accents -------------------------------------------------------------
    def soft_ellipse(self, cx, cy, rx, ry, stops, rot=0):
        """An ellipse filled with a radial fade. nanosvg keeps radial gradients circular, so
        the fade is drawn as a circle and squashed by a transform."""
        k = ry / float(rx)
        t = "translate(%s,%s)" % (svg.fmt(cx), svg.fmt(cy))
        if rot:
            t += " rotate(%s)" % svg.fmt(rot)
        t += " scale(1,%.3f)" % k
        g = self.g.group(transform=t)
        fill = self.g.rad(stops, cx=0, cy=0, r=rx, user=True)
        self.doc.soft = 0.8      # the rim of a fade is invisible: it may touch the canvas edge
        g.circle(0, 0, rx, fill=fill)
        self.doc.soft = 1.0

    def shadow(self, cx, cy, rx, ry, a=0.22):
        self.soft_ellipse(cx, cy, rx, ry, [(0, SHADOW, a), (0.55, SHADOW, a * 0.8), (1, SHADOW, 0)])

    def gloss(self, cx, cy, rx, ry, a=0.5, rot=0):
        """A soft white highlight blob."""
        self.soft_ellipse(cx, cy, rx, ry, [(0, "#ffffff", a), (0.5, "#ffffff", a * 0.6),
                                           (1, "#ffffff", 0)], rot)

    def shine(self, pts, a=0.55, sw=None):
        """A short white stroke along a curve: the glint on a rounded surface."""
        self.g.path(svg.smooth_open(pts), fill="none", stroke="#ffffff", sw=sw or self.sw * 1.1,
                    stroke_opacity="%.2f" % a)

    def stroke(self, pts, c, sw=None, a=1.0, smooth=True, dash=None):
        d = svg.smooth_open(pts) if smooth else svg.poly_d(pts, closed=False)
        kw = {}
        if a < 1:
            kw["stroke_opacity"] = "%.2f" % a
        if dash:
            kw["stroke_dasharray"] = dash
        self.g.path(d, fill="none", stroke=col(c), sw=sw or self.sw, **kw)

    def stitches(self, pts, c, sw=2.2, a=0.7, dash="7 6"):
        self.stroke(pts, c, sw=sw, a=a, dash=dash)

    def dot(self, cx, cy, r, c, outline=False, a=1.0):
        kw = {}
        if a < 1:
            kw["fill_opacity"] = "%.2f" % a
        self.g.circle(cx, cy, r, fill=col(c), stroke=line_of(c) if outline else None,
                      sw=self.sw * 0.6 if outline else None, **kw)

    def flat(self, d, c, a=1.0, **kw):
        if a < 1:
            kw["fill_opacity"] = "%.2f" % a
        self.g.path(d, fill=col(c), **kw)

    def heart(self, cx, cy, s, c, outline=True, kind="v"):
        self.blob(svg.heart_pts(cx, cy, s), c, kind, amp=0, outline=outline, sw=self.sw * 0.8)

    def star(self, cx, cy, r, c, inner=0.5, outline=True, kind="v", sw=None, round_r=None):
        pts = svg.star_pts(cx, cy, r, r * inner)
        self.poly(pts, c, kind, outline, sw, round_r=round_r if round_r is not None else r * 0.12)

    def flower(self, cx, cy, r, petal, center="butter", n=5, a0=0, outline=True):
        for i in range(n):
            a = a0 + 2 * math.pi * i / n
            px, py = cx + math.cos(a) * r * 0.62, cy + math.sin(a) * r * 0.62
            self.oval(px, py, r * 0.5, r * 0.5, petal, kind="r", amp=0, outline=outline,
                      sw=self.sw * 0.6, n=12)
        self.oval(cx, cy, r * 0.38, r * 0.38, center, kind="r", amp=0, outline=outline,
                  sw=self.sw * 0.6, n=12)

    def leaf(self, x, y, length, angle, c="leaf", width=0.42, outline=True):
        a = math.radians(angle)
        ux, uy = math.cos(a), math.sin(a)
        nx, ny = -uy, ux
        w = length * width
        tip = (x + ux * length, y + uy * length)
        m1 = (x + ux * length * 0.45 + nx * w / 2, y + uy * length * 0.45 + ny * w / 2)
        m2 = (x + ux * length * 0.45 - nx * w / 2, y + uy * length * 0.45 - ny * w / 2)
        d = "M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % tuple(svg.fmt(v) for v in (
            x, y, m1[0] * 2 - (x + tip[0]) / 2, m1[1] * 2 - (y + tip[1]) / 2, tip[0], tip[1],
            m2[0] * 2 - (x + tip[0]) / 2, m2[1] * 2 - (y + tip[1]) / 2, x, y))
        self.body(d, c, "v", outline, self.sw * 0.7)
        self.stroke([(x, y), (x + ux * length * 0.5, y + uy * length * 0.5),
                     (x + ux * length * 0.85, y + uy * length * 0.85)],
                    dark(c, 0.25), sw=self.sw * 0.45, a=0.6)


def _rounded_poly(pts):
    """Closed path through many points: straight-ish lines with softened joints."""
    return svg.smooth_closed(pts, 0.55)


def round_corners(pts, r):
    """Polygon with each corner replaced by a quadratic curve of radius ~r."""
    n = len(pts)
    if r <= 0:
        return svg.poly_d(pts)
    d = []
    for i in range(n):
        p0, p1, p2 = pts[i - 1], pts[i], pts[(i + 1) % n]
        l1 = math.hypot(p1[0] - p0[0], p1[1] - p0[1]) or 1
        l2 = math.hypot(p2[0] - p1[0], p2[1] - p1[1]) or 1
        rr = min(r, l1 / 2.2, l2 / 2.2)
        a = (p1[0] + (p0[0] - p1[0]) * rr / l1, p1[1] + (p0[1] - p1[1]) * rr / l1)
        b = (p1[0] + (p2[0] - p1[0]) * rr / l2, p1[1] + (p2[1] - p1[1]) * rr / l2)
        d.append(("M" if i == 0 else "L") + "%s,%s" % (svg.fmt(a[0]), svg.fmt(a[1])))
        d.append("Q%s,%s %s,%s" % (svg.fmt(p1[0]), svg.fmt(p1[1]), svg.fmt(b[0]), svg.fmt(b[1])))
    return "".join(d) + "Z"
