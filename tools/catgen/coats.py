"""Coats: the colours of a cat and the markings cut onto each body part.

Markings are convex shapes in a part's unit square (see geom.Frame); the renderer intersects them
with the part's outline, so stripes and patches always stay inside the fur they belong to.
"""

import math
import random

from colour import WHITE, NOSE_PINK, PINK, OUTLINE, OUTLINE_DARK, darken, mix


class Coat:
    def __init__(self, name, base, pattern="solid", stripe=None, light=None, patches=None, points=None,
                 white=(), nose=None, inner_ear=None, outline=None, tail_tip=None, spots=False):
        self.name = name
        self.base = base
        self.pattern = pattern          # solid, tabby, spotted, calico, tortie, tuxedo, bicolor, van, points, smoke
        self.stripe = stripe or darken(base, 0.35)
        self.light = light              # soft lighter chest and muzzle, or None
        self.patches = patches or []    # colours for calico and tortie patches
        self.points = points            # colour of the points (ears, mask, paws, tail)
        self.white = set(white)         # white markings: chest, belly, muzzle, paws, blaze, tailtip, socks
        self.nose = nose or NOSE_PINK
        self.inner_ear = inner_ear or PINK
        dark = _lum(base) < 0.3 and pattern not in ("van",)
        self.outline = outline or (OUTLINE_DARK if dark else OUTLINE)
        self.tail_tip = tail_tip
        self.spots = spots

    # -- base colour per region -------------------------------------------------------------
    def fill_for(self, region):
        if region == "paw" and ("paws" in self.white or "socks" in self.white):
            return WHITE
        if self.pattern == "points" and region in ("ear", "paw"):
            return self.points
        if self.pattern == "van" and region in ("ear", "tail"):
            return self.patches[0]
        return self.base

    # -- markings --------------------------------------------------------------------------
    def marks(self, part):
        """List of (window polygon in unit space or canvas space, colour, opacity, space)."""
        out = []
        region = part.region
        view = part.view
        rnd = random.Random(part.seed)
        p = self.pattern
        if p == "tabby":
            out += _stripes(region, view, self.stripe, rnd, part)
        elif p == "spotted":
            out += _spots(region, view, self.stripe, rnd)
        elif p in ("calico", "tortie"):
            out += _patches(region, view, self.patches, rnd, big=(p == "calico"))
        elif p == "van":
            if region == "head":
                out.append((_ell(0, -1.05, 1.25, 0.75), self.patches[0], 1.0))
                out.append((_ell(0.55, -0.7, 0.5, 0.5), self.patches[0], 1.0))
            elif region == "body" and view != "back":
                out.append((_ell(0.55, -0.55, 0.32, 0.28), self.patches[0], 1.0))
            elif region == "body":
                out.append((_ell(0.0, -0.9, 0.5, 0.35), self.patches[0], 1.0))
        if self.light and p not in ("tuxedo", "bicolor", "van", "points"):
            out += _light(region, view, self.light)
        if p in ("tuxedo", "bicolor") or self.white:
            out += _white(region, view, self.white if self.white else {"chest", "muzzle", "paws"}, part)
        if self.spots and p != "spotted":
            out += _spots(region, view, self.stripe, rnd, few=True)
        return out

    def glaze(self, part):
        """Soft gradient overlays (the darker points of a colourpoint coat, a smoke's shading)."""
        out = []
        if self.pattern == "points":
            if part.region == "head" and part.view != "back":
                out.append(("mask", self.points))
            if part.region in ("leg", "tail"):
                out.append(("along", self.points))
            if part.region == "body" and part.view == "back":
                out.append(("top", mix(self.base, self.points, 0.35)))
        if self.pattern == "smoke" and part.region in ("body", "head", "tail", "leg"):
            out.append(("top", darken(self.base, 0.25)))
        return out


def _lum(hexcol):
    h = hexcol.lstrip("#")
    r, g, b = (int(h[i:i + 2], 16) / 255 for i in (0, 2, 4))
    return 0.3 * r + 0.59 * g + 0.11 * b


