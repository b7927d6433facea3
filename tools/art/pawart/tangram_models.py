"""The seven tangram pieces and the models (pictures) they make, shared by the art generator
(piece and model pictures) and the template writer (the slots the game checks).

Coordinates are tangram units, y up; the big square of all seven pieces is 4 x 4. A model lists
each piece by its corners; `place()` finds the piece's turn (a multiple of 45 degrees, as the
game turns pieces) and the centre it turns about, and `check()` proves that the pieces do not
overlap, touch each other and fill 16 square units.
"""

import math

R2 = math.sqrt(2)
UNIT = 80  # screen units per tangram unit

# Each piece with its corners at turn 0, about the middle of its box (the point it turns about).
SHAPES = {
    "large": [(-2, -1), (2, -1), (0, 1)],
    "medium": [(-1, -1), (1, -1), (-1, 1)],
    "small": [(-1, -0.5), (1, -0.5), (0, 0.5)],
    "square": [(0, -1), (1, 0), (0, 1), (-1, 0)],
    "parallelogram": [(-1.5, -0.5), (0.5, -0.5), (1.5, 0.5), (-0.5, 0.5)],
}
# Turns that leave a piece looking the same.
SYMMETRY = {"large": [0], "medium": [0], "small": [0], "square": [0, 90, 180, 270], "parallelogram": [0, 180]}
# The pictures of the pieces: (picture name, shape, colour).
PIECES = [
    ("tangram_large_1", "large", "rose"),
    ("tangram_large_2", "large", "blue"),
    ("tangram_medium", "medium", "mustard"),
    ("tangram_small_1", "small", "leaf"),
    ("tangram_small_2", "small", "purple"),
    ("tangram_square", "square", "orange"),
    ("tangram_parallelogram", "parallelogram", "teal"),
]


def rotate(p, deg):
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)
    return (p[0] * c - p[1] * s, p[0] * s + p[1] * c)


def place(shape, corners):
    """(turn in degrees 0..315, centre) that puts `shape` onto `corners`."""
    cx = sum(p[0] for p in corners) / len(corners)
    cy = sum(p[1] for p in corners) / len(corners)
    for k in range(8):
        turned = [rotate(p, 45 * k) for p in SHAPES[shape]]
        tx = cx - sum(p[0] for p in turned) / len(turned)
        ty = cy - sum(p[1] for p in turned) / len(turned)
        moved = [(p[0] + tx, p[1] + ty) for p in turned]
        if len(moved) == len(corners) and all(
                any(math.hypot(m[0] - c[0], m[1] - c[1]) < 1e-6 for c in corners) for m in moved):
            return 45 * k, (tx, ty)
    raise ValueError("the corners %r are not a %s piece turned by 45 degrees" % (corners, shape))


def inside(poly, x, y):
    n, hit = len(poly), False
    for i in range(n):
        (x1, y1), (x2, y2) = poly[i], poly[(i + 1) % n]
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            hit = not hit
    return hit


def area(poly):
    return abs(sum(poly[i][0] * poly[(i + 1) % len(poly)][1] - poly[(i + 1) % len(poly)][0] * poly[i][1]
                   for i in range(len(poly)))) / 2


