"""Interface art: panels, buttons, round icon buttons, currencies, stars, rings, markers,
room-shop frames, the wheel of fortune, effects and the loader and consent backgrounds.

Icons are 128 x 128. Stretchable pictures (panels, pill buttons, bars) keep their rounded
corners inside a fixed inset, listed in SLICES, so they can be drawn 9-sliced.
"""

import math
import zlib

from . import svg
from .style import Painter, P, col, light, dark, line_of, mix, round_corners
from .items import kit

SLICES = {}
PICTURES = {}


def pic(name, w, h, slices=None, note=""):
    def deco(fn):
        PICTURES[name] = (fn, w, h, note)
        if slices:
            SLICES[name] = slices
        return fn
    return deco


def new(name, w, h, sw=5):
    doc = svg.Doc(w, h)
    return doc, Painter(doc, seed=zlib.crc32(name.encode()), sw=sw, wob=0.6)


# ---------------------------------------------------------------------------
# Panels and cards


def _panel(p, w, h, c, r, border=None, sw=6, inner=True):
    p.g.rect(6, 10, w - 12, h - 12, rx=r, fill="#3b2a22", fill_opacity="0.18")
    p.rbox(4, 4, w - 8, h - 12, r, border or dark(c, 0.12), amp=0, sw=sw)
    if inner:
        p.g.rect(14, 14, w - 28, h - 34, rx=r - 10, fill=p.grad(c, "v", 0.1))
        p.g.rect(24, 20, w - 48, 10, rx=5, fill="#ffffff", fill_opacity="0.45")


@pic("panel", 256, 256, slices=64, note="dialogs and list backgrounds; stretch 9-sliced")
def panel(p, w, h):
    _panel(p, w, h, "cream", 44, border="#f2c98f")


@pic("panel_blue", 256, 256, slices=64)
def panel_blue(p, w, h):
    _panel(p, w, h, "#eaf6fc", 44, border="sky")


@pic("panel_inset", 128, 128, slices=32, note="a sunken well inside a panel (progress, price fields)")
def panel_inset(p, w, h):
    p.g.rect(4, 4, w - 8, h - 8, rx=24, fill=col("#efe0c8"), stroke=col("#d7bf9b"), stroke_width=4)
    p.g.rect(10, 8, w - 20, 12, rx=6, fill="#3b2a22", fill_opacity="0.08")


@pic("card", 240, 300, slices=56, note="common goods card background")
def card(p, w, h):
    _panel(p, w, h, "ivory", 34, border="#f0d2a6", sw=5)
    p.g.rect(26, 40, w - 52, h - 120, rx=24, fill=col("#fdf1df"))


@pic("card_unique", 240, 300, slices=56, note="card background of unique goods")
def card_unique(p, w, h):
    _panel(p, w, h, "lilac", 34, border="purple", sw=5)
    p.g.rect(26, 40, w - 52, h - 120, rx=24, fill=col("#f4ecfc"))
    for x, y, r in ((40, 40, 10), (w - 40, 56, 8), (52, h - 98, 7), (w - 48, h - 110, 11)):
        p.star(x, y, r, "#ffffff", inner=0.45, outline=False)


@pic("card_highlight", 260, 320, note="glow behind a highlighted card (win animation)")
def card_highlight(p, w, h):
    p.soft_ellipse(w / 2, h / 2, w * 0.62, h * 0.6, [(0, "#fff3a8", 0.9), (0.7, "#fff3a8", 0.5), (1, "#fff3a8", 0)])


@pic("ribbon", 420, 110, note="title banner across the top of a panel")
def ribbon(p, w, h):
    for sx in (-1, 1):
        x = w / 2 + sx * (w / 2 - 40)
        p.poly([(x, 30), (x + sx * 36, 30), (x + sx * 20, 60), (x + sx * 36, 90), (x - sx * 30, 90)],
               dark("rose", 0.15), round_r=6)
    p.poly([(50, 16), (w - 50, 16), (w - 40, 80), (40, 80)], "rose", round_r=14)
    p.g.rect(70, 24, w - 140, 8, rx=4, fill="#ffffff", fill_opacity="0.4")


@pic("balance_pill", 240, 72, slices=36, note="behind a balance number in the top bar")
def balance_pill(p, w, h):
    p.g.rect(4, 8, w - 8, h - 10, rx=30, fill="#3b2a22", fill_opacity="0.18")
    p.rbox(4, 4, w - 8, h - 12, 28, "#fff8ea", amp=0, sw=4, line="#d9b98e")


@pic("dropdown", 300, 84, slices=40, note="drop-down field (kind filter, shop/storage selector)")
def dropdown(p, w, h):
    p.rbox(4, 4, w - 8, h - 10, 26, "ivory", amp=0, sw=4, line="#d9b98e")
    p.poly([(w - 62, 32), (w - 30, 32), (w - 46, 52)], "woodd", round_r=4, sw=3)


@pic("dropdown_item", 300, 72, slices=30)
def dropdown_item(p, w, h):
    p.g.rect(4, 4, w - 8, h - 8, rx=18, fill=col("#fdf1df"), stroke=col("#ecd3ad"), stroke_width=3)


@pic("bar_bg", 240, 48, slices=24, note="progress bar trough (food level)")
def bar_bg(p, w, h):
    p.g.rect(3, 3, w - 6, h - 6, rx=21, fill=col("#e6d4ba"), stroke=line_of("#e6d4ba"), stroke_width=4)
    p.g.rect(10, 8, w - 20, 8, rx=4, fill="#3b2a22", fill_opacity="0.1")


@pic("bar_fill", 240, 48, slices=24, note="progress bar fill; stretch horizontally")
def bar_fill(p, w, h):
    p.g.rect(6, 6, w - 12, h - 12, rx=18, fill=p.grad("leaf", "v", 0.25))
    p.g.rect(16, 10, w - 32, 8, rx=4, fill="#ffffff", fill_opacity="0.5")


# ---------------------------------------------------------------------------
# Buttons

PILL = {"green": "leaf", "red": "red", "grey": "grey", "blue": "blue", "yellow": "mustard", "pink": "rose"}


def _pill(p, w, h, c, pressed=False):
    dy = 6 if pressed else 0
    p.g.rect(6, 14, w - 12, h - 18, rx=(h - 18) / 2, fill="#3b2a22", fill_opacity="0.2")
    p.g.rect(4, 10 + dy * 0.5, w - 8, h - 20, rx=(h - 20) / 2, fill=dark(c, 0.25), stroke=line_of(c), stroke_width=4)
    p.g.rect(4, 4 + dy, w - 8, h - 22, rx=(h - 22) / 2, fill=p.grad(light(c, 0.05) if not pressed else c, "v", 0.18),
             stroke=line_of(c), stroke_width=4)
    p.g.rect(26, 12 + dy, w - 52, 12, rx=6, fill="#ffffff", fill_opacity="0.45")


def _pill_pic(name, c):
    @pic("button_%s" % name, 300, 120, slices=56, note="pill button; stretch 9-sliced")
    def normal(p, w, h):
        _pill(p, w, h, c)

    @pic("button_%s_pressed" % name, 300, 120, slices=56)
    def pressed(p, w, h):
        _pill(p, w, h, c, pressed=True)


for _n, _c in PILL.items():
    _pill_pic(_n, _c)


