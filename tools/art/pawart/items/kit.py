"""Shared furniture parts: cushions, bed rims, baskets, boxes, houses with door holes, posts.

Most builders come in pairs of back and front drawing, because a cat sits between them:
the back layer has the whole object, the front layer repeats only the part that should
cover the cat (a rim, the front wall, the house front with its door cut out).
"""

import math

from .. import svg
from ..style import P, col, light, dark, line_of, mix
from ..style import round_corners as round_corners_d  # noqa: F401


def arc_pts(cx, cy, rx, ry, a0, a1, n):
    """Points on an elliptical arc from angle a0 to a1 (degrees, screen orientation)."""
    out = []
    for i in range(n + 1):
        a = math.radians(a0 + (a1 - a0) * i / float(n))
        out.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
    return out


def rim_path(cx, cy, rx, ry, cyi, rxi, ryi, n=12):
    """Closed outline of the front half of a rim: the outer ellipse's lower arc from left to
    right, then the inner ellipse's lower arc back (screen angles: 90 is the bottom)."""
    outer = arc_pts(cx, cy, rx, ry, 180, 0, n)
    inner = arc_pts(cx, cyi, rxi, ryi, 0, 180, n)
    return outer + inner


def hole_d(outer_d, inner_pts):
    """A path with a hole: the inner outline is drawn the other way round (even-odd)."""
    return outer_d + svg.smooth_closed(inner_pts[::-1])


def door_pts(cx, bottom, w, h, n=10):
    """An arched doorway: straight sides, round top."""
    r = w / 2.0
    pts = [(cx + r, bottom)]
    pts.append((cx + r, bottom - (h - r) * 0.5))
    pts += arc_pts(cx, bottom - h + r, r, r, 0, -180, n)
    pts.append((cx - r, bottom - (h - r) * 0.5))
    pts.append((cx - r, bottom))
    return pts


def door_d(cx, bottom, w, h):
    r = w / 2.0
    return ("M%s,%s" % (svg.fmt(cx + r), svg.fmt(bottom)) +
            "L%s,%s" % (svg.fmt(cx + r), svg.fmt(bottom - h + r)) +
            "A%s,%s 0 0,0 %s,%s" % (svg.fmt(r), svg.fmt(r), svg.fmt(cx - r), svg.fmt(bottom - h + r)) +
            "L%s,%s" % (svg.fmt(cx - r), svg.fmt(bottom)) + "Z")


def circle_hole_d(cx, cy, r):
    """Circle path drawn clockwise (to cut a hole in a counter-clockwise-agnostic even-odd fill)."""
    return ("M%s,%s" % (svg.fmt(cx - r), svg.fmt(cy)) +
            "A%s,%s 0 1,1 %s,%s" % (svg.fmt(r), svg.fmt(r), svg.fmt(cx + r), svg.fmt(cy)) +
            "A%s,%s 0 1,1 %s,%s" % (svg.fmt(r), svg.fmt(r), svg.fmt(cx - r), svg.fmt(cy)) + "Z")


def ellipse_hole_d(cx, cy, rx, ry):
    return ("M%s,%s" % (svg.fmt(cx - rx), svg.fmt(cy)) +
            "A%s,%s 0 1,1 %s,%s" % (svg.fmt(rx), svg.fmt(ry), svg.fmt(cx + rx), svg.fmt(cy)) +
            "A%s,%s 0 1,1 %s,%s" % (svg.fmt(rx), svg.fmt(ry), svg.fmt(cx - rx), svg.fmt(cy)) + "Z")


# ---------------------------------------------------------------------------
# Soft furnishings


def cushion(p, cx, cy, rx, ry, c, squash=0.0, piping="#ffffff", button=True, shape=2.6,
            gloss=True, kind="v"):
    """A plump cushion seen slightly from above. squash > 0 flattens it (a cat on it)."""
    rx2 = rx * (1 + 0.06 * squash)
    ry2 = ry * (1 - 0.25 * squash)
    cy2 = cy + ry * 0.25 * squash
    pts = svg.squircle_pts(cx, cy2, rx2, ry2, shape, 28)
    p.blob(pts, c, kind)
    if piping:
        inner = svg.squircle_pts(cx, cy2 - ry2 * 0.05, rx2 * 0.84, ry2 * 0.7, shape, 28)
        p.stitches(inner[2:13], piping, sw=2.4, a=0.75)
    if gloss:
        p.gloss(cx - rx2 * 0.35, cy2 - ry2 * 0.45, rx2 * 0.38, ry2 * 0.22, a=0.55)
    if button:
        p.dot(cx, cy2 - ry2 * 0.08, max(3.5, rx * 0.05), dark(c, 0.18), outline=False)
        p.dot(cx - 1, cy2 - ry2 * 0.08 - 1, max(1.5, rx * 0.02), light(c, 0.5))
    return cy2, rx2, ry2


