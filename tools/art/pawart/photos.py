"""Photo, album, gallery and profile art: the viewfinder and its hands, the camera button's
cancel face, the photo frames (usual and share), the album's wallpaper, book and photo cards,
the photo tutorial's ring and bubble, the gallery's cat cards and the profile page with its
bars and celebration. Written to Images/Photos.
"""

import math
import zlib

from . import svg
from .style import Painter, P, col, light, dark, line_of, mix
from .items import kit
from . import ui

PICTURES = {}


def pic(name, w, h, note=""):
    def deco(fn):
        PICTURES[name] = (fn, w, h, note)
        return fn
    return deco


def new(name, w, h, sw=5):
    doc = svg.Doc(w, h)
    return doc, Painter(doc, seed=zlib.crc32(name.encode()), sw=sw, wob=0.6)


INK = "#5a3e33"


# ---------------------------------------------------------------------------
# Photo mode


@pic("viewfinder", 512, 512, note="the viewfinder frame: corner brackets, a focus mark; see-through inside")
def viewfinder(p, w, h):
    m, L, t = 14, 120, 22
    p.g.rect(m + 6, m + 6, w - 2 * m - 12, h - 2 * m - 12, rx=26, fill="none", stroke="#ffffff",
             stroke_width=3, stroke_opacity="0.55")
    for sx, sy in ((0, 0), (1, 0), (0, 1), (1, 1)):
        x0 = m if sx == 0 else w - m
        y0 = m if sy == 0 else h - m
        dx = 1 if sx == 0 else -1
        dy = 1 if sy == 0 else -1
        d = "M%s,%s L%s,%s Q%s,%s %s,%s L%s,%s" % tuple(svg.fmt(v) for v in (
            x0, y0 + dy * L, x0, y0 + dy * 24, x0, y0, x0 + dx * 24, y0, x0 + dx * L, y0))
        p.g.path(d, fill="none", stroke=INK, stroke_width=t + 8, stroke_linecap="round", stroke_linejoin="round",
                 stroke_opacity="0.55")
        p.g.path(d, fill="none", stroke="#ffffff", stroke_width=t, stroke_linecap="round", stroke_linejoin="round")
    cx, cy = w / 2, h / 2
    for a, b in (((cx - 30, cy), (cx - 10, cy)), ((cx + 10, cy), (cx + 30, cy)),
                 ((cx, cy - 30), (cx, cy - 10)), ((cx, cy + 10), (cx, cy + 30))):
        p.g.line(a[0], a[1], b[0], b[1], stroke="#ffffff", stroke_width=6, stroke_linecap="round",
                 stroke_opacity="0.85")
    # a little red dot: the camera is live
    p.g.circle(w - m - 52, m + 52, 13, fill=col("red"), stroke="#ffffff", stroke_width=4)


@pic("btn_camera", 128, 128, note="camera button, photo face")
def btn_camera(p, w, h):
    x, y, r = ui.round_base(p, w, h, "teal")
    ui.g_camera(p, x, y, r * 0.95)
    p.star(x + r * 0.62, y - r * 0.6, r * 0.22, "butter", inner=0.45)


@pic("btn_camera_pressed", 128, 128)
def btn_camera_pressed(p, w, h):
    x, y, r = ui.round_base(p, w, h, "teal", pressed=True)
    ui.g_camera(p, x, y, r * 0.95)


@pic("btn_camera_cancel", 128, 128, note="camera button in photo mode: leave without a photo")
def btn_camera_cancel(p, w, h):
    x, y, r = ui.round_base(p, w, h, "red")
    ui.g_close(p, x, y, r * 0.8)


def _hand(p, x, y, s, tilt=0):
    """A soft cartoon hand pointing up with its index finger; the finger tip at (x, y)."""
    g = p.sub(transform="rotate(%s %s %s)" % (svg.fmt(tilt), svg.fmt(x), svg.fmt(y)))
    skin, line = "#fff1e2", "#8a5a3e"
    # palm and folded fingers
    g.rbox(x - s * 0.34, y + s * 0.42, s * 0.78, s * 0.62, s * 0.26, skin, line=line, sw=5)
    for i in range(3):
        g.oval(x + s * 0.05 + i * s * 0.15, y + s * 0.48, s * 0.1, s * 0.13, skin, line=line, sw=4)
    # the thumb
    g.oval(x - s * 0.36, y + s * 0.64, s * 0.12, s * 0.2, skin, line=line, sw=4)
    # the index finger
    g.rbox(x - s * 0.12, y, s * 0.24, s * 0.7, s * 0.12, skin, line=line, sw=5)
    g.gloss(x - s * 0.03, y + s * 0.16, s * 0.05, s * 0.12, a=0.7)
    # cuff
    g.rbox(x - s * 0.36, y + s * 0.98, s * 0.84, s * 0.2, s * 0.08, "sky", sw=4)


