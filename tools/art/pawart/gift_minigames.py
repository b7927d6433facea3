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
    _sorbet(pic)
    _push(pic)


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
        # where the lock was, a golden paw print
        px, py = w / 2, BOX_TOP + 400
        p.oval(px, py + 40, 110, 90, "gold", kind="r", amp=1.5, sw=5)
        for dx, dy in ((-120, -70), (-45, -140), (45, -140), (120, -70)):
            p.oval(px + dx, py + dy, 44, 54, "gold", kind="r", amp=1, sw=5)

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


# ---------------------------------------------------------------------------
# Sorbet mixer: the fruits, their crates, the trays, the mixer with a place for each colour it
# makes (showing the two fruits that make it, so it can be played without telling colours
# apart), the mix button and the rainbow.

FRUITS = {"strawberry": "red", "blueberry": "blue", "lemon": "mustard"}
MIXES = {"orange": ("pumpkin", "strawberry", "lemon"), "purple": ("purple", "strawberry", "blueberry"),
         "green": ("green", "blueberry", "lemon")}


def fruit(p, kind, cx, cy, s):
    """A fruit about 2s wide centred on (cx, cy)."""
    if kind == "strawberry":
        pts = [(cx, cy + s), (cx - s * 0.85, cy - s * 0.1), (cx - s * 0.7, cy - s * 0.6), (cx, cy - s * 0.7),
               (cx + s * 0.7, cy - s * 0.6), (cx + s * 0.85, cy - s * 0.1)]
        p.blob(pts, "red", kind="r", amp=0.5, sw=max(3, s * 0.06), tension=0.9)
        for dx, dy in ((-0.4, -0.2), (0.1, -0.3), (0.45, -0.1), (-0.2, 0.2), (0.25, 0.3), (0, 0.6), (-0.5, 0.1)):
            p.g.ellipse(cx + dx * s, cy + dy * s, s * 0.05, s * 0.08, fill="#ffe9a8")
        for a in (-60, -20, 20, 60):
            p.leaf(cx, cy - s * 0.62, s * 0.42, a - 90, "leaf", width=0.5)
    elif kind == "blueberry":
        for dx, dy, r in ((-0.42, 0.25, 0.5), (0.45, 0.25, 0.5), (0, -0.3, 0.55)):
            x, y, rr = cx + dx * s, cy + dy * s, r * s
            p.oval(x, y, rr, rr, "blue", kind="r", amp=0.3, sw=max(3, s * 0.06))
            p.star(x, y - rr * 0.7, rr * 0.28, "navy", inner=0.45, sw=2)
            p.gloss(x - rr * 0.35, y - rr * 0.15, rr * 0.25, rr * 0.14, a=0.6)
    else:
        p.oval(cx, cy, s * 0.92, s * 0.68, "mustard", kind="r", amp=0.4, sw=max(3, s * 0.06))
        p.oval(cx - s * 0.92, cy, s * 0.14, s * 0.12, "mustard", amp=0, sw=max(2, s * 0.04))
        p.oval(cx + s * 0.92, cy, s * 0.14, s * 0.12, "mustard", amp=0, sw=max(2, s * 0.04))
        p.gloss(cx - s * 0.3, cy - s * 0.3, s * 0.3, s * 0.12, a=0.6)
        p.leaf(cx + s * 0.3, cy - s * 0.62, s * 0.5, -30, "leaf", width=0.45)


