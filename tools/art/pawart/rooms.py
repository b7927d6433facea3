"""The five rooms: backdrop, room layer, locked-extension overlay, shop preview, decorations
and the places proposal (places.json) of each scene."""

import math

from . import svg
from . import roomkit as rk
from .style import P, Painter, col, light, dark, line_of, mix
from .items import kit

W, H = rk.W, rk.H
BASE = "Images/Levels"

# Reserved screen bands (art px): the balance bar at the top, the toolbar at the bottom.
HUD_TOP = 150
TOOLBAR = 1740

SMALL_BOX = (200, 240)   # art px footprint reserved for a small item with a cat on it
LARGE_BOX = (380, 420)
FOOD_BOX = (150, 120)
GUEST_BOX = (160, 170)

ROOMS = []


class Room:
    def __init__(self, scene, code, title, pack_note=""):
        self.scene = scene
        self.code = code
        self.title = title
        self.places = []
        self.pairs = []
        self.zone = None
        self.decorations = []
        self.fuji = None
        self.pack_note = pack_note

    # places are given in art px; places.json carries logical px (half)
    def place(self, group, kind, x, y, name, pair=None):
        pid = "%s_g%d_%s" % (self.code, group, name)
        self.places.append(dict(uniqueId=pid, group=group, kind=kind, x=x, y=y, pair=pair))
        return pid


def room(scene, code, title):
    def deco(fn):
        r = Room(scene, code, title)
        r.draw = fn
        ROOMS.append(r)
        return fn
    return deco


# ---------------------------------------------------------------------------
# Two-storied house: the first room. Ground floor to start with, the upper floor is the
# extension.


def tsh_layout(r):
    g0, g1 = 1612, 982
    r.zone = (70, 452, 940, 580)
    r.place(0, "food", 190, g0, "food")
    r.place(0, "guest", 205, 1404, "guest", None)
    r.place(0, "small", 372, g0, "s1")
    r.pairs.append(["%s_g0_l1" % r.code, "%s_g0_s2" % r.code, "%s_g0_s3" % r.code])
    r.place(0, "large", 612, g0, "l1", pair=0)
    r.place(0, "small", 530, g0, "s2", pair=0)
    r.place(0, "small", 700, g0, "s3", pair=0)
    r.place(0, "small", 880, g0, "s4")
    r.place(1, "small", 190, g1, "s1")
    r.place(1, "large", 430, g1, "l1")
    r.place(1, "small", 662, g1, "s2")
    r.place(1, "food", 880, g1, "food")
    r.place(1, "small", 868, 786, "shelf")
    r.place(1, "guest", 650, 760, "guest")
    r.fuji = (420, 1140, 170, 140)


