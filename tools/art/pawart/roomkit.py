"""Parts of the dollhouse rooms: skies, walls with window holes, wallpapers, floors, windows,
frames, shelves, lamps, plants, roofs. Everything in art pixels of a 1080 x 1920 room.

A room is two pictures: the backdrop (sky, sea, city or garden, fully opaque) and the room
layer in front of it, which is transparent outside the house and behind window glass, so
that level decorations flying in the sky (a plane) pass behind the house and show through
the windows.
"""

import math
import random

from . import svg
from .style import P, col, light, dark, line_of, mix, round_corners
from .items import kit

W, H = 1080, 1920


def sky(p, top_c, bottom_c, y0=0, y1=H, mid=None):
    stops = [(0, col(top_c)), (1, col(bottom_c))]
    if mid:
        stops = [(0, col(top_c)), (0.55, col(mid)), (1, col(bottom_c))]
    p.g.rect(0, y0, W, y1 - y0, fill=p.g.lin(stops, 0, y0, 0, y1, user=True))


def cloud(p, x, y, s, c="#ffffff", a=0.95):
    """A puffy cloud: overlapping circles over a flat, faintly shaded base."""
    g = p.g.group(opacity="%.2f" % a)
    g.ellipse(x, y + s * 0.36, s * 1.25, s * 0.22, fill="#dfe8f4")
    for bx, by, r in ((-0.85, 0.12, 0.42), (-0.4, -0.12, 0.56), (0.12, -0.3, 0.66), (0.62, -0.06, 0.5),
                      (1.0, 0.16, 0.36)):
        g.circle(x + bx * s, y + by * s, r * s, fill=col(c))
    g.rect(x - 1.0 * s, y, 2.0 * s, s * 0.34, rx=s * 0.17, fill=col(c))


def _sub(p, g):
    from .style import Painter
    q = Painter(g, 0, p.sw, p.wob)
    q.rnd = p.rnd
    return q


def sun(p, x, y, r):
    p.soft_ellipse(x, y, r * 2.2, r * 2.2, [(0, "#fff6c8", 0.7), (0.5, "#fff6c8", 0.25), (1, "#fff6c8", 0)])
    p.oval(x, y, r, r, "#ffe27a", kind="r", outline=False, n=20)


def hills(p, y, c, amp=40, seed=0, x0=-40, x1=W + 40, n=7, bottom=H):
    rnd = random.Random(seed)
    pts = [(x0, bottom)]
    for i in range(n + 1):
        x = x0 + (x1 - x0) * i / float(n)
        pts.append((x, y - amp * (0.4 + 0.6 * rnd.random())))
    pts.append((x1, bottom))
    p.g.path(svg.smooth_open(pts[1:-1], 1.0) + "L%d,%d L%d,%dZ" % (x1, bottom, x0, bottom),
             fill=p.g.lin([(0, light(c, 0.12)), (1, dark(c, 0.08))]))


def tree(p, x, ground, h, c="leaf", trunk="woodd", r=None):
    r = r or h * 0.32
    p.rbox(x - 9, ground - h * 0.5, 18, h * 0.5, 6, trunk, amp=0.4)
    for dx, dy, rr in ((-0.55, -0.15, 0.75), (0.55, -0.1, 0.7), (0, -0.55, 0.9), (0, -0.05, 0.8)):
        p.oval(x + dx * r, ground - h * 0.55 + dy * r, r * rr, r * rr, c, kind="r", n=14)
    p.gloss(x - r * 0.4, ground - h * 0.55 - r * 0.6, r * 0.35, r * 0.22, a=0.35)


def bush(p, x, ground, r, c="leaf", flowers=None):
    for dx, dy, rr in ((-0.7, 0, 0.6), (0.7, 0, 0.6), (0, -0.3, 0.8)):
        p.oval(x + dx * r, ground - r * 0.5 + dy * r, r * rr, r * rr * 0.85, c, kind="r", n=12)
    if flowers:
        for k, (dx, dy) in enumerate(((-0.6, -0.3), (0.2, -0.7), (0.7, -0.2), (-0.1, -0.1))):
            p.flower(x + dx * r, ground - r * 0.5 + dy * r, 9, flowers, n=5, outline=False)


