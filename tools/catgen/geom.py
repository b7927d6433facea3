"""Plane geometry for the cat generator: shapes as polygons, curves, clipping.

Everything is drawn as closed polygons so that coat patterns can be cut to the exact shape of a
body part (the game's SVG rasteriser has no clip paths), and so that frames can compare parts.
"""

import math

Point = tuple


def add(a, b):
    return (a[0] + b[0], a[1] + b[1])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1])


def mul(a, k):
    return (a[0] * k, a[1] * k)


def lerp(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


def length(a):
    return math.hypot(a[0], a[1])


def norm(a):
    d = length(a)
    return (a[0] / d, a[1] / d) if d > 1e-9 else (0.0, 0.0)


def perp(a):
    """Left normal in screen coordinates (y down)."""
    return (a[1], -a[0])


def rot(p, deg, c=(0.0, 0.0)):
    a = math.radians(deg)
    ca, sa = math.cos(a), math.sin(a)
    x, y = p[0] - c[0], p[1] - c[1]
    return (c[0] + x * ca - y * sa, c[1] + x * sa + y * ca)


def rot_all(pts, deg, c):
    return [rot(p, deg, c) for p in pts]


def move_all(pts, d):
    return [(p[0] + d[0], p[1] + d[1]) for p in pts]


def scale_all(pts, sx, sy, c):
    return [(c[0] + (p[0] - c[0]) * sx, c[1] + (p[1] - c[1]) * sy) for p in pts]


def mirror_x(pts, cx):
    return [(2 * cx - p[0], p[1]) for p in reversed(pts)]


def area(poly):
    s = 0.0
    n = len(poly)
    for i in range(n):
        x0, y0 = poly[i]
        x1, y1 = poly[(i + 1) % n]
        s += x0 * y1 - x1 * y0
    return s / 2.0


def bbox(poly):
    xs = [p[0] for p in poly]
    ys = [p[1] for p in poly]
    return min(xs), min(ys), max(xs), max(ys)


def centroid(poly):
    n = len(poly)
    return (sum(p[0] for p in poly) / n, sum(p[1] for p in poly) / n)


def steps_for(perimeter, spacing=6.0, lo=12, hi=110):
    return max(lo, min(hi, int(perimeter / spacing)))


def ellipse(cx, cy, rx, ry, deg=0.0, n=None):
    if n is None:
        n = steps_for(2 * math.pi * math.sqrt((rx * rx + ry * ry) / 2))
    pts = []
    for i in range(n):
        t = 2 * math.pi * i / n
        pts.append((cx + rx * math.cos(t), cy + ry * math.sin(t)))
    return rot_all(pts, deg, (cx, cy)) if deg else pts


def blob(cx, cy, rx, ry, radial, deg=0.0, n=None):
    """An ellipse whose radius is scaled by radial(angle); angle 0 points right, 90 down."""
    if n is None:
        n = steps_for(2 * math.pi * math.sqrt((rx * rx + ry * ry) / 2))
    pts = []
    for i in range(n):
        t = 2 * math.pi * i / n
        k = radial(t)
        pts.append((cx + rx * k * math.cos(t), cy + ry * k * math.sin(t)))
    return rot_all(pts, deg, (cx, cy)) if deg else pts


def superellipse(cx, cy, rx, ry, e=2.5, deg=0.0, n=None):
    if n is None:
        n = steps_for(2 * math.pi * math.sqrt((rx * rx + ry * ry) / 2))
    pts = []
    for i in range(n):
        t = 2 * math.pi * i / n
        c, s = math.cos(t), math.sin(t)
        x = math.copysign(abs(c) ** (2.0 / e), c)
        y = math.copysign(abs(s) ** (2.0 / e), s)
        pts.append((cx + rx * x, cy + ry * y))
    return rot_all(pts, deg, (cx, cy)) if deg else pts


def egg(cx, top, bottom, rx, bulge=0.35, flat=0.0, n=None):
    """Upright egg from `top` to `bottom`, wider below (bulge), with an optional flat base."""
    cy = (top + bottom) / 2
    ry = (bottom - top) / 2
    if n is None:
        n = steps_for(2 * math.pi * math.sqrt((rx * rx + ry * ry) / 2))
    pts = []
    for i in range(n):
        t = 2 * math.pi * i / n
        s = math.sin(t)
        x = cx + rx * math.cos(t) * (1 + bulge * s) / (1 + bulge * 0.35)
        y = cy + ry * s
        if flat and y > bottom - flat * ry:
            y = bottom - flat * ry + (y - (bottom - flat * ry)) * 0.35
        pts.append((x, y))
    return pts


def cubic(p0, p1, p2, p3, n=24):
    out = []
    for i in range(n + 1):
        t = i / n
        u = 1 - t
        out.append((u * u * u * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t * t * t * p3[0],
                    u * u * u * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t * t * t * p3[1]))
    return out


def catmull(points, per=8):
    """A smooth curve through the given points (open Catmull-Rom)."""
    if len(points) < 3:
        return list(points)
    pts = [points[0]] + list(points) + [points[-1]]
    out = []
    for i in range(1, len(pts) - 2):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[i + 1], pts[i + 2]
        for j in range(per):
            t = j / per
            t2, t3 = t * t, t * t * t
            out.append((0.5 * ((2 * p1[0]) + (-p0[0] + p2[0]) * t + (2 * p0[0] - 5 * p1[0] + 4 * p2[0] - p3[0]) * t2
                               + (-p0[0] + 3 * p1[0] - 3 * p2[0] + p3[0]) * t3),
                        0.5 * ((2 * p1[1]) + (-p0[1] + p2[1]) * t + (2 * p0[1] - 5 * p1[1] + 4 * p2[1] - p3[1]) * t2
                               + (-p0[1] + 3 * p1[1] - 3 * p2[1] + p3[1]) * t3)))
    out.append(points[-1])
    return out


def resample(line, spacing):
    """Points along a polyline at roughly even spacing (keeps both ends)."""
    total = sum(length(sub(line[i + 1], line[i])) for i in range(len(line) - 1))
    n = max(2, int(total / spacing) + 1)
    out = [line[0]]
    seg = 0
    acc = 0.0
    target_step = total / (n - 1)
    target = target_step
    pos = line[0]
    while len(out) < n - 1 and seg < len(line) - 1:
        a, b = line[seg], line[seg + 1]
        d = length(sub(b, a))
        if acc + d >= target:
            t = (target - acc) / d if d > 0 else 0
            out.append(lerp(a, b, t))
            target += target_step
        else:
            acc += d
            seg += 1
    out.append(line[-1])
    return out


def tube(line, w0, w1, cap0=True, cap1=True, widths=None):
    """Closed outline around a centre line, tapering from half-width w0 to w1, round ends."""
    n = len(line)
    if widths is None:
        widths = [w0 + (w1 - w0) * i / (n - 1) for i in range(n)]
    left, right = [], []
    for i in range(n):
        a = line[max(0, i - 1)]
        b = line[min(n - 1, i + 1)]
        t = norm(sub(b, a))
        nrm = perp(t)
        left.append(add(line[i], mul(nrm, widths[i])))
        right.append(sub(line[i], mul(nrm, widths[i])))
    out = list(left)

    def cap(centre, side_from, forward, r):
        base = math.atan2(side_from[1], side_from[0])
        mid = base + math.pi / 2
        sgn = 1 if math.cos(mid) * forward[0] + math.sin(mid) * forward[1] > 0 else -1
        return [(centre[0] + r * math.cos(base + sgn * math.pi * k / 8),
                 centre[1] + r * math.sin(base + sgn * math.pi * k / 8)) for k in range(1, 8)]

    t_end = norm(sub(line[-1], line[-2]))
    if cap1:
        out.extend(cap(line[-1], perp(t_end), t_end, widths[-1]))
    out.extend(reversed(right))
    t_start = norm(sub(line[1], line[0]))
    if cap0:
        out.extend(cap(line[0], mul(perp(t_start), -1), mul(t_start, -1), widths[0]))
    return out


def capsule(p0, p1, r0, r1, n=10):
    """Convex hull of two circles (a limb)."""
    d = sub(p1, p0)
    dist = length(d)
    if dist < 1e-6:
        return ellipse(p0[0], p0[1], r0, r0)
    base = math.atan2(d[1], d[0])
    off = math.asin(max(-1.0, min(1.0, (r0 - r1) / dist)))
    pts = []
    # around p1 from +90+off to -90-off (the far side)
    a0 = base + math.pi / 2 + off
    a1 = base - math.pi / 2 - off
    for i in range(n + 1):
        a = a0 + (a1 - a0) * i / n
        pts.append((p1[0] + r1 * math.cos(a), p1[1] + r1 * math.sin(a)))
    b0 = base - math.pi / 2 - off
    b1 = base - 3 * math.pi / 2 + off
    for i in range(n + 1):
        a = b0 + (b1 - b0) * i / n
        pts.append((p0[0] + r0 * math.cos(a), p0[1] + r0 * math.sin(a)))
    return pts


def tufted(poly, amp, period=14.0, sharp=1.6, where=None):
    """Push the outline outward into fur tufts; `where(point)` (0..1) limits where they grow."""
    n = len(poly)
    sign = 1.0 if area(poly) > 0 else -1.0
    out = []
    s = 0.0
    for i in range(n):
        p = poly[i]
        if i:
            s += length(sub(p, poly[i - 1]))
        phase = (s / period) % 1.0
        bump = (1 - abs(2 * phase - 1)) ** sharp
        k = amp * bump * (where(p) if where else 1.0)
        a = poly[(i - 1) % n]
        b = poly[(i + 1) % n]
        t = norm(sub(b, a))
        # with y down, a positive-area outline runs clockwise on screen: perp() points outward
        nrm = mul(perp(t), sign)
        out.append(add(p, mul(nrm, k)))
    return out


def ensure_ccw(poly):
    # "counter-clockwise" in screen space with y down means negative shoelace area here; the
    # clipper only needs a consistent orientation, so normalise to positive area.
    return poly if area(poly) > 0 else list(reversed(poly))


def clip(subject, window):
    """Sutherland-Hodgman: `subject` (any simple polygon) cut to a convex `window`."""
    window = ensure_ccw(window)
    out = list(subject)
    n = len(window)
    for i in range(n):
        if not out:
            break
        a = window[i]
        b = window[(i + 1) % n]
        inp = out
        out = []

        def inside(p):
            return (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0]) >= 0

        def cross(p, q):
            x1, y1, x2, y2 = a[0], a[1], b[0], b[1]
            x3, y3, x4, y4 = p[0], p[1], q[0], q[1]
            den = (x1 - x2) * (y3 - y4) - (y1 - y2) * (x3 - x4)
            if abs(den) < 1e-12:
                return q
            t = ((x1 - x3) * (y3 - y4) - (y1 - y3) * (x3 - x4)) / den
            return (x1 + t * (x2 - x1), y1 + t * (y2 - y1))

        for j in range(len(inp)):
            p = inp[j]
            q = inp[(j + 1) % len(inp)]
            pin, qin = inside(p), inside(q)
            if pin:
                out.append(p)
                if not qin:
                    out.append(cross(p, q))
            elif qin:
                out.append(cross(p, q))
    if len(out) < 3 or abs(area(out)) < 0.5:
        return []
    return out


