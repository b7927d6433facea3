"""Art of the gift minigames beyond the fish and the Tangram: colour by number (the carpets of
carpets.py, each piece blank and painted, the paint pots with their symbols), and what the
other gift minigames draw. Pictures are added to minigames.PICTURES and written with them.

Sizes are art px = the game's 1080 x 1920 screen units.
"""

import math

from . import svg
from .style import col, light, dark, line_of, mix
from . import carpets as cp


def register(pictures):
    def pic(name, w, h):
        def deco(fn):
            pictures[name] = (fn, int(round(w)), int(round(h)))
            return fn
        return deco

    _carpet(pic)
    _locked_box(pic)


# ---------------------------------------------------------------------------
# Symbols: one per paint, so a piece can be matched to its paint by shape as well as by colour.


def symbol(p, kind, x, y, r, fill, a=1.0, line=None):
    kw = {}
    if a < 1:
        kw["fill_opacity"] = "%.2f" % a
    stroke = {"stroke": line, "stroke_width": max(2, r * 0.16)} if line else {}
    g = p.g
    if kind == "heart":
        g.path(svg.smooth_closed(svg.heart_pts(x, y + r * 0.1, r * 1.05, 24), 1.0), fill=fill, **stroke, **kw)
    elif kind == "drop":
        pts = [(x, y - r * 1.1), (x + r * 0.55, y - r * 0.15), (x + r * 0.72, y + r * 0.35), (x + r * 0.4, y + r * 0.85),
               (x, y + r), (x - r * 0.4, y + r * 0.85), (x - r * 0.72, y + r * 0.35), (x - r * 0.55, y - r * 0.15)]
        g.path(svg.smooth_closed(pts, 0.8), fill=fill, **stroke, **kw)
    elif kind == "star":
        g.path(svg.poly_d(svg.star_pts(x, y + r * 0.08, r * 1.1, r * 0.48)), fill=fill,
               stroke_linejoin="round", **stroke, **kw)
    elif kind == "leaf":
        pts = [(x - r, y + r * 0.7), (x - r * 0.6, y - r * 0.5), (x + r * 0.2, y - r * 0.95), (x + r, y - r),
               (x + r * 0.9, y - r * 0.2), (x + r * 0.4, y + r * 0.6), (x - r * 0.4, y + r * 0.85)]
        g.path(svg.smooth_closed(pts, 0.8), fill=fill, **stroke, **kw)
    elif kind == "diamond":
        g.path(svg.poly_d([(x, y - r * 1.1), (x + r * 0.8, y), (x, y + r * 1.1), (x - r * 0.8, y)]), fill=fill,
               stroke_linejoin="round", **stroke, **kw)
    elif kind == "sun":
        g.circle(x, y, r * 0.55, fill=fill, **stroke, **kw)
        for i in range(8):
            a = math.radians(i * 45)
            pts = [(x + math.cos(a - 0.22) * r * 0.7, y + math.sin(a - 0.22) * r * 0.7),
                   (x + math.cos(a) * r * 1.12, y + math.sin(a) * r * 1.12),
                   (x + math.cos(a + 0.22) * r * 0.7, y + math.sin(a + 0.22) * r * 0.7)]
            g.path(svg.poly_d(pts), fill=fill, **kw)
    else:
        raise ValueError(kind)


def _symbol_fits(poly, x, y, r):
    return all(cp.inside(poly, x + dx * r, y + dy * r) for dx, dy in ((0, 0), (-1.3, 0), (1.3, 0), (0, -1.3),
                                                                       (0, 1.3)))


def scatter(p, poly, kind, fill, a, r=14, step=58, keep_clear=None, line=None):
    """The paint's symbol over the piece on a loose grid, where it fits inside; none in the
    circle `keep_clear` (where the number is written)."""
    x0, y0, x1, y1 = cp.bounds(poly)
    row = 0
    y = y0 + step * 0.5
    while y < y1:
        x = x0 + step * (0.5 if row % 2 == 0 else 1.0)
        while x < x1:
            clear = keep_clear is None or math.hypot(x - keep_clear[0], y - keep_clear[1]) > keep_clear[2]
            if clear and _symbol_fits(poly, x, y, r):
                symbol(p, kind, x, y, r, fill, a, line)
            x += step
        y += step * 0.86
        row += 1


# ---------------------------------------------------------------------------
# Colour by number