def grass_tufts(p, y, x0=0, x1=W, c="green", n=24, seed=3, h=22):
    rnd = random.Random(seed)
    for i in range(n):
        x = x0 + (x1 - x0) * (i + rnd.random() * 0.8) / n
        hh = h * (0.6 + 0.6 * rnd.random())
        p.g.path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % tuple(svg.fmt(v) for v in (
            x - 9, y, x - 8, y - hh * 0.6, x - 4, y - hh, x - 1, y - hh * 0.5, x + 3, y - hh * 0.9,
            x + 6, y - hh * 0.4, x + 9, y)), fill=col(c), fill_opacity="0.9")


# ---------------------------------------------------------------------------
# The house shell


def wall(p, x, y, w, h, c, holes=(), kind="v", pattern=None, pattern_c=None):
    """A wall rectangle with window holes (even-odd), and an optional wallpaper print."""
    d = svg.rrect_d(x, y, w, h, 4)
    for hole in holes:
        hx, hy, hw, hh, hr = hole[:5]
        if len(hole) > 5 and hole[5] == "arch":
            d += _reverse_arch(hx, hy, hw, hh)
        else:
            d += _reverse_rrect(hx, hy, hw, hh, hr)
    p.g.path(d, fill=p.g.lin([(0, col(c)), (1, light(c, 0.12))], 0, y, 0, y + h, user=True),
             fill_rule="evenodd")
    if pattern:
        _wallpaper(p, x, y, w, h, pattern, pattern_c or light(c, 0.5), holes)
    # soft shade under the ceiling and in the corners: the room has depth
    p.g.rect(x, y, w, 36, fill=p.g.lin([(0, "#3b2a22", 0.12), (1, "#3b2a22", 0)], 0, y, 0, y + 36, user=True))
    p.g.rect(x, y, 40, h, fill=p.g.lin([(0, "#3b2a22", 0.1), (1, "#3b2a22", 0)], x, 0, x + 40, 0, user=True))
    p.g.rect(x + w - 40, y, 40, h, fill=p.g.lin([(0, "#3b2a22", 0), (1, "#3b2a22", 0.1)], x + w - 40, 0, x + w, 0,
                                                 user=True))


def _reverse_rrect(x, y, w, h, r):
    """A rounded rectangle drawn the opposite way round, to cut a hole."""
    r = min(r, w / 2, h / 2)
    k = 0.5523
    f = svg.fmt
    return ("M%s,%s" % (f(x + r), f(y)) +
            "C%s,%s %s,%s %s,%s" % (f(x + r - r * k), f(y), f(x), f(y + r - r * k), f(x), f(y + r)) +
            "L%s,%s" % (f(x), f(y + h - r)) +
            "C%s,%s %s,%s %s,%s" % (f(x), f(y + h - r + r * k), f(x + r - r * k), f(y + h), f(x + r), f(y + h)) +
            "L%s,%s" % (f(x + w - r), f(y + h)) +
            "C%s,%s %s,%s %s,%s" % (f(x + w - r + r * k), f(y + h), f(x + w), f(y + h - r + r * k), f(x + w), f(y + h - r)) +
            "L%s,%s" % (f(x + w), f(y + r)) +
            "C%s,%s %s,%s %s,%s" % (f(x + w), f(y + r - r * k), f(x + w - r + r * k), f(y), f(x + w - r), f(y)) +
            "Z")


def _reverse_arch(x, y, w, h):
    """A round-topped opening drawn the opposite way round (a hole)."""
    f = svg.fmt
    r = w / 2.0
    return ("M%s,%s L%s,%s L%s,%s L%s,%s A%s,%s 0 0,0 %s,%s Z" % (
        f(x), f(y + r), f(x), f(y + h), f(x + w), f(y + h), f(x + w), f(y + r), f(r), f(r), f(x), f(y + r)))


