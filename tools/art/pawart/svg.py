"""A tiny SVG writer that only emits what the game's rasteriser (nanosvg) understands.

Allowed: svg, g, defs, path, rect, circle, ellipse, polygon, polyline, line,
linearGradient, radialGradient, stop; presentation attributes; transforms.
No text, filters, masks, clip paths, patterns, <use>, <style> or images.
"""

import math
import re

ALLOWED_ELEMENTS = {
    "svg", "g", "defs", "path", "rect", "circle", "ellipse", "polygon",
    "polyline", "line", "linearGradient", "radialGradient", "stop",
}


def fmt(v):
    """Short, stable number text (one decimal is plenty at 2x art scale)."""
    if isinstance(v, str):
        return v
    r = round(float(v), 1)
    if r == int(r):
        return str(int(r))
    return ("%.1f" % r)


def _attrs(d):
    out = []
    for k, v in d.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        out.append('%s="%s"' % (k, fmt(v)))
    return (" " + " ".join(out)) if out else ""


class Node:
    def __init__(self, tag, attrs=None, children=None):
        assert tag in ALLOWED_ELEMENTS, tag
        self.tag = tag
        self.attrs = dict(attrs or {})
        self.children = list(children or [])

    def add(self, node):
        self.children.append(node)
        return node

    def render(self, indent=0):
        pad = "  " * indent
        if not self.children:
            return "%s<%s%s/>" % (pad, self.tag, _attrs(self.attrs))
        inner = "\n".join(c.render(indent + 1) for c in self.children)
        return "%s<%s%s>\n%s\n%s</%s>" % (pad, self.tag, _attrs(self.attrs), inner, pad, self.tag)


IDENTITY = (1.0, 0.0, 0.0, 1.0, 0.0, 0.0)


def mat_mul(a, b):
    """a then b applied to a point is b(a(p)); here: returns the matrix of a * b (SVG order)."""
    return (a[0] * b[0] + a[2] * b[1], a[1] * b[0] + a[3] * b[1],
            a[0] * b[2] + a[2] * b[3], a[1] * b[2] + a[3] * b[3],
            a[0] * b[4] + a[2] * b[5] + a[4], a[1] * b[4] + a[3] * b[5] + a[5])


def parse_transform(t):
    m = IDENTITY
    if not t:
        return m
    for name, args in re.findall(r"(\w+)\s*\(([^)]*)\)", t):
        v = [float(x) for x in re.split(r"[\s,]+", args.strip()) if x]
        if name == "translate":
            op = (1, 0, 0, 1, v[0], v[1] if len(v) > 1 else 0)
        elif name == "scale":
            op = (v[0], 0, 0, v[1] if len(v) > 1 else v[0], 0, 0)
        elif name == "rotate":
            a = math.radians(v[0])
            ca, sa = math.cos(a), math.sin(a)
            op = (ca, sa, -sa, ca, 0, 0)
            if len(v) == 3:
                op = mat_mul(mat_mul((1, 0, 0, 1, v[1], v[2]), op), (1, 0, 0, 1, -v[1], -v[2]))
        else:
            raise ValueError(t)
        m = mat_mul(m, op)
    return m


def apply(m, x, y):
    return (m[0] * x + m[2] * y + m[4], m[1] * x + m[3] * y + m[5])


def _num(v, default=0.0):
    if v is None:
        return default
    return float(str(v).rstrip("%"))