CARPET_MARGIN = 8
BLANK = "#fbf4e6"
BLANK_LINE = mix(line_of("tan"), "#ffffff", 0.15)
FRINGE = 30


def piece_canvas(poly):
    x0, y0, x1, y1 = cp.bounds(poly)
    return x0, y0, x1 - x0 + 2 * CARPET_MARGIN, y1 - y0 + 2 * CARPET_MARGIN


def _carpet(pic):
    for d in cp.DESIGNS:
        for i, (poly, paint) in enumerate(d.pieces):
            _carpet_piece(pic, d, i, poly, paint, False)
            _carpet_piece(pic, d, i, poly, paint, True)

    @pic("Carpet/base", cp.W + 2 * FRINGE, cp.H + 40)
    def base(p, w, h):
        p.g.rect(FRINGE + 10, 26, cp.W, cp.H, rx=10, fill="#3b2a22", fill_opacity="0.25")
        for side in (0, 1):
            x = FRINGE if side == 0 else FRINGE + cp.W
            for k in range(16):
                y = 30 + k * (cp.H - 40) / 15.0
                dx = -FRINGE + 4 if side == 0 else FRINGE - 4
                p.stroke([(x, y), (x + dx * 0.5, y + 3), (x + dx, y + 1)], "#f4e2bf", sw=7)
                p.stroke([(x, y), (x + dx * 0.5, y + 3), (x + dx, y + 1)], line_of("sand"), sw=2, a=0.6)
        p.g.rect(FRINGE - 4, 16, cp.W + 8, cp.H + 8, rx=10, fill=dark("woodr", 0.1), stroke=line_of("woodr"),
                 stroke_width=4)

    @pic("Carpet/paint_glow", 230, 230)
    def glow(p, w, h):
        p.soft_ellipse(w / 2, h / 2, 112, 112, [(0, "#fff6b0", 0), (0.62, "#fff6b0", 0.0), (0.7, "#ffe066", 0.95),
                                                (0.86, "#ffd23f", 0.7), (1, "#ffd23f", 0)])

    for n, (colour, kind) in cp.PAINTS.items():
        _paint_pot(pic, n, colour, kind)

    @pic("colorbynumber_bg", 1080, 1920)
    def background(p, w, h):
        g = p.g
        # a sunny Paris studio: striped wallpaper, a window with the tower far away, a wooden floor
        g.rect(0, 0, w, h, fill=g.lin([(0, "#fbe3d6"), (1, "#f6d2c4")]))
        for x in range(0, w, 90):
            g.rect(x, 0, 44, 1000, fill="#ffffff", fill_opacity="0.35")
        g.rect(0, 980, w, 40, fill=p.grad("woodl", "v"), stroke=line_of("woodl"), stroke_width=4)
        g.rect(0, 1020, w, h - 1020, fill=g.lin([(0, "#e6b37e"), (1, "#cf9460")]))
        for y in range(1080, h, 110):
            g.line(0, y, w, y, stroke=mix("woodd", "#5a3e33", 0.25), sw=4, stroke_opacity="0.45")
        # the window
        p.rbox(700, 60, 300, 330, 20, "#fff5e4", amp=0.6, sw=5)
        g.rect(722, 82, 256, 286, rx=10, fill=g.lin([(0, "#a9dcf5"), (1, "#e6f6fd")]))
        tx, ty = 850, 360
        p.stroke([(tx - 44, ty), (tx - 12, ty - 120), (tx, ty - 230)], "#7d7590", sw=6)
        p.stroke([(tx + 44, ty), (tx + 12, ty - 120), (tx, ty - 230)], "#7d7590", sw=6)
        g.line(tx - 30, ty - 60, tx + 30, ty - 60, stroke="#7d7590", sw=5)
        g.line(tx - 18, ty - 130, tx + 18, ty - 130, stroke="#7d7590", sw=4)
        g.line(850, 82, 850, 368, stroke="#fff5e4", sw=10)
        g.line(722, 225, 978, 225, stroke="#fff5e4", sw=10)
        # a little easel and a pot of brushes on the floor
        p.shadow(150, 1830, 110, 24)
        p.rbox(80, 1640, 140, 190, 24, "berry", amp=0.6, sw=5)
        for i, c in enumerate(("rose", "blue", "mustard", "leaf")):
            x = 105 + i * 30
            g.line(x, 1650, x - 10 + i * 8, 1520, stroke=col("woodd"), sw=9)
            g.circle(x - 10 + i * 8, 1515, 12, fill=col(c), stroke=line_of(c), stroke_width=3)