def _clear(x, y, holes, m):
    for hole in holes:
        hx, hy, hw, hh = hole[:4]
        if hx - m < x < hx + hw + m and hy - m < y < hy + hh + m:
            return False
    return True


def _wallpaper(p, x, y, w, h, kind, c, holes):
    if kind == "stripes":
        n = int(w // 46)
        for i in range(n):
            if i % 2:
                continue
            sx = x + w * i / float(n)
            segs = [(y, y + h)]
            for hole in holes:
                hx, hy, hw, hh = hole[:4]
                if sx + w / n > hx and sx < hx + hw:
                    new = []
                    for a, b in segs:
                        if hy > a:
                            new.append((a, min(b, hy)))
                        if hy + hh < b:
                            new.append((max(a, hy + hh), b))
                    segs = new
            for a, b in segs:
                if b - a > 4:
                    p.g.rect(sx, a, w / float(n), b - a, fill=col(c), fill_opacity="0.45")
    elif kind in ("dots", "flowers", "hearts", "diamonds", "leaves", "bricks", "waves", "seigaiha"):
        step = {"dots": 54, "flowers": 90, "hearts": 84, "diamonds": 70, "leaves": 96,
                "bricks": 0, "waves": 60, "seigaiha": 0}[kind]
        if kind == "bricks":
            bw, bh = 92, 40
            row = 0
            yy = y + 8
            while yy < y + h - 10:
                off = (bw / 2) if row % 2 else 0
                xx = x - off
                while xx < x + w:
                    bx0, bx1 = max(xx + 3, x + 3), min(xx + bw - 3, x + w - 3)
                    if bx1 - bx0 > 20 and _clear(bx0 + 10, yy + 10, holes, 14) and _clear(bx1 - 10, yy + bh - 10, holes, 14):
                        p.g.rect(bx0, yy, bx1 - bx0, bh - 6, rx=5, fill=col(c), fill_opacity="0.55")
                    xx += bw
                yy += bh
                row += 1
            return
        if kind == "seigaiha":
            r = 34
            row = 0
            yy = y + h
            while yy > y + r:
                off = r if row % 2 else 0
                xx = x + off
                while xx < x + w - r * 0.5:
                    if _clear(xx, yy - r * 0.5, holes, r):
                        for k in (1.0, 0.7, 0.4):
                            p.g.path("M%s,%s A%s,%s 0 0,1 %s,%s" % tuple(svg.fmt(v) for v in (
                                xx - r * k, yy, r * k, r * k, xx + r * k, yy)),
                                fill="none", stroke=col(c), stroke_width=3, stroke_opacity="0.55")
                    xx += 2 * r
                yy -= r * 0.55
                row += 1
            return
        row = 0
        yy = y + step * 0.6
        while yy < y + h - 10:
            off = step / 2.0 if row % 2 else 0
            xx = x + step * 0.4 + off
            while xx < x + w - 10:
                if _clear(xx, yy, holes, 22):
                    if kind == "dots":
                        p.dot(xx, yy, 6, c, a=0.6)
                    elif kind == "flowers":
                        for k in range(5):
                            a_ = 2 * math.pi * k / 5
                            p.dot(xx + math.cos(a_) * 8, yy + math.sin(a_) * 8, 6, c, a=0.55)
                        p.dot(xx, yy, 4, "#ffffff", a=0.8)
                    elif kind == "hearts":
                        p.g.path(svg.smooth_closed(svg.heart_pts(xx, yy, 11, 20)), fill=col(c), fill_opacity="0.5")
                    elif kind == "diamonds":
                        p.g.polygon([(xx, yy - 10), (xx + 8, yy), (xx, yy + 10), (xx - 8, yy)], fill=col(c),
                                    fill_opacity="0.5")
                    elif kind == "leaves":
                        p.g.path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % tuple(svg.fmt(v) for v in (
                            xx, yy + 12, xx - 12, yy - 2, xx + 2, yy - 16, xx + 10, yy, xx, yy + 12)),
                            fill=col(c), fill_opacity="0.55")
                    elif kind == "waves":
                        p.stroke([(xx - 20, yy), (xx - 10, yy - 6), (xx, yy), (xx + 10, yy + 6), (xx + 20, yy)],
                                 c, sw=3, a=0.5)
                xx += step
            yy += step * 0.85
            row += 1