def point_in(poly, p):
    x, y = p
    inside = False
    n = len(poly)
    j = n - 1
    for i in range(n):
        xi, yi = poly[i]
        xj, yj = poly[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi + 1e-12) + xi:
            inside = not inside
        j = i
    return inside


class Frame:
    """Maps a part's unit square (u, v in -1..1; v grows downward) onto the canvas."""

    def __init__(self, origin, ux, uy):
        self.o = origin
        self.ux = ux
        self.uy = uy

    @staticmethod
    def of_ellipse(cx, cy, rx, ry, deg=0.0):
        a = math.radians(deg)
        return Frame((cx, cy), (rx * math.cos(a), rx * math.sin(a)), (-ry * math.sin(a), ry * math.cos(a)))

    @staticmethod
    def of_limb(p0, p1, r):
        d = sub(p1, p0)
        mid = lerp(p0, p1, 0.5)
        along = mul(d, 0.5)
        side = mul(norm(perp(d)), -r)
        return Frame(mid, side, along)

    def at(self, u, v):
        return (self.o[0] + self.ux[0] * u + self.uy[0] * v, self.o[1] + self.ux[1] * u + self.uy[1] * v)

    def poly(self, pts):
        return [self.at(u, v) for (u, v) in pts]

    def mirrored(self):
        return Frame(self.o, mul(self.ux, -1), self.uy)

    def moved(self, d):
        return Frame(add(self.o, d), self.ux, self.uy)

    def rotated(self, deg, c):
        o = rot(self.o, deg, c)
        return Frame(o, rot(self.ux, deg), rot(self.uy, deg))

    def scaled(self, sx, sy, c):
        o = (c[0] + (self.o[0] - c[0]) * sx, c[1] + (self.o[1] - c[1]) * sy)
        return Frame(o, (self.ux[0] * sx, self.ux[1] * sy), (self.uy[0] * sx, self.uy[1] * sy))

    def size(self):
        return (length(self.ux), length(self.uy))