def squircle_arc(cx, cy, rx, ry, p, a0, a1, n):
    out = []
    for i in range(n + 1):
        a = math.radians(a0 + (a1 - a0) * i / float(n))
        c, s = math.cos(a), math.sin(a)
        out.append((cx + rx * math.copysign(abs(c) ** (2 / p), c),
                    cy + ry * math.copysign(abs(s) ** (2 / p), s)))
    return out


def cushion_front(p, cx, cy, rx, ry, c, squash=0.0, shape=2.6, dip=0.3):
    """The front bulge of a cushion, to hide a seated cat's paws a little."""
    rx2 = rx * (1 + 0.06 * squash)
    ry2 = ry * (1 - 0.25 * squash)
    cy2 = cy + ry * 0.25 * squash
    lower = squircle_arc(cx, cy2, rx2, ry2, shape, -6, 186, 16)
    lx, ly = lower[-1]
    rx_, ry_ = lower[0]
    top = [(lx + rx2 * 0.3, ly + ry2 * dip * 0.6), (cx, ly + ry2 * dip),
           (rx_ - rx2 * 0.3, ry_ + ry2 * dip * 0.6)]
    p.blob(lower + top, c, "v", amp=0.4, tension=0.8)


def dots_in_ellipse(p, cx, cy, rx, ry, c, r=5, n=9, seed_off=0.0, a=0.9):
    """A polka-dot print scattered inside an ellipse."""
    golden = 2.39996
    for i in range(n):
        t = (i + 0.5) / n
        rr = math.sqrt(t) * 0.78
        a_ = i * golden + seed_off
        x = cx + math.cos(a_) * rx * rr
        y = cy + math.sin(a_) * ry * rr
        p.dot(x, y, r, c, a=a)


def paw(p, x, y, s, c, a=1.0):
    """A paw print."""
    p.dot(x, y + s * 0.25, s * 0.55, c, a=a)
    for dx, dy in ((-0.62, -0.42), (-0.22, -0.78), (0.22, -0.78), (0.62, -0.42)):
        p.dot(x + dx * s, y + dy * s, s * 0.24, c, a=a)


def weave(p, x0, y0, x1, y1, c, rows=3, cols=6, sw=2.4, a=0.55):
    """Basket weave hints: short arcs in rows, offset every other row."""
    dy = (y1 - y0) / float(rows)
    dx = (x1 - x0) / float(cols)
    for r in range(rows):
        y = y0 + dy * (r + 0.5)
        off = (dx / 2.0) if r % 2 else 0.0
        for k in range(cols):
            x = x0 + off + dx * k
            if x + dx * 0.7 > x1 + 1:
                continue
            p.stroke([(x + dx * 0.1, y - dy * 0.15), (x + dx * 0.4, y + dy * 0.2),
                      (x + dx * 0.7, y - dy * 0.15)], c, sw=sw, a=a)


def planks(p, x0, y0, x1, y1, c, n=4, vertical=True, sw=2.2, a=0.45):
    for i in range(1, n):
        if vertical:
            x = x0 + (x1 - x0) * i / float(n)
            p.stroke([(x, y0 + 3), (x + 1, (y0 + y1) / 2), (x, y1 - 3)], c, sw=sw, a=a)
        else:
            y = y0 + (y1 - y0) * i / float(n)
            p.stroke([(x0 + 3, y), ((x0 + x1) / 2, y + 1), (x1 - 3, y)], c, sw=sw, a=a)