def floor_band(p, x, y, w, h, c, planks=True, edge=None, kind="wood"):
    """The floor seen from slightly above, with its cut edge at the front (a dollhouse)."""
    p.g.rect(x, y, w, h, fill=p.g.lin([(0, dark(c, 0.1)), (1, light(c, 0.06))], 0, y, 0, y + h, user=True))
    if kind == "wood" and planks:
        vx = x + w / 2.0
        n = 14
        for i in range(1, n):
            bx = x + w * i / float(n)
            tx = vx + (bx - vx) * 0.86
            p.g.line(tx, y + 2, bx, y + h - 2, stroke=dark(c, 0.22), stroke_width=2.2, stroke_opacity="0.5")
        for j in range(1, 3):
            yy = y + h * j / 3.0
            for i in range(n):
                if (i + j) % 3:
                    continue
                bx = x + w * (i + 0.5) / float(n)
                p.g.line(bx - 8, yy, bx + 8, yy, stroke=dark(c, 0.22), stroke_width=2, stroke_opacity="0.4")
    elif kind == "tatami":
        for i in range(4):
            bx = x + w * i / 4.0
            p.g.rect(bx + 4, y + 4, w / 4.0 - 8, h - 8, rx=4, fill=col("#d9d49a"), stroke=col("#8a7a44"),
                     stroke_width=2.5)
            for k in range(1, 12):
                yy = y + 4 + (h - 8) * k / 12.0
                p.g.line(bx + 8, yy, bx + w / 4.0 - 8, yy, stroke="#b3ab6e", stroke_width=1.2, stroke_opacity="0.5")
            p.g.rect(bx + 4, y + 4, 10, h - 8, fill="#4f6f52")
    elif kind == "sand":
        rnd = random.Random(5)
        for i in range(60):
            p.dot(x + rnd.random() * w, y + rnd.random() * h, 2 + rnd.random() * 2, dark(c, 0.18), a=0.45)
    elif kind == "tiles":
        n = 12
        for i in range(1, n):
            bx = x + w * i / float(n)
            p.g.line(bx, y, bx, y + h, stroke=dark(c, 0.2), stroke_width=2, stroke_opacity="0.45")
        p.g.line(x, y + h / 2, x + w, y + h / 2, stroke=dark(c, 0.2), stroke_width=2, stroke_opacity="0.45")
    elif kind == "grass":
        p.g.rect(x, y, w, h, fill=p.g.lin([(0, dark(c, 0.06)), (1, light(c, 0.1))], 0, y, 0, y + h, user=True))
        grass_tufts(p, y + h * 0.55, x, x + w, dark(c, 0.15), n=40, seed=9, h=16)
    p.g.line(x, y + 1, x + w, y + 1, stroke=dark(c, 0.35), stroke_width=3, stroke_opacity="0.6")
    # cut edge of the floor (the dollhouse section)
    ec = edge or dark(c, 0.25)
    p.g.rect(x - 6, y + h, w + 12, 22, rx=6, fill=p.g.lin([(0, light(ec, 0.1)), (1, dark(ec, 0.15))]),
             stroke=line_of(ec), stroke_width=3)


def skirting(p, x, y, w, c="cream"):
    p.g.rect(x, y - 18, w, 18, fill=col(c), stroke=line_of(c), stroke_width=2.5)
    p.g.line(x, y - 12, x + w, y - 12, stroke=light(c, 0.5), stroke_width=2)