def round_base(p, w, h, c, pressed=False):
    cx, cy, r = w / 2, h / 2 - 4, w / 2 - 10
    dy = 5 if pressed else 0
    p.g.circle(cx, cy + 8, r, fill="#3b2a22", fill_opacity="0.2")
    p.g.circle(cx, cy + 5, r, fill=dark(c, 0.25), stroke=line_of(c), stroke_width=4)
    p.g.circle(cx, cy + dy, r, fill=p.g.rad([(0, light(c, 0.3)), (0.75, col(c)), (1, dark(c, 0.08))],
                                            cx=0.4, cy=0.3, r=0.75), stroke=line_of(c), stroke_width=4)
    p.gloss(cx - r * 0.3, cy - r * 0.5 + dy, r * 0.45, r * 0.22, a=0.6)
    return cx, cy + dy, r


def glyph_style(p):
    """White glyph shapes with a soft dark outline, drawn on a coloured button."""
    return dict(fill="#ffffff", stroke=INK_SOFT, stroke_width=4, stroke_linejoin="round", stroke_linecap="round")


INK_SOFT = "#5a3e33"


def _gpoly(p, pts, r=4, fill="#ffffff"):
    p.g.path(round_corners(pts, r), fill=fill, stroke=INK_SOFT, stroke_width=4, stroke_linejoin="round")


def _gpath(p, d, fill="#ffffff", sw=4):
    p.g.path(d, fill=fill, stroke=INK_SOFT, stroke_width=sw, stroke_linejoin="round", stroke_linecap="round")


def g_shop(p, x, y, s):
    # a shop stall with a striped awning
    _gpoly(p, [(x - s * 0.5, y - s * 0.05), (x + s * 0.5, y - s * 0.05), (x + s * 0.5, y + s * 0.5),
               (x - s * 0.5, y + s * 0.5)], 5)
    p.g.rect(x - s * 0.16, y + s * 0.12, s * 0.32, s * 0.38, rx=3, fill=col("sky"), stroke=INK_SOFT, stroke_width=3)
    for i in range(4):
        x0 = x - s * 0.6 + i * s * 0.3
        _gpath(p, "M%s,%s L%s,%s L%s,%s A%s,%s 0 0,1 %s,%s Z" % tuple(svg.fmt(v) for v in (
            x0, y - s * 0.45, x0 + s * 0.3, y - s * 0.45, x0 + s * 0.3, y - s * 0.1, s * 0.15, s * 0.14,
            x0, y - s * 0.1)), fill="#ffffff" if i % 2 else col("rose"), sw=3.5)


def g_storage(p, x, y, s):
    # a cardboard box with a paw print
    _gpoly(p, [(x - s * 0.5, y - s * 0.2), (x + s * 0.5, y - s * 0.2), (x + s * 0.46, y + s * 0.5),
               (x - s * 0.46, y + s * 0.5)], 5, fill=col("#f6d7a7"))
    _gpoly(p, [(x - s * 0.58, y - s * 0.42), (x + s * 0.58, y - s * 0.42), (x + s * 0.54, y - s * 0.18),
               (x - s * 0.54, y - s * 0.18)], 4, fill=col("#fbe6c2"))
    kit.paw(p, x, y + s * 0.2, s * 0.16, "#c98f5a")


def g_house(p, x, y, s):
    _gpoly(p, [(x, y - s * 0.55), (x + s * 0.6, y - s * 0.02), (x + s * 0.44, y - s * 0.02), (x + s * 0.44, y + s * 0.5),
               (x - s * 0.44, y + s * 0.5), (x - s * 0.44, y - s * 0.02), (x - s * 0.6, y - s * 0.02)], 5)
    p.g.path(kit.door_d(x, y + s * 0.5, s * 0.3, s * 0.42), fill=col("coral"), stroke=INK_SOFT, stroke_width=3)
    p.heart(x, y - s * 0.16, s * 0.12, "rose", outline=False)


def g_gift(p, x, y, s):
    _gpoly(p, [(x - s * 0.45, y - s * 0.1), (x + s * 0.45, y - s * 0.1), (x + s * 0.45, y + s * 0.5),
               (x - s * 0.45, y + s * 0.5)], 5)
    _gpoly(p, [(x - s * 0.55, y - s * 0.32), (x + s * 0.55, y - s * 0.32), (x + s * 0.55, y - s * 0.08),
               (x - s * 0.55, y - s * 0.08)], 4)
    p.g.rect(x - s * 0.08, y - s * 0.32, s * 0.16, s * 0.82, fill=col("rose"), stroke=INK_SOFT, stroke_width=3)
    for sx in (-1, 1):
        _gpath(p, "M%s,%s C%s,%s %s,%s %s,%s Z" % tuple(svg.fmt(v) for v in (
            x, y - s * 0.32, x + sx * s * 0.1, y - s * 0.72, x + sx * s * 0.5, y - s * 0.6, x, y - s * 0.32)),
            fill=col("rose"), sw=3.5)


def g_arrow_left(p, x, y, s):
    _gpoly(p, [(x - s * 0.55, y), (x - s * 0.05, y - s * 0.45), (x - s * 0.05, y - s * 0.2), (x + s * 0.5, y - s * 0.2),
               (x + s * 0.5, y + s * 0.2), (x - s * 0.05, y + s * 0.2), (x - s * 0.05, y + s * 0.45)], 6)


def g_close(p, x, y, s):
    k = s * 0.38
    for a in (45, -45):
        g = p.g.group(transform="rotate(%d %s %s)" % (a, svg.fmt(x), svg.fmt(y)))
        g.rect(x - s * 0.55, y - s * 0.13, s * 1.1, s * 0.26, rx=s * 0.13, fill="#ffffff", stroke=INK_SOFT,
               stroke_width=4)
    p.g.rect(x - s * 0.1, y - s * 0.1, s * 0.2, s * 0.2, fill="#ffffff")


def g_check(p, x, y, s):
    _gpath(p, "M%s,%s L%s,%s L%s,%s" % tuple(svg.fmt(v) for v in (
        x - s * 0.45, y, x - s * 0.12, y + s * 0.32, x + s * 0.5, y - s * 0.35)), fill="none", sw=s * 0.36)
    p.g.path("M%s,%s L%s,%s L%s,%s" % tuple(svg.fmt(v) for v in (
        x - s * 0.45, y, x - s * 0.12, y + s * 0.32, x + s * 0.5, y - s * 0.35)), fill="none", stroke="#ffffff",
        stroke_width=s * 0.22, stroke_linecap="round", stroke_linejoin="round")


def g_plus(p, x, y, s):
    for w_, h_ in ((1.0, 0.3), (0.3, 1.0)):
        p.g.rect(x - s * w_ / 2, y - s * h_ / 2, s * w_, s * h_, rx=s * 0.15, fill="#ffffff", stroke=INK_SOFT,
                 stroke_width=4)
    p.g.rect(x - s * 0.13, y - s * 0.13, s * 0.26, s * 0.26, fill="#ffffff")


def g_album(p, x, y, s):
    _gpoly(p, [(x - s * 0.5, y - s * 0.45), (x + s * 0.5, y - s * 0.45), (x + s * 0.5, y + s * 0.45),
               (x - s * 0.5, y + s * 0.45)], 6, fill=col("#fbe6c2"))
    p.g.rect(x - s * 0.32, y - s * 0.3, s * 0.64, s * 0.5, rx=4, fill=col("sky"), stroke=INK_SOFT, stroke_width=3)
    p.g.path("M%s,%s L%s,%s L%s,%s L%s,%s L%s,%s Z" % tuple(svg.fmt(v) for v in (
        x - s * 0.32, y + s * 0.2, x - s * 0.1, y - s * 0.05, x + s * 0.05, y + s * 0.08, x + s * 0.18, y - s * 0.02,
        x + s * 0.32, y + s * 0.2)), fill=col("leaf"))
    p.dot(x + s * 0.16, y - s * 0.16, s * 0.06, "butter")