@pic("hand_tap", 200, 200, note="tutorial hand, finger tip at (60, 20) of the picture, with tap ripples")
def hand_tap(p, w, h):
    for r, a in ((34, 0.5), (52, 0.3)):
        p.g.circle(60, 22, r, fill="none", stroke="#ffffff", stroke_width=6, stroke_opacity=str(a))
    _hand(p, 60, 20, 150, tilt=-12)


@pic("hand_move", 200, 200, note="tutorial hand sweeping across the room, finger tip at (60, 20)")
def hand_move(p, w, h):
    p.g.path("M%s,%s Q%s,%s %s,%s" % (150, 30, 120, -4, 84, 12), fill="none", stroke="#ffffff", stroke_width=7,
             stroke_linecap="round", stroke_opacity="0.7", stroke_dasharray="10 9")
    _hand(p, 60, 20, 150, tilt=-25)


# ---------------------------------------------------------------------------
# The photo dialog


def _frame_border(p, w, h, b, c, r=26):
    """A frame of width `b` around a see-through window, drawn as four bars and round corners."""
    fill = p.grad(c, "v", 0.12)
    p.g.rect(b - 6, b - 6, w - 2 * b + 12, h - 2 * b + 12, rx=10, fill="none", stroke=INK, stroke_width=4,
             stroke_opacity="0.35")
    p.g.path("M%s,0 L%s,0 Q%s,0 %s,%s L%s,%s Q%s,%s %s,%s L%s,%s Q0,%s 0,%s L0,%s Q0,0 %s,0 Z "
             "M%s,%s L%s,%s L%s,%s L%s,%s Z" % tuple(svg.fmt(v) for v in (
                 r, w - r, w, w, r, w, h - r, w, h, w - r, h, r, h, h, h - r, r, r,
                 b, b, b, h - b, w - b, h - b, w - b, b)),
             fill=fill, fill_rule="evenodd", stroke=line_of(c), stroke_width=5)


@pic("frame_usual", 512, 512, note="the photo's frame in the dialog; see-through window 7.5% in")
def frame_usual(p, w, h):
    _frame_border(p, w, h, 38, "ivory")
    for x, y, a in ((70, 20, -18), (w - 70, 20, 18)):
        g = p.sub(transform="rotate(%d %s %s)" % (a, svg.fmt(x), svg.fmt(y)))
        g.g.rect(x - 46, y - 15, 92, 30, rx=4, fill=col("butter"), fill_opacity="0.85")


@pic("frame_share", 512, 512, note="the frame the shared picture wears: pastel, paws and hearts")
def frame_share(p, w, h):
    _frame_border(p, w, h, 38, "pink")
    for i in range(10):
        t = i / 10.0
        for (x, y) in ((19 + (w - 38) * t + 22, 19), (19 + (w - 38) * t + 22, h - 19)):
            if i % 2:
                p.heart(x, y, 9, "rose", outline=False)
            else:
                kit.paw(p, x, y, 10, "#ffffff", a=0.9)
        for (x, y) in ((19, 19 + (h - 38) * t + 22), (w - 19, 19 + (h - 38) * t + 22)):
            if i % 2 == 0:
                p.heart(x, y, 9, "rose", outline=False)
            else:
                kit.paw(p, x, y, 10, "#ffffff", a=0.9)
    p.star(w - 36, h - 36, 26, "gold", inner=0.45)


# ---------------------------------------------------------------------------
# The album