def _arc_points(x0, y0, rx, ry, phi, large, sweep, x1, y1, n=12):
    """Sample an SVG elliptical arc (endpoint form) for bounds."""
    if rx == 0 or ry == 0:
        return [(x1, y1)]
    cp, sp = math.cos(math.radians(phi)), math.sin(math.radians(phi))
    dx, dy = (x0 - x1) / 2.0, (y0 - y1) / 2.0
    x1p, y1p = cp * dx + sp * dy, -sp * dx + cp * dy
    rx, ry = abs(rx), abs(ry)
    lam = (x1p * x1p) / (rx * rx) + (y1p * y1p) / (ry * ry)
    if lam > 1:
        rx, ry = rx * math.sqrt(lam), ry * math.sqrt(lam)
    num = rx * rx * ry * ry - rx * rx * y1p * y1p - ry * ry * x1p * x1p
    den = rx * rx * y1p * y1p + ry * ry * x1p * x1p
    co = math.sqrt(max(0.0, num / den)) if den else 0.0
    if large == sweep:
        co = -co
    cxp, cyp = co * rx * y1p / ry, -co * ry * x1p / rx
    cx = cp * cxp - sp * cyp + (x0 + x1) / 2.0
    cy = sp * cxp + cp * cyp + (y0 + y1) / 2.0

    def ang(ux, uy, vx, vy):
        a = math.atan2(ux * vy - uy * vx, ux * vx + uy * vy)
        return a
    t1 = ang(1, 0, (x1p - cxp) / rx, (y1p - cyp) / ry)
    dt = ang((x1p - cxp) / rx, (y1p - cyp) / ry, (-x1p - cxp) / rx, (-y1p - cyp) / ry)
    if not sweep and dt > 0:
        dt -= 2 * math.pi
    elif sweep and dt < 0:
        dt += 2 * math.pi
    out = []
    for i in range(n + 1):
        t = t1 + dt * i / float(n)
        x, y = rx * math.cos(t), ry * math.sin(t)
        out.append((cp * x - sp * y + cx, sp * x + cp * y + cy))
    return out


def path_points(d):
    """Every point a path passes through or is pulled toward (absolute commands only)."""
    toks = re.findall(r"[MLCQAZmlcqaz]|-?\d*\.?\d+(?:e-?\d+)?", d)
    pts = []
    i = 0
    cmd = None
    cur = (0.0, 0.0)
    start = cur
    need = {"M": 2, "L": 2, "C": 6, "Q": 4, "A": 7}
    while i < len(toks):
        t = toks[i]
        if t.isalpha():
            cmd = t
            i += 1
            if cmd in "Zz":
                cur = start
                continue
            continue
        k = need[cmd.upper()]
        vals = [float(x) for x in toks[i:i + k]]
        i += k
        if cmd == "A":
            pts += _arc_points(cur[0], cur[1], vals[0], vals[1], vals[2], int(vals[3]), int(vals[4]), vals[5], vals[6])
            cur = (vals[5], vals[6])
        elif cmd in "CQ":
            # points on the curve itself (control points overshoot it)
            ctrl = [cur] + [(vals[j], vals[j + 1]) for j in range(0, k, 2)]
            for n in range(1, 9):
                t = n / 8.0
                q = ctrl
                while len(q) > 1:
                    q = [(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t) for a, b in zip(q, q[1:])]
                pts.append(q[0])
            cur = (vals[-2], vals[-1])
        else:
            for j in range(0, k, 2):
                pts.append((vals[j], vals[j + 1]))
            cur = (vals[-2], vals[-1])
            if cmd == "M":
                start = cur
                cmd = "L"
    return pts