def grain(p, x0, y0, x1, y1, c, n=3, a=0.3):
    """Wood grain: a few long soft curves."""
    for i in range(n):
        y = y0 + (y1 - y0) * (i + 0.6) / (n + 0.2)
        p.stroke([(x0 + 6, y), (x0 + (x1 - x0) * 0.3, y - 2), (x0 + (x1 - x0) * 0.65, y + 2),
                  (x1 - 8, y)], c, sw=1.8, a=a)


# ---------------------------------------------------------------------------
# Round beds (donut beds): back has everything, front has the lower rim band


def round_bed(c, cx, floor, rx, ry, rim, inner, rim_h=0.55, inner_c2=None, deco=None):
    """A round pet bed. Returns the seat point (x, y)."""
    b, f = c.b, c.f
    cy = floor - ry
    b.shadow(cx, floor - 3, rx * 1.02, min(11, ry * 0.3))
    b.oval(cx, cy, rx, ry, rim, n=24)
    # inside: the hollow, darker at the back
    cyi = cy - ry * 0.12
    rxi, ryi = rx * 0.72, ry * rim_h
    b.oval(cx, cyi, rxi, ryi, dark(inner, 0.1), kind="v", n=22)
    b.oval(cx, cyi + ryi * 0.22, rxi * 0.9, ryi * 0.72, inner_c2 or inner, kind="r", n=20,
           outline=False)
    b.gloss(cx - rx * 0.45, cy - ry * 0.55, rx * 0.28, ry * 0.14, a=0.5)
    # front rim
    pts = rim_path(cx, cy, rx, ry, cyi + ryi * 0.05, rxi, ryi * 0.85, 12)
    f.blob(pts, rim, "v", amp=0.5, tension=0.85)
    f.gloss(cx - rx * 0.25, cy + ry * 0.55, rx * 0.35, ry * 0.1, a=0.35)
    if deco:
        deco(f, cx, cy, rx, ry)
    return cx, cyi + ryi * 0.35


def basket(c, cx, floor, w, h, body, lining=None, rim=None, back_h=None, handles=False,
           weave_c=None, r=18):
    """Open-topped basket or crate. Returns the seat point."""
    b, f = c.b, c.f
    x0 = cx - w / 2.0
    top = floor - h
    bh = back_h if back_h is not None else h * 0.35
    b.shadow(cx, floor - 2, w * 0.55, 12)
    # back wall (seen from inside)
    b.rbox(x0 + 4, top - bh, w - 8, h + bh - 10, r, dark(body, 0.15))
    b.rbox(x0 + 12, top - bh + 8, w - 24, bh + 12, r * 0.7, dark(body, 0.32), outline=False)
    if lining:
        b.blob(svg.squircle_pts(cx, top + 6, w * 0.42, 18, 2.4), lining, "v")
    # front wall
    f.rbox(x0, top, w, h, r, body)
    if weave_c:
        weave(f, x0 + 10, top + 14, x0 + w - 10, floor - 8, weave_c, rows=3, cols=6)
    if rim:
        f.rbox(x0 - 4, top - 8, w + 8, 18, 9, rim)
    if handles:
        for sx in (-1, 1):
            hx = cx + sx * (w / 2.0 - 2)
            f.stroke([(hx, top + 10), (hx + sx * 14, top + 18), (hx + sx * 14, top + 38),
                      (hx, top + 44)], line_of(body), sw=5)
    return cx, top + 10