def _carpet_piece(pic, design, i, poly, paint, painted):
    x0, y0, w, h = piece_canvas(poly)
    name = "Carpet/%s_%d%s" % (design.name, i, "_painted" if painted else "")
    colour, kind = cp.PAINTS[paint]
    cx, cy = cp.centre(poly)

    @pic(name, w, h)
    def draw(p, pw, ph):
        pts = [(x - x0 + CARPET_MARGIN, y - y0 + CARPET_MARGIN) for x, y in poly]
        local = pts
        mid = (cx - x0 + CARPET_MARGIN, cy - y0 + CARPET_MARGIN, 44)
        d = svg.poly_d(local)
        if painted:
            p.g.path(d, fill=p.grad(colour, "v", 0.14), stroke=line_of(colour), sw=4, stroke_linejoin="round")
            scatter(p, local, kind, dark(colour, 0.28), 0.5)
            p.gloss(mid[0] - 10, mid[1] - 14, min(w, h) * 0.18, min(w, h) * 0.08, a=0.35)
        else:
            p.g.path(d, fill=BLANK, stroke=BLANK_LINE, sw=4, stroke_linejoin="round")
            scatter(p, local, kind, "#cbb9a2", 0.55, keep_clear=mid)


def _paint_pot(pic, n, colour, kind):
    @pic("Carpet/paint_%d" % n, 170, 170)
    def draw(p, w, h):
        cx, cy = w / 2, h / 2
        p.shadow(cx, cy + 62, 62, 14, a=0.25)
        # a round splash of paint on a white saucer
        p.g.circle(cx, cy + 4, 74, fill="#ffffff", stroke=line_of("greyl"), stroke_width=4)
        blob = [(cx + math.cos(a) * r, cy + math.sin(a) * r)
                for a, r in ((math.radians(k * 30), 60 + (6 if k % 2 else -2)) for k in range(12))]
        p.g.path(svg.smooth_closed(blob, 1.0), fill=p.grad(colour, "r", 0.2), stroke=line_of(colour), sw=4)
        p.gloss(cx - 22, cy - 30, 18, 9, a=0.55)
        symbol(p, kind, cx - 8, cy - 8, 30, "#ffffff", 1.0, line=dark(colour, 0.45))
        # the badge the number is written on
        p.g.circle(cx + 46, cy + 46, 30, fill="#ffffff", stroke=line_of(colour), stroke_width=4)


# ---------------------------------------------------------------------------
# Locked box: a wooden chest whose lock is three rings round one centre; arrows up open it.

RINGS = [  # name, outer radius, inner radius, colour
    ("ring1", 320, 230, "teal"),
    ("ring2", 225, 140, "berry"),
    ("ring3", 135, 56, "mustard"),
]
BOX_W, BOX_H, BOX_TOP = 940, 760, 240  # the chest's front, and the room above it for the open look


def _ring(pic, name, ro, ri, colour):
    size = 2 * ro + 12

    @pic("LockedBox/" + name, size, size)
    def draw(p, w, h):
        cx, cy = w / 2, h / 2
        d = svg.ellipse_d(cx, cy, ro, ro) + " " + svg.ellipse_d(cx, cy, ri, ri)
        p.g.path(d, fill=p.g.rad([(0, light(colour, 0.25)), (0.8, col(colour)), (1, dark(colour, 0.15))], r=0.5),
                 stroke=line_of(colour), sw=5, fill_rule="evenodd")
        mid = (ro + ri) / 2
        # eight notches, one per eighth of a turn
        for k in range(8):
            a = math.radians(k * 45 - 90)
            r0, r1 = ri + 10, ri + 24
            p.g.line(cx + math.cos(a) * r0, cy + math.sin(a) * r0, cx + math.cos(a) * r1, cy + math.sin(a) * r1,
                     stroke=dark(colour, 0.35), sw=5, stroke_linecap="round")
        # dots between the notches
        for k in range(8):
            a = math.radians(k * 45 - 90 + 22.5)
            p.g.circle(cx + math.cos(a) * mid, cy + math.sin(a) * mid, 7, fill=light(colour, 0.4))
        # the arrow at zero: straight up
        aw = (ro - ri) * 0.42
        tip, base = cy - ro + 8, cy - ri - 4
        p.g.path(svg.poly_d([(cx, tip), (cx + aw, tip + aw * 1.1), (cx + aw * 0.42, tip + aw * 1.1),
                             (cx + aw * 0.42, base), (cx - aw * 0.42, base), (cx - aw * 0.42, tip + aw * 1.1),
                             (cx - aw, tip + aw * 1.1)]),
                 fill="#ffffff", stroke=dark(colour, 0.45), sw=4, stroke_linejoin="round")