class Group:
    """Something shapes can be drawn into: the document itself or a <g>."""

    def __init__(self, doc, node, m=IDENTITY):
        self.doc = doc
        self.node = node
        self.m = m

    # -- structure -------------------------------------------------------
    def group(self, transform=None, opacity=None, **attrs):
        g = Node("g", dict(transform=transform, opacity=opacity, **attrs))
        self.node.add(g)
        return Group(self.doc, g, mat_mul(self.m, parse_transform(transform)))

    def raw(self, tag, **attrs):
        node = self.node.add(Node(tag, attrs))
        self.doc.track(tag, attrs, self.m)
        return node

    # -- primitives --------------------------------------------------------
    def path(self, d, fill="none", stroke=None, sw=None, **kw):
        a = dict(d=d, fill=fill)
        if stroke:
            a.update(stroke=stroke, stroke_width=sw or 3, stroke_linejoin="round",
                     stroke_linecap="round")
        a.update(kw)
        return self.raw("path", **a)

    def rect(self, x, y, w, h, rx=0, fill="none", stroke=None, sw=None, **kw):
        a = dict(x=x, y=y, width=w, height=h, rx=rx or None, fill=fill)
        if stroke:
            a.update(stroke=stroke, stroke_width=sw or 3, stroke_linejoin="round")
        a.update(kw)
        return self.raw("rect", **a)

    def circle(self, cx, cy, r, fill="none", stroke=None, sw=None, **kw):
        a = dict(cx=cx, cy=cy, r=r, fill=fill)
        if stroke:
            a.update(stroke=stroke, stroke_width=sw or 3)
        a.update(kw)
        return self.raw("circle", **a)

    def ellipse(self, cx, cy, rx, ry, fill="none", stroke=None, sw=None, **kw):
        a = dict(cx=cx, cy=cy, rx=rx, ry=ry, fill=fill)
        if stroke:
            a.update(stroke=stroke, stroke_width=sw or 3)
        a.update(kw)
        return self.raw("ellipse", **a)

    def line(self, x1, y1, x2, y2, stroke, sw=3, **kw):
        a = dict(x1=x1, y1=y1, x2=x2, y2=y2, stroke=stroke, stroke_width=sw,
                 stroke_linecap="round")
        a.update(kw)
        return self.raw("line", **a)

    def polygon(self, pts, fill="none", stroke=None, sw=None, **kw):
        a = dict(points=" ".join("%s,%s" % (fmt(x), fmt(y)) for x, y in pts), fill=fill)
        if stroke:
            a.update(stroke=stroke, stroke_width=sw or 3, stroke_linejoin="round")
        a.update(kw)
        return self.raw("polygon", **a)

    # -- gradients -----------------------------------------------------------
    def lin(self, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        return self.doc.gradient("linearGradient", stops,
                                 dict(x1=x1, y1=y1, x2=x2, y2=y2), user)

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False):
        return self.doc.gradient("radialGradient", stops,
                                 dict(cx=cx, cy=cy, r=r, fx=fx, fy=fy), user)


class Doc(Group):
    def __init__(self, width, height, view=None):
        self.width = int(round(width))
        self.height = int(round(height))
        vb = view or (0, 0, self.width, self.height)
        root = Node("svg", {
            "xmlns": "http://www.w3.org/2000/svg",
            "width": self.width, "height": self.height,
            "viewBox": " ".join(fmt(v) for v in vb),
        })
        self.defs = Node("defs")
        root.add(self.defs)
        self._grads = {}
        self.bounds = None       # (x0, y0, x1, y1) of everything drawn, strokes included
        self.soft = 1.0          # radius share counted while drawing fades (glows, shadows)
        super().__init__(self, root)

    def track(self, tag, a, m):
        fill, stroke = a.get("fill", "none"), a.get("stroke")
        if fill == "none" and not stroke:
            return
        sw = _num(a.get("stroke_width"), 0.0) / 2.0 if stroke else 0.0
        if tag == "path":
            pts = path_points(a["d"])
        elif tag == "rect":
            x, y, w, h = _num(a["x"]), _num(a["y"]), _num(a["width"]), _num(a["height"])
            pts = [(x, y), (x + w, y), (x, y + h), (x + w, y + h)]
        elif tag in ("circle", "ellipse"):
            cx, cy = _num(a["cx"]), _num(a["cy"])
            rx = _num(a.get("r", a.get("rx")))
            ry = _num(a.get("r", a.get("ry")))
            rx, ry = rx * self.soft, ry * self.soft
            pts = [(cx + rx * math.cos(k * math.pi / 8), cy + ry * math.sin(k * math.pi / 8)) for k in range(16)]
        elif tag == "line":
            pts = [(_num(a["x1"]), _num(a["y1"])), (_num(a["x2"]), _num(a["y2"]))]
        elif tag in ("polygon", "polyline"):
            pts = [tuple(float(v) for v in q.split(",")) for q in a["points"].split()]
        else:
            return
        if a.get("transform"):
            m = mat_mul(m, parse_transform(a["transform"]))
        scale = math.sqrt(abs(m[0] * m[3] - m[1] * m[2])) or 1.0
        r = sw * scale
        for x, y in pts:
            X, Y = apply(m, x, y)
            b = (X - r, Y - r, X + r, Y + r)
            if self.bounds is None:
                self.bounds = b
            else:
                o = self.bounds
                self.bounds = (min(o[0], b[0]), min(o[1], b[1]), max(o[2], b[2]), max(o[3], b[3]))

    def gradient(self, tag, stops, geom, user):
        key = (tag, tuple((round(o, 3), c, round(a, 3)) for o, c, a in _norm_stops(stops)),
               tuple(sorted((k, fmt(v)) for k, v in geom.items() if v is not None)), user)
        if key in self._grads:
            return "url(#%s)" % self._grads[key]
        gid = "g%d" % (len(self._grads) + 1)
        attrs = dict(id=gid)
        for k, v in geom.items():
            if v is None:
                continue
            # nanosvg reads bounding-box gradient coordinates only as percentages
            attrs[k] = v if user else "%s%%" % fmt(v * 100)
        if user:
            attrs["gradientUnits"] = "userSpaceOnUse"
        node = Node(tag, attrs)
        for o, c, a in _norm_stops(stops):
            st = dict(offset=fmt(o), stop_color=c)
            if a < 1:
                st["stop_opacity"] = "%.2f" % a
            node.add(Node("stop", st))
        self.defs.add(node)
        self._grads[key] = gid
        return "url(#%s)" % gid

    def to_string(self):
        root = self.node
        if not self.defs.children and self.defs in root.children:
            root.children.remove(self.defs)
        return '<?xml version="1.0" encoding="UTF-8"?>\n' + root.render() + "\n"