class Model:
    def __init__(self, name, pieces, eyes=(), note=""):
        self.name = name
        self.note = note
        # piece kind ("large", ...) -> list of corner lists; the two large and the two small
        # triangles are interchangeable.
        self.pieces = pieces
        self.eyes = eyes

    def polygons(self):
        return [(kind, corners) for kind, corners in self.pieces]

    def bounds(self):
        xs = [p[0] for _, c in self.pieces for p in c]
        ys = [p[1] for _, c in self.pieces for p in c]
        return min(xs), min(ys), max(xs), max(ys)

    def centre(self):
        x0, y0, x1, y1 = self.bounds()
        return (x0 + x1) / 2, (y0 + y1) / 2

    def check(self):
        kinds = sorted(k for k, _ in self.pieces)
        assert kinds == sorted(s for _, s, _ in PIECES), (self.name, kinds)
        total = sum(area(c) for _, c in self.pieces)
        assert abs(total - 16) < 1e-6, (self.name, total)
        for kind, c in self.pieces:
            place(kind, c)
        # No two pieces overlap: sample points inside each piece (pulled toward its middle).
        polys = [c for _, c in self.pieces]
        for i, a in enumerate(polys):
            mx = sum(p[0] for p in a) / len(a)
            my = sum(p[1] for p in a) / len(a)
            samples = [(mx, my)] + [(mx + (p[0] - mx) * t, my + (p[1] - my) * t) for p in a for t in (0.5, 0.9)]
            for j, b in enumerate(polys):
                if i != j:
                    for x, y in samples:
                        assert not inside(b, x, y), (self.name, "pieces %d and %d overlap" % (i, j))
        # Every piece touches another one along an edge or at a corner.
        for i, a in enumerate(polys):
            assert any(any(math.hypot(p[0] - q[0], p[1] - q[1]) < 1e-6 or _on_edge(q, a) or _on_edge(p, b)
                           for p in a for q in b) for j, b in enumerate(polys) if j != i), \
                (self.name, "piece %d stands alone" % i)
        return self


def _on_edge(p, poly):
    for i in range(len(poly)):
        (x1, y1), (x2, y2) = poly[i], poly[(i + 1) % len(poly)]
        cross = (x2 - x1) * (p[1] - y1) - (y2 - y1) * (p[0] - x1)
        if abs(cross) < 1e-6 and min(x1, x2) - 1e-6 <= p[0] <= max(x1, x2) + 1e-6 and \
                min(y1, y2) - 1e-6 <= p[1] <= max(y1, y2) + 1e-6:
            return True
    return False


def slots(model):
    """The game's slots of a model: for each piece, its centre in screen units from the model's
    middle and the turns the game accepts, with the pictures that may fill it."""
    cx, cy = model.centre()
    out = []
    for kind, corners in model.pieces:
        turn, (px, py) = place(kind, corners)
        names = [n for n, s, _ in PIECES if s == kind]
        angles = sorted({(turn + a) % 360 for a in SYMMETRY[kind]})
        out.append({"kind": kind, "position": [round((px - cx) * UNIT, 2), round((py - cy) * UNIT, 2)],
                    "figures": [{"detailName": n, "angles": angles} for n in names]})
    return out


def T(*pts):
    return list(pts)


