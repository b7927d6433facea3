"""Food bowls: one picture per fill state, empty first, full last.

Five states per food, so a bowl of 100 shows state ceil(f / 25): 0 when empty, 4 when full.
"""

import math
import random
import zlib

from . import svg
from .style import Painter, col, light, dark, line_of

BW, BH = 150, 132
FLOOR = BH - 10
STATES = 5

# id, title, bowl colour, food painter name, note
FOODS = [
    ("Bowl1", "Crunchy Kibble", "sky", "kibble", "free basic food, never runs out"),
    ("Bowl2", "Fish Crackers", "butter", "crackers", ""),
    ("Bowl3", "Chicken Stew", "mint", "stew", "one of the two wished foods"),
    ("Bowl4", "Tuna Deluxe", "rose", "tuna", "reference food of the visit model"),
    ("Bowl5", "Rainbow Sorbet", "lilac", "sorbet", "gift of the sorbet mixer; never runs out"),
    ("Bowl6", "Salmon Sushi", "blue", "sushi", ""),
    ("Bowl7", "Shrimp Feast", "coral", "shrimp", ""),
]


def _bowl_back(p, c, cx, floor):
    p.shadow(cx, floor - 2, 66, 10)
    # outer body: a wide, low bowl seen slightly from above
    rim_y = floor - 44
    body = [(cx - 64, rim_y), (cx + 64, rim_y), (cx + 50, floor - 6), (cx + 40, floor),
            (cx - 40, floor), (cx - 50, floor - 6)]
    from .style import round_corners
    p.body(round_corners(body, 12), c, "v")
    p.oval(cx, rim_y, 64, 16, light(c, 0.15), n=22)
    p.oval(cx, rim_y + 1, 52, 11, dark(c, 0.28), n=20, outline=False)
    # a paw on the side
    p.oval(cx, floor - 17, 7, 5.5, "#ffffff", kind=None, outline=False, n=8, amp=0, fill_opacity="0.85")
    for dx, dy in ((-10, -6), (-4, -11), (4, -11), (10, -6)):
        p.dot(cx + dx, floor - 18 + dy, 3.2, "#ffffff", a=0.85)
    p.gloss(cx - 34, floor - 28, 10, 6, a=0.5)
    return rim_y


def _pieces(seed, level, n=34):
    """Piece positions inside the bowl's opening, heaped up to a height set by the fill level."""
    rnd = random.Random(seed)
    out = []
    heap = 8 + 34 * level
    for i in range(n):
        u = rnd.uniform(-1, 1)
        v = rnd.uniform(-1, 1)
        if u * u + v * v > 1:
            continue
        dome = math.sqrt(max(0.0, 1 - u * u)) * heap
        h = rnd.uniform(0, 1) * dome
        out.append((u * 46, v * 8 - h, h, rnd))
    # draw back to front: low pieces first, the top of the heap last
    out.sort(key=lambda q: (q[1] * -1, q[0]))
    out.sort(key=lambda q: -q[1])
    return out


def _heap(p, cx, rim_y, level, c):
    """The food's bulk under the pieces (a soft dome)."""
    if level <= 0:
        return
    hh = 8 + 30 * level
    pts = [(cx - 50, rim_y + 2)]
    for k in range(1, 10):
        t = k / 10.0
        pts.append((cx - 50 + 100 * t, rim_y + 2 - math.sin(math.pi * t) * hh))
    pts.append((cx + 50, rim_y + 2))
    pts += [(cx + 30, rim_y + 9), (cx - 30, rim_y + 9)]
    p.blob(pts, c, "v", amp=0.4, tension=0.8)


def food_kibble(p, cx, rim_y, level, seed):
    _heap(p, cx, rim_y, level, "#c98a52")
    for x, y, h, rnd in _pieces(seed, level, 40 if level else 6):
        if level == 0 and rnd.random() < 0.3:
            continue
        shape = rnd.choice(("o", "x", "o"))
        c = rnd.choice(("#b87745", "#d49a5c", "#a8663a"))
        if shape == "o":
            p.oval(cx + x, rim_y + y, 7, 5.5, c, n=8, sw=2, amp=0.3)
        else:
            p.poly([(cx + x - 6, rim_y + y - 3), (cx + x + 6, rim_y + y - 5), (cx + x + 5, rim_y + y + 4),
                    (cx + x - 5, rim_y + y + 4)], c, round_r=3, sw=2)


