"""Turns the roster into picture sets: portraits, silhouettes and the frames of every animation."""

import geom
import poses
import guests
import accessories
from rig import paint
from svg import Doc, path_d

SILHOUETTE = "#5e4d58"

# name -> (pose function, frame count, layers). "both": Back_i and Patch_i for every frame;
# "back": back frames only (Animation_107 repeats its back frame 2, so it may have no front
# frames); "patch": front frames only (Animation_Kissy_1 appends front frames 3, 2, 1).
ANIMATIONS = {
    "Animation_1": (poses.anim_1, 4, "both"),
    "Animation_2": (poses.anim_2, 6, "both"),
    "Animation_3": (poses.anim_3, 4, "both"),
    "Animation_4": (poses.anim_4, 4, "both"),
    "Animation_5": (poses.anim_5, 4, "both"),
    "Animation_6": (poses.anim_6, 4, "both"),
    "Animation_7": (poses.anim_7, 4, "both"),
    "Animation_8": (poses.anim_8, 4, "both"),
    "Animation_9": (poses.anim_9, 4, "both"),
    "Animation_10": (poses.anim_10, 4, "both"),
    "Animation_103": (poses.anim_103, 4, "both"),
    "Animation_104": (poses.anim_104, 7, "both"),
    "Animation_105": (poses.anim_105, 4, "both"),
    "Animation_106": (poses.anim_106, 5, "both"),
    "Animation_107": (poses.anim_107, 3, "back"),
}
for _name, (_fn, _n) in guests.SPECIALS.items():
    ANIMATIONS[_name] = (_fn, _n, "patch" if _name == "Animation_Kissy_1" else "both")


def rig_for(entry, name, f):
    fn, n, _ = ANIMATIONS[name]
    rig = fn(entry.genome, f, n)
    accessories.wear(rig, entry.genome, f, n)
    return rig


def _signature(part):
    return (part.layer, path_d(part.poly, digits=0))


def still_keys(rigs):
    """Parts of frame 1 that every later frame covers exactly: those drawn identically in every
    frame, and those marked as only ever growing (a breathing body)."""
    first = rigs[0]
    keep = set()
    for p in first.parts:
        same = True
        for r in rigs[1:]:
            q = r.get(p.key)
            if q is None or _signature(q) != _signature(p):
                same = False
                break
        if same or p.grows:
            keep.add(p.key)
    return keep


def svg_of(rig, coat, layer=None, keys=None, silhouette=None, size=None, transform=None):
    w, h = size if size else (rig.w, rig.h)
    doc = Doc(w, h)
    inner = Doc(w, h)
    paint(inner, rig, coat, layer=layer, keys=keys, silhouette=silhouette)
    doc.defs = inner.defs
    if transform:
        doc.add('<g transform="%s">' % transform)
        doc.extend(inner.body)
        doc.add("</g>")
    else:
        doc.extend(inner.body)
    return doc.text()


def animation_files(entry, name):
    """{file name inside the animation folder: svg text} for one animation of one cat."""
    fn, n, layers = ANIMATIONS[name]
    rigs = [rig_for(entry, name, f) for f in range(n)]
    coat = entry.genome.coat
    keys = still_keys(rigs)
    still = rigs[0]
    for p in still.parts:
        if p.key in keys and p.still_poly:
            p.poly = p.still_poly
    out = {"Static": svg_of(still, coat, keys=keys)}
    for i, rig in enumerate(rigs, start=1):
        if layers in ("both", "back"):
            out["Back_%d" % i] = svg_of(rig, coat, layer="back")
        if layers in ("both", "patch"):
            out["Patch_%d" % i] = svg_of(rig, coat, layer="patch")
    return out


def _content_box(rig):
    boxes = [geom.bbox(p.poly) for p in rig.parts if p.poly]
    return (min(b[0] for b in boxes), min(b[1] for b in boxes), max(b[2] for b in boxes), max(b[3] for b in boxes))


def portrait_rig(entry):
    own = [a for a in entry.animations if a in guests.SPECIALS]
    name = own[0] if (entry.unique and own) else "Animation_1"
    return rig_for(entry, name, 0)


def portrait_files(entry):
    """The portrait ("default", or "default_unique" for a special guest) and the silhouette."""
    rig = portrait_rig(entry)
    coat = entry.genome.coat
    if not entry.unique:
        # same frame as the sitting pose, so the hat and head tables for "default" hold
        return {"default": svg_of(rig, coat), "silhouette": svg_of(rig, coat, silhouette=SILHOUETTE)}
    size = 360
    x0, y0, x1, y1 = _content_box(rig)
    k = min((size - 36) / (x1 - x0), (size - 36) / (y1 - y0), 1.45)
    tx = size / 2 - k * (x0 + x1) / 2
    ty = size / 2 - k * (y0 + y1) / 2
    tr = "translate(%.1f %.1f) scale(%.3f)" % (tx, ty, k)
    return {"default_unique": svg_of(rig, coat, size=(size, size), transform=tr),
            "silhouette": svg_of(rig, coat, silhouette=SILHOUETTE, size=(size, size), transform=tr)}


def set_files(entry):
    """{relative path without extension: svg text} for a whole picture set."""
    out = {}
    for k, v in portrait_files(entry).items():
        out[k] = v
    for name in entry.animations:
        for k, v in animation_files(entry, name).items():
            out[name + "/" + k] = v
    return out


# ---------------------------------------------------------------------------------------------
# holiday hats: pictures the cat view places by its fixed table, centred on the hat picture

HATS = {
    # name: (canvas, offset of the picture's centre from the head centre, y up), drawing
    "SantaHat": ((190, 150), (40.0, 1.6), accessories.santa_hat),
    "AntlersHatMerged": ((150, 190), (15.0, 19.2), accessories.antlers),
}


def hat_files():
    from coats import Coat
    from rig import Rig
    out = {}
    coat = Coat("hat", "#ffffff")
    for name, ((w, h), (dx, dy), draw) in HATS.items():
        rig = Rig(w, h)
        anchor = {"x": w / 2 - dx, "y": h / 2 + dy, "r": 46.0, "tilt": 0.0, "z": 50, "layer": "back"}
        for p in draw(accessories.HeadSpace(anchor)):
            rig.add(p)
        out[name] = svg_of(rig, coat)
    return out


def generic_silhouette(entry):
    rig = rig_for(entry, "Animation_1", 0)
    return svg_of(rig, entry.genome.coat, silhouette=SILHOUETTE)