def box(c, cx, floor, w, h, color, depth=26, flaps=0, open_amount=0.0, tape=None):
    """A cardboard box seen from the front, slightly from above, with the top open."""
    b, f = c.b, c.f
    x0 = cx - w / 2.0
    top = floor - h
    b.shadow(cx + 6, floor - 2, w * 0.58, 12)
    inner = dark(color, 0.42)
    # back flap(s) and inside
    if flaps:
        lift = 34 + 22 * open_amount
        b.poly([(x0 + 8, top - depth + 2), (x0 + w - 8, top - depth + 2),
                (x0 + w - 18, top - depth - lift), (x0 + 18, top - depth - lift)],
               light(color, 0.05), round_r=5)
    b.poly([(x0, top), (x0 + 10, top - depth), (x0 + w - 10, top - depth), (x0 + w, top)],
           inner, round_r=4)
    b.poly([(x0 + 6, top), (x0 + 14, top - depth + 8), (x0 + w - 14, top - depth + 8),
            (x0 + w - 6, top)], dark(color, 0.55), outline=False, round_r=3)
    # front face
    f.poly([(x0, top), (x0 + w, top), (x0 + w - 2, floor), (x0 + 2, floor)], color, round_r=5)
    f.stroke([(x0 + 10, top + 10), (x0 + w * 0.45, top + 12)], light(color, 0.5), sw=3, a=0.7)
    if tape:
        f.g.rect(cx - 12, top, 24, h * 0.42, fill=col(tape), fill_opacity="0.8")
    if flaps:
        # side flaps fold outwards
        sw_ = 16 + 10 * open_amount
        for sx in (-1, 1):
            ex = cx + sx * w / 2.0
            f.poly([(ex, top), (ex + sx * sw_, top - 30 - 8 * open_amount),
                    (ex + sx * (sw_ - 6), top - 10 - 6 * open_amount), (ex - sx * 6, top + 2)],
                   light(color, 0.08), round_r=4)
        # front flap hangs down a little
        f.poly([(x0 + 4, top + 1), (x0 + w - 4, top + 1),
                (x0 + w - 12, top + 22 - 12 * open_amount), (x0 + 12, top + 22 - 12 * open_amount)],
               light(color, 0.08), round_r=4)
    return cx, top + 6


def house_front(p, outline_pts, door_pts_, c, kind="v", amp=None):
    """A solid front face with a doorway cut out (even-odd)."""
    pts = svg.wobble(outline_pts, p.wob if amp is None else amp, p.rnd)
    d = svg.smooth_closed(pts, 0.6) + svg.smooth_closed(door_pts_[::-1], 0.6)
    p.body(d, c, kind, fill_rule="evenodd")


def door_inside(p, door_pts_, c="#4a3128"):
    """The shadowy inside seen through a doorway (back layer)."""
    p.blob(door_pts_, c, kind="v", amp=0, outline=False, amount=0.25)


def post(p, cx, top, bottom, w, c="sand", rope=True):
    """A sisal-wrapped scratching post."""
    p.rbox(cx - w / 2.0, top, w, bottom - top, 6, c, kind="h", amp=0.4)
    if rope:
        y = top + 8
        while y < bottom - 4:
            p.stroke([(cx - w / 2.0 + 3, y + 3), (cx, y - 1), (cx + w / 2.0 - 3, y + 3)],
                     dark(c, 0.3), sw=2, a=0.55)
            y += 9


def platform(p, cx, y, w, c, th=16, fluffy=None):
    """A round carpeted platform of a cat tree (seen a little from above)."""
    p.oval(cx, y + th * 0.5, w / 2.0, th * 0.9, dark(c, 0.12), n=18)
    p.oval(cx, y, w / 2.0, th * 0.75, fluffy or c, kind="v", n=18)
    p.gloss(cx - w * 0.2, y - th * 0.25, w * 0.16, th * 0.25, a=0.45)


def pompom(p, x, y, r, c):
    p.oval(x, y, r, r, c, kind="r", n=10)
    p.gloss(x - r * 0.3, y - r * 0.35, r * 0.4, r * 0.3, a=0.6)


def mouse_toy(p, x, y, s, c="grey", flip=False):
    """A little toy mouse with a string tail."""
    k = -1 if flip else 1
    p.oval(x, y, s * 1.1, s * 0.72, c, kind="v", n=12)
    p.oval(x + k * s * 0.55, y - s * 0.55, s * 0.36, s * 0.36, "pink", n=9)
    p.dot(x + k * s * 0.85, y - s * 0.05, s * 0.14, "#4a3128")
    p.dot(x + k * s * 1.08, y + s * 0.1, s * 0.12, "rose")
    p.stroke([(x - k * s * 1.0, y + s * 0.2), (x - k * s * 1.6, y + s * 0.1),
              (x - k * s * 2.0, y + s * 0.45)], line_of(c), sw=2.2)


def yarn(p, x, y, r, c, tail=True):
    p.oval(x, y, r, r, c, kind="r", n=12)
    for i in range(3):
        a = -0.9 + i * 0.6
        p.stroke(arc_pts(x, y, r * (0.85 - i * 0.12), r * 0.55, 200 + i * 25, 330 + i * 10, 6),
                 dark(c, 0.25), sw=2, a=0.6)
    p.stroke([(x - r * 0.5, y + r * 0.6), (x + r * 0.4, y - r * 0.2)], dark(c, 0.25), sw=2, a=0.5)
    if tail:
        p.stroke([(x + r * 0.8, y + r * 0.6), (x + r * 1.5, y + r * 0.9), (x + r * 2.1, y + r * 0.7)],
                 line_of(c), sw=2.4)
    p.gloss(x - r * 0.35, y - r * 0.4, r * 0.35, r * 0.22, a=0.5)