def food_crackers(p, cx, rim_y, level, seed):
    _heap(p, cx, rim_y, level, "#f0b36a")
    for x, y, h, rnd in _pieces(seed, level, 26 if level else 4):
        c = rnd.choice(("#f3a24c", "#f7c06a", "#e8893e"))
        k = rnd.choice((-1, 1))
        X, Y = cx + x, rim_y + y
        p.body("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s L%s,%s L%s,%s Z" % tuple(svg.fmt(v) for v in (
            X - 9 * k, Y, X - 2 * k, Y - 6, X + 5 * k, Y, X - 2 * k, Y + 6, X - 9 * k, Y,
            X + 10 * k, Y - 5, X + 10 * k, Y + 5)), c, "v", sw=2)
        p.dot(X - 5 * k, Y - 1, 1.2, "#5a3e33")


def food_stew(p, cx, rim_y, level, seed):
    if level > 0:
        p.oval(cx, rim_y + 1 - 3 * level, 50, 10, "#c2773f", n=18, sw=2.5)
    _heap(p, cx, rim_y, level * 0.8, "#b86a38")
    for x, y, h, rnd in _pieces(seed, level * 0.8, 26 if level else 4):
        r = rnd.random()
        if r < 0.25:
            p.oval(cx + x, rim_y + y, 5, 5, "#7dbb5a", n=8, sw=2, amp=0.2)
        elif r < 0.4:
            p.oval(cx + x, rim_y + y, 6, 4, "#f39a4a", n=8, sw=2, amp=0.2)
        else:
            p.poly([(cx + x - 8, rim_y + y - 4), (cx + x + 7, rim_y + y - 6), (cx + x + 8, rim_y + y + 5),
                    (cx + x - 7, rim_y + y + 5)], "#f2dcc0", round_r=4, sw=2)


def food_tuna(p, cx, rim_y, level, seed):
    _heap(p, cx, rim_y, level, "#f08f92")
    for x, y, h, rnd in _pieces(seed, level, 22 if level else 4):
        c = rnd.choice(("#f59ea0", "#ee8388", "#f7b2b0"))
        p.poly([(cx + x - 9, rim_y + y - 4), (cx + x + 8, rim_y + y - 6), (cx + x + 10, rim_y + y + 4),
                (cx + x - 8, rim_y + y + 6)], c, round_r=4, sw=2)
        p.g.line(cx + x - 4, rim_y + y - 3, cx + x + 3, rim_y + y + 4, stroke="#ffffff", stroke_width=2,
                 stroke_opacity="0.6")
    if level >= 0.75:
        p.leaf(cx + 8, rim_y - 30 * level, 22, -60, "leaf", width=0.5)


def food_sorbet(p, cx, rim_y, level, seed):
    if level <= 0:
        for dx in (-20, 6, 24):
            p.oval(cx + dx, rim_y + 2, 6, 3, "#f5a7c6", outline=False, n=8)
        return
    scoops = [("#f7a8c8", -26, 0), ("#a8e0c8", 24, 0), ("#ffe08a", 0, -4), ("#b9c9f4", -12, -20),
              ("#f9c29a", 14, -22), ("#f7a8c8", 0, -38)]
    n = max(1, int(round(level * len(scoops))))
    for c, dx, dy in scoops[:n]:
        y = rim_y - 6 + dy * (0.6 + 0.4 * level)
        p.oval(cx + dx, y, 20, 17, c, kind="r", n=12, sw=3)
        p.stroke([(cx + dx - 14, y + 9), (cx + dx - 7, y + 13), (cx + dx, y + 9), (cx + dx + 7, y + 13),
                  (cx + dx + 14, y + 9)], dark(c, 0.2), sw=2, a=0.6)
        p.gloss(cx + dx - 7, y - 7, 6, 4, a=0.7)
    if level >= 1:
        p.oval(cx + 4, rim_y - 66, 7, 7, "#e8505a", kind="r", n=8, sw=2.5)
        p.stroke([(cx + 4, rim_y - 72), (cx + 10, rim_y - 84)], "green", sw=2.5)
        for i, c in enumerate(("#e86a5e", "#f6c544", "#82c07a", "#7fb3e6")):
            p.dot(cx - 30 + i * 18, rim_y - 30 - (i % 2) * 10, 2.5, c)


