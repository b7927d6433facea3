"""Item definitions: one entry per goods id, with the drawing function and its metadata.

An item is drawn as two layers of the same canvas size (the back layer behind the cats,
the front layer over them). Both layers share one origin, so the game puts them at the
same position. The anchor is the middle of the floor line: (width / 2, floor).
"""

import math
import zlib

from .. import svg
from ..style import Painter

ITEMS = []
_BY_ID = {}

FLOOR_PAD = 14        # canvas pixels below the floor line (room for the contact shadow)
CAT_SCALE = 0.6       # suggested scale of a cat view on a cell (see docs/art.md)


class ItemDef:
    def __init__(self, fn, id, size, activity, room, pack, title, w, h, states=1, frames=None,
                 motion=None, unique=False, price=None, note=""):
        assert size in ("S", "L"), id
        assert activity in ("House", "Game", "Bed"), id
        assert states >= 1 and (size == "S" or states <= 2), id
        self.fn = fn
        self.id = id
        self.size = size
        self.activity = activity
        self.room = room
        self.pack = pack
        self.title = title
        self.w = w
        self.h = h
        self.states = states
        self.frames = frames or {}      # state -> number of animation frames
        self.motion = motion or {}      # state -> programmed item motion class name
        self.unique = unique
        self.price = price
        self.note = note

    @property
    def floor(self):
        return self.h - FLOOR_PAD

    def seed(self, layer):
        return zlib.crc32(("%s/%s" % (self.id, layer)).encode())


def item(id, size, activity, room, pack, title, w, h, **kw):
    def deco(fn):
        d = ItemDef(fn, id, size, activity, room, pack, title, w, h, **kw)
        assert id not in _BY_ID, id
        ITEMS.append(d)
        _BY_ID[id] = d
        return fn
    return deco


def get(id):
    return _BY_ID[id]


class Ctx:
    """What a drawing function gets: the two painters and the state being drawn."""

    def __init__(self, idef, back_group, front_group, state, frame=None, sw=4.0):
        self.d = idef
        self.W = idef.w
        self.H = idef.h
        self.floor = idef.floor
        self.cx = idef.w / 2.0 + getattr(idef, "dx", 0.0)
        self.state = state
        self.frame = frame            # None when the state is not animated
        self.nframes = idef.frames.get(state, 0)
        self.b = Painter(back_group, idef.seed("back"), sw=sw)
        self.f = Painter(front_group, idef.seed("front"), sw=sw)
        self.cells = []
        self.pivot = None             # the point a programmed motion turns the item about
        self.backanim = None          # painter for the optional animated back layer

    def set_pivot(self, x, y):
        self.pivot = (round(x, 1), round(y, 1))

    def cell(self, x, y, pose="sit", scale=CAT_SCALE):
        """Where a cat sits: the point under the middle of the cat's body."""
        self.cells.append(dict(x=round(x, 1), y=round(y, 1), pose=pose, catScale=scale))


def _draw(idef, state, frame=None):
    back = svg.Doc(idef.w, idef.h)
    front = svg.Doc(idef.w, idef.h)
    ba = svg.Doc(idef.w, idef.h)
    ctx = Ctx(idef, back, front, state, frame)
    ctx.backanim = Painter(ba, idef.seed("backanim"))
    idef.fn(ctx)
    return back, front, ba, ctx


FIT_MARGIN = 6


def fit(idef):
    """Size the canvas to what the item draws in any state: centred on the anchor, with the
    floor line kept FLOOR_PAD above the bottom edge. Done once per item."""
    if getattr(idef, "fitted", False):
        return
    box = None
    for s in range(idef.states):
        for fr in ([None] + list(range(idef.frames.get(s, 0)))):
            for doc in _draw(idef, s, fr)[:3]:
                b = doc.bounds
                if b is None:
                    continue
                box = b if box is None else (min(box[0], b[0]), min(box[1], b[1]), max(box[2], b[2]), max(box[3], b[3]))
    if box is not None:
        cx, floor = idef.w / 2.0, idef.floor
        # centre what is drawn on the anchor, so the item stands in the middle of its place
        idef.dx = round(cx - (box[0] + box[2]) / 2.0, 1)
        half = (box[2] - box[0]) / 2.0 + FIT_MARGIN
        idef.w = int(math.ceil(half)) * 2
        idef.h = int(math.ceil(floor - box[1] + FIT_MARGIN)) + FLOOR_PAD
        assert box[3] - floor <= FLOOR_PAD, (idef.id, "draws %.1f px below its floor line" % (box[3] - floor))
    idef.fitted = True


def pivot(idef):
    fit(idef)
    return _draw(idef, 0)[3].pivot


def render_layers(idef, state, frame=None):
    """Returns (back_svg, front_svg or None, cells, backanim_svg or None)."""
    fit(idef)
    back, front, ba, ctx = _draw(idef, state, frame)
    has_front = bool(front.node.children[1:])
    has_ba = bool(ba.node.children[1:])
    return (back.to_string(), front.to_string() if has_front else None, ctx.cells,
            ba.to_string() if has_ba else None)


def render_icon(idef, size=256, pad=14):
    """Shop card picture: state 0, back and front together, centred and fitted."""
    fit(idef)
    doc = svg.Doc(size, size)
    s = min((size - 2 * pad) / float(idef.w), (size - 2 * pad) / float(idef.h))
    ox = (size - idef.w * s) / 2.0
    oy = (size - idef.h * s) / 2.0 + 4
    t = "translate(%s,%s) scale(%.4f)" % (svg.fmt(ox), svg.fmt(oy), s)
    g = doc.group(transform=t)
    bg = g.group()
    ag = g.group()
    fg = g.group()
    ctx = Ctx(idef, bg, fg, 0, 0 if idef.frames.get(0) else None)
    ctx.backanim = Painter(ag, idef.seed("backanim"))
    idef.fn(ctx)
    return doc.to_string()