MODELS = [
    # The seven pieces as they come in the box.
    Model("CatBox", [
        ("large", T((0, 4), (4, 4), (2, 2))), ("large", T((0, 0), (0, 4), (2, 2))),
        ("medium", T((2, 0), (4, 0), (4, 2))), ("parallelogram", T((0, 0), (2, 0), (3, 1), (1, 1))),
        ("small", T((1, 1), (3, 1), (2, 2))), ("square", T((3, 1), (4, 2), (3, 3), (2, 2))),
        ("small", T((3, 3), (4, 2), (4, 4))),
    ], eyes=[(1.55, 2.6), (2.45, 2.6)], note="the pieces as they come in the box"),
    # A cat sitting, seen from the side: body, head with two ears, paws in front, tail behind.
    Model("SittingCat", [
        ("large", T((0, 0), (4, 0), (2, 2))), ("large", T((4, 0), (4, 4), (2, 2))),
        ("square", T((3.5, 3.5), (4.5, 4.5), (3.5, 5.5), (2.5, 4.5))),
        ("small", T((2.5, 4.5), (3.5, 5.5), (2.5, 6.5))), ("small", T((3.5, 5.5), (4.5, 4.5), (4.5, 6.5))),
        ("parallelogram", T((-2, 0), (0, 0), (1, 1), (-1, 1))), ("medium", T((4, 0), (6, 0), (4, 2))),
    ], eyes=[(3.15, 4.75), (3.85, 4.75)]),
    # A fish swimming right: a diamond body, fins above and below, a forked tail.
    Model("Fish", [
        ("large", T((0, 0), (4, 0), (2, 2))), ("large", T((0, 0), (4, 0), (2, -2))),
        ("square", T((0, 0), (-1, 1), (-2, 0), (-1, -1))), ("medium", T((0, 0), (2, 2), (0, 2))),
        ("small", T((2, 2), (3, 1), (4, 2))), ("small", T((1, -1), (2, -2), (0, -2))),
        ("parallelogram", T((2, -2), (4, -2), (5, -1), (3, -1))),
    ], eyes=[(3.1, 0.35)]),
    # A mouse running right, round ear up, nose in front, tail behind.
    Model("Mouse", [
        ("large", T((0, 0), (4, 0), (2, 2))), ("large", T((2, 2), (4, 0), (6, 2))),
        ("medium", T((4, 0), (6, 0), (6, 2))), ("small", T((6, 0), (7, 1), (6, 2))),
        ("square", T((4, 2), (5, 3), (4, 4), (3, 3))), ("small", T((1, 0), (3, 0), (2, -1))),
        ("parallelogram", T((-2, 0), (0, 0), (1, 1), (-1, 1))),
    ], eyes=[(5.6, 1.25)]),
    # A cat lying down with its head up and its tail behind.
    Model("LyingCat", [
        ("large", T((0, 0), (4, 0), (2, 2))), ("large", T((2, 2), (4, 0), (6, 2))),
        ("medium", T((4, 0), (6, 0), (6, 2))), ("square", T((6, 2), (7, 3), (6, 4), (5, 3))),
        ("small", T((5, 3), (6, 4), (5, 5))), ("small", T((6, 4), (7, 3), (7, 5))),
        ("parallelogram", T((-2, 0), (0, 0), (1, 1), (-1, 1))),
    ], eyes=[(5.65, 3.15), (6.35, 3.15)]),
    # A cat looking at us: a wide face with two ears, its body and its tail below.
    Model("CatFace", [
        ("large", T((0, 0), (4, 0), (2, 2))), ("large", T((0, 0), (4, 0), (2, -2))),
        ("small", T((0, 0), (1, 1), (0, 2))), ("small", T((3, 1), (4, 0), (4, 2))),
        ("medium", T((2, -2), (2, -4), (4, -4))), ("square", T((1, -4), (2, -3), (1, -2), (0, -3))),
        ("parallelogram", T((4, -4), (6, -4), (7, -3), (5, -3))),
    ], eyes=[(1.35, 0.45), (2.65, 0.45)]),
    # A cat house with a chimney and a bush; someone looks out of the window.
    Model("CatHouse", [
        ("large", T((0, 0), (4, 0), (2, 2))), ("medium", T((0, 0), (2, 2), (0, 2))),
        ("small", T((4, 0), (4, 2), (3, 1))), ("small", T((3, 1), (4, 2), (2, 2))),
        ("large", T((0, 2), (4, 2), (2, 4))), ("parallelogram", T((3, 3), (3, 5), (2, 6), (2, 4))),
        ("square", T((5, 0), (6, 1), (5, 2), (4, 1))),
    ], eyes=[(1.75, 2.85), (2.25, 2.85)]),
    # A little bird, the kind cats watch from the window.
    Model("Bird", [
        ("large", T((0, 0), (4, 0), (2, 2))), ("large", T((2, 2), (4, 0), (6, 2))),
        ("square", T((0, 0), (1, 1), (0, 2), (-1, 1))), ("small", T((0, 0), (-1, 1), (-2, 0))),
        ("parallelogram", T((6, 2), (8, 2), (9, 3), (7, 3))), ("medium", T((2, 0), (2, -2), (4, -2))),
        ("small", T((4, 0), (6, 0), (5, 1))),
    ], eyes=[(-0.05, 1.25)]),
]