def window(p, x, y, w, h, frame="cream", curtains=None, arch=False, bars=(1, 1), sill=True, glass="sky",
           r=10, tint=0.22):
    """A window frame around a hole in the wall: the backdrop shows through its glass."""
    g = p.g
    # glass tint and shine (translucent: the backdrop shows through)
    g.rect(x, y, w, h, rx=r, fill=col(glass), fill_opacity="%.2f" % tint)
    g.path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % tuple(svg.fmt(v) for v in (
        x + w * 0.15, y + h, x + w * 0.45, y, x + w * 0.6, y, x + w * 0.3, y + h)),
        fill="#ffffff", fill_opacity="0.18")
    fc = col(frame)
    g.rect(x, y, w, h, rx=r, fill="none", stroke=line_of(frame), stroke_width=18)
    g.rect(x, y, w, h, rx=r, fill="none", stroke=fc, stroke_width=12)
    nx, ny = bars
    for i in range(1, nx + 1):
        bx = x + w * i / float(nx + 1)
        g.line(bx, y, bx, y + h, stroke=line_of(frame), stroke_width=10)
        g.line(bx, y, bx, y + h, stroke=fc, stroke_width=6)
    for j in range(1, ny + 1):
        by = y + h * j / float(ny + 1)
        g.line(x, by, x + w, by, stroke=line_of(frame), stroke_width=10)
        g.line(x, by, x + w, by, stroke=fc, stroke_width=6)
    if sill:
        p.rbox(x - 22, y + h + 4, w + 44, 20, 7, frame, amp=0.3)
    if curtains:
        for sx in (-1, 1):
            cx0 = x - 8 if sx < 0 else x + w + 8
            pts = [(cx0, y - 26), (cx0 + sx * -58, y - 26), (cx0 + sx * -40, y + h * 0.4),
                   (cx0 + sx * -18, y + h * 0.55), (cx0 + sx * -30, y + h + 6), (cx0 + sx * 14, y + h + 6),
                   (cx0 + sx * 16, y + h * 0.4)]
            p.blob(pts, curtains, kind="h" if sx < 0 else "h", tension=0.7, amp=0.4)
            for k in range(2):
                fx = cx0 + sx * (-10 - 14 * k)
                p.stroke([(fx, y - 20), (fx + sx * 4, y + h * 0.3), (fx + sx * -2, y + h * 0.5)],
                         dark(curtains, 0.2), sw=2.5, a=0.5)
            p.rbox(cx0 + sx * -28 - 14, y + h * 0.42, 28, 12, 5, "butter", amp=0.2)
        p.rbox(x - 50, y - 38, w + 100, 16, 8, "woodd", amp=0.3)
        for sx in (-1, 1):
            p.dot(x + w / 2 + sx * (w / 2 + 54), y - 30, 11, "woodd", outline=True)


def picture_frame(p, x, y, w, h, frame="wood", inner="cream", art=None):
    p.shadow(x + w / 2 + 6, y + h + 8, w * 0.45, 8, a=0.12)
    p.rbox(x, y, w, h, 8, frame, amp=0.4)
    p.g.rect(x + 14, y + 14, w - 28, h - 28, rx=3, fill=col(inner), stroke=line_of(frame), stroke_width=2.5)
    if art:
        art(p, x + 14, y + 14, w - 28, h - 28)


def nail(p, x, y):
    p.dot(x, y, 5, "greyd")
    p.dot(x - 1, y - 1, 2, "#ffffff", a=0.7)


def shelf(p, x, y, w, c="wood", brackets=True):
    """A wall shelf whose top surface is at y."""
    p.rbox(x, y, w, 20, 6, c, amp=0.3)
    p.g.rect(x + 4, y + 1, w - 8, 5, fill=light(c, 0.35), fill_opacity="0.7")
    if brackets:
        for bx in (x + 26, x + w - 26):
            p.poly([(bx - 6, y + 20), (bx + 6, y + 20), (bx + 6, y + 50), (bx - 6, y + 32)], dark(c, 0.15),
                   round_r=3, sw=3)
    p.shadow(x + w / 2, y + 34, w * 0.45, 8, a=0.1)


def hanging_lamp(p, x, y0, length, shade="butter", lit=True):
    p.g.line(x, y0, x, y0 + length, stroke=col("charcoal"), stroke_width=3)
    y = y0 + length
    if lit:
        p.soft_ellipse(x, y + 60, 140, 110, [(0, "#fff3c4", 0.35), (1, "#fff3c4", 0)])
    p.oval(x, y + 34, 16, 14, "#fff7d6", kind="r", outline=False, n=10)
    p.poly([(x - 22, y), (x + 22, y), (x + 56, y + 40), (x - 56, y + 40)], shade, round_r=10)
    p.gloss(x - 18, y + 14, 14, 6, a=0.5)