def g_camera(p, x, y, s):
    _gpoly(p, [(x - s * 0.2, y - s * 0.42), (x + s * 0.2, y - s * 0.42), (x + s * 0.28, y - s * 0.28),
               (x + s * 0.55, y - s * 0.28), (x + s * 0.55, y + s * 0.4), (x - s * 0.55, y + s * 0.4),
               (x - s * 0.55, y - s * 0.28), (x - s * 0.28, y - s * 0.28)], 6)
    p.g.circle(x, y + s * 0.06, s * 0.25, fill=col("navy"), stroke=INK_SOFT, stroke_width=4)
    p.g.circle(x - s * 0.07, y - s * 0.02, s * 0.07, fill="#ffffff", fill_opacity="0.8")


def g_shutter(p, x, y, s):
    p.g.circle(x, y, s * 0.5, fill="#ffffff", stroke=INK_SOFT, stroke_width=4)
    p.g.circle(x, y, s * 0.36, fill=col("red"), stroke=INK_SOFT, stroke_width=3)


def g_gear(p, x, y, s):
    pts = []
    teeth = 8
    for i in range(teeth):
        a = 2 * math.pi * i / teeth
        for da, r in ((-0.2, 0.46), (-0.13, 0.68), (0.13, 0.68), (0.2, 0.46)):
            pts.append((x + math.cos(a + da) * s * r / 0.56 * 0.56, y + math.sin(a + da) * s * r))
    pts = [(x + (px - x), py) for px, py in pts]
    _gpoly(p, pts, 2)
    p.g.circle(x, y, s * 0.2, fill=col("grey"), stroke=INK_SOFT, stroke_width=3)


def g_play(p, x, y, s):
    _gpoly(p, [(x - s * 0.55, y - s * 0.36), (x + s * 0.3, y - s * 0.36), (x + s * 0.3, y + s * 0.36),
               (x - s * 0.55, y + s * 0.36)], 7)
    _gpoly(p, [(x + s * 0.3, y - s * 0.1), (x + s * 0.6, y - s * 0.3), (x + s * 0.6, y + s * 0.3), (x + s * 0.3, y + s * 0.1)], 3)
    _gpoly(p, [(x - s * 0.22, y - s * 0.18), (x + s * 0.06, y), (x - s * 0.22, y + s * 0.18)], 3, fill=col("red"))


def g_wheel(p, x, y, s):
    p.g.circle(x, y, s * 0.52, fill="#ffffff", stroke=INK_SOFT, stroke_width=4)
    cs = ("rose", "butter", "sky", "mint", "lav", "coral")
    for i in range(6):
        a0, a1 = math.radians(i * 60 - 90), math.radians(i * 60 - 30)
        r = s * 0.42
        p.g.path("M%s,%s L%s,%s A%s,%s 0 0,1 %s,%s Z" % tuple(svg.fmt(v) for v in (
            x, y, x + math.cos(a0) * r, y + math.sin(a0) * r, r, r, x + math.cos(a1) * r, y + math.sin(a1) * r)),
            fill=col(cs[i]))
    p.g.circle(x, y, s * 0.1, fill=col("gold"), stroke=INK_SOFT, stroke_width=3)


def g_bowl(p, x, y, s):
    _gpoly(p, [(x - s * 0.6, y - s * 0.05), (x + s * 0.6, y - s * 0.05), (x + s * 0.42, y + s * 0.42),
               (x - s * 0.42, y + s * 0.42)], 6)
    for dx, dy in ((-0.3, -0.12), (-0.05, -0.22), (0.22, -0.14), (0.05, -0.02), (-0.2, 0.0), (0.34, 0.0)):
        p.g.circle(x + dx * s, y + dy * s, s * 0.1, fill=col("#c98a52"), stroke=INK_SOFT, stroke_width=2.5)


def g_info(p, x, y, s):
    p.g.rect(x - s * 0.12, y - s * 0.12, s * 0.24, s * 0.6, rx=s * 0.12, fill="#ffffff", stroke=INK_SOFT, stroke_width=4)
    p.g.circle(x, y - s * 0.36, s * 0.14, fill="#ffffff", stroke=INK_SOFT, stroke_width=4)


def g_sound(p, x, y, s, on=True):
    _gpoly(p, [(x - s * 0.5, y - s * 0.16), (x - s * 0.25, y - s * 0.16), (x + s * 0.08, y - s * 0.45),
               (x + s * 0.08, y + s * 0.45), (x - s * 0.25, y + s * 0.16), (x - s * 0.5, y + s * 0.16)], 4)
    if on:
        for r in (0.22, 0.4):
            _gpath(p, "M%s,%s A%s,%s 0 0,1 %s,%s" % tuple(svg.fmt(v) for v in (
                x + s * 0.22, y - s * r, s * r, s * r, x + s * 0.22, y + s * r)), fill="none", sw=s * 0.1)
    else:
        p.g.line(x + s * 0.22, y - s * 0.22, x + s * 0.55, y + s * 0.22, stroke=INK_SOFT, stroke_width=s * 0.12,
                 stroke_linecap="round")
        p.g.line(x + s * 0.55, y - s * 0.22, x + s * 0.22, y + s * 0.22, stroke=INK_SOFT, stroke_width=s * 0.12,
                 stroke_linecap="round")


def g_music(p, x, y, s, on=True):
    p.g.path("M%s,%s L%s,%s L%s,%s L%s,%s" % tuple(svg.fmt(v) for v in (
        x - s * 0.2, y + s * 0.3, x - s * 0.2, y - s * 0.4, x + s * 0.4, y - s * 0.5, x + s * 0.4, y + s * 0.2)),
        fill="none", stroke=INK_SOFT, stroke_width=s * 0.16, stroke_linejoin="round")
    p.g.path("M%s,%s L%s,%s L%s,%s L%s,%s" % tuple(svg.fmt(v) for v in (
        x - s * 0.2, y + s * 0.3, x - s * 0.2, y - s * 0.4, x + s * 0.4, y - s * 0.5, x + s * 0.4, y + s * 0.2)),
        fill="none", stroke="#ffffff", stroke_width=s * 0.08, stroke_linejoin="round")
    for dx, dy in ((-0.34, 0.32), (0.26, 0.22)):
        p.g.ellipse(x + dx * s, y + dy * s, s * 0.16, s * 0.13, fill="#ffffff", stroke=INK_SOFT, stroke_width=4)
    if not on:
        p.g.line(x - s * 0.5, y - s * 0.5, x + s * 0.5, y + s * 0.5, stroke=col("red"), stroke_width=s * 0.12,
                 stroke_linecap="round")


def g_star(p, x, y, s):
    p.star(x, y, s * 0.55, "gold", inner=0.5)


def g_heart(p, x, y, s):
    p.heart(x, y, s * 0.5, "rose")


def g_cat(p, x, y, s):
    """A cat head (gallery button)."""
    for sx in (-1, 1):
        _gpoly(p, [(x + sx * s * 0.2, y - s * 0.3), (x + sx * s * 0.45, y - s * 0.58), (x + sx * s * 0.5, y - s * 0.1)], 4)
    p.g.ellipse(x, y + s * 0.05, s * 0.52, s * 0.42, fill="#ffffff", stroke=INK_SOFT, stroke_width=4)
    for sx in (-1, 1):
        p.g.circle(x + sx * s * 0.2, y, s * 0.06, fill=INK_SOFT)
    p.g.ellipse(x, y + s * 0.12, s * 0.06, s * 0.04, fill=col("rose"))