@pic("album_bg", 540, 960, note="album and gallery wallpaper")
def album_bg(p, w, h):
    p.g.rect(0, 0, w, h, fill=p.g.lin([(0, col("#e7f3fb")), (1, col("#f3e8fb"))]))
    k = 0
    for y in range(30, h, 70):
        for x in range(30 + (35 if (y // 70) % 2 else 0), w, 70):
            k += 1
            if k % 3 == 0:
                kit.paw(p, x, y, 9, "#ffffff", a=0.55)
            else:
                p.g.circle(x, y, 5, fill="#ffffff", fill_opacity="0.6")


@pic("album_page", 1040, 1460, note="the open album book behind the photo pages")
def album_page(p, w, h):
    p.g.rect(8, 16, w - 16, h - 16, rx=40, fill="#3b2a22", fill_opacity="0.18")
    p.rbox(6, 6, w - 12, h - 20, 40, "#c98f5a", amp=0, sw=6)
    p.g.rect(28, 26, w / 2 - 32, h - 60, rx=24, fill=p.grad("paper", "v", 0.06))
    p.g.rect(w / 2 + 4, 26, w / 2 - 32, h - 60, rx=24, fill=p.grad("paper", "v", 0.06))
    p.g.rect(w / 2 - 8, 20, 16, h - 46, rx=8, fill=dark("#c98f5a", 0.2))
    for x0 in (44, w / 2 + 20):
        p.g.rect(x0, 44, w / 2 - 64, h - 96, rx=16, fill="none", stroke=col("#d9b27c"), stroke_width=3,
                 stroke_dasharray="9 7", stroke_opacity="0.8")
    for (x, y) in ((w - 70, 70), (70, h - 90)):
        p.flower(x, y, 22, "pink")


@pic("album_card", 450, 196, note="one photo's card on an album page; the photo well at left")
def album_card(p, w, h):
    p.g.rect(6, 10, w - 12, h - 12, rx=18, fill="#3b2a22", fill_opacity="0.16")
    p.rbox(4, 4, w - 8, h - 12, 18, "ivory", amp=0, sw=4)
    p.g.rect(12, 12, 176, h - 28, rx=10, fill=col("#efe0c8"))
    g = p.sub(transform="rotate(-14 40 16)")
    g.g.rect(6, 6, 70, 22, rx=3, fill=col("butter"), fill_opacity="0.8")
    p.heart(w - 30, h - 34, 12, "rose", outline=False)


@pic("tutorial_ring", 256, 256, note="the glowing ring around the camera button in the photo tutorial")
def tutorial_ring(p, w, h):
    p.soft_ellipse(w / 2, h / 2, w * 0.5, h * 0.5, [(0, "#fff3a8", 0), (0.72, "#fff3a8", 0.0), (0.82, "#fff3a8", 0.8),
                                                    (1, "#fff3a8", 0)])
    p.g.circle(w / 2, h / 2, w * 0.38, fill="none", stroke="#ffffff", stroke_width=8)


@pic("tutorial_bubble", 840, 230, note="the speech bubble of the photo tutorial; its tail points down right")
def tutorial_bubble(p, w, h):
    p.g.rect(10, 14, w - 20, h - 60, rx=60, fill="#3b2a22", fill_opacity="0.16")
    p.g.path("M%s,%s L%s,%s L%s,%s Z" % (w - 220, h - 60, w - 120, h - 4, w - 150, h - 62), fill=col("cream"),
             stroke=line_of("cream"), stroke_width=5)
    p.rbox(6, 6, w - 12, h - 66, 60, "cream", amp=0, sw=5, line="#f2c98f")
    p.g.rect(w - 214, h - 70, 70, 14, fill=col("cream"))
    kit.paw(p, 60, 40, 14, "#f2c98f")


# ---------------------------------------------------------------------------
# The gallery and the profile


@pic("gallery_card", 300, 380, note="a met cat's card in the gallery: portrait well and name plate")
def gallery_card(p, w, h):
    p.g.rect(8, 14, w - 16, h - 16, rx=34, fill="#3b2a22", fill_opacity="0.18")
    p.rbox(5, 5, w - 10, h - 16, 34, "ivory", amp=0, sw=5, line="#f0d2a6")
    p.g.circle(w / 2, 150, 112, fill=p.g.rad([(0, col("#fff8ea")), (1, col("#f6e3c3"))]))
    p.rbox(26, h - 92, w - 52, 60, 26, "peach", amp=0, sw=4)
    for x in (36, w - 36):
        kit.paw(p, x, 34, 9, "#f2c98f")


@pic("gallery_card_unknown", 300, 380, note="the card of a cat not met yet")
def gallery_card_unknown(p, w, h):
    p.g.rect(8, 14, w - 16, h - 16, rx=34, fill="#3b2a22", fill_opacity="0.18")
    p.rbox(5, 5, w - 10, h - 16, 34, "greyl", amp=0, sw=5)
    p.g.circle(w / 2, 150, 112, fill=col("#ddd8e4"))
    p.rbox(26, h - 92, w - 52, 60, 26, "grey", amp=0, sw=4)


@pic("profile_page", 1000, 1500, note="the profile's notebook page")
def profile_page(p, w, h):
    p.g.rect(10, 18, w - 20, h - 18, rx=46, fill="#3b2a22", fill_opacity="0.18")
    p.rbox(6, 6, w - 12, h - 22, 46, "cream", amp=0, sw=6, line="#f2c98f")
    for y in range(660, h - 80, 64):
        p.g.line(70, y, w - 70, y, stroke=col("#f3dcc0"), stroke_width=3)
    for y in range(120, h - 80, 150):
        p.g.circle(40, y, 12, fill=col("#f1dcc0"), stroke=col("#e0c29d"), stroke_width=3)
    p.flower(w - 80, 90, 26, "pink")
    p.flower(w - 130, 140, 18, "lav")


@pic("portrait_frame", 560, 560, note="the round frame around the profile's portrait")
def portrait_frame(p, w, h):
    cx, cy, r = w / 2, h / 2, w / 2 - 30
    p.g.circle(cx, cy + 8, r, fill="#3b2a22", fill_opacity="0.15")
    p.g.circle(cx, cy, r, fill=p.g.rad([(0, col("#fffdf6")), (1, col("#fde8cf"))]), stroke=col("#f2c98f"),
               stroke_width=14)
    for i in range(8):
        a = math.radians(i * 45 + 22)
        p.flower(cx + math.cos(a) * r, cy + math.sin(a) * r, 22, ("pink", "butter", "lav", "mint")[i % 4])


@pic("bar_temperament", 240, 48, note="fill of the temperament bar")
def bar_temperament(p, w, h):
    p.g.rect(4, 6, w - 8, h - 14, rx=(h - 14) / 2, fill=p.g.lin([(0, col("coral")), (1, col("gold"))], x2=1, y2=0),
             stroke=line_of("coral"), stroke_width=3)
    p.g.rect(14, 10, w - 28, 8, rx=4, fill="#ffffff", fill_opacity="0.5")


@pic("bar_sociability", 240, 48, note="fill of the sociability bar")
def bar_sociability(p, w, h):
    p.g.rect(4, 6, w - 8, h - 14, rx=(h - 14) / 2, fill=p.g.lin([(0, col("mint")), (1, col("leaf"))], x2=1, y2=0),
             stroke=line_of("leaf"), stroke_width=3)
    p.g.rect(14, 10, w - 28, 8, rx=4, fill="#ffffff", fill_opacity="0.5")


@pic("celebration", 600, 600, note="the burst behind a new friend in the profile")
def celebration(p, w, h):
    cx, cy = w / 2, h / 2
    for i in range(16):
        a0 = math.radians(i * 22.5 - 5)
        a1 = math.radians(i * 22.5 + 5)
        p.g.path("M%s,%s L%s,%s L%s,%s Z" % tuple(svg.fmt(v) for v in (
            cx, cy, cx + math.cos(a0) * 290, cy + math.sin(a0) * 290, cx + math.cos(a1) * 290, cy + math.sin(a1) * 290)),
            fill=col("butter"), fill_opacity="0.55")
    for i in range(18):
        a = math.radians(i * 20)
        r = 150 + (i % 3) * 45
        x, y = cx + math.cos(a) * r, cy + math.sin(a) * r
        if i % 3 == 0:
            p.star(x, y, 16, "gold", inner=0.45)
        elif i % 3 == 1:
            p.heart(x, y, 12, "rose", outline=False)
        else:
            p.g.rect(x - 6, y - 12, 12, 24, rx=3, fill=col(("sky", "mint", "lav")[i % 3]),
                     transform="rotate(%d %s %s)" % (i * 37, svg.fmt(x), svg.fmt(y)))


def write(w):
    n = 0
    for name, (fn, pw, ph, note) in PICTURES.items():
        doc, p = new(name, pw, ph)
        fn(p, pw, ph)
        w.svg("Photos/%s.svg" % name, doc.to_string())
        n += 1
    w.json("Photos/art_manifest.json", {
        "note": "Generated by tools/art/build.py (pawart/photos.py). size in art pixels.",
        "pictures": [dict(name="Images/Photos/%s" % name, size=[pw, ph], note=note)
                     for name, (fn, pw, ph, note) in PICTURES.items()]})
    return n