def potted_plant(p, x, floor, s=1.0, pot_c="coral", leaf_c="leaf", kind="round"):
    kit.pot(p, x, floor, 70 * s, 60 * s, pot_c)
    if kind == "tall":
        for a in (-118, -100, -82, -64, -92, -74, -108):
            p.leaf(x, floor - 62 * s, 90 * s, a, leaf_c, width=0.32)
    elif kind == "cactus":
        p.rbox(x - 16 * s, floor - 150 * s, 32 * s, 96 * s, 16 * s, "sage")
        p.rbox(x + 12 * s, floor - 120 * s, 28 * s, 16 * s, 8 * s, "sage")
        p.rbox(x + 26 * s, floor - 146 * s, 16 * s, 40 * s, 8 * s, "sage")
        p.flower(x, floor - 152 * s, 9 * s, "pink", n=5, outline=False)
    else:
        for a in (-150, -120, -90, -60, -30, -105, -75):
            p.leaf(x, floor - 62 * s, 62 * s, a, leaf_c, width=0.5)


def door(p, x, floor, w=130, h=260, c="woodl", knob="gold", window_c=None):
    p.g.rect(x - 12, floor - h - 12, w + 24, h + 12, rx=14, fill=light(c, 0.25), stroke=line_of(c), stroke_width=3)
    p.rbox(x, floor - h, w, h, 12, c, amp=0.3)
    p.g.rect(x + 18, floor - h + 20, w - 36, h * 0.36, rx=8, fill="none", stroke=dark(c, 0.2), stroke_width=3)
    p.g.rect(x + 18, floor - h * 0.55, w - 36, h * 0.42, rx=8, fill="none", stroke=dark(c, 0.2), stroke_width=3)
    if window_c:
        p.g.rect(x + 24, floor - h + 26, w - 48, h * 0.36 - 12, rx=6, fill=col(window_c), fill_opacity="0.7")
    p.dot(x + w - 22, floor - h * 0.48, 8, knob, outline=True)


def clock(p, x, y, r, c="cream", rim="woodd"):
    p.oval(x, y, r + 8, r + 8, rim, n=18)
    p.oval(x, y, r, r, c, kind="r", n=18)
    for k in range(12):
        a = 2 * math.pi * k / 12
        p.g.line(x + math.cos(a) * r * 0.78, y + math.sin(a) * r * 0.78, x + math.cos(a) * r * 0.9,
                 y + math.sin(a) * r * 0.9, stroke=col("charcoal"), stroke_width=3)
    p.g.line(x, y, x, y - r * 0.6, stroke=col("charcoal"), stroke_width=4, stroke_linecap="round")
    p.g.line(x, y, x + r * 0.42, y + r * 0.1, stroke=col("charcoal"), stroke_width=4, stroke_linecap="round")
    p.dot(x, y, 4, "red")