ROUND = [
    ("shop", "rose", g_shop), ("storage", "orange", g_storage), ("roomshop", "blue", g_house),
    ("gifts", "leaf", g_gift), ("back", "sky", g_arrow_left), ("close", "red", g_close),
    ("ok", "leaf", g_check), ("plus", "leaf", g_plus), ("album", "purple", g_album),
    ("camera", "teal", g_camera), ("shutter", "greyl", g_shutter), ("settings", "grey", g_gear),
    ("video", "mustard", g_play), ("wheel", "coral", g_wheel), ("food", "sky", g_bowl),
    ("info", "blue", g_info), ("sound_on", "mint", lambda p, x, y, s: g_sound(p, x, y, s, True)),
    ("sound_off", "grey", lambda p, x, y, s: g_sound(p, x, y, s, False)),
    ("music_on", "mint", lambda p, x, y, s: g_music(p, x, y, s, True)),
    ("music_off", "grey", lambda p, x, y, s: g_music(p, x, y, s, False)),
    ("rating", "butter", g_star), ("cats", "peach", g_cat), ("love", "pink", g_heart),
]


def _round_pic(name, c, glyph):
    @pic("btn_%s" % name, 128, 128, note="round icon button")
    def normal(p, w, h):
        x, y, r = round_base(p, w, h, c)
        glyph(p, x, y, r * 0.95)

    @pic("btn_%s_pressed" % name, 128, 128)
    def pressed(p, w, h):
        x, y, r = round_base(p, w, h, c, pressed=True)
        glyph(p, x, y, r * 0.95)


for _n, _c, _g in ROUND:
    _round_pic(_n, _c, _g)


# ---------------------------------------------------------------------------
# Currencies


def coin(p, x, y, r, c_face, c_rim, mark):
    p.g.circle(x + 2, y + r * 0.14, r, fill="#3b2a22", fill_opacity="0.18")
    p.g.circle(x, y + r * 0.1, r, fill=dark(c_rim, 0.2), stroke=line_of(c_rim), stroke_width=max(2.5, r * 0.07))
    p.g.circle(x, y, r, fill=p.g.rad([(0, light(c_face, 0.45)), (0.7, col(c_face)), (1, dark(c_face, 0.1))],
                                     cx=0.38, cy=0.32, r=0.75), stroke=line_of(c_rim), stroke_width=max(2.5, r * 0.07))
    p.g.circle(x, y, r * 0.76, fill="none", stroke=dark(c_face, 0.18), stroke_width=max(1.5, r * 0.05),
               stroke_opacity="0.7")
    mark(p, x, y, r)
    p.gloss(x - r * 0.35, y - r * 0.45, r * 0.32, r * 0.16, a=0.75, rot=-30)


def mark_paw(c):
    def m(p, x, y, r):
        kit.paw(p, x, y + r * 0.1, r * 0.34, c)
    return m


def mark_gem(p, x, y, r):
    gem(p, x, y + r * 0.02, r * 0.5)


def gem(p, x, y, r, c="rose"):
    pts = [(x - r, y - r * 0.35), (x - r * 0.5, y - r * 0.85), (x + r * 0.5, y - r * 0.85), (x + r, y - r * 0.35),
           (x, y + r)]
    p.poly(pts, c, "v", round_r=r * 0.12, sw=max(2, r * 0.1))
    p.g.path(svg.poly_d([(x - r, y - r * 0.35), (x + r, y - r * 0.35)], closed=False), fill="none",
             stroke=line_of(c), stroke_width=max(1.5, r * 0.06), stroke_opacity="0.6")
    p.g.polygon([(x - r * 0.5, y - r * 0.85), (x - r * 0.2, y - r * 0.35), (x + r * 0.2, y - r * 0.35),
                 (x + r * 0.5, y - r * 0.85)], fill="#ffffff", fill_opacity="0.35")
    p.g.polygon([(x - r * 0.2, y - r * 0.35), (x, y + r), (x + r * 0.2, y - r * 0.35)], fill="#ffffff",
                fill_opacity="0.2")


def silver(p, x, y, r):
    coin(p, x, y, r, "#e9eef4", "#b9c3d0", mark_paw("#a9b4c4"))


def gold(p, x, y, r):
    coin(p, x, y, r, "#ffd866", "#e8a92e", mark_paw("#dc9b2a"))


@pic("icon_money", 128, 128, note="silver coins (money)")
def icon_money(p, w, h):
    silver(p, 64, 60, 50)


@pic("icon_purrgems", 128, 128, note="gold coins (Purrgems)")
def icon_purrgems(p, w, h):
    gold(p, 64, 60, 50)


@pic("icon_money_small", 64, 64)
def icon_money_small(p, w, h):
    silver(p, 32, 30, 25)


@pic("icon_purrgems_small", 64, 64)
def icon_purrgems_small(p, w, h):
    gold(p, 32, 30, 25)


@pic("icon_gem", 128, 128, note="a pink gem (bonus, rating rewards)")
def icon_gem(p, w, h):
    p.shadow(64, 112, 40, 8)
    gem(p, 64, 62, 46, "rose")
    p.star(94, 30, 9, "#ffffff", inner=0.4, outline=False)


def coin_pile(p, w, h, kind, n):
    """Exchange offers: piles that grow with the offer."""
    f = silver if kind == "money" else gold
    spots = [(0, 0), (-0.9, 0.15), (0.9, 0.15), (-0.45, -0.6), (0.45, -0.6), (0, -1.2), (-1.4, 0.5), (1.4, 0.5),
             (-0.9, -1.1), (0.9, -1.1)]
    count = {1: 3, 2: 5, 3: 7, 4: 10}[n]
    r = 34 if n < 3 else 30
    base_y = h - 60
    p.shadow(w / 2, h - 26, 70 + 14 * n, 14)
    for dx, dy in sorted(spots[:count], key=lambda q: q[1]):
        f(p, w / 2 + dx * r * 1.1, base_y + dy * r * 0.9, r)
    if n >= 3:
        for x, y, s in ((34, 40, 10), (w - 30, 56, 8)):
            p.star(x, y, s, "#ffffff", inner=0.4, outline=False)


def _pile_pic(kind, n):
    @pic("exchange_%s_%d" % (kind, n), 256, 256, note="exchange offer picture")
    def fn(p, w, h):
        coin_pile(p, w, h, kind, n)


for _k in ("money", "purrgems"):
    for _i in (1, 2, 3, 4):
        _pile_pic(_k, _i)


# ---------------------------------------------------------------------------
# Markers and small icons


@pic("ring", 256, 96, note="placing mode: the ring at a free place (small)")
def ring(p, w, h):
    p.soft_ellipse(w / 2, h / 2, 120, 40, [(0, "#fff7b0", 0), (0.7, "#fff7b0", 0.45), (1, "#fff7b0", 0)])
    p.g.ellipse(w / 2, h / 2, 100, 30, fill="none", stroke="#ffffff", stroke_width=10, stroke_opacity="0.9")
    p.g.ellipse(w / 2, h / 2, 100, 30, fill="none", stroke=col("gold"), stroke_width=5, stroke_dasharray="18 10")


