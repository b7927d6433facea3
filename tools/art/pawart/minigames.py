"""Minigame art: the fish puzzle (ship's deck, the captain's fish skeleton cut into six bones,
their selected looks, the whole skeleton and its flashing outline), the Tangram (table, the
seven pieces, the models' outlines and finished pictures), and what the gift dialogs and the
minigame screens share (the gift glow, the help plate, the arrow buttons).

Sizes are art px = the game's 1080 x 1920 screen units.
"""

import math
import zlib

from . import svg
from .style import Painter, P, col, light, dark, line_of, mix
from . import ui

PICTURES = {}

BONE = "#fff6e6"
BONE_LINE = mix(line_of("sand"), "#8a6a52", 0.3)
PIECE_W, PIECE_H = 160, 320
FISH_PIECES = 6


def pic(name, w, h):
    def deco(fn):
        PICTURES[name] = (fn, w, h)
        return fn
    return deco


def new(name, w, h, sw=5):
    doc = svg.Doc(w, h)
    return doc, Painter(doc, seed=zlib.crc32(name.encode()), sw=sw, wob=0.6)


# ---------------------------------------------------------------------------
# Shared


@pic("gift_glow", 250, 250)
def gift_glow(p, w, h):
    cx, cy = w / 2, h / 2
    for i in range(12):
        a = math.radians(i * 30)
        a2 = math.radians(i * 30 + 11)
        pts = [(cx, cy), (cx + math.cos(a) * 122, cy + math.sin(a) * 122),
               (cx + math.cos(a2) * 122, cy + math.sin(a2) * 122)]
        p.g.polygon(pts, fill="#fff1a6", fill_opacity="0.35")
    p.soft_ellipse(cx, cy, 120, 120, [(0, "#fffbe0", 0.95), (0.55, "#ffe88a", 0.55), (1, "#ffe88a", 0)])


@pic("help_plate", 900, 100)
def help_plate(p, w, h):
    p.g.rect(6, 10, w - 12, h - 14, rx=40, fill="#3b2a22", fill_opacity="0.15")
    p.g.rect(4, 4, w - 8, h - 14, rx=40, fill=p.grad("cream", "v", 0.1), stroke=line_of("paper"), stroke_width=4)


def _arrow_button(name, glyph_dir, pressed):
    @pic(name, 160, 160)
    def draw(p, w, h):
        x, y, r = ui.round_base(p, w, h, "orange", pressed)
        s = r * 1.0
        if glyph_dir > 0:
            p2 = p.sub(transform="translate(%s,0) scale(-1,1)" % svg.fmt(2 * x))
            ui.g_arrow_left(p2, x, y, s)
        else:
            ui.g_arrow_left(p, x, y, s)


for _n, _d in (("btn_left", -1), ("btn_right", 1)):
    _arrow_button(_n, _d, False)
    _arrow_button(_n + "_pressed", _d, True)


# ---------------------------------------------------------------------------
# Fish puzzle