def _reset_button(pic, pressed):
    from . import ui

    @pic("btn_reset" + ("_pressed" if pressed else ""), 160, 160)
    def draw(p, w, h):
        if pressed:
            p.soft_ellipse(w / 2, h / 2, 80, 80, [(0, "#fff3a8", 0.9), (1, "#fff3a8", 0)])
        x, y, r = ui.round_base(p, w, h, "orange", pressed)
        s = r * 0.5
        pts = [(x + math.cos(math.radians(a)) * s, y + math.sin(math.radians(a)) * s) for a in range(-60, 211, 15)]
        p.g.path(svg.smooth_open(pts), fill="none", stroke=dark("orange", 0.5), sw=20, stroke_linecap="round")
        p.g.path(svg.smooth_open(pts), fill="none", stroke="#ffffff", sw=12, stroke_linecap="round")
        ex, ey = pts[0]
        p.g.path(svg.poly_d([(ex - 20, ey - 4), (ex + 16, ey - 18), (ex + 8, ey + 20)]), fill="#ffffff",
                 stroke=dark("orange", 0.5), sw=4, stroke_linejoin="round")


def _locked_box(pic):
    for name, ro, ri, colour in RINGS:
        _ring(pic, name, ro, ri, colour)

    @pic("LockedBox/grip", 96, 96)
    def grip(p, w, h):
        # a brass knob to hold the ring by; the whole ring turns, the knob only shows where
        p.g.circle(w / 2, h / 2 + 3, 40, fill="#3b2a22", fill_opacity="0.25")
        p.g.circle(w / 2, h / 2, 40, fill=p.grad("gold", "r", 0.25), stroke=line_of("gold"), stroke_width=4)
        p.g.circle(w / 2, h / 2, 22, fill="none", stroke=dark("gold", 0.25), stroke_width=4)
        p.gloss(w / 2 - 12, h / 2 - 14, 12, 6, a=0.7)

    for pressed in (False, True):
        _reset_button(pic, pressed)

    @pic("LockedBox/cap", 120, 120)
    def cap(p, w, h):
        cx, cy = w / 2, h / 2
        p.g.circle(cx, cy, 54, fill=p.grad("greyl", "r", 0.3), stroke=line_of("grey"), stroke_width=5)
        p.g.circle(cx, cy - 10, 13, fill="#3b2a22")
        p.g.path(svg.poly_d([(cx - 9, cy - 6), (cx + 9, cy - 6), (cx + 13, cy + 24), (cx - 13, cy + 24)]),
                 fill="#3b2a22")

    @pic("LockedBox/marker", 90, 80)
    def marker(p, w, h):
        p.poly([(8, 8), (w - 8, 8), (w / 2, h - 8)], "gold", round_r=8, sw=4)

    @pic("LockedBox/bolt", 240, 56)
    def bolt(p, w, h):
        p.rbox(4, 8, w - 8, h - 16, 16, "grey", amp=0, sw=4)
        p.g.circle(w - 34, h / 2, 18, fill=p.grad("greyd", "r"), stroke=line_of("greyd"), stroke_width=4)
        p.shine([(20, 16), (w - 60, 16)], a=0.6, sw=4)

    def chest_front(p, w):
        top = BOX_TOP
        p.shadow(w / 2, top + BOX_H - 6, BOX_W * 0.5, 26, a=0.28)
        p.rbox(10, top, w - 20, BOX_H - 20, 30, "woodr", amp=0.8, sw=6)
        for y in (top + 150, top + 340, top + 530):
            p.g.line(30, y, w - 30, y, stroke=dark("woodr", 0.25), sw=4, stroke_opacity="0.5")
        for x in (10, w - 90):
            p.rbox(x, top, 80, BOX_H - 20, 18, "gold", amp=0.4, sw=5)
            for y in (top + 60, top + BOX_H - 100):
                p.g.circle(x + 40, y, 10, fill=dark("gold", 0.3))
        # the round plate the lock sits in
        p.g.circle(w / 2, top + 380, 346, fill="#3b2a22", fill_opacity="0.35")
        p.g.circle(w / 2, top + 376, 340, fill=p.grad("greyl", "r", 0.3), stroke=line_of("grey"), stroke_width=6)
        p.g.circle(w / 2, top + 376, 322, fill=dark("greyl", 0.25))

    @pic("LockedBox/body", BOX_W, BOX_H + BOX_TOP)
    def body(p, w, h):
        chest_front(p, w)

    @pic("LockedBox/body_open", BOX_W, BOX_H + BOX_TOP)
    def body_open(p, w, h):
        # the inside of the chest and the giant paper ball in it
        p.rbox(40, 80, w - 80, BOX_TOP + 80, 24, "woodd", amp=0.6, sw=5)
        p.g.rect(60, 100, w - 120, BOX_TOP + 40, rx=18, fill=dark("woodd", 0.35))
        cx, cy, r = w / 2, 190, 150
        p.oval(cx, cy, r, r * 0.95, "white", kind="r", amp=3, sw=5)
        rnd = p.rnd
        for _ in range(14):
            a = rnd.uniform(0, 2 * math.pi)
            l = rnd.uniform(40, 120)
            x0, y0 = cx + math.cos(a) * rnd.uniform(0, r * 0.6), cy + math.sin(a) * rnd.uniform(0, r * 0.6)
            p.stroke([(x0, y0), (x0 + math.cos(a + 0.6) * l * 0.5, y0 + math.sin(a + 0.6) * l * 0.5),
                      (x0 + math.cos(a) * l, y0 + math.sin(a) * l)], "greyd", sw=3, a=0.45)
        for x, y, s in ((cx - 230, 110, 22), (cx + 240, 130, 18), (cx + 180, 40, 14)):
            p.star(x, y, s, "butter", inner=0.42, sw=3)
        chest_front(p, w)

    @pic("LockedBox/lid", 960, 300)
    def lid(p, w, h):
        p.body(svg.smooth_closed([(14, h - 20), (30, 90), (w / 2, 20), (w - 30, 90), (w - 14, h - 20)], 0.5), "woodr",
               sw=6)
        p.g.path(svg.smooth_open([(40, 120), (w / 2, 60), (w - 40, 120)]), fill="none", stroke=dark("woodr", 0.3),
                 sw=5, stroke_opacity="0.5")
        for x in (24, w - 104):
            p.rbox(x, 70, 80, h - 84, 18, "gold", amp=0.4, sw=5)
        p.rbox(10, h - 60, w - 20, 50, 16, "woodd", amp=0.4, sw=5)
        # the hasp the bolt goes through
        p.rbox(w / 2 - 40, h - 70, 80, 66, 14, "gold", amp=0, sw=5)
        p.g.rect(w / 2 - 20, h - 40, 40, 24, rx=6, fill="#3b2a22")

    @pic("lockedbox_bg", 1080, 1920)
    def background(p, w, h):
        g = p.g
        # the attic: slanted beams, a round window, a rug under the chest
        g.rect(0, 0, w, h, fill=g.lin([(0, "#f3dcc0"), (1, "#e9c9a4")]))
        for x in range(-200, w + 200, 180):
            g.line(x, 0, x + 260, 700, stroke=mix("woodd", "#ffffff", 0.35), sw=26, stroke_opacity="0.35")
        g.circle(880, 300, 120, fill=p.grad("woodd", "v"), stroke=line_of("woodd"), stroke_width=5)
        g.circle(880, 300, 96, fill=g.lin([(0, "#9fd3ef"), (1, "#e3f4fc")]))
        g.line(784, 300, 976, 300, stroke=col("woodd"), sw=10)
        g.line(880, 204, 880, 396, stroke=col("woodd"), sw=10)
        g.rect(0, 1180, w, h - 1180, fill=g.lin([(0, "#c9905c"), (1, "#b27a4a")]))
        for y in range(1230, h, 120):
            g.line(0, y, w, y, stroke=mix("woodd", "#5a3e33", 0.3), sw=4, stroke_opacity="0.45")
        p.g.ellipse(w / 2, 1720, 500, 120, fill="#3b2a22", fill_opacity="0.15")
        p.oval(w / 2, 1700, 490, 110, "lav", amp=1, sw=5)
        p.g.ellipse(w / 2, 1700, 420, 80, fill="none", stroke=light("lav", 0.4), sw=8)