@pic("ring_large", 420, 120, note="placing mode: the ring at a free large place")
def ring_large(p, w, h):
    p.soft_ellipse(w / 2, h / 2, 200, 52, [(0, "#fff7b0", 0), (0.7, "#fff7b0", 0.45), (1, "#fff7b0", 0)])
    p.g.ellipse(w / 2, h / 2, 180, 40, fill="none", stroke="#ffffff", stroke_width=12, stroke_opacity="0.9")
    p.g.ellipse(w / 2, h / 2, 180, 40, fill="none", stroke=col("gold"), stroke_width=6, stroke_dasharray="22 12")


@pic("ring_food", 200, 80, note="placing mode: the ring at a food place")
def ring_food(p, w, h):
    p.soft_ellipse(w / 2, h / 2, 94, 34, [(0, "#c8f0ff", 0), (0.7, "#c8f0ff", 0.5), (1, "#c8f0ff", 0)])
    p.g.ellipse(w / 2, h / 2, 78, 24, fill="none", stroke="#ffffff", stroke_width=9, stroke_opacity="0.9")
    p.g.ellipse(w / 2, h / 2, 78, 24, fill="none", stroke=col("blue"), stroke_width=4, stroke_dasharray="14 9")


@pic("lock", 128, 128)
def lock(p, w, h):
    p.g.path("M40,62 L40,44 A24,24 0 0,1 88,44 L88,62", fill="none", stroke=line_of("grey"), stroke_width=18,
             stroke_linecap="round")
    p.g.path("M40,62 L40,44 A24,24 0 0,1 88,44 L88,62", fill="none", stroke=col("greyl"), stroke_width=9,
             stroke_linecap="round")
    p.rbox(24, 56, 80, 60, 14, "gold", amp=0)
    p.oval(64, 80, 8, 8, dark("gold", 0.5), outline=False, n=8, amp=0)
    p.g.rect(60, 82, 8, 18, rx=4, fill=dark("gold", 0.5))
    p.gloss(44, 68, 14, 6, a=0.6)


def clip_left(pts, xcut):
    """The part of a polygon left of x = xcut (for partly filled stars)."""
    out = []
    n = len(pts)
    for i in range(n):
        a, b = pts[i], pts[(i + 1) % n]
        ain, bin_ = a[0] <= xcut, b[0] <= xcut
        if ain:
            out.append(a)
        if ain != bin_:
            t = (xcut - a[0]) / (b[0] - a[0])
            out.append((xcut, a[1] + (b[1] - a[1]) * t))
    return out


def star_fraction(p, w, h, frac):
    cx, cy, r = w / 2, h / 2 + 4, w * 0.44
    pts = svg.star_pts(cx, cy, r, r * 0.5)
    p.poly(pts, "#e8dccb", "v", round_r=r * 0.14, line="#c4b29a")
    if frac > 0:
        xcut = cx - r + 2 * r * frac if frac < 1 else cx + r + 1
        part = clip_left(pts, xcut)
        if len(part) >= 3:
            p.g.path(round_corners(part, r * 0.1), fill=p.grad("gold", "v", 0.25))
        p.g.path(round_corners(pts, r * 0.14), fill="none", stroke=line_of("gold"), stroke_width=5)
        if frac >= 0.5:
            p.gloss(cx - r * 0.25, cy - r * 0.3, r * 0.22, r * 0.12, a=0.7, rot=-30)


@pic("star_full", 128, 128)
def star_full(p, w, h):
    star_fraction(p, w, h, 1.0)


@pic("star_half", 128, 128)
def star_half(p, w, h):
    star_fraction(p, w, h, 0.5)


@pic("star_empty", 128, 128)
def star_empty(p, w, h):
    star_fraction(p, w, h, 0.0)


def _rating_star(i):
    @pic("rating_star_%d" % i, 128, 128, note="rating star filled %d/8" % i)
    def fn(p, w, h):
        star_fraction(p, w, h, i / 8.0)


for _i in range(9):
    _rating_star(_i)


@pic("arrow", 128, 128, note="tutorial arrow pointing down; rotate as needed")
def arrow(p, w, h):
    pts = [(64, 118), (18, 66), (44, 66), (44, 10), (84, 10), (84, 66), (110, 66)]
    p.poly(pts, "orange", "v", round_r=10)
    p.g.rect(54, 18, 10, 40, rx=5, fill="#ffffff", fill_opacity="0.5")


@pic("arrow_right", 128, 128, note="page arrow pointing right (mirror for left)")
def arrow_right(p, w, h):
    x, y, r = round_base(p, w, h, "butter")
    _gpoly(p, [(x - r * 0.25, y - r * 0.45), (x + r * 0.4, y), (x - r * 0.25, y + r * 0.45)], 8)


@pic("pointer_paw", 128, 160, note="tutorial pointer: a paw that taps")
def pointer_paw(p, w, h):
    p.shadow(64, 150, 30, 6)
    p.rbox(44, 70, 40, 80, 18, "#fbe3cf", amp=0, line="#b58a6e")
    p.oval(64, 62, 40, 34, "#fbe3cf", n=16, line="#b58a6e")
    for dx, dy in ((-30, 30), (-12, 22), (10, 22), (28, 30)):
        p.oval(64 + dx, 62 - dy, 12, 13, "#fbe3cf", n=10, line="#b58a6e")
    p.oval(64, 66, 17, 13, "pink", n=12, outline=False)
    for dx, dy in ((-30, 30), (-12, 22), (10, 22), (28, 30)):
        p.oval(64 + dx, 62 - dy + 2, 6, 6, "pink", n=8, outline=False)


@pic("check", 128, 128, note="status: placed / owned")
def check(p, w, h):
    x, y, r = round_base(p, w, h, "leaf")
    g_check(p, x, y, r * 0.9)


@pic("status_selected", 128, 128, note="room page: this half is the active room")
def status_selected(p, w, h):
    x, y, r = round_base(p, w, h, "leaf")
    g_check(p, x, y, r * 0.9)


@pic("status_locked", 128, 128, note="room page: this half is still locked")
def status_locked(p, w, h):
    x, y, r = round_base(p, w, h, "lilac")
    s = r / 64.0
    g = p.g.group(transform="translate(%s,%s) scale(%.3f) translate(-64,-64)" % (svg.fmt(x), svg.fmt(y + 2), s * 0.75))
    q = Painter(g, 3, sw=5)
    lock(q, 128, 128)


@pic("size_small", 96, 96, note="card size icon: small item")
def size_small(p, w, h):
    x, y, r = round_base(p, w, h, "mint")
    p.g.rect(x - r * 0.28, y - r * 0.02, r * 0.56, r * 0.5, rx=6, fill="#ffffff", stroke=INK_SOFT, stroke_width=3.5)
    p.g.rect(x - r * 0.5, y - r * 0.5, r, r, rx=8, fill="none", stroke="#ffffff", stroke_width=3,
             stroke_dasharray="6 5")


@pic("size_large", 96, 96, note="card size icon: large item")
def size_large(p, w, h):
    x, y, r = round_base(p, w, h, "coral")
    p.g.rect(x - r * 0.52, y - r * 0.5, r * 1.04, r * 1.0, rx=8, fill="#ffffff", stroke=INK_SOFT, stroke_width=3.5)
    p.g.rect(x - r * 0.2, y - r * 0.1, r * 0.4, r * 0.4, rx=4, fill=col("coral"))