def _norm_stops(stops):
    out = []
    for s in stops:
        if len(s) == 2:
            out.append((s[0], s[1], 1.0))
        else:
            out.append((s[0], s[1], float(s[2])))
    return out


# ---------------------------------------------------------------------------
# Path construction helpers


def smooth_closed(pts, tension=1.0):
    """A closed Catmull-Rom curve through pts, written as cubic Beziers."""
    n = len(pts)
    if n < 3:
        raise ValueError("need three points")
    d = ["M%s,%s" % (fmt(pts[0][0]), fmt(pts[0][1]))]
    k = tension / 6.0
    for i in range(n):
        p0 = pts[(i - 1) % n]
        p1 = pts[i]
        p2 = pts[(i + 1) % n]
        p3 = pts[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) * k, p1[1] + (p2[1] - p0[1]) * k)
        c2 = (p2[0] - (p3[0] - p1[0]) * k, p2[1] - (p3[1] - p1[1]) * k)
        d.append("C%s,%s %s,%s %s,%s" % tuple(fmt(v) for v in (c1 + c2 + p2)))
    d.append("Z")
    return "".join(d)


def smooth_open(pts, tension=1.0):
    n = len(pts)
    d = ["M%s,%s" % (fmt(pts[0][0]), fmt(pts[0][1]))]
    k = tension / 6.0
    for i in range(n - 1):
        p0 = pts[max(i - 1, 0)]
        p1 = pts[i]
        p2 = pts[i + 1]
        p3 = pts[min(i + 2, n - 1)]
        c1 = (p1[0] + (p2[0] - p0[0]) * k, p1[1] + (p2[1] - p0[1]) * k)
        c2 = (p2[0] - (p3[0] - p1[0]) * k, p2[1] - (p3[1] - p1[1]) * k)
        d.append("C%s,%s %s,%s %s,%s" % tuple(fmt(v) for v in (c1 + c2 + p2)))
    return "".join(d)


def poly_d(pts, closed=True):
    d = "M" + " L".join("%s,%s" % (fmt(x), fmt(y)) for x, y in pts)
    return d + ("Z" if closed else "")