@room("TwoStoriedHouseScene", "TSH", "Cottage")
def two_storied_house(r, layer, p):
    if layer == "layout":
        return tsh_layout(r)
    if layer == "backdrop":
        rk.sky(p, "#a9dcf5", "#fdf1dc", 0, 1500, mid="#cdeaf6")
        rk.sun(p, 900, 250, 62)
        for x, y, s in ((170, 230, 70), (640, 150, 54), (980, 520, 60), (90, 760, 46)):
            rk.cloud(p, x, y, s)
        rk.hills(p, 1420, "sage", 60, seed=2, bottom=1920)
        rk.hills(p, 1560, "leaf", 50, seed=5, bottom=1920)
        for x, h in ((30, 330), (1050, 360)):
            rk.tree(p, x, 1700, h)
        p.g.rect(0, 1690, W, H - 1690, fill=p.g.lin([(0, col("leaf")), (1, dark("leaf", 0.1))], 0, 1690, 0, H,
                                                       user=True))
        rk.grass_tufts(p, 1760, c="green", n=30)
        return
    if layer == "room":
        # roof
        p.poly([(10, 470), (540, 160), (1070, 470)], "coral", round_r=30, sw=6)
        for row in range(5):
            y = 250 + row * 46
            half = (y - 160) / 310.0 * 530
            n = int(half * 2 // 56)
            for i in range(n):
                x = 540 - half + 20 + i * (half * 2 - 40) / max(1, n - 1)
                p.g.path("M%s,%s A26,22 0 0,0 %s,%s" % (svg.fmt(x - 26), svg.fmt(y), svg.fmt(x + 26), svg.fmt(y)),
                         fill="none", stroke=dark("coral", 0.25), stroke_width=3, stroke_opacity="0.6")
        p.rbox(772, 196, 74, 150, 8, "red")
        p.rbox(760, 186, 98, 28, 8, dark("red", 0.15))
        p.oval(540, 350, 64, 64, "cream", n=24, sw=6)
        p.g.circle(540, 350, 46, fill=col("sky"), fill_opacity="0.35")
        p.g.line(540, 304, 540, 396, stroke=col("cream"), stroke_width=8)
        p.g.line(494, 350, 586, 350, stroke=col("cream"), stroke_width=8)
        # house shell
        p.rbox(50, 440, 980, 1270, 26, "#f3e2c6", amp=0.6, sw=6)
        p.g.rect(50, 1660, 980, 50, fill=col("#c8b7a6"))
        for i in range(12):
            p.rbox(58 + i * 81, 1664, 74, 40, 10, light("#b9a896", 0.1), amp=0.3, sw=2.5)
        # upper floor (the extension): mint wall with white dots, a window with curtains
        win_u = (560, 540, 190, 220)
        rk.wall(p, 80, 470, 920, 490, "mint", holes=[win_u + (10,)], pattern="dots", pattern_c="#ffffff")
        rk.window(p, *win_u, frame="cream", curtains="rose", bars=(1, 1))
        rk.skirting(p, 80, 960, 920, "cream")
        rk.floor_band(p, 80, 960, 920, 52, "woodl")
        rk.shelf(p, 790, 786, 160)
        rk.hanging_lamp(p, 300, 470, 90, "butter")
        rk.picture_frame(p, 130, 600, 120, 150, "woodd", "lilac",
                         art=lambda q, x, y, w, h: _art_heart(q, x, y, w, h))
        rk.bunting(p, 110, 520, 500, sag=40)
        rk.sconce(p, 520, 620)
        rk.photo(p, 790, 560, 80, 96, "cream", "peach", tilt=-4)
        rk.photo(p, 890, 590, 70, 80, "cream", "mint", tilt=5)
        # the slab between the floors
        p.rbox(60, 1030, 960, 30, 8, "woodd", amp=0.3, sw=4)
        # ground floor: butter stripes, a window, the picture nail, a clock, a door
        win_g = (110, 1150, 190, 230)
        rk.wall(p, 80, 1060, 920, 500, "butter", holes=[win_g + (10,)], pattern="stripes", pattern_c="#fff6d8")
        rk.window(p, *win_g, frame="cream", curtains="sky", bars=(1, 1))
        rk.nail(p, 505, 1132)
        rk.clock(p, 720, 1170, 44)
        rk.deco_shelf(p, 840, 1250, 170)
        rk.hanging_lamp(p, 610, 1060, 60, "mint")
        rk.photo(p, 330, 1200, 64, 76, "woodl", "lilac", tilt=-6)
        rk.door(p, 880, 1572, 110, 250, "wood")
        rk.skirting(p, 80, 1572, 920, "cream")
        rk.floor_band(p, 80, 1572, 920, 62, "wood")
        rk.rug(p, 600, 1606, 250, 24, "rose", "pink")
        # front garden tufts and flowers before the foundation
        rk.bush(p, 60, 1730, 52, "leaf", flowers="pink")
        rk.bush(p, 1020, 1730, 56, "leaf", flowers="butter")
        return
    if layer == "locked":
        x, y, w, h = r.zone
        rk.drape(p, x, y, w, h, "lilac", seed=4)
        rk.lock_badge(p, x + w / 2, y + h / 2 - 10, 74)
        return


def _art_heart(q, x, y, w, h):
    q.g.rect(x, y, w, h, fill=col("lilac"))
    q.heart(x + w / 2, y + h / 2, min(w, h) * 0.28, "rose")


def _fuji_picture(p, w, h):
    """The framed picture of the sacred mountain, shown once the player has solved its puzzle."""
    def art(q, x, y, ww, hh):
        q.g.rect(x, y, ww, hh, fill=q.g.lin([(0, "#9fd2f0"), (1, "#fde7c8")], 0, y, 0, y + hh, user=True))
        q.oval(x + ww * 0.78, y + hh * 0.25, 12, 12, "#f58f7c", kind=None, outline=False, n=12, amp=0)
        q.g.path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % tuple(svg.fmt(v) for v in (
            x, y + hh, x + ww * 0.38, y + hh * 0.3, x + ww * 0.62, y + hh * 0.3, x + ww, y + hh)),
            fill="#7f97c9")
        q.g.path("M%s,%s L%s,%s L%s,%s L%s,%s L%s,%s L%s,%s Z" % tuple(svg.fmt(v) for v in (
            x + ww * 0.29, y + hh * 0.45, x + ww * 0.38, y + hh * 0.3, x + ww * 0.62, y + hh * 0.3,
            x + ww * 0.71, y + hh * 0.45, x + ww * 0.57, y + hh * 0.4, x + ww * 0.45, y + hh * 0.46)),
            fill="#ffffff")
        q.g.path("M%s,%s Q%s,%s %s,%s L%s,%s Z" % tuple(svg.fmt(v) for v in (
            x, y + hh, x + ww * 0.5, y + hh * 0.8, x + ww, y + hh, x, y + hh)), fill="#a6d39e")
    rk.picture_frame(p, 6, 6, w - 12, h - 14, "woodd", "cream", art=art)