@pic("sale_badge", 160, 160, note="room sale badge (a burst with a percent sign)")
def sale_badge(p, w, h):
    pts = []
    for i in range(24):
        a = 2 * math.pi * i / 24
        r = 72 if i % 2 == 0 else 60
        pts.append((w / 2 + math.cos(a) * r, h / 2 + math.sin(a) * r))
    p.poly(pts, "red", "r", round_r=5)
    # percent sign
    p.g.circle(w / 2 - 20, h / 2 - 20, 12, fill="none", stroke="#ffffff", stroke_width=9)
    p.g.circle(w / 2 + 20, h / 2 + 20, 12, fill="none", stroke="#ffffff", stroke_width=9)
    p.g.line(w / 2 + 26, h / 2 - 30, w / 2 - 26, h / 2 + 30, stroke="#ffffff", stroke_width=10, stroke_linecap="round")


@pic("badge_dot", 48, 48, note="red dot on a button (something new)")
def badge_dot(p, w, h):
    p.oval(24, 24, 18, 18, "red", kind="r", n=12, amp=0)
    p.gloss(18, 17, 6, 4, a=0.7)


@pic("slider_knob", 96, 96, note="settings: the knob of a volume slider")
def slider_knob(p, w, h):
    p.shadow(48, 84, 26, 5)
    p.oval(48, 46, 34, 34, "cream", n=16, amp=0)
    p.oval(48, 46, 20, 20, "mint", n=12, amp=0, outline=False)
    p.gloss(40, 36, 9, 6, a=0.7)


@pic("btn_giftitem", 160, 160, note="level button: a brought gift waits")
def btn_giftitem(p, w, h):
    p.soft_ellipse(80, 80, 78, 78, [(0, "#fff3a8", 0.8), (1, "#fff3a8", 0)])
    x, y, r = round_base(p, w, h, "purple")
    g_gift(p, x, y + 4, r * 0.9)
    p.star(w - 30, 32, 14, "butter", inner=0.45)


# ---------------------------------------------------------------------------
# Room shop frames

def _frame(p, w, h, c, ribbon_c=None, locked=False):
    p.g.rect(8, 14, w - 16, h - 16, rx=40, fill="#3b2a22", fill_opacity="0.18")
    # a frame with a window for the room preview (the centre is left empty)
    outer = svg.rrect_d(6, 6, w - 12, h - 16, 40)
    inner = _rev_rrect(40, 40, w - 80, h - 150, 24)
    p.g.path(outer + inner, fill=p.grad(c, "v", 0.15), stroke=line_of(c), stroke_width=6, fill_rule="evenodd")
    p.g.rect(40, 40, w - 80, h - 150, rx=24, fill="none", stroke=light(c, 0.4), stroke_width=4)
    p.g.rect(60, h - 96, w - 120, 54, rx=27, fill=light(c, 0.35), stroke=line_of(c), stroke_width=4)
    if locked:
        p.g.rect(40, 40, w - 80, h - 150, rx=24, fill="#5f5866", fill_opacity="0.35")


def _rev_rrect(x, y, w, h, r):
    from .roomkit import _reverse_rrect
    return _reverse_rrect(x, y, w, h, r)


@pic("level_frame_full", 600, 1060, note="room page frame: room and extension owned")
def level_frame_full(p, w, h):
    _frame(p, w, h, "butter")
    for x, y in ((40, 40), (w - 40, 40), (40, h - 110), (w - 40, h - 110)):
        p.star(x, y, 22, "gold", inner=0.45)


@pic("level_frame_half", 600, 1060, note="room page frame: base room owned")
def level_frame_half(p, w, h):
    _frame(p, w, h, "mint")


@pic("level_frame_notbought", 600, 1060, note="room page frame: room not owned")
def level_frame_notbought(p, w, h):
    _frame(p, w, h, "greyl")


@pic("active_marker", 300, 80, note="room page: the active room (its label goes right of the paw)")
def active_marker(p, w, h):
    p.g.rect(6, 10, w - 12, h - 16, rx=(h - 16) / 2, fill=p.grad("leaf", "v", 0.2), stroke=line_of("leaf"),
             stroke_width=4)
    kit.paw(p, 44, 44, 12, "#ffffff")


# ---------------------------------------------------------------------------
# Wheel of fortune


def digit(p, x, y, s, d, c="#ffffff"):
    """Digits 1-5 drawn as rounded strokes (the game never draws SVG text)."""
    paths = {
        1: "M%s,%s L%s,%s L%s,%s" % tuple(svg.fmt(v) for v in (x - s * 0.2, y - s * 0.3, x + s * 0.08, y - s * 0.5,
                                                                x + s * 0.08, y + s * 0.5)),
        2: "M%s,%s C%s,%s %s,%s %s,%s L%s,%s L%s,%s" % tuple(svg.fmt(v) for v in (
            x - s * 0.32, y - s * 0.25, x - s * 0.25, y - s * 0.62, x + s * 0.45, y - s * 0.55, x + s * 0.18, y,
            x - s * 0.34, y + s * 0.5, x + s * 0.36, y + s * 0.5)),
        3: "M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s" % tuple(svg.fmt(v) for v in (
            x - s * 0.3, y - s * 0.38, x, y - s * 0.68, x + s * 0.55, y - s * 0.3, x - s * 0.04, y - s * 0.02,
            x + s * 0.6, y + s * 0.15, x + s * 0.1, y + s * 0.8, x - s * 0.34, y + s * 0.36)),
        4: "M%s,%s L%s,%s L%s,%s M%s,%s L%s,%s" % tuple(svg.fmt(v) for v in (
            x + s * 0.1, y - s * 0.5, x - s * 0.36, y + s * 0.2, x + s * 0.38, y + s * 0.2, x + s * 0.14, y - s * 0.1,
            x + s * 0.14, y + s * 0.5)),
        5: "M%s,%s L%s,%s L%s,%s C%s,%s %s,%s %s,%s" % tuple(svg.fmt(v) for v in (
            x + s * 0.32, y - s * 0.5, x - s * 0.22, y - s * 0.5, x - s * 0.28, y - s * 0.04, x + s * 0.5, y - s * 0.28,
            x + s * 0.5, y + s * 0.8, x - s * 0.34, y + s * 0.4)),
    }
    p.g.path(paths[d], fill="none", stroke=INK_SOFT, stroke_width=s * 0.34, stroke_linecap="round",
             stroke_linejoin="round")
    p.g.path(paths[d], fill="none", stroke=col(c), stroke_width=s * 0.2, stroke_linecap="round",
             stroke_linejoin="round")


SECTOR_COLORS = {1: "sky", 2: "mint", 3: "butter", 4: "coral", 5: "purple"}


def sector(p, w, h, value, sectors):
    """One wedge of the wheel, apex at the bottom centre (the wheel's hub), pointing up."""
    R = h - 10
    cx, cy = w / 2, h - 4
    half = math.radians(180.0 / sectors)
    a0, a1 = -math.pi / 2 - half, -math.pi / 2 + half
    c = SECTOR_COLORS[value]
    d = "M%s,%s L%s,%s A%s,%s 0 0,1 %s,%s Z" % tuple(svg.fmt(v) for v in (
        cx, cy, cx + math.cos(a0) * R, cy + math.sin(a0) * R, R, R, cx + math.cos(a1) * R, cy + math.sin(a1) * R))
    p.g.path(d, fill=p.g.rad([(0, light(c, 0.1)), (1, dark(c, 0.06))], cx=cx, cy=cy, r=R, user=True),
             stroke="#ffffff", stroke_width=5, stroke_linejoin="round")
    gold(p, cx, cy - R * 0.42, R * 0.13)
    digit(p, cx, cy - R * 0.72, R * 0.16, value)