def rrect_d(x, y, w, h, r):
    """Exact rounded rectangle as a path (r may be a 4-tuple tl,tr,br,bl)."""
    if not isinstance(r, (tuple, list)):
        r = (r, r, r, r)
    tl, tr, br, bl = [min(v, w / 2, h / 2) for v in r]
    k = 0.5523
    return ("M%s,%s" % (fmt(x + tl), fmt(y)) +
            "L%s,%s" % (fmt(x + w - tr), fmt(y)) +
            "C%s,%s %s,%s %s,%s" % tuple(fmt(v) for v in (x + w - tr + tr * k, y, x + w, y + tr - tr * k, x + w, y + tr)) +
            "L%s,%s" % (fmt(x + w), fmt(y + h - br)) +
            "C%s,%s %s,%s %s,%s" % tuple(fmt(v) for v in (x + w, y + h - br + br * k, x + w - br + br * k, y + h, x + w - br, y + h)) +
            "L%s,%s" % (fmt(x + bl), fmt(y + h)) +
            "C%s,%s %s,%s %s,%s" % tuple(fmt(v) for v in (x + bl - bl * k, y + h, x, y + h - bl + bl * k, x, y + h - bl)) +
            "L%s,%s" % (fmt(x), fmt(y + tl)) +
            "C%s,%s %s,%s %s,%s" % tuple(fmt(v) for v in (x, y + tl - tl * k, x + tl - tl * k, y, x + tl, y)) +
            "Z")


def ellipse_d(cx, cy, rx, ry):
    return ("M%s,%s" % (fmt(cx - rx), fmt(cy)) +
            "A%s,%s 0 1,0 %s,%s" % (fmt(rx), fmt(ry), fmt(cx + rx), fmt(cy)) +
            "A%s,%s 0 1,0 %s,%s" % (fmt(rx), fmt(ry), fmt(cx - rx), fmt(cy)) + "Z")


def rrect_pts(x, y, w, h, r, step=28):
    """Points around a rounded rectangle (for wobbly, hand-drawn outlines)."""
    r = min(r, w / 2, h / 2)
    pts = []

    def edge(ax, ay, bx, by):
        ln = math.hypot(bx - ax, by - ay)
        n = max(1, int(ln // step))
        for i in range(n):
            t = i / n
            pts.append((ax + (bx - ax) * t, ay + (by - ay) * t))

    def corner(cx, cy, a0):
        for i in range(3):
            a = math.radians(a0 + i * 30)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))

    edge(x + r, y, x + w - r, y)
    corner(x + w - r, y + r, -90)
    edge(x + w, y + r, x + w, y + h - r)
    corner(x + w - r, y + h - r, 0)
    edge(x + w - r, y + h, x + r, y + h)
    corner(x + r, y + h - r, 90)
    edge(x, y + h - r, x, y + r)
    corner(x + r, y + r, 180)
    return pts


def ellipse_pts(cx, cy, rx, ry, n=16, a0=0):
    return [(cx + rx * math.cos(a0 + 2 * math.pi * i / n), cy + ry * math.sin(a0 + 2 * math.pi * i / n))
            for i in range(n)]


def squircle_pts(cx, cy, rx, ry, p=3.0, n=24):
    """Superellipse: cushions and pillows."""
    out = []
    for i in range(n):
        a = 2 * math.pi * i / n
        c, s = math.cos(a), math.sin(a)
        x = cx + rx * math.copysign(abs(c) ** (2 / p), c)
        y = cy + ry * math.copysign(abs(s) ** (2 / p), s)
        out.append((x, y))
    return out


def star_pts(cx, cy, r_out, r_in, n=5, a0=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(a0 + 180.0 * i / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def heart_pts(cx, cy, s, n=40):
    pts = []
    for i in range(n):
        t = 2 * math.pi * i / n
        x = 16 * math.sin(t) ** 3
        y = -(13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t))
        pts.append((cx + x * s / 16.0, cy + y * s / 16.0))
    return pts


def wobble(pts, amp, rnd):
    """Nudge points a little so outlines look drawn by hand."""
    return [(x + rnd.uniform(-amp, amp), y + rnd.uniform(-amp, amp)) for x, y in pts]