@pic("fish_bg", 1080, 1920)
def fish_bg(p, w, h):
    g = p.g
    g.rect(0, 0, w, 640, fill=g.lin([(0, "#8fd0f0"), (1, "#d9f1fb")]))
    # clouds
    for cx, cy, s in ((190, 420, 1.0), (820, 360, 0.8), (560, 520, 0.6)):
        for dx, dy, r in ((-60, 10, 46), (0, -12, 62), (64, 8, 44), (20, 22, 50)):
            g.circle(cx + dx * s, cy + dy * s, r * s, fill="#ffffff", fill_opacity="0.9")
    # the sea with its little waves
    g.rect(0, 560, w, 200, fill=g.lin([(0, "#4fb3cf"), (1, "#2f8fb3")]))
    rnd = p.rnd
    for row in range(4):
        y = 590 + row * 42
        for i in range(7):
            x = (i * 170 + row * 60 + rnd.uniform(-20, 20)) % (w + 40) - 20
            p.stroke([(x, y), (x + 22, y - 9), (x + 44, y)], "#ffffff", sw=5, a=0.55)
    # the rail of the deck
    g.rect(0, 700, w, 34, fill=p.grad("woodd", "v"), stroke=line_of("woodd"), stroke_width=4)
    for x in range(30, w, 120):
        g.rect(x, 730, 22, 90, fill=p.grad("wood", "h"), stroke=line_of("wood"), stroke_width=4)
    # the deck, plank by plank, drawn in perspective toward the bottom
    g.rect(0, 800, w, h - 800, fill=g.lin([(0, "#d9a06a"), (1, "#c58850")]))
    y, step = 800, 60
    while y < h:
        g.line(0, y, w, y, stroke=mix("woodd", "#5a3e33", 0.25), sw=4, stroke_opacity="0.6")
        off = (y // step) % 2 * 180
        for x in range(-off, w, 360):
            g.line(x + 200, y, x + 200, y + step, stroke=mix("woodd", "#5a3e33", 0.25), sw=3, stroke_opacity="0.5")
        y += step
        step = int(step * 1.08)
    # the sailcloth the bones lie on
    p.g.rect(30, 784, 1020, 470, rx=26, fill="#3b2a22", fill_opacity="0.18")
    p.rbox(20, 770, 1040, 460, 24, "#f4ead2", amp=1.2, sw=5)
    p.stitches([(50, 800), (1030, 800), (1030, 1200), (50, 1200), (50, 800)], "#b7a27a", sw=3, a=0.8, dash="14 10")
    # a life ring on the rail and a coil of rope on the deck
    cx, cy = 930, 690
    g.circle(cx, cy, 74, fill=p.grad("white", "v"), stroke=line_of("red"), stroke_width=5)
    for i in range(4):
        a0 = math.radians(i * 90 + 20)
        pts = [(cx + math.cos(a0 + t * 0.6) * 74, cy + math.sin(a0 + t * 0.6) * 74) for t in (0, 0.5, 1)]
        pts += [(cx + math.cos(a0 + t * 0.6) * 40, cy + math.sin(a0 + t * 0.6) * 40) for t in (1, 0.5, 0)]
        p.poly(pts, "red", round_r=4, sw=4)
    g.circle(cx, cy, 40, fill="#2f8fb3", stroke=line_of("red"), stroke_width=5)
    for r in (90, 70, 50, 30):
        p.g.ellipse(150, 1700, r * 1.3, r * 0.62, fill="none", stroke="#c9a66b", sw=16)
        p.g.ellipse(150, 1700, r * 1.3, r * 0.62, fill="none", stroke=line_of("tan"), sw=3)
    p.shadow(880, 1760, 120, 30)
    p.rbox(800, 1600, 160, 160, 18, "navy", sw=5)
    p.g.rect(800, 1640, 160, 22, fill="#ffffff", fill_opacity="0.5")


def _stroke_bone(p, pts, width):
    """A bone-coloured stroke with a soft outline: the ribs and the spine."""
    d = svg.smooth_open(pts)
    p.g.path(d, fill="none", stroke=BONE_LINE, sw=width + 8, stroke_linecap="round", stroke_linejoin="round")
    p.g.path(d, fill="none", stroke=BONE, sw=width, stroke_linecap="round", stroke_linejoin="round")


RIBS = [120, 108, 92, 70]


def fish_piece(p, i, ox=0):
    """Piece i of the skeleton drawn with its left edge at ox."""
    cy = PIECE_H / 2
    if i == 0:
        # the head: a skull looking left, with the spine leaving at the right edge
        _stroke_bone(p, [(ox + 120, cy), (ox + 160, cy)], 22)
        head = [(ox + 12, cy + 4), (ox + 36, cy - 70), (ox + 96, cy - 112), (ox + 146, cy - 96),
                (ox + 150, cy - 20), (ox + 150, cy + 40), (ox + 140, cy + 98), (ox + 88, cy + 100),
                (ox + 36, cy + 62)]
        p.blob(head, BONE, kind="v", amp=0.8, sw=6, line=BONE_LINE, amount=0.1)
        p.g.circle(ox + 78, cy - 42, 22, fill=mix(BONE_LINE, "#ffffff", 0.35), stroke=BONE_LINE, stroke_width=4)
        p.g.circle(ox + 84, cy - 46, 7, fill="#ffffff")
        p.stroke([(ox + 22, cy + 14), (ox + 62, cy + 30), (ox + 104, cy + 26)], BONE_LINE, sw=5)
        p.stroke([(ox + 122, cy - 84), (ox + 126, cy + 2), (ox + 118, cy + 86)], BONE_LINE, sw=4, a=0.6)
    elif i == FISH_PIECES - 1:
        _stroke_bone(p, [(ox, cy), (ox + 60, cy)], 20)
        tail = [(ox + 50, cy), (ox + 120, cy - 110), (ox + 150, cy - 118), (ox + 124, cy - 40),
                (ox + 112, cy), (ox + 124, cy + 40), (ox + 150, cy + 118), (ox + 120, cy + 110)]
        p.blob(tail, BONE, kind="h", amp=0.6, sw=6, line=BONE_LINE, amount=0.1, tension=0.6)
        for k in (-1, 1):
            for t in (0.35, 0.65):
                p.stroke([(ox + 62, cy), (ox + 62 + 60 * t + 30, cy + k * 100 * t)], BONE_LINE, sw=3, a=0.55)
    else:
        rib = RIBS[i - 1]
        _stroke_bone(p, [(ox, cy), (ox + 160, cy)], 22 - i)
        for x in (44, 116):
            for k in (-1, 1):
                _stroke_bone(p, [(ox + x, cy), (ox + x + 14, cy + k * rib * 0.55), (ox + x - 4, cy + k * rib)],
                             13 - i)
            p.g.circle(ox + x, cy, 15 - i, fill=BONE, stroke=BONE_LINE, stroke_width=4)


def _fish_piece_pic(i, selected):
    name = "Fish/bone_%d%s" % (i, "_selected" if selected else "")

    @pic(name, PIECE_W, PIECE_H)
    def draw(p, w, h):
        if selected:
            p.soft_ellipse(w / 2, h / 2, 86, 150, [(0, "#fff3a0", 0.95), (0.6, "#ffd75a", 0.6), (1, "#ffd75a", 0)])
        fish_piece(p, i)


for _i in range(FISH_PIECES):
    _fish_piece_pic(_i, False)
    _fish_piece_pic(_i, True)


@pic("Fish/slot", 148, 330)
def fish_slot(p, w, h):
    p.g.rect(4, 4, w - 8, h - 8, rx=24, fill="#c9b48a", fill_opacity="0.28", stroke="#b7a27a", stroke_width=3,
             stroke_dasharray="12 9")


@pic("Fish/skeleton", PIECE_W * FISH_PIECES, PIECE_H)
def fish_skeleton(p, w, h):
    p.shadow(w / 2, h / 2 + 130, w * 0.45, 26, a=0.16)
    for i in range(FISH_PIECES):
        fish_piece(p, i, ox=i * PIECE_W)


@pic("Fish/outline", 1040, 420)
def fish_outline(p, w, h):
    cx, cy = w / 2, h / 2
    body = [(60, cy), (140, cy - 150), (360, cy - 190), (640, cy - 170), (860, cy - 80), (900, cy - 20),
            (990, cy - 170), (1000, cy), (990, cy + 170), (900, cy + 20), (860, cy + 80), (640, cy + 170),
            (360, cy + 190), (140, cy + 150)]
    d = svg.smooth_closed(body, 0.7)
    p.g.path(d, fill="none", stroke="#ffe27a", sw=42, stroke_opacity="0.35", stroke_linejoin="round")
    p.g.path(d, fill="none", stroke="#fff3b0", sw=20, stroke_opacity="0.8", stroke_linejoin="round")
    p.g.path(d, fill="none", stroke="#ffffff", sw=6, stroke_linejoin="round")
    for x, y, r in ((120, 70, 20), (930, 60, 16), (520, 390, 18), (980, 360, 12)):
        p.star(x, y, r, "butter", inner=0.4, sw=3)


# ---------------------------------------------------------------------------
# Tangram

from . import tangram_models as tm  # noqa: E402

TU = tm.UNIT
PIECE_MARGIN = 6
MODEL_MARGIN = 12


def _piece_path(p, pts, c, sw=4):
    p.poly(pts, c, kind="v", round_r=5, sw=sw, amount=0.2)


def _canvas_of(points, margin):
    xs = [q[0] for q in points]
    ys = [q[1] for q in points]
    return min(xs), min(ys), max(xs), max(ys), (max(xs) - min(xs)) * TU + 2 * margin, \
        (max(ys) - min(ys)) * TU + 2 * margin


def _to_svg(pts, x0, y1, margin):
    """Tangram units (y up) to picture px (y down)."""
    return [((x - x0) * TU + margin, (y1 - y) * TU + margin) for x, y in pts]


def _tangram_piece(name, shape, colour):
    x0, y0, x1, y1, w, h = _canvas_of(tm.SHAPES[shape], PIECE_MARGIN)

    @pic("Tangram/" + name, int(round(w)), int(round(h)))
    def draw(p, pw, ph):
        pts = _to_svg(tm.SHAPES[shape], x0, y1, PIECE_MARGIN)
        _piece_path(p, pts, colour)
        mx = sum(q[0] for q in pts) / len(pts)
        my = sum(q[1] for q in pts) / len(pts)
        p.gloss(mx - 8, my - 10, 22, 9, a=0.45)


for _name, _shape, _colour in tm.PIECES:
    _tangram_piece(_name, _shape, _colour)


def _model_canvas(m):
    x0, y0, x1, y1 = m.bounds()
    return x0, y0, x1, y1, (x1 - x0) * TU + 2 * MODEL_MARGIN, (y1 - y0) * TU + 2 * MODEL_MARGIN


def _tangram_model(m):
    x0, y0, x1, y1, w, h = _model_canvas(m)
    size = (int(round(w)), int(round(h)))

    @pic("Tangram/%s_outline" % m.name, *size)
    def outline(p, pw, ph):
        # The shadow of the picture: the pieces' union, without the lines between them.
        for kind, corners in m.pieces:
            pts = _to_svg(corners, x0, y1, MODEL_MARGIN)
            # One solid colour, its own outline closing the seams between the pieces.
            p.g.path(svg.poly_d(pts), fill="#d3c2b3", stroke="#d3c2b3", sw=3, stroke_linejoin="round")

    @pic("Tangram/" + m.name, *size)
    def finished(p, pw, ph):
        used = {}
        for kind, corners in m.pieces:
            names = [(n, c) for n, s, c in tm.PIECES if s == kind]
            n, c = names[used.get(kind, 0) % len(names)]
            used[kind] = used.get(kind, 0) + 1
            _piece_path(p, _to_svg(corners, x0, y1, MODEL_MARGIN), c)
        for ex, ey in m.eyes:
            (sx, sy), = _to_svg([(ex, ey)], x0, y1, MODEL_MARGIN)
            p.g.ellipse(sx, sy, 9, 12, fill="#3b2a22")
            p.g.circle(sx + 3, sy - 4, 3.5, fill="#ffffff")


for _m in tm.MODELS:
    _tangram_model(_m)


@pic("tangram_bg", 1080, 1920)
def tangram_bg(p, w, h):
    g = p.g
    g.rect(0, 0, w, h, fill=g.lin([(0, "#e9b884"), (1, "#c98d57")]))
    # the planks of the table
    for i, x in enumerate(range(0, w, 216)):
        g.line(x, 0, x, h, stroke=mix("woodd", "#5a3e33", 0.3), sw=4, stroke_opacity="0.45")
        for y in range((i * 397) % 500 + 120, h, 640):
            p.stroke([(x + 60, y), (x + 110, y + 18), (x + 160, y)], mix("woodd", "#5a3e33", 0.2), sw=3, a=0.35)
    # the drawing paper the picture lies on
    g.rect(56, 396, 968, 780, rx=18, fill="#3b2a22", fill_opacity="0.18")
    p.rbox(46, 380, 988, 780, 16, "#fffaf0", amp=1.0, sw=5)
    for y in range(440, 1140, 60):
        g.line(80, y, 1000, y, stroke="#b9d4e8", sw=2, stroke_opacity="0.6")
    # two pins and a pencil
    for x in (110, 970):
        p.shadow(x + 4, 412, 18, 7)
        g.circle(x, 402, 16, fill=p.grad("red", "r"), stroke=line_of("red"), stroke_width=3)
    p.g.rect(60, 1230, 300, 30, rx=8, fill=p.grad("butter", "v"), stroke=line_of("butter"), stroke_width=3)
    p.poly([(360, 1230), (400, 1245), (360, 1260)], "tan", round_r=2, sw=3)
    # the tray the pieces wait in
    g.rect(40, 1290, 1000, 560, rx=40, fill="#3b2a22", fill_opacity="0.16")
    p.rbox(30, 1276, 1020, 560, 36, "#9fcbe0", amp=0.8, sw=5)


@pic("btn_tangram", 160, 160)
def btn_tangram(p, w, h):
    p.soft_ellipse(80, 80, 78, 78, [(0, "#fff3a8", 0.7), (1, "#fff3a8", 0)])
    x, y, r = ui.round_base(p, w, h, "teal")
    s = r * 0.62
    p.poly([(x - s, y + s * 0.7), (x + s * 0.1, y + s * 0.7), (x - s * 0.45, y + s * 0.15)], "rose", round_r=3, sw=3)
    p.poly([(x - s * 0.3, y - s * 0.1), (x + s, y - s * 0.1), (x + s * 0.35, y + s * 0.55)], "butter", round_r=3, sw=3)
    p.poly([(x - s * 0.7, y - s * 0.9), (x + s * 0.3, y - s * 0.9), (x - s * 0.2, y - s * 0.2)], "leaf", round_r=3,
           sw=3)


from . import gift_minigames  # noqa: E402

gift_minigames.register(PICTURES)


def write(w):
    n = 0
    for name, (fn, pw, ph) in PICTURES.items():
        doc, p = new(name, pw, ph)
        fn(p, pw, ph)
        w.svg("Minigames/%s.svg" % name, doc.to_string())
        n += 1
    return n