def _sorbet(pic):
    for kind in FRUITS:
        @pic("Sorbet/" + kind, 150, 150)
        def one(p, w, h, kind=kind):
            p.shadow(w / 2, h - 14, 48, 9, a=0.2)
            fruit(p, kind, w / 2, h / 2, 58)

        @pic("Sorbet/crate_" + kind, 200, 190)
        def crate(p, w, h, kind=kind):
            p.shadow(w / 2, h - 10, 90, 12)
            p.rbox(12, 70, w - 24, h - 84, 18, "wood", amp=0.6, sw=5)
            for y in (100, 130):
                p.g.line(20, y, w - 20, y, stroke=dark("wood", 0.3), sw=4, stroke_opacity="0.5")
            for dx in (-46, 46, 0):
                fruit(p, kind, w / 2 + dx, 70 - (12 if dx == 0 else 0), 40)

    @pic("Sorbet/fruit_glow", 190, 190)
    def glow(p, w, h):
        p.soft_ellipse(w / 2, h / 2, 92, 92, [(0, "#fff6b0", 0.9), (0.6, "#ffe066", 0.6), (1, "#ffe066", 0)])

    @pic("Sorbet/tray", 250, 170)
    def tray(p, w, h):
        p.shadow(w / 2, h - 16, 110, 16)
        p.body(svg.smooth_closed([(16, 60), (w - 16, 60), (w - 46, h - 24), (46, h - 24)], 0.4), "lav", sw=5)
        p.oval(w / 2, 60, w / 2 - 16, 26, "lilac", amp=0, sw=5)
        p.g.ellipse(w / 2, 62, w / 2 - 34, 16, fill=dark("lilac", 0.15))

    @pic("Sorbet/tray_glow", 300, 220)
    def tray_glow(p, w, h):
        p.soft_ellipse(w / 2, h / 2, 148, 104, [(0, "#fff6b0", 0.0), (0.55, "#fff6b0", 0.25), (0.8, "#ffe066", 0.9),
                                                (1, "#ffe066", 0)])

    @pic("Sorbet/mixer", 640, 600)
    def mixer(p, w, h):
        cx = w / 2
        p.shadow(cx, h - 24, 230, 26, a=0.25)
        # the stand and its crank
        p.rbox(cx - 200, h - 150, 400, 120, 40, "rose", amp=0.8, sw=6)
        p.g.circle(cx, h - 90, 34, fill=p.grad("white", "r"), stroke=line_of("rose"), stroke_width=5)
        p.stroke([(cx + 200, h - 110), (cx + 260, h - 130), (cx + 270, h - 190)], "greyd", sw=12)
        p.oval(cx + 270, h - 196, 18, 18, "cherry", amp=0, sw=4)
        p.rbox(cx - 40, h - 200, 80, 60, 12, "greyl", amp=0, sw=5)
        # the glass cup
        cup = [(40, 120), (w - 40, 120), (w - 90, h - 200), (90, h - 200)]
        p.g.path(svg.smooth_closed(cup, 0.25), fill="#e9f7fb", fill_opacity="0.85", stroke=line_of("sky"), sw=6)
        p.g.ellipse(cx, 120, w / 2 - 40, 40, fill="#f6fcfe", stroke=line_of("sky"), sw=6)
        p.shine([(90, 170), (110, 300), (140, 360)], a=0.7, sw=10)

    for name, (colour, a, b) in MIXES.items():
        @pic("Sorbet/scoop_" + name, 190, 160)
        def scoop(p, w, h, colour=colour):
            p.oval(w / 2, h / 2 + 10, 86, 62, colour, kind="r", amp=2.5, sw=5)
            for k in range(7):
                x = 20 + k * 25
                p.oval(x, h / 2 + 56, 16, 14, colour, kind="r", amp=0.5, sw=4)
            p.gloss(w / 2 - 30, h / 2 - 16, 26, 12, a=0.7)
            p.g.circle(w / 2 + 20, h / 2 - 8, 6, fill="#ffffff", fill_opacity="0.8")

        @pic("Sorbet/slot_" + name, 190, 160)
        def slot(p, w, h, a=a, b=b):
            p.g.ellipse(w / 2, h / 2 + 10, 84, 60, fill="#ffffff", fill_opacity="0.35", stroke="#9bbfcc", sw=4,
                        stroke_dasharray="12 9")
            # which two fruits make it
            q = p.sub(opacity="0.75")
            fruit(q, a, w / 2 - 38, h / 2 + 8, 26)
            q.g.path(svg.poly_d([(w / 2 - 8, h / 2 + 8), (w / 2 + 8, h / 2 + 8)]), stroke="#6f8f9b", sw=5)
            q.g.path(svg.poly_d([(w / 2, h / 2), (w / 2, h / 2 + 16)]), stroke="#6f8f9b", sw=5)
            fruit(q, b, w / 2 + 38, h / 2 + 8, 26)

    for pressed in (False, True):
        @pic("Sorbet/mix_button" + ("_pressed" if pressed else ""), 270, 140)
        def mix_button(p, w, h, pressed=pressed):
            dy = 6 if pressed else 0
            p.g.rect(10, 18, w - 20, h - 24, rx=(h - 24) / 2, fill=dark("leaf", 0.3))
            p.rbox(10, 8 + dy, w - 20, h - 30, (h - 30) / 2, "leaf", amp=0, sw=5)
            p.gloss(w / 2, 30 + dy, w * 0.3, 10, a=0.55)

    @pic("Sorbet/mix_error", 270, 140)
    def mix_error(p, w, h):
        p.rbox(10, 8, w - 20, h - 30, (h - 30) / 2, "cherry", amp=0, sw=5)
        cx, cy, s = w / 2, (h - 22) / 2 + 8, 30
        for a, b in (((-s, -s), (s, s)), ((-s, s), (s, -s))):
            p.g.line(cx + a[0], cy + a[1], cx + b[0], cy + b[1], stroke="#ffffff", sw=14, stroke_linecap="round")

    @pic("Sorbet/rainbow", 960, 480)
    def rainbow(p, w, h):
        cx, cy = w / 2, h - 10
        for i, c in enumerate(("red", "orange", "butter", "leaf", "sky", "purple")):
            r = 450 - i * 44
            d = "M%s,%s A%s,%s 0 0,1 %s,%s" % (svg.fmt(cx - r), svg.fmt(cy), svg.fmt(r), svg.fmt(r),
                                                 svg.fmt(cx + r), svg.fmt(cy))
            p.g.path(d, fill="none", stroke=col(c), sw=44)
        for x in (cx - 380, cx + 380):
            for dx, dy, r in ((-50, 0, 46), (0, -26, 60), (52, 2, 44)):
                p.g.circle(x + dx, cy - 30 + dy, r, fill="#ffffff")

    @pic("sorbet_bg", 1080, 1920)
    def background(p, w, h):
        g = p.g
        # an ice-cream parlour: mint wall with dots, a striped awning, a counter
        g.rect(0, 0, w, h, fill=g.lin([(0, "#d7f2e8"), (1, "#c3eadb")]))
        for y in range(260, 1300, 110):
            for x in range((y // 110) % 2 * 60, w, 120):
                g.circle(x, y, 10, fill="#ffffff", fill_opacity="0.55")
        for i, x in enumerate(range(0, w, 120)):
            g.path(svg.poly_d([(x, 0), (x + 120, 0), (x + 120, 200), (x + 60, 240), (x, 200)]),
                   fill=col("rose") if i % 2 == 0 else "#ffffff", stroke=line_of("rose"), sw=4)
        g.rect(0, 1380, w, h - 1380, fill=g.lin([(0, "#f7c9b4"), (1, "#eeb39c")]))
        g.rect(0, 1360, w, 40, fill=p.grad("cream", "v"), stroke=line_of("paper"), stroke_width=4)
        for x in range(40, w, 140):
            g.rect(x, 1420, 80, 480, rx=30, fill="#ffffff", fill_opacity="0.25")


# ---------------------------------------------------------------------------
# Push puzzle: three pictures of our own cut into 3 x 3 fragments, the grid that shows the
# seams (white, so the game can tint it gold), the shading of a fragment, the frame.

PUSH_CELL, PUSH_COLS = 300, 3
PUSH_SIZE = PUSH_CELL * PUSH_COLS


def _sitting_cat(p, x, y, s, c, ear="pink"):
    """A cat seen from behind, sitting, about 2s tall, its base at (x, y)."""
    p.oval(x, y - s * 0.55, s * 0.62, s * 0.6, c, kind="v", amp=0.8)
    p.oval(x, y - s * 1.3, s * 0.42, s * 0.38, c, kind="v", amp=0.6)
    for k in (-1, 1):
        p.poly([(x + k * s * 0.36, y - s * 1.45), (x + k * s * 0.3, y - s * 1.85), (x + k * s * 0.06, y - s * 1.6)], c,
               round_r=4)
        p.poly([(x + k * s * 0.3, y - s * 1.5), (x + k * s * 0.27, y - s * 1.74), (x + k * s * 0.14, y - s * 1.6)], ear,
               round_r=2, outline=False)
    p.stroke([(x + s * 0.5, y - s * 0.1), (x + s * 1.0, y - s * 0.2), (x + s * 1.05, y - s * 0.7)], dark(c, 0.1),
             sw=s * 0.18)


def _fuji(p):
    g = p.g
    W = PUSH_SIZE
    g.rect(0, 0, W, W, fill=g.lin([(0, "#ffb7a1"), (0.5, "#ffd9b8"), (1, "#fff1d6")]))
    g.circle(650, 300, 110, fill="#fff3c4")
    g.circle(650, 300, 82, fill="#ffd36e")
    p.body(svg.poly_d([(60, 640), (330, 250), (420, 210), (520, 250), (840, 640)]), "navy", kind="v", amount=0.25)
    p.body(svg.smooth_closed([(330, 250), (420, 210), (520, 250), (560, 320), (500, 300), (460, 340), (410, 300),
                              (360, 330), (300, 300)], 0.6), "white", sw=4)
    for y, c in ((600, "#8fc6e8"), (660, "#76b4dc")):
        g.rect(0, y, W, 80, fill=c)
    for i in range(8):
        x = 60 + i * 110
        p.stroke([(x, 680 + (i % 2) * 30), (x + 40, 672 + (i % 2) * 30)], "#ffffff", sw=5, a=0.7)
    p.blob([(0, 760), (300, 720), (620, 760), (900, 740), (900, 900), (0, 900)], "sage", amp=2)
    _sitting_cat(p, 220, 830, 70, "charcoal")
    for x, y in ((760, 90), (830, 150), (700, 40), (880, 60)):
        p.flower(x, y, 26, "pink", n=5)
    p.stroke([(900, 20), (820, 80), (740, 110)], "woodr", sw=12)


def _cherry(p):
    g = p.g
    W = PUSH_SIZE
    g.rect(0, 0, W, W, fill=g.lin([(0, "#bfe4f7"), (1, "#eef8fc")]))
    p.blob([(0, 700), (450, 660), (900, 700), (900, 900), (0, 900)], "leaf", amp=2)
    p.body(svg.poly_d([(400, 720), (430, 430), (470, 430), (500, 720)]), "woodr")
    for a, b in (((440, 470), (250, 320)), ((460, 460), (680, 300)), ((450, 520), (300, 500)), ((460, 500), (640, 470))):
        p.stroke([a, ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2 - 30), b], "woodr", sw=22)
    rnd = p.rnd
    for cx, cy, r in ((450, 260, 200), (230, 330, 130), (690, 320, 140), (330, 470, 90), (620, 470, 90)):
        p.oval(cx, cy, r, r * 0.8, "pink", kind="r", amp=4)
        for _ in range(int(r / 12)):
            a = rnd.uniform(0, 2 * math.pi)
            d = rnd.uniform(0, r * 0.75)
            p.flower(cx + math.cos(a) * d, cy + math.sin(a) * d * 0.8, 18, "rose", n=5)
    _sitting_cat(p, 610, 800, 80, "white")
    for x, y in ((120, 620), (780, 600), (200, 780), (820, 820)):
        p.flower(x, y, 16, "pink", n=5)


def _koi(p):
    g = p.g
    W = PUSH_SIZE
    g.rect(0, 0, W, W, fill=g.rad([(0, "#7fd3d6"), (1, "#3e9fb0")], cx=0.5, cy=0.5, r=0.7))
    for x, y, r in ((150, 160, 90), (720, 700, 110), (200, 720, 70)):
        p.oval(x, y, r, r * 0.85, "green", kind="r", amp=2)
        g.path(svg.poly_d([(x, y), (x + r, y - r * 0.2), (x + r, y + r * 0.2)]), fill="#3e9fb0")
    p.flower(720, 690, 30, "pink", n=6)

    def koi(x, y, s, turn, spots):
        q = p.sub(transform="translate(%s,%s) rotate(%s)" % (svg.fmt(x), svg.fmt(y), svg.fmt(turn)))
        q.oval(0, 0, s, s * 0.42, "white", kind="v", amp=0.5)
        q.poly([(-s * 0.9, 0), (-s * 1.5, -s * 0.45), (-s * 1.35, 0), (-s * 1.5, s * 0.45)], "orange", round_r=6)
        for dx, dy, r in spots:
            q.oval(dx * s, dy * s, r * s, r * s * 0.8, "pumpkin", amp=0, outline=False)
        q.g.circle(s * 0.7, -s * 0.12, s * 0.07, fill="#3b2a22")

    koi(560, 300, 120, 20, [(0.2, -0.1, 0.3), (-0.4, 0.1, 0.25)])
    koi(330, 520, 100, 200, [(0.0, 0.0, 0.32), (0.5, 0.1, 0.18)])
    # a curious cat peeks over the edge of the pond
    p.body(svg.poly_d([(600, 900), (640, 840), (900, 800), (900, 900)]), "woodl")
    p.oval(780, 820, 90, 70, "orange", amp=0.8)
    for k in (-1, 1):
        p.poly([(780 + k * 60, 790), (780 + k * 80, 730), (780 + k * 20, 770)], "orange", round_r=4)
    for k in (-1, 1):
        g.ellipse(780 + k * 32, 810, 10, 14, fill="#3b2a22")
    p.heart(780, 842, 12, "pink")


PUSH_PICTURES = {"FujiSunrise": _fuji, "CherryBlossom": _cherry, "KoiPond": _koi}


def _push(pic):
    import random
    import zlib

    for name, draw in PUSH_PICTURES.items():
        for i in range(PUSH_COLS * PUSH_COLS):
            ox, oy = (i % PUSH_COLS) * PUSH_CELL, (i // PUSH_COLS) * PUSH_CELL

            @pic("Push/%s_%d" % (name, i + 1), PUSH_CELL, PUSH_CELL)
            def tile(p, w, h, name=name, draw=draw, ox=ox, oy=oy):
                # Every fragment draws the whole picture moved under its window, with the same
                # hand-drawn wobble, so the seams meet.
                q = p.sub(transform="translate(%s,%s)" % (svg.fmt(-ox), svg.fmt(-oy)))
                q.rnd = random.Random(zlib.crc32(name.encode()))
                draw(q)

    @pic("Push/tile_shadow", PUSH_CELL, PUSH_CELL)
    def tile_shadow(p, w, h):
        # a bevel: light along the top and left, shade along the bottom and right
        e = 14
        p.g.path(svg.poly_d([(0, 0), (w, 0), (w - e, e), (e, e), (e, h - e), (0, h)]), fill="#ffffff",
                 fill_opacity="0.45")
        p.g.path(svg.poly_d([(w, 0), (w, h), (0, h), (e, h - e), (w - e, h - e), (w - e, e)]), fill="#3b2a22",
                 fill_opacity="0.35")

    @pic("Push/grid", PUSH_SIZE, PUSH_SIZE)
    def grid(p, w, h):
        for k in range(PUSH_COLS + 1):
            x = k * PUSH_CELL
            p.g.line(x, 0, x, h, stroke="#ffffff", sw=10)
            p.g.line(0, x, w, x, stroke="#ffffff", sw=10)

    @pic("Push/frame", 1000, 1000)
    def frame(p, w, h):
        p.g.rect(18, 26, w - 36, h - 36, rx=34, fill="#3b2a22", fill_opacity="0.25")
        p.rbox(10, 10, w - 20, h - 20, 34, "woodr", amp=0.8, sw=6)
        p.g.rect(44, 44, w - 88, h - 88, rx=10, fill="#5a3e33")
        for x, y in ((30, 30), (w - 30, 30), (30, h - 30), (w - 30, h - 30)):
            p.g.circle(x, y, 10, fill=p.grad("gold", "r"), stroke=line_of("gold"), stroke_width=3)

    @pic("pushpuzzle_bg", 1080, 1920)
    def background(p, w, h):
        g = p.g
        # a tatami room: paper screens, a low wall of wood, tatami mats
        g.rect(0, 0, w, h, fill="#f7efe0")
        for x in range(0, w, 180):
            g.rect(x + 8, 0, 164, 1200, fill="#fffaf0", stroke=col("woodl"), sw=8)
            for y in range(0, 1200, 150):
                g.line(x + 8, y, x + 172, y, stroke=col("woodl"), sw=5)
            g.line(x + 90, 0, x + 90, 1200, stroke=col("woodl"), sw=5)
        g.rect(0, 1200, w, 40, fill=p.grad("woodd", "v"), stroke=line_of("woodd"), stroke_width=4)
        g.rect(0, 1240, w, h - 1240, fill=g.lin([(0, "#d8d69a"), (1, "#c3c17f")]))
        for y in range(1240, h, 170):
            g.rect(0, y, w, 170, fill="none", stroke="#8f8d52", sw=6)
        for x in range(0, w, 360):
            g.line(x, 1240, x, h, stroke="#8f8d52", sw=6)
