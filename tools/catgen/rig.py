"""Body parts, the rig of one frame, and how a rig is painted into an SVG document.

A pose function builds a Rig: a list of Parts (polygons with a coat region, a depth and a layer)
plus anchors where accessories attach. The painter fills each part with its coat colour, cuts the
coat's markings to the part, adds soft shading and the brown outline, then the part's details.
"""

import math

import geom
from geom import Frame
from svg import poly_el, line_el, ellipse_el, circle_el, num
from colour import (WHITE, EYE_DARK, BLUSH, TONGUE, MOUTH, lighten, darken, mix)

OUTLINE_W = 3.2


class Part:
    def __init__(self, key, poly, region, z, layer="back", frame=None, grows=False, fill=None,
                 outline=True, sw=None, decor=None, tail_line=None, view="front", seed=0, facing=1,
                 marks=True, shade=True, stroke=None, opacity=None, highlight=False, outline_lines=None,
                 still_poly=None):
        self.key = key
        self.poly = poly
        self.region = region      # body, head, leg, paw, tail, ear, or "" for accessories
        self.z = z
        self.layer = layer        # "back": behind an item's front layer; "patch": in front of it
        self.frame = frame
        self.grows = grows        # only ever larger in later frames (may stay in the still pose)
        self.fill = fill
        self.outline = outline
        self.sw = sw
        self.decor = decor or []  # callables (doc, coat) -> list of svg strings, drawn last
        self.tail_line = tail_line
        self.view = view
        self.seed = seed
        self.facing = facing
        self.marks = marks
        self.shade = shade
        self.stroke = stroke
        self.opacity = opacity
        self.highlight = highlight
        self.outline_lines = outline_lines  # open outline pieces instead of the closed outline
        self.still_poly = still_poly        # a smaller outline for the still pose (a fluffy body)


class Rig:
    def __init__(self, w, h):
        self.w = w
        self.h = h
        self.parts = []
        self.anchors = {}

    def add(self, part):
        self.parts.append(part)
        return part

    def get(self, key):
        for p in self.parts:
            if p.key == key:
                return p
        return None

    def shift(self, dx, dy, keys=None):
        for p in self.parts:
            if keys is None or p.key in keys:
                p.poly = geom.move_all(p.poly, (dx, dy))
                if p.frame:
                    p.frame = p.frame.moved((dx, dy))
                if p.tail_line:
                    p.tail_line = geom.move_all(p.tail_line, (dx, dy))
                p.decor = [_shifted(d, dx, dy) for d in p.decor]
        for k, a in list(self.anchors.items()):
            if keys is None:
                self.anchors[k] = dict(a, x=a["x"] + dx, y=a["y"] + dy)


def _shifted(fn, dx, dy):
    def wrapped(doc, coat):
        return ['<g transform="translate(%s %s)">%s</g>' % (num(dx), num(dy), "".join(fn(doc, coat)))]
    return wrapped


# ---------------------------------------------------------------------------------------------
# painting

def paint(doc, rig, coat, layer=None, keys=None, silhouette=None):
    parts = sorted(rig.parts, key=lambda p: p.z)
    for p in parts:
        if layer and p.layer != layer:
            continue
        if keys is not None and p.key not in keys:
            continue
        if silhouette:
            doc.add(poly_el(p.poly, fill=silhouette, stroke=silhouette, sw=OUTLINE_W, join="round"))
            continue
        paint_part(doc, p, coat)


