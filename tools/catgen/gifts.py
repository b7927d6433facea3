"""Pictures of the signature gifts the cats bring (200 x 200 each)."""

import math

import geom
from svg import Doc, poly_el, line_el, ellipse_el, circle_el
from colour import OUTLINE, WHITE

SIZE = 200
LW = 3.2


def _doc():
    return Doc(SIZE, SIZE)


def _shadow(doc, cx=100, cy=178, rx=70, ry=10):
    doc.add(ellipse_el(cx, cy, rx, ry, "#5b3b34", opacity=0.12))


def fish_item():
    doc = _doc()
    _shadow(doc, rx=74)
    body = geom.blob(92, 100, 62, 40, lambda t: 1.0 - 0.18 * max(0.0, math.cos(t)) ** 4)
    tail = geom.catmull([(146, 100), (184, 66), (178, 100), (184, 134), (146, 100)], per=6)
    fill = doc.linear(92, 60, 92, 140, ((0, "#8fd0f0", 1), (1, "#5fa8d8", 1)))
    doc.add(poly_el(tail, fill="#6fb8e0", stroke=OUTLINE, sw=LW, join="round"))
    doc.add(poly_el(body, fill=fill, stroke=OUTLINE, sw=LW, join="round"))
    belly = geom.clip(body, [(0, 108), (200, 108), (200, 200), (0, 200)])
    doc.add(poly_el(belly, fill="#e8f6fb"))
    doc.add(poly_el(body, stroke=OUTLINE, sw=LW, join="round"))
    fin = geom.catmull([(86, 62), (104, 40), (120, 64)], per=6)
    doc.add(poly_el(fin + [(104, 66)], fill="#6fb8e0", stroke=OUTLINE, sw=LW - 0.6, join="round"))
    for x in (104, 118, 132):
        doc.add(line_el([(x, 74), (x - 6, 100), (x, 126)], "#4a90c0", 2.4, opacity=0.8))
    doc.add(circle_el(56, 92, 11, WHITE, stroke=OUTLINE, sw=2.4))
    doc.add(circle_el(58, 93, 6, "#3b2a2e"))
    doc.add(circle_el(60, 90, 2.2, WHITE))
    doc.add(ellipse_el(58, 112, 8, 4.5, "#f59aa2", opacity=0.6))
    doc.add(line_el(geom.cubic((34, 106), (38, 112), (44, 112), (48, 107), 8), OUTLINE, 2.4))
    for k in range(5):
        x = 70 + 14 * k
        doc.add(line_el([(x, 136 - (k % 2) * 2), (x + 6, 138 - (k % 2) * 2)], "#ffffff", 2.0, opacity=0.9))
    return doc.text()


def carpet_item():
    doc = _doc()
    _shadow(doc, cy=150, rx=86, ry=16)
    rings = ["#f2a65a", "#fbe3b8", "#e0575b", "#fbe3b8", "#7dbb6e", "#fbe3b8", "#6fa8dc"]
    for k in range(16):
        a = math.radians(k * 360 / 16)
        x, y = 100 + 86 * math.cos(a), 118 + 46 * math.sin(a)
        x2, y2 = 100 + 96 * math.cos(a), 118 + 52 * math.sin(a)
        doc.add(line_el([(x, y), (x2, y2)], "#d9783a", 3.0))
    for i, c in enumerate(rings):
        rx = 86 - i * 12
        ry = 46 - i * 6.4
        doc.add(ellipse_el(100, 118, rx, ry, c, stroke=OUTLINE if i == 0 else None, sw=LW if i == 0 else None))
    for k in range(8):
        a = math.radians(k * 45 + 22)
        doc.add(circle_el(100 + 62 * math.cos(a), 118 + 33 * math.sin(a), 3.5, "#b08fd8"))
    # a paw print in the middle
    doc.add(ellipse_el(100, 122, 9, 6.5, "#fff6e6"))
    for dx, dy in ((-9, -8), (-3, -12), (3, -12), (9, -8)):
        doc.add(ellipse_el(100 + dx, 122 + dy, 2.6, 2.2, "#fff6e6"))
    return doc.text()


def paper_ball():
    doc = _doc()
    _shadow(doc, rx=56)
    c = (100, 104)
    pts = []
    for k in range(14):
        a = 2 * math.pi * k / 14
        r = 64 + (9 if k % 2 else -5) + (4 if k % 3 == 0 else 0)
        pts.append((c[0] + r * math.cos(a), c[1] + r * 0.95 * math.sin(a)))
    fill = doc.radial(82, 82, 90, ((0, "#ffffff", 1), (1, "#e6ddcf", 1)))
    doc.add(poly_el(pts, fill=fill, stroke=OUTLINE, sw=LW, join="round"))
    for (a, b, cc) in (((62, 70), (98, 96), (84, 138)), ((98, 96), (142, 80), (150, 120)), ((98, 96), (120, 140), (84, 138)),
                       ((74, 108), (50, 118), (84, 138)), ((120, 58), (98, 96), (142, 80)), ((62, 70), (98, 62), (120, 58))):
        doc.add(poly_el([a, b, cc], fill="#d9cfbf", opacity=0.35))
        doc.add(line_el([a, b, cc], "#b7a994", 2.0, opacity=0.9))
    doc.add(line_el([(70, 84), (84, 90)], "#9ccdf0", 2.2, opacity=0.8))
    doc.add(line_el([(112, 112), (132, 106)], "#9ccdf0", 2.2, opacity=0.8))
    return doc.text()