def bow(p, x, y, s, c):
    """A ribbon bow."""
    for sx in (-1, 1):
        p.blob([(x, y), (x + sx * s * 1.2, y - s * 0.8), (x + sx * s * 1.4, y + s * 0.1),
                (x + sx * s * 1.0, y + s * 0.6)], c, amp=0.3, tension=0.9)
        p.blob([(x, y + 2), (x + sx * s * 0.5, y + s * 0.9), (x + sx * s * 0.9, y + s * 1.4),
                (x + sx * s * 0.2, y + s * 1.1)], dark(c, 0.08), amp=0.3, tension=0.9)
    p.oval(x, y + 1, s * 0.38, s * 0.34, light(c, 0.1), n=8)


def legs(p, xs, top, bottom, w, c, taper=2):
    for x in xs:
        p.poly([(x - w / 2.0, top), (x + w / 2.0, top), (x + w / 2.0 - taper, bottom),
                (x - w / 2.0 + taper, bottom)], c, round_r=3)


def pot(p, cx, floor, w, h, c, rim=None):
    """A flower pot, wider at the top."""
    x0 = cx - w / 2.0
    p.poly([(x0, floor - h), (x0 + w, floor - h), (x0 + w * 0.86, floor), (x0 + w * 0.14, floor)],
           c, round_r=6)
    p.rbox(x0 - 6, floor - h - 8, w + 12, 20, 7, rim or light(c, 0.08))


def leafy_tuft(p, cx, y, r, c="leaf", n=7, spread=160):
    for i in range(n):
        a = -90 - spread / 2.0 + spread * i / max(1, n - 1)
        p.leaf(cx, y, r * (0.8 + 0.3 * ((i * 37) % 5) / 4.0), a, c)


def clip_to_ellipse(p0, p1, cx, cy, rx, ry):
    """The part of segment p0-p1 inside an ellipse, or None."""
    (x0, y0), (x1, y1) = p0, p1
    dx, dy = x1 - x0, y1 - y0
    ax, ay = (x0 - cx) / rx, (y0 - cy) / ry
    bx, by = dx / rx, dy / ry
    A = bx * bx + by * by
    B = 2 * (ax * bx + ay * by)
    C = ax * ax + ay * ay - 1
    disc = B * B - 4 * A * C
    if A == 0 or disc <= 0:
        return None
    s = math.sqrt(disc)
    t0, t1 = max(0.0, (-B - s) / (2 * A)), min(1.0, (-B + s) / (2 * A))
    if t1 <= t0:
        return None
    return (x0 + dx * t0, y0 + dy * t0), (x0 + dx * t1, y0 + dy * t1)


def hatch_ellipse(p, cx, cy, rx, ry, c, step=30, sw=2, a=0.45, hole=None):
    """Diamond cross-hatching inside an ellipse (pineapples, waffles), skipping a hole box
    (x0, y0, x1, y1) such as a doorway."""
    for k in range(-8, 9):
        for sgn in (1, -1):
            x = cx + k * step
            seg = clip_to_ellipse((x - sgn * ry, cy - ry), (x + sgn * ry, cy + ry), cx, cy, rx * 0.96, ry * 0.96)
            if not seg:
                continue
            (ax_, ay_), (bx_, by_) = seg
            run = []
            for i in range(21):
                t = i / 20.0
                q = (ax_ + (bx_ - ax_) * t, ay_ + (by_ - ay_) * t)
                inside = hole and hole[0] <= q[0] <= hole[2] and hole[1] <= q[1] <= hole[3]
                if inside:
                    if len(run) > 1:
                        p.stroke([run[0], run[-1]], c, sw=sw, a=a, smooth=False)
                    run = []
                else:
                    run.append(q)
            if len(run) > 1:
                p.stroke([run[0], run[-1]], c, sw=sw, a=a, smooth=False)