def _ell(cx, cy, rx, ry, n=24, deg=0.0):
    a = math.radians(deg)
    pts = []
    for i in range(n):
        t = 2 * math.pi * i / n
        x, y = rx * math.cos(t), ry * math.sin(t)
        pts.append((cx + x * math.cos(a) - y * math.sin(a), cy + x * math.sin(a) + y * math.cos(a)))
    return pts


def _wedge(a, b, c):
    return [a, b, c]


def _stripes(region, view, col, rnd, part):
    out = []
    if region == "body":
        if view == "front":
            for k, v in enumerate((-0.55, -0.2, 0.15, 0.5)):
                w = 0.09 + 0.02 * (k % 2)
                depth = 0.42 + 0.08 * math.sin(k * 1.7)
                out.append((_wedge((-1.4, v - w), (-1 + depth, v + 0.06), (-1.4, v + w + 0.06)), col, 1.0))
                out.append((_wedge((1.4, v - w), (1 - depth, v + 0.06), (1.4, v + w + 0.06)), col, 1.0))
        elif view == "side":
            for k, u in enumerate((-0.75, -0.45, -0.15, 0.15, 0.45)):
                w = 0.07 + 0.015 * (k % 2)
                depth = 0.15 + 0.35 * (0.5 + 0.5 * math.sin(k * 2.1))
                out.append((_wedge((u - w, -1.4), (u + w, -1.4), (u + 0.06, -1 + depth + 0.5)), col, 1.0))
        elif view == "back":
            out.append(([(-0.05, -1.2), (0.05, -1.2), (0.05, 1.2), (-0.05, 1.2)], col, 1.0))
            for v in (-0.5, -0.15, 0.2, 0.55):
                out.append((_wedge((0, v - 0.06), (-0.8, v + 0.12), (0, v + 0.1)), col, 1.0))
                out.append((_wedge((0, v - 0.06), (0.8, v + 0.12), (0, v + 0.1)), col, 1.0))
        elif view == "belly":
            for v in (-0.4, 0.0, 0.4):
                out.append((_wedge((-1.4, v - 0.08), (-0.6, v + 0.02), (-1.4, v + 0.12)), col, 1.0))
                out.append((_wedge((1.4, v - 0.08), (0.6, v + 0.02), (1.4, v + 0.12)), col, 1.0))
    elif region == "head":
        if view == "back":
            for x in (-0.3, 0.0, 0.3):
                out.append((_wedge((x - 0.08, -1.3), (x + 0.08, -1.3), (x * 0.6, 0.1)), col, 1.0))
        else:
            for x in (-0.24, 0.0, 0.24):
                out.append((_wedge((x - 0.075, -1.3), (x + 0.075, -1.3), (x * 0.7, -0.52)), col, 1.0))
            for v in (0.12, 0.36):
                out.append((_wedge((-1.3, v - 0.06), (-0.74, v + 0.02), (-1.3, v + 0.1)), col, 1.0))
                out.append((_wedge((1.3, v - 0.06), (0.74, v + 0.02), (1.3, v + 0.1)), col, 1.0))
    elif region == "leg":
        for v in (-0.45, 0.0, 0.4):
            out.append(([(-1.6, v - 0.1), (1.6, v - 0.16), (1.6, v - 0.02), (-1.6, v + 0.04)], col, 1.0))
    return out


def _spots(region, view, col, rnd, few=False):
    out = []
    if region not in ("body", "leg") or view == "belly":
        return out
    n = 3 if few else (9 if region == "body" else 2)
    for _ in range(n):
        u = rnd.uniform(-0.75, 0.75)
        v = rnd.uniform(-0.7, 0.65)
        r = rnd.uniform(0.07, 0.12) if region == "body" else 0.22
        out.append((_ell(u, v, r * 1.25, r, n=12, deg=rnd.uniform(0, 180)), col, 0.9))
    return out