def paint_part(doc, p, coat):
    if not p.poly:
        for d in p.decor:
            doc.extend(d(doc, coat))
        return
    base = p.fill or coat.fill_for(p.region)
    x0, y0, x1, y1 = geom.bbox(p.poly)
    size = max(x1 - x0, y1 - y0)
    if p.highlight and base.startswith("#"):
        # soft storybook volume: a lighter glow up and to the left
        fill = doc.radial(x0 + (x1 - x0) * 0.4, y0 + (y1 - y0) * 0.32, size * 0.8,
                          ((0, lighten(base, 0.16), 1), (0.7, base, 1)))
    else:
        fill = base
    doc.add(poly_el(p.poly, fill=fill, opacity=p.opacity, digits=0))
    if p.marks and p.region and p.fill is None:
        for mark in coat.marks(p):
            if mark[0] == "band":
                _, t0, t1, col = mark
                if p.tail_line:
                    for w in _band(p.tail_line, t0, t1):
                        doc.add(poly_el(geom.clip(p.poly, w), fill=col, digits=0))
                continue
            win, col, op = mark
            if p.frame is None:
                continue
            doc.add(poly_el(geom.clip(p.poly, p.frame.poly(win)), fill=col, opacity=op if op < 1 else None,
                            digits=0))
        if p.region == "tail" and p.tail_line and coat.pattern == "tabby":
            for t in (0.22, 0.4, 0.58, 0.76, 0.92):
                for w in _band(p.tail_line, t, t + 0.07):
                    doc.add(poly_el(geom.clip(p.poly, w), fill=coat.stripe, digits=0))
        if p.region == "tail" and p.tail_line and coat.tail_tip:
            for w in _band(p.tail_line, 0.82, 1.0):
                doc.add(poly_el(geom.clip(p.poly, w), fill=coat.tail_tip, digits=0))
        for kind, col in coat.glaze(p):
            _glaze(doc, p, kind, col)
    if p.shade and p.region in ("body", "tail"):
        # a little shadow along the underside keeps the parts round
        sub = geom.clip(p.poly, _convex_box(x0 - 10, y0 + (y1 - y0) * 0.55, x1 + 10, y1 + 10))
        if sub:
            col = darken(base, 0.5)
            grad = doc.linear(0, y0 + (y1 - y0) * 0.55, 0, y1, ((0, col, 0.0), (1, col, 0.2)))
            doc.add(poly_el(sub, fill=grad, digits=0))
    if p.outline:
        stroke = p.stroke or coat.outline
        if p.outline_lines:
            for ln in p.outline_lines:
                doc.add(line_el(ln, stroke, p.sw or OUTLINE_W, digits=0))
        else:
            doc.add(poly_el(p.poly, stroke=stroke, sw=p.sw or OUTLINE_W, join="round", digits=0))
    for d in p.decor:
        doc.extend(d(doc, coat))


