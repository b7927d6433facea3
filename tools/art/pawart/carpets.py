"""The colour-by-number carpets, shared by the art generator (the pieces' pictures) and the
template writer (where each piece lies and which paint it takes).

Coordinates are carpet px (= screen units), y down, on a carpet of W x H. Each design lists its
pieces back to front; a piece is a polygon and the number of its paint. A later piece may lie
over an earlier one (the cat's head over the field): the earlier one is then tapped where it
shows. `check()` proves that every piece can be tapped at the middle of its box (where scripts
and tests tap it and where its number is written) and is big enough for a finger.
"""

import math

from . import svg

W, H = 960, 720
BORDER = 100
TAP_MARGIN = 10  # the margin round each piece's picture
MIN_PIECE = 96  # every piece's box is at least this wide and tall (a finger's width, with room)

# The paints: number -> (colour, symbol). Every paint has its own symbol, drawn on the paint pot
# and on each piece that takes it, so the picture can be matched without telling colours apart.
PAINTS = {
    1: ("rose", "heart"),
    2: ("blue", "drop"),
    3: ("mustard", "star"),
    4: ("leaf", "leaf"),
    5: ("purple", "diamond"),
    6: ("orange", "sun"),
}


def rect(x, y, w, h):
    return [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]


def ellipse(cx, cy, rx, ry, n=40):
    return svg.ellipse_pts(cx, cy, rx, ry, n)


def frame(band_paint, corner_paint):
    """The carpet's border: four bands and four corner squares."""
    b = BORDER
    return [
        (rect(b, 0, W - 2 * b, b), band_paint),
        (rect(b, H - b, W - 2 * b, b), band_paint),
        (rect(0, b, b, H - 2 * b), band_paint),
        (rect(W - b, b, b, H - 2 * b), band_paint),
        (rect(0, 0, b, b), corner_paint),
        (rect(W - b, 0, b, b), corner_paint),
        (rect(0, H - b, b, b), corner_paint),
        (rect(W - b, H - b, b, b), corner_paint),
    ]


def quarters(paints):
    """The field inside the border cut into four, top left first, clockwise."""
    b = BORDER
    fw, fh = (W - 2 * b) / 2, (H - 2 * b) / 2
    tl, tr, br, bl = paints
    return [(rect(b, b, fw, fh), tl), (rect(b + fw, b, fw, fh), tr), (rect(b + fw, b + fh, fw, fh), br),
            (rect(b, b + fh, fw, fh), bl)]


class Design:
    def __init__(self, name, pieces):
        self.name = name
        self.pieces = pieces  # [(polygon, paint)], back to front

    def paints(self):
        return sorted({p for _, p in self.pieces})


def _cat_face():
    pieces = frame(1, 3) + quarters((2, 4, 2, 4))
    cx, cy = 480, 390
    pieces += [
        ([(330, 310), (352, 140), (452, 262)], 6),
        ([(630, 310), (608, 140), (508, 262)], 6),
        (ellipse(cx, cy, 168, 124), 6),
        (ellipse(408, 360, 48, 50, 24), 4),
        (ellipse(552, 360, 48, 50, 24), 4),
        (ellipse(cx, 468, 96, 50, 28), 1),
    ]
    return Design("CatFace", pieces)


def _fish():
    b = BORDER
    wave = [(b, 520)] + [(b + i * 38, 520 - 22 * math.sin(i * 0.9)) for i in range(1, 20)] + [(W - b, 520)]
    sand = wave + [(W - b, H - b), (b, H - b)]
    top = list(reversed(wave))
    half = W / 2
    left = [(b, b), (half, b), (half, 520 - 22 * math.sin(10 * 0.9))] + [q for q in top if q[0] < half]
    right = [(half, b), (W - b, b)] + [q for q in top if q[0] > half] + [(half, 520 - 22 * math.sin(10 * 0.9))]
    pieces = frame(2, 3) + [(left, 2), (right, 2), (sand, 3)]
    pieces += [
        (ellipse(200, 190, 52, 52, 24), 5),
        (ellipse(800, 560, 50, 50, 24), 5),
        ([(690, 440), (850, 350), (820, 440), (850, 530)], 1),
        ([(400, 370), (450, 256), (560, 270), (540, 370)], 1),
        (ellipse(470, 440, 230, 86), 6),
        (ellipse(340, 425, 50, 50, 24), 4),
    ]
    return Design("Fish", pieces)


def _paw():
    pieces = frame(5, 1) + quarters((4, 2, 4, 2))
    pad = svg.smooth_closed([(480, 380), (600, 420), (640, 520), (560, 590), (480, 570), (400, 590), (320, 520),
                             (360, 420)], 1.0)
    pad_pts = [q for q in svg.path_points(pad)]
    pieces += [
        (svg.heart_pts(200, 200, 56), 3),
        (svg.heart_pts(760, 200, 56), 3),
        (ellipse(362, 300, 54, 68, 28), 6),
        (ellipse(440, 206, 54, 70, 28), 6),
        (ellipse(520, 206, 54, 70, 28), 6),
        (ellipse(598, 300, 54, 68, 28), 6),
        (pad_pts, 1),
    ]
    return Design("Paw", pieces)


DESIGNS = [_cat_face(), _fish(), _paw()]


def bounds(poly):
    xs = [p[0] for p in poly]
    ys = [p[1] for p in poly]
    return min(xs), min(ys), max(xs), max(ys)


def inside(poly, x, y):
    n, hit = len(poly), False
    for i in range(n):
        (x1, y1), (x2, y2) = poly[i], poly[(i + 1) % n]
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            hit = not hit
    return hit


def centre(poly):
    x0, y0, x1, y1 = bounds(poly)
    return (x0 + x1) / 2, (y0 + y1) / 2


def check(design):
    problems = []
    for i, (poly, paint) in enumerate(design.pieces):
        x0, y0, x1, y1 = bounds(poly)
        if x1 - x0 < MIN_PIECE or y1 - y0 < MIN_PIECE:
            problems.append("%s piece %d is %dx%d, below %d" % (design.name, i, x1 - x0, y1 - y0, MIN_PIECE))
        cx, cy = centre(poly)
        if not inside(poly, cx, cy):
            problems.append("%s piece %d: the middle of its box is outside it" % (design.name, i))
        for j in range(i + 1, len(design.pieces)):
            # Hosts without the pictures' pixels hit a picture's whole box: no box in front may
            # cover the middle either.
            bx0, by0, bx1, by1 = bounds(design.pieces[j][0])
            m = TAP_MARGIN
            if bx0 - m <= cx <= bx1 + m and by0 - m <= cy <= by1 + m:
                problems.append("%s piece %d: its middle is under piece %d" % (design.name, i, j))
        if paint not in PAINTS:
            problems.append("%s piece %d: no paint %d" % (design.name, i, paint))
    return problems