def _patches(region, view, cols, rnd, big):
    out = []
    if not cols:
        return out
    if region == "body":
        n = 3 if big else 6
        for i in range(n):
            u = rnd.uniform(-0.8, 0.8)
            v = rnd.uniform(-0.8, 0.7)
            r = rnd.uniform(0.35, 0.6) if big else rnd.uniform(0.2, 0.38)
            out.append((_ell(u, v, r * 1.2, r, n=20, deg=rnd.uniform(0, 180)), cols[i % len(cols)], 1.0))
    elif region == "head":
        side = rnd.choice((-1, 1))
        out.append((_ell(side * 0.62, -0.55, 0.62, 0.58, n=20), cols[0], 1.0))
        if len(cols) > 1:
            out.append((_ell(-side * 0.75, -0.8, 0.5, 0.45, n=20), cols[1], 1.0))
        if not big:
            out.append((_ell(-side * 0.5, 0.2, 0.28, 0.22, n=16), cols[0], 1.0))
    elif region == "tail":
        out.append(("band", 0.45, 0.75, cols[rnd.randrange(len(cols))]))
        if len(cols) > 1:
            out.append(("band", 0.0, 0.25, cols[rnd.randrange(len(cols))]))
    elif region == "leg" and rnd.random() < 0.5:
        out.append((_ell(0, -0.6, 1.4, 0.45, n=16), cols[rnd.randrange(len(cols))], 1.0))
    elif region == "ear" and rnd.random() < 0.7:
        out.append((_ell(0, 0, 3, 3, n=8), cols[rnd.randrange(len(cols))], 1.0))
    return out


def _light(region, view, col):
    out = []
    if region == "body":
        if view == "front":
            out.append((_ell(0, 0.15, 0.48, 0.8, n=28), col, 0.85))
        elif view == "side":
            out.append((_ell(0.1, 0.95, 0.85, 0.45, n=28), col, 0.8))
        elif view == "belly":
            out.append((_ell(0, 0, 0.75, 0.7, n=28), col, 0.85))
    elif region == "head" and view != "back":
        out.append((_ell(-0.2, 0.52, 0.36, 0.32, n=20), col, 0.85))
        out.append((_ell(0.2, 0.52, 0.36, 0.32, n=20), col, 0.85))
        out.append((_ell(0, 0.68, 0.3, 0.25, n=16), col, 0.85))
    return out


def _white(region, view, marks, part):
    out = []
    if region == "body":
        if "chest" in marks and view == "front":
            out.append((_ell(0, 0.05, 0.5, 0.95, n=28), WHITE, 1.0))
        if "chest" in marks and view == "side":
            out.append((_ell(0.85 * part.facing, 0.1, 0.45, 0.8, n=28), WHITE, 1.0))
        if "belly" in marks and view == "side":
            out.append((_ell(0.1, 1.05, 0.95, 0.5, n=28), WHITE, 1.0))
        if "belly" in marks and view == "front":
            out.append((_ell(0, 0.75, 0.62, 0.5, n=28), WHITE, 1.0))
        if ("belly" in marks or "chest" in marks) and view == "belly":
            out.append((_ell(0, 0.05, 0.8, 0.78, n=28), WHITE, 1.0))
    elif region == "head" and view != "back":
        if "muzzle" in marks:
            out.append((_ell(-0.2, 0.5, 0.4, 0.36, n=20), WHITE, 1.0))
            out.append((_ell(0.2, 0.5, 0.4, 0.36, n=20), WHITE, 1.0))
            out.append((_ell(0, 0.72, 0.36, 0.3, n=16), WHITE, 1.0))
        if "blaze" in marks:
            out.append(([(-0.16, 0.3), (0.16, 0.3), (0.02, -1.1), (-0.02, -1.1)], WHITE, 1.0))
    elif region == "leg":
        if "paws" in marks:
            out.append(([(-1.6, 0.45), (1.6, 0.35), (1.6, 1.6), (-1.6, 1.6)], WHITE, 1.0))
        if "socks" in marks:
            out.append(([(-1.6, -0.1), (1.6, -0.2), (1.6, 1.6), (-1.6, 1.6)], WHITE, 1.0))
    elif region == "tail" and "tailtip" in marks:
        out.append(("band", 0.8, 1.0, WHITE))
    return out
