"""A small SVG writer limited to what the game's rasteriser (nanosvg in SDL_image) draws well:
paths and basic shapes, solid or gradient fills and strokes with opacity, groups with transforms.
No text, filters, masks, clip paths, patterns, CSS or embedded images are ever written.
"""

ALLOWED_ELEMENTS = {"svg", "g", "defs", "path", "circle", "ellipse", "rect", "line", "polygon",
                    "polyline", "linearGradient", "radialGradient", "stop"}
ALLOWED_ATTRIBUTES = {
    "xmlns", "version", "width", "height", "viewBox", "id", "d", "cx", "cy", "r", "rx", "ry", "x", "y",
    "x1", "y1", "x2", "y2", "fx", "fy", "points", "fill", "stroke", "stroke-width", "stroke-linecap",
    "stroke-linejoin", "fill-opacity", "stroke-opacity", "opacity", "transform", "fill-rule",
    "offset", "stop-color", "stop-opacity", "gradientUnits", "gradientTransform"}


def num(v):
    """Compact number text: one decimal at most, no trailing zeros."""
    r = round(v, 1)
    if r == int(r):
        return str(int(r))
    s = "%.1f" % r
    if s.startswith("0."):
        return s[1:]
    if s.startswith("-0."):
        return "-" + s[2:]
    return s


def path_d(poly, closed=True, digits=1):
    """Polyline path in relative steps. Big parts use whole pixels, which keeps files small."""
    if not poly:
        return ""
    scale = 10 ** digits
    pts = [(int(round(p[0] * scale)), int(round(p[1] * scale))) for p in poly]

    def fmt(v):
        if scale == 1:
            return str(v)
        return num(v / scale)

    out = ["M%s %s" % (fmt(pts[0][0]), fmt(pts[0][1]))]
    steps = []
    last = pts[0]
    for q in pts[1:]:
        if q == last:
            continue
        steps.append((q[0] - last[0], q[1] - last[1]))
        last = q
    if steps:
        text = ""
        for dx, dy in steps:
            for v in (dx, dy):
                t = fmt(v)
                if text and not t.startswith("-"):
                    text += " "
                text += t
        out.append("l" + text)
    return "".join(out) + ("z" if closed else "")


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        name = k.rstrip("_").replace("_", "-")
        if isinstance(v, float):
            v = num(v)
        out.append('%s="%s"' % (name, v))
    return " ".join(out)


class Doc:
    def __init__(self, width, height):
        self.w = width
        self.h = height
        self.defs = []
        self.body = []
        self._grad = {}

    def add(self, element):
        if element:
            self.body.append(element)

    def extend(self, elements):
        for e in elements:
            self.add(e)

    def linear(self, x1, y1, x2, y2, stops):
        key = ("L", round(x1), round(y1), round(x2), round(y2), tuple(stops))
        if key in self._grad:
            return self._grad[key]
        gid = "g%d" % len(self._grad)
        self._grad[key] = "url(#%s)" % gid
        s = "".join('<stop offset="%s" stop-color="%s"%s/>' % (
            num(o), c, (' stop-opacity="%s"' % num(a)) if a < 1 else "") for (o, c, a) in stops)
        self.defs.append('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" '
                         'y2="%s">%s</linearGradient>' % (gid, num(x1), num(y1), num(x2), num(y2), s))
        return self._grad[key]

    def radial(self, cx, cy, r, stops, fx=None, fy=None):
        key = ("R", round(cx), round(cy), round(r), tuple(stops))
        if key in self._grad:
            return self._grad[key]
        gid = "g%d" % len(self._grad)
        self._grad[key] = "url(#%s)" % gid
        s = "".join('<stop offset="%s" stop-color="%s"%s/>' % (
            num(o), c, (' stop-opacity="%s"' % num(a)) if a < 1 else "") for (o, c, a) in stops)
        self.defs.append('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s">%s'
                         '</radialGradient>' % (gid, num(cx), num(cy), num(max(r, 1)), s))
        return self._grad[key]

    def text(self):
        head = ('<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="%d" height="%d" '
                'viewBox="0 0 %d %d">' % (self.w, self.h, self.w, self.h))
        defs = ("<defs>" + "".join(self.defs) + "</defs>") if self.defs else ""
        return head + defs + "\n" + "\n".join(self.body) + "\n</svg>\n"


def poly_el(poly, fill="none", stroke=None, sw=None, opacity=None, fill_opacity=None, cap=None, join=None,
            digits=1):
    if not poly:
        return ""
    return "<path %s/>" % attrs(d=path_d(poly, digits=digits), fill=fill, stroke=stroke, stroke_width=sw,
                                 stroke_linejoin=join, stroke_linecap=cap, opacity=opacity,
                                 fill_opacity=fill_opacity)


def line_el(pts, stroke, sw, opacity=None, cap="round", digits=1):
    if len(pts) < 2:
        return ""
    return "<path %s/>" % attrs(d=path_d(pts, closed=False, digits=digits), fill="none", stroke=stroke, stroke_width=sw,
                                 stroke_linecap=cap, stroke_linejoin="round", opacity=opacity)


def ellipse_el(cx, cy, rx, ry, fill, stroke=None, sw=None, opacity=None, deg=0.0):
    tr = ("rotate(%s %s %s)" % (num(deg), num(cx), num(cy))) if abs(deg) > 0.05 else None
    return "<ellipse %s/>" % attrs(cx=float(cx), cy=float(cy), rx=float(rx), ry=float(ry), fill=fill,
                                    stroke=stroke, stroke_width=sw, opacity=opacity, transform=tr)


def circle_el(cx, cy, r, fill, stroke=None, sw=None, opacity=None):
    return "<circle %s/>" % attrs(cx=float(cx), cy=float(cy), r=float(r), fill=fill, stroke=stroke,
                                   stroke_width=sw, opacity=opacity)