def bowl5():
    doc = _doc()
    _shadow(doc, cy=176, rx=66)
    scoops = [((72, 92), 26, "#f7a8c4"), ((128, 92), 26, "#9fe3c8"), ((100, 72), 28, "#fbe38a")]
    for (x, y), r, colr in scoops:
        p = geom.tufted(geom.ellipse(x, y, r, r * 0.9, n=28), 2.4, period=10.0, sharp=0.8)
        doc.add(poly_el(p, fill=colr, stroke=OUTLINE, sw=LW, join="round"))
        doc.add(ellipse_el(x - r * 0.35, y - r * 0.35, r * 0.22, r * 0.14, WHITE, opacity=0.7, deg=-30))
    doc.add(circle_el(104, 42, 9, "#e0575b", stroke=OUTLINE, sw=2.4))
    doc.add(line_el(geom.cubic((104, 34), (106, 24), (112, 20), (118, 18), 8), OUTLINE, 2.4))
    bowl = [(36, 104), (164, 104)] + geom.cubic((164, 104), (160, 150), (130, 168), (100, 168), 12)[1:] + \
        geom.cubic((100, 168), (70, 168), (40, 150), (36, 104), 12)[1:]
    fill = doc.linear(0, 104, 0, 170, ((0, "#b7a6e8", 1), (1, "#8f7fd0", 1)))
    doc.add(poly_el(bowl, fill=fill, stroke=OUTLINE, sw=LW, join="round"))
    doc.add(ellipse_el(100, 104, 64, 9, "#cfc2f2", stroke=OUTLINE, sw=LW))
    for x in (66, 100, 134):
        doc.add(circle_el(x, 136, 6, WHITE, opacity=0.85))
    doc.add(line_el([(92, 170), (108, 170)], OUTLINE, LW))
    return doc.text()


def fuji_picture():
    doc = _doc()
    frame = [(22, 30), (178, 30), (178, 170), (22, 170)]
    doc.add(poly_el(frame, fill="#c08a5a", stroke=OUTLINE, sw=LW, join="round"))
    inner = [(36, 44), (164, 44), (164, 156), (36, 156)]
    sky = doc.linear(0, 44, 0, 156, ((0, "#9ccdf0", 1), (1, "#fde2cf", 1)))
    doc.add(poly_el(inner, fill=sky))
    doc.add(circle_el(132, 72, 14, "#f07c6a"))
    mount = [(36, 150), (78, 100), (92, 86), (108, 86), (122, 100), (164, 150)]
    doc.add(poly_el(mount + [(164, 156), (36, 156)], fill="#7d8fc4"))
    snow = [(78, 100), (92, 86), (108, 86), (122, 100), (112, 104), (104, 98), (96, 106), (88, 98)]
    doc.add(poly_el(snow, fill=WHITE))
    doc.add(poly_el([(36, 146), (70, 138), (110, 146), (164, 136), (164, 156), (36, 156)], fill="#8cc46a"))
    for x in (48, 146):
        doc.add(ellipse_el(x, 60, 12, 5, WHITE, opacity=0.85))
    doc.add(poly_el(inner, stroke=OUTLINE, sw=2.4))
    doc.add(line_el([(100, 30), (82, 14), (118, 14), (100, 30)], OUTLINE, 2.4))
    doc.add(circle_el(100, 14, 4, GOLD_NAIL, stroke=OUTLINE, sw=1.8))
    return doc.text()


GOLD_NAIL = "#f2c14e"


def tangram_item():
    doc = _doc()
    _shadow(doc, cy=176, rx=78)
    tray = [(24, 40), (176, 40), (176, 170), (24, 170)]
    doc.add(poly_el(tray, fill="#e6c59c", stroke=OUTLINE, sw=LW, join="round"))
    # the classic seven pieces of a square, laid in the tray
    s = 112
    ox, oy = 44, 49
    P = lambda u, v: (ox + u * s, oy + v * s * 0.98)
    pieces = [
        ([P(0, 0), P(1, 0), P(0.5, 0.5)], "#e0575b"),
        ([P(0, 0), P(0.5, 0.5), P(0, 1)], "#6fa8dc"),
        ([P(1, 0), P(1, 0.5), P(0.75, 0.25)], "#f7d35c"),
        ([P(0.75, 0.25), P(1, 0.5), P(0.75, 0.75), P(0.5, 0.5)], "#7dbb6e"),
        ([P(0.5, 0.5), P(0.75, 0.75), P(0.25, 0.75)], "#b08fd8"),
        ([P(0, 1), P(0.25, 0.75), P(0.75, 0.75), P(0.5, 1)], "#f29a4c"),
        ([P(1, 0.5), P(1, 1), P(0.5, 1)], "#f49ac1"),
    ]
    for pts, c in pieces:
        doc.add(poly_el(pts, fill=c, stroke=OUTLINE, sw=2.6, join="round"))
        cx = sum(p[0] for p in pts) / len(pts)
        cy = sum(p[1] for p in pts) / len(pts)
        doc.add(circle_el(cx - 3, cy - 3, 3, WHITE, opacity=0.6))
    return doc.text()


GIFTS = {
    "FishItem": fish_item,
    "CarpetItem": carpet_item,
    "PaperBall": paper_ball,
    "Bowl5": bowl5,
    "FujiPicture": fuji_picture,
    "TangramItem": tangram_item,
}