# ---------------------------------------------------------------------------
# Output


def _logical(v):
    return round(v / 2.0, 1)


def places_json(r):
    groups = {}
    for pl in r.places:
        box = {"food": FOOD_BOX, "small": SMALL_BOX, "large": LARGE_BOX, "guest": GUEST_BOX}[pl["kind"]]
        zx, zy, zw, zh = r.zone
        in_zone = zx <= pl["x"] <= zx + zw and zy <= pl["y"] <= zy + zh + 40
        entry = {
            "uniqueId": pl["uniqueId"],
            "kind": pl["kind"],
            "spaceForFood": pl["kind"] == "food",
            "spaceForLargeItem": pl["kind"] == "large",
            "spaceForUniqueCat": pl["kind"] == "guest",
            "inExtensionZone": in_zone,
            "x": _logical(pl["x"]), "y": _logical(pl["y"]),
            "w": _logical(box[0]), "h": _logical(box[1]),
        }
        if pl["kind"] == "guest":
            entry["authoredItem"] = "EmptyItem"
        if pl["pair"] is not None:
            entry["pairContainer"] = "%s_pair%d" % (r.code, pl["pair"])
        groups.setdefault(pl["group"], []).append(entry)
    out = {
        "scene": r.scene,
        "note": "Proposal generated by tools/art/build.py. Logical pixels (art / 2), origin at the top-left "
                "of the room picture, y down. A place's x, y is where an item's anchor goes (the middle of "
                "its floor line); w, h is the box the place keeps clear above that point.",
        "artSize": [W, H],
        "logicalSize": [W // 2, H // 2],
        "pictures": {
            "backdrop": "%s/%s/%s_backdrop" % (BASE, r.scene, r.scene),
            "room": "%s/%s/%s" % (BASE, r.scene, r.scene),
            "extensionLocked": "%s/%s/%s_extension_locked" % (BASE, r.scene, r.scene),
            "shopPreview": "%s/%s/%s_preview" % (BASE, r.scene, r.scene),
        },
        "extensionZone": dict(zip(("x", "y", "w", "h"), [_logical(v) for v in r.zone])),
        "groups": [{"group": g, "foodPlace": next(e["uniqueId"] for e in groups[g] if e["kind"] == "food"),
                    "places": groups[g]} for g in sorted(groups)],
        "pairContainers": [{"id": "%s_pair%d" % (r.code, i), "places": ids} for i, ids in enumerate(r.pairs)],
        "decorations": r.decorations,
    }
    if r.fuji:
        x, y, w, h = r.fuji
        out["fujiPicture"] = {"picture": "%s/%s/%s_FujiPicture" % (BASE, r.scene, r.scene),
                              "x": _logical(x), "y": _logical(y), "w": _logical(w), "h": _logical(h),
                              "note": "top-left corner; shown once the gift FujiPicture is received"}
    return out


def write(w):
    import zlib
    n = 0
    for r in ROOMS:
        r.places, r.pairs, r.decorations = [], [], []
        r.draw(r, "layout", None)
        for layer, suffix in (("backdrop", "_backdrop"), ("room", ""), ("locked", "_extension_locked")):
            doc = svg.Doc(W, H)
            p = Painter(doc, seed=zlib.crc32((r.code + layer).encode()) & 0xffff, sw=5, wob=1.2)
            r.draw(r, layer, p)
            w.svg("Levels/%s/%s%s.svg" % (r.scene, r.scene, suffix), doc.to_string())
            n += 1
        # shop preview: the whole room, half size
        doc = svg.Doc(540, 960)
        g = doc.group(transform="scale(0.5)")
        for layer in ("backdrop", "room"):
            p = Painter(g.group(), seed=zlib.crc32((r.code + layer).encode()) & 0xffff, sw=5, wob=1.2)
            r.draw(r, layer, p)
        w.svg("Levels/%s/%s_preview.svg" % (r.scene, r.scene), doc.to_string())
        if r.fuji:
            fw, fh = r.fuji[2], r.fuji[3]
            doc = svg.Doc(fw, fh)
            _fuji_picture(Painter(doc, seed=7, sw=4), fw, fh)
            w.svg("Levels/%s/%s_FujiPicture.svg" % (r.scene, r.scene), doc.to_string())
        w.json("Levels/%s/places.json" % r.scene, places_json(r))
        n += 1
    return n