def bunting(p, x0, x1, y, sag=30, colors=("rose", "butter", "sky", "mint"), n=None):
    n = n or int((x1 - x0) // 46)
    pts = [(x0 + (x1 - x0) * i / float(n), y + sag * math.sin(math.pi * i / float(n))) for i in range(n + 1)]
    p.stroke(pts, "woodd", sw=2.5)
    for i in range(n):
        a, b = pts[i], pts[i + 1]
        mx = (a[0] + b[0]) / 2
        my = (a[1] + b[1]) / 2
        p.poly([(a[0] + 4, a[1] + 2), (b[0] - 4, b[1] + 2), (mx, my + 30)], colors[i % len(colors)],
               round_r=3, sw=2.5)


def string_lights(p, x0, x1, y, sag=36, n=None, colors=("butter", "rose", "mint", "sky")):
    n = n or int((x1 - x0) // 54)
    pts = [(x0 + (x1 - x0) * i / float(n), y + sag * math.sin(math.pi * i / float(n))) for i in range(n + 1)]
    p.stroke(pts, "charcoal", sw=2)
    for i, (x, yy) in enumerate(pts[1:-1]):
        c = colors[i % len(colors)]
        p.soft_ellipse(x, yy + 12, 22, 22, [(0, light(c, 0.4), 0.6), (1, light(c, 0.4), 0)])
        p.oval(x, yy + 12, 7, 10, light(c, 0.2), kind="r", n=8, sw=2)


def rug(p, x, y, rx, ry, c, c2=None):
    p.oval(x, y, rx, ry, c, kind="v", n=24)
    p.oval(x, y, rx * 0.78, ry * 0.72, c2 or light(c, 0.3), kind=None, n=22, outline=False)
    p.g.path(svg.smooth_closed(svg.ellipse_pts(x, y, rx * 0.9, ry * 0.86, 24)), fill="none",
             stroke="#ffffff", stroke_width=2.5, stroke_dasharray="8 7", stroke_opacity="0.6")


def lock_badge(p, x, y, r=70):
    """A round badge with a padlock: the sign of a zone still to buy."""
    p.shadow(x, y + r + 12, r * 0.9, 14, a=0.18)
    p.oval(x, y, r, r, "#fff8ea", kind="r", n=24, sw=6)
    p.oval(x, y, r - 12, r - 12, "lilac", kind="r", n=22, outline=False)
    p.g.path("M%s,%s L%s,%s A%s,%s 0 0,1 %s,%s L%s,%s" % tuple(svg.fmt(v) for v in (
        x - 24, y - 2, x - 24, y - 22, 24, 24, x + 24, y - 22, x + 24, y - 2)),
        fill="none", stroke=line_of("grey"), stroke_width=16, stroke_linecap="round")
    p.g.path("M%s,%s L%s,%s A%s,%s 0 0,1 %s,%s L%s,%s" % tuple(svg.fmt(v) for v in (
        x - 24, y - 2, x - 24, y - 22, 24, 24, x + 24, y - 22, x + 24, y - 2)),
        fill="none", stroke=col("greyl"), stroke_width=8, stroke_linecap="round")
    p.rbox(x - 38, y - 6, 76, 58, 12, "gold", amp=0)
    p.oval(x, y + 16, 8, 8, dark("gold", 0.5), outline=False, n=8, amp=0)
    p.g.rect(x - 3, y + 18, 6, 18, rx=3, fill=dark("gold", 0.5))
    p.gloss(x - 16, y + 4, 12, 6, a=0.6)


def drape(p, x, y, w, h, c="lilac", seed=1):
    """A dust sheet hung over a zone still to buy, with folds and pegs on a rope."""
    rnd = random.Random(seed)
    n = max(6, int(w // 110))
    top = y - 6
    bottom_pts = []
    for i in range(n * 2 + 1):
        bx = x + w * (n * 2 - i) / float(n * 2)
        by = y + h + (10 if i % 2 else -4) + rnd.uniform(-3, 3)
        bottom_pts.append((bx, by))
    pts = [(x - 8, top), (x + w + 8, top)] + [(x + w + 8, y + h * 0.5)] + bottom_pts + [(x - 8, y + h * 0.5)]
    g = p.g.group(opacity="0.96")
    q = _sub(p, g)
    q.g.path(round_corners(pts, 14), fill=q.g.lin([(0, light(c, 0.12)), (1, dark(c, 0.06))], 0, y, 0, y + h,
                                                   user=True), stroke=line_of(c), stroke_width=5)
    for i in range(n):
        fx = x + w * (i + 0.5) / float(n)
        q.stroke([(fx + rnd.uniform(-10, 10), top + 30), (fx + rnd.uniform(-16, 16), y + h * 0.5),
                  (fx + rnd.uniform(-10, 10), y + h - 10)], dark(c, 0.15), sw=5, a=0.45)
        q.stroke([(fx + 18, top + 40), (fx + 14 + rnd.uniform(-8, 8), y + h * 0.45), (fx + 20, y + h * 0.8)],
                 "#ffffff", sw=4, a=0.35)
    # rope and pegs
    q.stroke([(x - 10, top + 6), (x + w / 2, top + 18), (x + w + 10, top + 6)], "woodd", sw=4)
    for i in range(n + 1):
        px = x + w * i / float(n)
        py = top + 6 + 12 * math.sin(math.pi * i / float(n))
        q.rbox(px - 7, py - 14, 14, 34, 5, "woodl", amp=0.2, sw=2.5)


def books(p, x, y, n=5, colors=("rose", "sky", "butter", "mint", "lav", "coral")):
    """A row of books standing on a surface at y, starting at x. Returns the end x."""
    for i in range(n):
        c = colors[(i * 7 + int(x)) % len(colors)]
        bw = 16 + (i * 5) % 9
        bh = 56 + (i * 13) % 22
        if i == n - 1:
            p.poly([(x, y), (x + bw, y), (x + bw + 18, y - bh + 6), (x + 18, y - bh)], c, round_r=3, sw=3)
        else:
            p.rbox(x, y - bh, bw, bh, 3, c, amp=0.2, sw=3)
            p.g.line(x + 3, y - bh + 10, x + bw - 3, y - bh + 10, stroke="#ffffff", stroke_width=2,
                     stroke_opacity="0.6")
        x += bw + 2
    return x


def deco_shelf(p, x, y, w, c="wood"):
    """A wall shelf with books and a little plant (painted scenery, not a place)."""
    shelf(p, x, y, w, c)
    ex = books(p, x + 14, y, 4)
    kit.pot(p, ex + 40, y, 36, 30, "sky")
    for a in (-140, -110, -80, -50, -95):
        p.leaf(ex + 40, y - 30, 30, a, "leaf", width=0.5)


def sconce(p, x, y, shade="butter"):
    p.soft_ellipse(x, y + 10, 70, 60, [(0, "#fff3c4", 0.4), (1, "#fff3c4", 0)])
    p.rbox(x - 6, y + 10, 12, 26, 4, "woodd", amp=0)
    p.poly([(x - 14, y - 30), (x + 14, y - 30), (x + 26, y + 12), (x - 26, y + 12)], shade, round_r=6, sw=3.5)


def photo(p, x, y, w, h, frame="cream", inner="sky", tilt=0):
    g = p.sub("rotate(%s %s %s)" % (svg.fmt(tilt), svg.fmt(x + w / 2), svg.fmt(y + h / 2)))
    g.rbox(x, y, w, h, 5, frame, amp=0.2, sw=3)
    g.g.rect(x + 8, y + 8, w - 16, h - 16, rx=2, fill=col(inner))
    # a tiny cat silhouette in the photo
    cx, cy = x + w / 2, y + h - 12
    g.g.ellipse(cx, cy - 10, 12, 11, fill=dark(inner, 0.35))
    g.g.circle(cx, cy - 26, 9, fill=dark(inner, 0.35))
    g.g.polygon([(cx - 8, cy - 31), (cx - 6, cy - 40), (cx - 1, cy - 34)], fill=dark(inner, 0.35))
    g.g.polygon([(cx + 8, cy - 31), (cx + 6, cy - 40), (cx + 1, cy - 34)], fill=dark(inner, 0.35))


def shell(p, x, y, w, h, r, c, holes=(), sw=6):
    """The house's outer section (the frame around the rooms), with the same window holes as
    the walls in front of it, so the backdrop shows through the glass."""
    d = svg.rrect_d(x, y, w, h, r)
    for hole in holes:
        hx, hy, hw, hh, hr = hole[:5]
        if len(hole) > 5 and hole[5] == "arch":
            d += _reverse_arch(hx, hy, hw, hh)
        else:
            d += _reverse_rrect(hx, hy, hw, hh, hr)
    p.g.path(d, fill=p.grad(c, "v", 0.1), stroke=line_of(c), stroke_width=sw, fill_rule="evenodd",
             stroke_linejoin="round")