def _sector_pic(value, sectors):
    R = 300
    half = math.radians(180.0 / sectors)
    w = int(2 * R * math.sin(half)) + 20 if sectors > 2 else 2 * R
    name = "wheel%d_sector_%d" % (sectors, value)

    @pic(name, w, R + 14, note="wheel sector worth %d gold; pivot at the bottom centre" % value)
    def fn(p, ww, hh):
        sector(p, ww, hh, value, sectors)


for _s in (5, 8):
    for _v in (1, 2, 3, 4, 5):
        _sector_pic(_v, _s)


@pic("wheel_rim", 680, 680, note="the wheel's rim with lights, drawn over the sectors")
def wheel_rim(p, w, h):
    cx, cy, R = w / 2, h / 2, 300
    d = svg.ellipse_d(cx, cy, R + 30, R + 30) + _circle_rev(cx, cy, R)
    p.g.path(d, fill=p.grad("woodl", "v", 0.2), stroke=line_of("wood"), stroke_width=6, fill_rule="evenodd")
    for i in range(16):
        a = 2 * math.pi * i / 16
        x, y = cx + math.cos(a) * (R + 15), cy + math.sin(a) * (R + 15)
        p.soft_ellipse(x, y, 16, 16, [(0, "#fff6b0", 0.8), (1, "#fff6b0", 0)])
        p.oval(x, y, 7, 7, "butter", kind="r", n=8, amp=0, sw=2.5)


def _circle_rev(cx, cy, r):
    return ("M%s,%s A%s,%s 0 1,1 %s,%s A%s,%s 0 1,1 %s,%s Z" % tuple(svg.fmt(v) for v in (
        cx - r, cy, r, r, cx + r, cy, r, r, cx - r, cy)))


@pic("wheel_hub", 140, 140)
def wheel_hub(p, w, h):
    p.oval(70, 70, 56, 56, "gold", kind="r", n=20, amp=0, sw=5)
    kit.paw(p, 70, 74, 18, dark("gold", 0.3))


@pic("wheel_paw", 120, 170, note="the flicking paw at the top of the wheel; pivot at the top centre")
def wheel_paw(p, w, h):
    p.rbox(38, 0, 44, 110, 20, "orange", amp=0)
    for k in range(3):
        p.g.line(44, 20 + k * 26, 76, 24 + k * 26, stroke=dark("orange", 0.3), stroke_width=5, stroke_linecap="round")
    p.oval(60, 122, 40, 36, "#fde8d6", n=16, line="#b58a6e")
    for dx in (-24, -8, 8, 24):
        p.oval(60 + dx, 150, 10, 10, "#fde8d6", n=8, line="#b58a6e")
    p.oval(60, 120, 16, 12, "pink", n=10, outline=False)


# ---------------------------------------------------------------------------
# Emotions, effects, photos


@pic("emotion_cloud", 180, 160, note="thought bubble above a cat; the wish picture goes inside")
def emotion_cloud(p, w, h):
    bumps = [(90, 62, 62), (48, 72, 36), (132, 72, 36), (66, 38, 34), (114, 38, 34), (90, 92, 46)]
    for x, y, r in bumps:
        p.g.circle(x, y + 4, r, fill="#3b2a22", fill_opacity="0.08")
    for x, y, r in bumps:
        p.g.circle(x, y, r + 4, fill=line_of("#ffffff"))
    for x, y, r in bumps:
        p.g.circle(x, y, r, fill="#ffffff")
    p.g.circle(44, 136, 12, fill="#ffffff", stroke=line_of("#ffffff"), stroke_width=4)
    p.g.circle(26, 152, 7, fill="#ffffff", stroke=line_of("#ffffff"), stroke_width=3.5)


@pic("emotion_love", 96, 96)
def emotion_love(p, w, h):
    p.heart(48, 50, 36, "rose")
    p.gloss(34, 36, 10, 6, a=0.8, rot=-30)


@pic("emotion_sleep", 96, 96, note="the Zzz of a sleeping cat, drawn as shapes")
def emotion_sleep(p, w, h):
    for x, y, s in ((30, 62, 26), (58, 38, 20), (78, 20, 14)):
        d = "M%s,%s L%s,%s L%s,%s L%s,%s" % tuple(svg.fmt(v) for v in (
            x - s / 2, y - s / 2, x + s / 2, y - s / 2, x - s / 2, y + s / 2, x + s / 2, y + s / 2))
        p.g.path(d, fill="none", stroke=INK_SOFT, stroke_width=s * 0.36, stroke_linecap="round", stroke_linejoin="round")
        p.g.path(d, fill="none", stroke=col("sky"), stroke_width=s * 0.2, stroke_linecap="round", stroke_linejoin="round")


def _puff(p, w, h, k):
    n = 7
    R = 20 + k * 16
    a = 0.95 - k * 0.22
    for i in range(n):
        ang = 2 * math.pi * i / n + k * 0.3
        x, y = w / 2 + math.cos(ang) * R, h / 2 + math.sin(ang) * R * 0.8
        r = 26 - k * 4
        p.soft_ellipse(x, y, r, r, [(0, "#ffffff", a), (0.6, "#ffffff", a * 0.8), (1, "#ffffff", 0)])
    for i in range(4):
        ang = 2 * math.pi * i / 4 + 0.6 + k * 0.5
        p.star(w / 2 + math.cos(ang) * (R + 20), h / 2 + math.sin(ang) * (R + 10), 8 + 2 * (k % 2), "butter",
               inner=0.45, outline=False)


def _puff_pic(k):
    @pic("effect_puff_%d" % k, 200, 200, note="arrival/departure puff, frame %d of 4" % k)
    def fn(p, w, h):
        _puff(p, w, h, k)


for _k in range(4):
    _puff_pic(_k)


@pic("sparkle", 64, 64)
def sparkle(p, w, h):
    pts = []
    for i in range(8):
        r = 30 if i % 2 == 0 else 8
        a = math.pi * i / 4 - math.pi / 2
        pts.append((32 + math.cos(a) * r, 32 + math.sin(a) * r))
    p.g.path(round_corners(pts, 3), fill="#fffbe0")
    p.g.circle(32, 32, 6, fill="#ffffff")


@pic("viewfinder", 400, 400, note="photo mode viewfinder (square; the centre stays clear)")
def viewfinder(p, w, h):
    L, t = 70, 12
    for (x, y, sx, sy) in ((20, 20, 1, 1), (w - 20, 20, -1, 1), (20, h - 20, 1, -1), (w - 20, h - 20, -1, -1)):
        d = "M%s,%s L%s,%s L%s,%s" % tuple(svg.fmt(v) for v in (x, y + sy * L, x, y, x + sx * L, y))
        p.g.path(d, fill="none", stroke="#3b2a22", stroke_width=t + 6, stroke_opacity="0.35", stroke_linecap="round",
                 stroke_linejoin="round")
        p.g.path(d, fill="none", stroke="#ffffff", stroke_width=t, stroke_linecap="round", stroke_linejoin="round")
    p.g.line(w / 2 - 16, h / 2, w / 2 + 16, h / 2, stroke="#ffffff", stroke_width=4, stroke_opacity="0.8")
    p.g.line(w / 2, h / 2 - 16, w / 2, h / 2 + 16, stroke="#ffffff", stroke_width=4, stroke_opacity="0.8")