def _convex_box(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


def _band(line, t0, t1):
    """Convex windows across a tail between the fractions t0 and t1 of its length."""
    n = len(line)
    i0 = max(0, min(n - 2, int(t0 * (n - 1))))
    i1 = max(i0 + 1, min(n - 1, int(math.ceil(t1 * (n - 1)))))
    wins = []
    for i in range(i0, i1):
        a, b = line[i], line[i + 1]
        tan = geom.norm(geom.sub(b, a))
        nrm = geom.perp(tan)
        wide = 60
        ext_a = geom.sub(a, geom.mul(tan, 0.4 if i > i0 else 0))
        ext_b = geom.add(b, geom.mul(tan, 0.4 if i + 1 < i1 else 0))
        if i + 1 == n - 1:
            ext_b = geom.add(b, geom.mul(tan, 40))
        wins.append([geom.add(ext_a, geom.mul(nrm, wide)), geom.add(ext_b, geom.mul(nrm, wide)),
                     geom.sub(ext_b, geom.mul(nrm, wide)), geom.sub(ext_a, geom.mul(nrm, wide))])
    return wins


def _glaze(doc, p, kind, col):
    x0, y0, x1, y1 = geom.bbox(p.poly)
    if kind == "mask" and p.frame:
        c = p.frame.at(0, 0.32)
        r = geom.length(p.frame.ux) * 0.78
        grad = doc.radial(c[0], c[1], r, ((0, col, 0.92), (0.45, col, 0.62), (1, col, 0.0)))
        doc.add(poly_el(p.poly, fill=grad))
    elif kind == "along" and p.frame:
        a = p.frame.at(0, -1)
        b = p.frame.at(0, 1)
        if p.tail_line:
            a, b = p.tail_line[0], p.tail_line[-1]
        grad = doc.linear(a[0], a[1], b[0], b[1], ((0, col, 0.0), (0.55, col, 0.7), (1, col, 1.0)))
        doc.add(poly_el(p.poly, fill=grad))
    elif kind == "top":
        grad = doc.linear(0, y0, 0, y1, ((0, col, 0.75), (0.6, col, 0.0)))
        doc.add(poly_el(p.poly, fill=grad))


# ---------------------------------------------------------------------------------------------
# part builders shared by the poses

def ellipse_part(key, region, cx, cy, rx, ry, z, deg=0.0, **kw):
    return Part(key, geom.ellipse(cx, cy, rx, ry, deg), region, z,
                frame=Frame.of_ellipse(cx, cy, rx, ry, deg), **kw)


def limb(key, p0, p1, r0, r1, z, region="leg", open_top=True, **kw):
    """A limb from p0 (joined to the body, drawn without a line there) to p1."""
    poly = geom.capsule(p0, p1, r0, r1)
    part = Part(key, poly, region, z, frame=Frame.of_limb(p0, p1, max(r0, r1)), **kw)
    if open_top:
        # the capsule lists the far cap first, then the near cap; draw the far cap and the sides
        # up to near the body, and leave the join itself without a line
        k = len(poly) // 2
        far = poly[:k]
        start = geom.lerp(poly[-1], far[0], 0.3)
        end = geom.lerp(poly[k], far[-1], 0.3)
        part.outline_lines = [[start] + far + [end]]
    return part


def paw(key, cx, cy, rx, ry, z, deg=0.0, toes=True, region="paw", **kw):
    part = ellipse_part(key, region, cx, cy, rx, ry, z, deg, **kw)
    if toes:
        def toes_fn(doc, coat, cx=cx, cy=cy, rx=rx, ry=ry, deg=deg):
            out = []
            for k in (-0.33, 0.33):
                a = geom.rot((cx + rx * k, cy + ry * 0.1), deg, (cx, cy))
                b = geom.rot((cx + rx * k * 1.05, cy + ry * 0.95), deg, (cx, cy))
                out.append(line_el([a, b], coat.outline, 1.8, opacity=0.75))
            return out
        part.decor.append(toes_fn)
    return part


def tail(key, ctrl, w0, w1, z, style="long", fluff=0.0, **kw):
    line = geom.catmull(ctrl, per=10)
    line = geom.resample(line, 4.5)
    if style == "short":
        line = line[:max(4, len(line) // 4)]
        w1 = w0 * 1.05
    n = len(line)
    widths = []
    for i in range(n):
        t = i / (n - 1)
        w = w0 + (w1 - w0) * t
        if style == "fluffy":
            w *= 1.0 + 0.55 * math.sin(math.pi * min(1.0, t * 1.1)) ** 0.7
        if style == "plume":
            w *= 1.0 + 0.6 * t ** 0.8
        widths.append(w)
    poly = geom.tube(line, w0, w1, widths=widths)
    if style in ("fluffy", "plume") or fluff > 0:
        amp = 2.5 + 1.5 * fluff
        poly = geom.tufted(poly, amp, period=13.0)
    frame = Frame.of_limb(line[0], line[-1], w0)
    return Part(key, poly, "tail", z, frame=frame, tail_line=line, **kw)


# ---------------------------------------------------------------------------------------------
# heads and faces

def head_outline(g, cx, cy, R, tilt=0.0, squash=1.0):
    rx = R * g.hw
    ry = R * g.hh * 0.9 * squash

    def radial(t):
        s = math.sin(t)
        k = 1.0
        if s > 0:  # lower half: fuller cheeks, softer chin
            k += 0.05 * math.sin(2 * t) ** 2 * g.cheeks
        return k

    pts = []
    n = geom.steps_for(2 * math.pi * R, 3.5)
    for i in range(n):
        t = 2 * math.pi * i / n
        c, s = math.cos(t), math.sin(t)
        e = 2.35 if s > 0 else 2.1
        x = math.copysign(abs(c) ** (2.0 / e), c)
        y = math.copysign(abs(s) ** (2.0 / e), s)
        k = radial(t)
        wide = 1.0 + (0.06 * g.cheeks if s > 0.1 else 0.0) * (1 - abs(s))
        pts.append((cx + rx * x * k * wide, cy + ry * y * k))
    if g.fluff > 0:
        def where(p):
            dy = (p[1] - cy) / ry
            dx = abs(p[0] - cx) / rx
            return max(0.0, min(1.0, (dy + 0.1) * 2.2)) * max(0.0, min(1.0, (dx - 0.35) * 2.5))
        pts = geom.tufted(pts, 3.5 + 3.0 * g.fluff, period=12.0, where=where)
    if tilt:
        pts = geom.rot_all(pts, tilt, (cx, cy))
    return pts, rx, ry


def ear_poly(g, cx, cy, R, side, twitch=0.0, droop=0.0):
    """One ear (side -1 left, +1 right) as a polygon whose base is buried inside the head."""
    kind = g.ears
    size = g.ear_size
    rx = R * g.hw
    ry = R * g.hh * 0.9
    spread = {"pointy": 0, "round": 3, "big": 6, "small": -4, "tufted": 0, "folded": 0}.get(kind, 0)
    a_mid = -90 + side * (40 + spread + droop * 25)
    half = 24 + (6 if kind == "big" else 0) + (-3 if kind == "small" else 0)
    a1, a2 = a_mid - half, a_mid + half

    def on_head(a):
        r = math.radians(a)
        return (cx + rx * math.cos(r) * 0.97, cy + ry * math.sin(r) * 0.97)

    b1, b2 = on_head(a1), on_head(a2)
    base_mid = geom.lerp(b1, b2, 0.5)
    length = R * {"pointy": 0.74, "round": 0.6, "big": 0.95, "small": 0.5, "tufted": 0.82, "folded": 0.34}[kind] * size
    out_dir = geom.norm(geom.sub(base_mid, (cx, cy)))
    out_dir = geom.rot(out_dir, side * (8 - 6 * droop))
    if kind == "folded":
        out_dir = geom.rot(out_dir, side * 62)
    tip = geom.add(base_mid, geom.mul(out_dir, length))
    round_k = {"pointy": 0.22, "round": 0.55, "big": 0.3, "small": 0.4, "tufted": 0.15, "folded": 0.7}[kind]
    # gently bowed sides, and a tip rounded by a curve that cuts the corner
    d = length * (0.12 + 0.3 * round_k)
    e1 = geom.add(tip, geom.mul(geom.norm(geom.sub(b1, tip)), d))
    e2 = geom.add(tip, geom.mul(geom.norm(geom.sub(b2, tip)), d))
    bow = geom.mul(out_dir, length * 0.08)
    side1 = geom.cubic(b1, geom.add(geom.lerp(b1, e1, 0.4), bow), geom.add(geom.lerp(b1, e1, 0.75), bow), e1, 8)
    side2 = geom.cubic(e2, geom.add(geom.lerp(b2, e2, 0.75), bow), geom.add(geom.lerp(b2, e2, 0.4), bow), b2, 8)
    corner = [geom.lerp(geom.lerp(e1, tip, t), geom.lerp(tip, e2, t), t) for t in (0.2, 0.4, 0.6, 0.8)]
    pts = side1 + corner + side2
    inner = geom.lerp(base_mid, (cx, cy), 0.45)
    pts.append(inner)
    if twitch:
        pts = geom.rot_all(pts, twitch * side, base_mid)
        tip = geom.rot(tip, twitch * side, base_mid)
    return pts, base_mid, tip


def head(rig, g, cx, cy, z, expr="open", look=(0.0, 0.0), mouth=None, tilt=0.0, layer="back",
         twitch=(0.0, 0.0), view="front", turn=0.0, key="head", droop=0.0, blush=True, scale=1.0,
         grows=False):
    """Adds ears and a head with its face to the rig; records the head anchor."""
    R = g.R * scale
    for side, tw in ((-1, twitch[0]), (1, twitch[1])):
        poly, base_mid, tip = ear_poly(g, cx, cy, R, side, tw, droop)
        if tilt:
            poly = geom.rot_all(poly, tilt, (cx, cy))
            base_mid = geom.rot(base_mid, tilt, (cx, cy))
            tip = geom.rot(tip, tilt, (cx, cy))
        ear = Part("%s_ear%d" % (key, side), poly, "ear", z - 0.5, layer=layer, view=view, seed=g.seed + side)
        ear.frame = Frame(base_mid, (8, 0), (0, 8))

        def inner(doc, coat, poly=poly, base_mid=base_mid, tip=tip, side=side):
            if view == "back":
                return []
            c = geom.lerp(base_mid, tip, 0.42)
            ip = geom.scale_all(poly[:-1], 0.58, 0.6, c)
            ip = geom.move_all(ip, geom.mul(geom.norm(geom.sub(tip, base_mid)), 2.0))
            col = coat.inner_ear if coat.pattern != "points" else mix(coat.points, coat.inner_ear, 0.35)
            out = [poly_el(ip, fill=col)]
            if g.ears == "tufted" or g.fluff >= 1.5:
                for k in (-0.3, 0.0, 0.3):
                    a = geom.lerp(base_mid, tip, 0.15)
                    a = geom.add(a, geom.mul(geom.perp(geom.norm(geom.sub(tip, base_mid))), k * 8))
                    b = geom.lerp(base_mid, tip, 0.7 + 0.1 * (1 - abs(k)))
                    out.append(line_el([a, b], lighten(coat.base, 0.6), 1.6, opacity=0.9))
            if g.ears == "tufted":
                d = geom.norm(geom.sub(tip, base_mid))
                out.append(line_el([tip, geom.add(tip, geom.mul(d, 9))], coat.outline, 2.4))
            return out
        ear.decor.append(inner)
        rig.add(ear)
    poly, rx, ry = head_outline(g, cx, cy, R, tilt)
    part = Part(key, poly, "head", z, layer=layer, frame=Frame.of_ellipse(cx, cy, rx, ry, tilt), view=view,
                seed=g.seed + 7, grows=grows, highlight=True)
    if view != "back":
        part.decor.append(lambda doc, coat: face(doc, coat, g, cx, cy, R, expr, look, mouth, tilt, turn, blush))
    rig.add(part)
    rig.anchors[key] = {"x": cx, "y": cy, "r": R, "tilt": tilt, "z": z, "layer": layer, "turn": turn,
                        "rx": rx, "ry": ry, "view": view}
    return part


def face(doc, coat, g, cx, cy, R, expr, look, mouth, tilt, turn, blush=True):
    out = []
    off = turn * R * 0.16

    def P(x, y):
        return geom.rot((cx + x * R + off, cy + y * R), tilt, (cx, cy))

    ex = 0.41 * g.eye_gap
    ey = 0.02
    er = 0.225 * g.eye_size
    left = expr
    right = expr
    if expr == "wink":
        left, right = "open", "happy"
    eye_cols = g.eye_cols()
    for side, e, col in ((-1, left, eye_cols[0]), (1, right, eye_cols[1])):
        c = P(side * ex + turn * 0.04 * side, ey)
        out += _eye(c, R * er, e, col, look, side, coat, tilt, g)
    # cheeks
    if blush and expr not in ("grumpy",):
        for side in (-1, 1):
            c = P(side * 0.6, 0.33)
            out.append(ellipse_el(c[0], c[1], R * 0.15, R * 0.085, BLUSH, opacity=0.42, deg=tilt))
    # nose
    n = P(0, 0.3)
    nose = [geom.add(n, v) for v in ((-R * 0.085, -R * 0.045), (R * 0.085, -R * 0.045), (0, R * 0.06))]
    nose = geom.catmull(nose + [nose[0]], per=5)
    if tilt:
        nose = geom.rot_all(nose, tilt, n)
    out.append(poly_el(nose, fill=coat.nose, stroke=coat.outline, sw=1.6, join="round"))
    m = mouth or g.mouth
    out += _mouth(P, R, m, coat)
    # whiskers
    for side in (-1, 1):
        for k, dy in enumerate((-0.02, 0.07, 0.16)):
            a = P(side * 0.66, 0.3 + dy * 0.6)
            b = P(side * (1.08 + 0.02 * k), 0.22 + dy * 1.3)
            mid = P(side * 0.88, 0.25 + dy)
            out.append(line_el(geom.cubic(a, mid, mid, b, 6), coat.outline, 1.3, opacity=0.5))
    return out


def _eye(c, r, kind, col, look, side, coat, tilt, g):
    out = []
    rx, ry = r * 0.92, r * 1.08
    line = coat.outline
    lw = 2.4
    shape = getattr(g, "eye_shape", "round")
    if kind in ("open", "wide", "look", "sparkle") and shape == "button":
        # simple kawaii dots: dark, glossy, no iris ring
        lx, ly = look
        pc = (c[0] + lx * rx * 0.2, c[1] + ly * ry * 0.15)
        k = 0.72 if kind != "wide" else 0.85
        out.append(ellipse_el(pc[0], pc[1], rx * k, ry * k, EYE_DARK, deg=tilt))
        out.append(circle_el(pc[0] + rx * 0.22, pc[1] - ry * 0.28, r * 0.26, WHITE))
        out.append(circle_el(pc[0] - rx * 0.25, pc[1] + ry * 0.3, r * 0.1, WHITE, opacity=0.9))
        return out
    if kind in ("open", "wide", "look", "sparkle") and shape == "almond":
        lx, ly = look
        lens = []
        for i in range(24):
            t = 2 * math.pi * i / 24
            x = math.cos(t)
            y = math.sin(t) * (0.78 if math.sin(t) < 0 else 0.9)
            lens.append((c[0] + rx * 1.05 * x, c[1] + ry * 0.95 * y))
        lens = geom.rot_all(lens, tilt - side * 12, c)
        out.append(poly_el(lens, fill=col, stroke=line, sw=lw, join="round"))
        pc = (c[0] + lx * rx * 0.25, c[1] + ly * ry * 0.15)
        pw = 0.36 if kind != "wide" else 0.62
        out.append(ellipse_el(pc[0], pc[1], rx * pw, ry * 0.78, EYE_DARK, deg=tilt))
        out.append(circle_el(pc[0] + rx * 0.24, pc[1] - ry * 0.3, r * 0.24, WHITE))
        if g.lashes:
            a = (c[0] + side * rx * 0.95, c[1] - ry * 0.45)
            b = (c[0] + side * rx * 1.4, c[1] - ry * 0.8)
            out.append(line_el([a, b], line, 2.2))
        return out
    if kind in ("open", "wide", "look", "sparkle"):
        lx, ly = look
        out.append(ellipse_el(c[0], c[1], rx, ry, col, stroke=line, sw=lw, deg=tilt))
        pr = 0.62 if kind != "wide" else 0.8
        pc = (c[0] + lx * rx * 0.25, c[1] + ly * ry * 0.2)
        out.append(ellipse_el(pc[0], pc[1] + ry * 0.05, rx * pr, ry * (pr + 0.12), EYE_DARK, deg=tilt))
        out.append(circle_el(pc[0] + rx * 0.28, pc[1] - ry * 0.3, r * 0.3, WHITE))
        out.append(circle_el(pc[0] - rx * 0.3, pc[1] + ry * 0.35, r * 0.13, WHITE, opacity=0.9))
        if kind == "sparkle":
            out.append(circle_el(pc[0] - rx * 0.05, pc[1] - ry * 0.05, r * 0.1, WHITE))
        if g.lashes:
            a = (c[0] + side * rx * 0.75, c[1] - ry * 0.55)
            b = (c[0] + side * rx * 1.25, c[1] - ry * 0.85)
            out.append(line_el([a, b], line, 2.2))
    elif kind in ("half", "grumpy"):
        # lidded: the upper part of the eye is cut flat by the lid
        lid = -0.05 if kind == "half" else -0.2
        e = geom.ellipse(c[0], c[1], rx, ry, n=28)
        slope = 0.0 if kind == "half" else 0.35 * side
        win = [(c[0] - rx * 2, c[1] + ry * (lid - slope)), (c[0] + rx * 2, c[1] + ry * (lid + slope)),
               (c[0] + rx * 2, c[1] + ry * 2), (c[0] - rx * 2, c[1] + ry * 2)]
        cut = geom.clip(e, win)
        if tilt:
            cut = geom.rot_all(cut, tilt, c)
        out.append(poly_el(cut, fill=col, stroke=line, sw=lw, join="round"))
        pc = (c[0] + look[0] * rx * 0.2, c[1] + ry * 0.35)
        pup = geom.clip(geom.ellipse(pc[0], pc[1], rx * 0.58, ry * 0.62, n=20), win)
        if tilt:
            pup = geom.rot_all(pup, tilt, c)
        out.append(poly_el(pup, fill=EYE_DARK))
        out.append(circle_el(pc[0] + rx * 0.25, pc[1] - ry * 0.05, r * 0.2, WHITE))
        a = geom.rot((c[0] - rx * 1.15, c[1] + ry * (lid - slope * 1.15)), tilt, c)
        b = geom.rot((c[0] + rx * 1.15, c[1] + ry * (lid + slope * 1.15)), tilt, c)
        out.append(line_el([a, b], line, 2.8))
    elif kind == "closed":
        # sleeping: a gentle downward curve with a lash at the outer end
        a = geom.rot((c[0] - rx * 1.0, c[1] + ry * 0.05), tilt, c)
        b = geom.rot((c[0] + rx * 1.0, c[1] + ry * 0.05), tilt, c)
        m1 = geom.rot((c[0] - rx * 0.5, c[1] + ry * 0.7), tilt, c)
        m2 = geom.rot((c[0] + rx * 0.5, c[1] + ry * 0.7), tilt, c)
        out.append(line_el(geom.cubic(a, m1, m2, b, 10), line, 2.8))
        la = b if side > 0 else a
        lb = geom.rot((la[0] + side * rx * 0.35, la[1] - ry * 0.25), tilt, c)
        out.append(line_el([la, lb], line, 2.2))
    elif kind in ("happy", "lick"):
        a = geom.rot((c[0] - rx * 1.0, c[1] + ry * 0.3), tilt, c)
        b = geom.rot((c[0] + rx * 1.0, c[1] + ry * 0.3), tilt, c)
        m1 = geom.rot((c[0] - rx * 0.5, c[1] - ry * 0.55), tilt, c)
        m2 = geom.rot((c[0] + rx * 0.5, c[1] - ry * 0.55), tilt, c)
        out.append(line_el(geom.cubic(a, m1, m2, b, 10), line, 3.0))
    elif kind == "blink":
        a = geom.rot((c[0] - rx * 1.0, c[1] + ry * 0.2), tilt, c)
        b = geom.rot((c[0] + rx * 1.0, c[1] + ry * 0.2), tilt, c)
        m = geom.rot((c[0], c[1] + ry * 0.45), tilt, c)
        out.append(line_el(geom.cubic(a, m, m, b, 8), line, 2.8))
    return out


def _mouth(P, R, kind, coat):
    out = []
    line = coat.outline
    top = P(0, 0.36)
    if kind in ("w", "tongue", "smile"):
        l1 = P(-0.2, 0.44)
        r1 = P(0.2, 0.44)
        if kind == "smile":
            l1, r1 = P(-0.17, 0.41), P(0.17, 0.41)
        out.append(line_el(geom.cubic(top, P(0, 0.5), P(-0.15, 0.52), l1, 8), line, 2.2))
        out.append(line_el(geom.cubic(top, P(0, 0.5), P(0.15, 0.52), r1, 8), line, 2.2))
        if kind == "tongue":
            t = [P(-0.06, 0.47), P(0.07, 0.47), P(0.075, 0.56), P(0.0, 0.6), P(-0.07, 0.55)]
            out.insert(0, poly_el(geom.catmull(t + [t[0]], 4), fill=TONGUE, stroke=line, sw=1.6))
    elif kind in ("open", "meow"):
        pts = [P(-0.13, 0.43), P(0.13, 0.43), P(0.1, 0.58), P(0, 0.63), P(-0.1, 0.58)]
        out.append(poly_el(geom.catmull(pts + [pts[0]], 5), fill=MOUTH, stroke=line, sw=2.0, join="round"))
        out.append(ellipse_el(*P(0, 0.57), R * 0.065, R * 0.035, TONGUE))
        out.append(line_el([top, P(0, 0.43)], line, 2.0))
    elif kind == "yawn":
        pts = [P(-0.18, 0.42), P(0.18, 0.42), P(0.16, 0.68), P(0, 0.78), P(-0.16, 0.68)]
        out.append(poly_el(geom.catmull(pts + [pts[0]], 6), fill=MOUTH, stroke=line, sw=2.2, join="round"))
        out.append(ellipse_el(*P(0, 0.7), R * 0.1, R * 0.055, TONGUE))
        out.append(line_el([top, P(0, 0.42)], line, 2.0))
    elif kind == "frown":
        out.append(line_el(geom.cubic(P(-0.15, 0.5), P(-0.05, 0.42), P(0.05, 0.42), P(0.15, 0.5), 8), line, 2.2))
        out.append(line_el([top, P(0, 0.44)], line, 2.0))
    elif kind == "kiss":
        out.append(line_el(geom.cubic(P(-0.02, 0.4), P(0.12, 0.42), P(0.12, 0.48), P(0.0, 0.49), 6), line, 2.4))
        out.append(line_el(geom.cubic(P(0.0, 0.49), P(0.12, 0.5), P(0.12, 0.57), P(-0.02, 0.58), 6), line, 2.4))
    elif kind == "lick":
        out.append(line_el(geom.cubic(top, P(0, 0.5), P(-0.15, 0.52), P(-0.2, 0.44), 8), line, 2.2))
        out.append(line_el(geom.cubic(top, P(0, 0.5), P(0.15, 0.52), P(0.2, 0.44), 8), line, 2.2))
        t = [P(0.04, 0.47), P(0.16, 0.46), P(0.2, 0.56), P(0.12, 0.62), P(0.05, 0.56)]
        out.insert(0, poly_el(geom.catmull(t + [t[0]], 4), fill=TONGUE, stroke=line, sw=1.6))
    return out