def food_sushi(p, cx, rim_y, level, seed):
    _heap(p, cx, rim_y, level * 0.6, "#fdf6ea")
    rolls = [(-26, 0), (0, 2), (26, 0), (-13, -18), (13, -18), (0, -34)]
    n = int(round(level * len(rolls)))
    for dx, dy in rolls[:n]:
        x, y = cx + dx, rim_y - 4 + dy
        p.rbox(x - 13, y - 10, 26, 20, 8, "#fffaf0", amp=0.2, sw=2.5)
        p.rbox(x - 14, y - 14, 28, 10, 5, "#f79a6e", amp=0.2, sw=2.5)
        for k in (-6, 0, 6):
            p.g.line(x + k - 2, y - 13, x + k + 2, y - 6, stroke="#ffffff", stroke_width=1.6, stroke_opacity="0.7")
    if level == 0:
        for dx in (-14, 10):
            p.dot(cx + dx, rim_y + 2, 3, "#fffaf0", outline=True)


def food_shrimp(p, cx, rim_y, level, seed):
    _heap(p, cx, rim_y, level * 0.7, "#ffe6c8")
    spots = [(-28, 0, 1), (4, 2, -1), (30, -2, 1), (-14, -16, -1), (18, -18, 1), (0, -32, -1)]
    n = int(round(level * len(spots)))
    for dx, dy, k in spots[:n]:
        x, y = cx + dx, rim_y - 4 + dy
        # a curled shrimp: fat C-shaped body, tail fan, a few segment lines
        body = [(x - 12 * k, y - 2), (x - 6 * k, y - 11), (x + 5 * k, y - 11), (x + 12 * k, y - 3),
                (x + 9 * k, y + 7), (x + 3 * k, y + 5), (x + 5 * k, y - 2), (x - 2 * k, y - 4), (x - 5 * k, y + 2)]
        p.blob(body, "#f79a78", "v", amp=0.2, sw=2.4, tension=0.8)
        p.poly([(x - 5 * k, y + 1), (x - 12 * k, y + 9), (x - 2 * k, y + 8)], "#f3825f", round_r=2, sw=2.2)
        for t in (-3, 3):
            p.g.line(x + t * k, y - 10, x + (t + 2) * k, y - 3, stroke="#ffffff", stroke_width=1.6,
                     stroke_opacity="0.7")
        p.dot(x + 9 * k, y - 5, 1.4, "#5a3e33")
    if level == 0:
        p.dot(cx + 12, rim_y + 2, 3, "#f79a78", outline=True)


def _bowl_front(p, c, cx, floor, rim_y):
    """The near lip of the bowl, drawn over the food so it sits inside."""
    from .items.kit import rim_path
    p.blob(rim_path(cx, rim_y, 64, 16, rim_y + 1, 52, 11, 10), light(c, 0.15), "v", amp=0.3, tension=0.8)


def draw_bowl(p, bowl_c, food, level, seed):
    cx = BW / 2.0
    rim_y = _bowl_back(p, col(bowl_c), cx, FLOOR)
    globals()["food_" + food](p, cx, rim_y, level, seed)
    _bowl_front(p, col(bowl_c), cx, FLOOR, rim_y)


def write(w):
    n = 0
    for bid, title, bc, food, note in FOODS:
        for s in range(STATES):
            doc = svg.Doc(BW, BH)
            p = Painter(doc, seed=zlib.crc32(bid.encode()), sw=3.5)
            draw_bowl(p, bc, food, s / float(STATES - 1), zlib.crc32(bid.encode()))
            w.svg("Bowls/%s/%s_%d.svg" % (bid, bid, s), doc.to_string())
            n += 1
    w.json("Bowls/art_manifest.json", {
        "note": "Generated by tools/art/build.py. states: fill pictures from empty (first) to full (last); "
                "canvas in art pixels, anchor = middle of the floor line.",
        "bowls": [{"id": bid, "title": title, "note": note, "canvas": [BW, BH], "anchor": [BW / 2.0, FLOOR],
                   "states": ["Images/Bowls/%s/%s_%d" % (bid, bid, s) for s in range(STATES)]}
                  for bid, title, bc, food, note in FOODS]})
    return n