@pic("photo_frame", 420, 500, note="album polaroid frame; the photo goes in the square")
def photo_frame(p, w, h):
    p.g.rect(14, 18, w - 20, h - 20, rx=10, fill="#3b2a22", fill_opacity="0.18")
    p.rbox(8, 8, w - 20, h - 22, 10, "ivory", amp=0, sw=4, line="#d9c6a8")
    p.g.rect(34, 34, w - 72, w - 72, rx=4, fill=col("#e8e0d4"))
    p.g.rect(w / 2 - 50, -2, 100, 34, rx=4, fill=col("#fff3b0"), fill_opacity="0.85",
             transform="rotate(-4 %s 15)" % svg.fmt(w / 2))


# ---------------------------------------------------------------------------
# Full-screen backgrounds


def cat_shape(p, x, y, s, c, flip=1, a=1.0):
    """A sitting cat's silhouette (scenery on the screens, not a roster cat)."""
    g = p.g.group(transform="translate(%s,%s) scale(%.3f,%.3f)" % (svg.fmt(x), svg.fmt(y), s * flip, s),
                  opacity="%.2f" % a if a < 1 else None)
    c = col(c)
    g.path("M30,-10 C90,0 96,-60 70,-90", fill="none", stroke=c, stroke_width=18, stroke_linecap="round")
    g.ellipse(0, -62, 56, 64, fill=c)
    g.circle(0, -140, 48, fill=c)
    g.polygon([(-44, -158), (-36, -210), (-8, -184)], fill=c, stroke=c, stroke_width=8, stroke_linejoin="round")
    g.polygon([(44, -158), (36, -210), (8, -184)], fill=c, stroke=c, stroke_width=8, stroke_linejoin="round")


def peeking_cat(p, x, y, s, fur, ear="pink"):
    """The top of a cat's head peeking over an edge: ears, eyes, a little nose."""
    g = p.sub("translate(%s,%s) scale(%.3f)" % (svg.fmt(x), svg.fmt(y), s))
    for sx in (-1, 1):
        g.poly([(sx * 30, -40), (sx * 44, -96), (sx * 8, -62)], fur, round_r=8)
        g.poly([(sx * 30, -50), (sx * 38, -82), (sx * 16, -62)], ear, round_r=4, outline=False)
    g.oval(0, -20, 62, 52, fur, kind="v", n=20)
    for sx in (-1, 1):
        g.oval(sx * 22, -26, 7, 9, "#4a3128", outline=False, n=8, amp=0)
        g.dot(sx * 22 - 2, -30, 2.5, "#ffffff")
    g.oval(0, -10, 6, 4, "rose", outline=False, n=6, amp=0)


def _paw_field(p, w, h, c, a=0.18, step=150):
    row = 0
    y = 60
    while y < h:
        x = 60 + (step / 2 if row % 2 else 0)
        while x < w:
            g = p.g.group(transform="rotate(%d %s %s)" % ((-18 if row % 2 else 14), svg.fmt(x), svg.fmt(y)))
            kit.paw(Painter(g, 1), x, y, 16, c, a=a)
            x += step
        y += step * 0.8
        row += 1


@pic("loader_bg", 1080, 1920, note="loading screen background")
def loader_bg(p, w, h):
    p.g.rect(0, 0, w, h, fill=p.g.lin([(0, "#ffd9c2"), (0.5, "#ffe9d2"), (1, "#fff4e2")], 0, 0, 0, h, user=True))
    _paw_field(p, w, h, "#f3a98a")
    from . import roomkit as rk
    for x, y, s in ((200, 300, 80), (860, 420, 64), (520, 180, 50)):
        rk.cloud(p, x, y, s, a=0.85)
    # a little house on a hill in the middle
    p.g.path("M0,1500 C300,1380 780,1380 1080,1500 L1080,1920 L0,1920 Z", fill=p.grad("leaf", "v", 0.12))
    p.poly([(360, 1100), (540, 960), (720, 1100)], "coral", round_r=18, sw=6)
    p.rbox(390, 1090, 300, 330, 16, "#f3e2c6", sw=6)
    p.body(kit.door_d(540, 1420, 110, 170), "woodl", sw=5)
    p.oval(540, 1020, 32, 32, "cream", n=16, sw=5)
    for sx in (-1, 1):
        p.g.rect(540 + sx * 95 - 40, 1160, 80, 90, rx=10, fill=col("#fff0b0"), stroke=col("woodd"), stroke_width=6)
    rk.bush(p, 330, 1460, 60, "leaf", flowers="pink")
    rk.bush(p, 760, 1460, 64, "leaf", flowers="butter")
    # a cat waiting by the door and one on the roof, paw prints leading home
    cat_shape(p, 790, 1470, 0.62, "#7a5a4a", flip=-1)
    cat_shape(p, 600, 1030, 0.42, "#8a6a5a")
    for k in range(6):
        kit.paw(p, 200 + k * 52, 1610 - k * 24 + (k % 2) * 10, 12, "#6aa060", a=0.7)
    # loading bar trough under the house (the bar itself is bar_bg / bar_fill)
    p.g.rect(240, 1640, 600, 56, rx=28, fill="#ffffff", fill_opacity="0.55")


@pic("loader_spinner", 128, 128, note="rotating paw for loading")
def loader_spinner(p, w, h):
    for i in range(6):
        a = 2 * math.pi * i / 6 - math.pi / 2
        p.g.circle(64 + math.cos(a) * 42, 64 + math.sin(a) * 42, 10 + i * 1.2, fill=col("coral"),
                   fill_opacity="%.2f" % (0.3 + i * 0.12))
    kit.paw(p, 64, 66, 18, "coral")


@pic("consent_bg", 1080, 1920, note="terms-of-use screen background; the text panel goes on top")
def consent_bg(p, w, h):
    p.g.rect(0, 0, w, h, fill=p.g.lin([(0, "#cfe9f7"), (1, "#fdf1dc")], 0, 0, 0, h, user=True))
    _paw_field(p, w, h, "#8fb8d8", a=0.16)
    from . import roomkit as rk
    for x, y, s in ((180, 220, 70), (880, 300, 58)):
        rk.cloud(p, x, y, s, a=0.9)
    p.g.path("M0,1640 C360,1560 720,1560 1080,1640 L1080,1920 L0,1920 Z", fill=p.grad("leaf", "v", 0.12))
    # three cats peeking over the hill while the player reads
    for x, fur, s_ in ((300, "orange", 1.0), (540, "greyl", 1.1), (780, "#8a6a5a", 0.95)):
        peeking_cat(p, x, 1612 - (18 if x == 540 else 0), s_, fur)
    p.g.path("M0,1640 C360,1560 720,1560 1080,1640 L1080,1920 L0,1920 Z", fill=p.grad("leaf", "v", 0.12))
    for x, r, c in ((120, 70, "leaf"), (960, 80, "sage")):
        rk.bush(p, x, 1690, r, c, flowers="pink")


def write(w):
    n = 0
    for name, (fn, pw, ph, note) in PICTURES.items():
        doc, p = new(name, pw, ph)
        fn(p, pw, ph)
        w.svg("Service/%s.svg" % name, doc.to_string())
        n += 1
    w.json("Service/art_manifest.json", {
        "note": "Generated by tools/art/build.py. size in art pixels (2x logical); slice = 9-slice inset in "
                "art pixels for stretchable pictures.",
        "pictures": [dict(name="Images/Service/%s" % name, size=[pw, ph], note=note,
                          **({"slice": SLICES[name]} if name in SLICES else {}))
                     for name, (fn, pw, ph, note) in PICTURES.items()]})
    return n


from . import ui_ads  # noqa: E402,F401  (the wheel and advertising pictures)
