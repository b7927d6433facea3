#!/usr/bin/env python3
"""Checks the cat pictures the game ships: that every picture set the catalogue names is complete
and laid out as the cat view reads it, and that every SVG stays inside what the game's rasteriser
draws (no text, filters, masks, clip paths, patterns, CSS or embedded images; explicit size and
view box).

    python3 tools/catgen/check.py [assets folder]

Exits 1 and lists every problem, each with its file, when something is wrong.
"""

import json
import os
import re
import sys
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from svg import ALLOWED_ELEMENTS, ALLOWED_ATTRIBUTES  # noqa: E402

NS = "{http://www.w3.org/2000/svg}"
GIFTS = ("FishItem", "CarpetItem", "PaperBall", "Bowl5", "FujiPicture", "TangramItem")
HATS = ("SantaHat", "AntlersHatMerged")
FRAME = re.compile(r"^(Back|Patch)_([0-9]+)$")


def frame_order(names):
    """The order the cat view sorts a picture sheet in: split each name at the underscore,
    compare the first parts as text and then the second parts as whole numbers."""
    def key(n):
        first, _, second = n.partition("_")
        try:
            num = int(second.split("_")[0])
        except ValueError:
            num = 0
        return (first, num)
    return sorted(names, key=key)


def split_sheet(names):
    """(still pose, back frames, front frames) of a picture sheet, as the cat view takes them."""
    still = next((n for n in names if "Static" in n), None)
    rest = frame_order([n for n in names if n != still])
    return still, [n for n in rest if "Back" in n], [n for n in rest if "Patch" in n]


def check_svg(path, text=None):
    """Problems with one SVG file, and its (width, height) when readable."""
    problems = []
    if text is None:
        with open(path, encoding="utf-8") as fh:
            text = fh.read()
    try:
        root = ET.fromstring(text)
    except ET.ParseError as e:
        return ["%s: not well-formed XML (%s)" % (path, e)], None
    if root.tag != NS + "svg":
        return ["%s: root element is not <svg>" % path], None
    size = None
    try:
        w = float(root.get("width", ""))
        h = float(root.get("height", ""))
        vb = [float(v) for v in root.get("viewBox", "").replace(",", " ").split()]
        if len(vb) != 4:
            raise ValueError
        if vb[2] != w or vb[3] != h:
            problems.append("%s: viewBox %s does not match width/height %gx%g" % (path, root.get("viewBox"), w, h))
        size = (w, h)
    except ValueError:
        problems.append("%s: needs explicit width, height and viewBox" % path)
    ids = set()
    refs = set()
    for el in root.iter():
        tag = el.tag.replace(NS, "")
        if tag not in ALLOWED_ELEMENTS:
            problems.append("%s: <%s> is not drawn by the game" % (path, tag))
        for a, v in el.attrib.items():
            name = a.split("}")[-1]
            if name not in ALLOWED_ATTRIBUTES:
                problems.append("%s: attribute %s on <%s> is not allowed" % (path, name, tag))
            if "url(" in v:
                m = re.fullmatch(r"url\(#([^)]+)\)", v.strip())
                if not m:
                    problems.append("%s: only local gradient references are allowed (%s)" % (path, v))
                else:
                    refs.add(m.group(1))
        if el.get("id"):
            ids.add(el.get("id"))
        if (el.text or "").strip():
            problems.append("%s: <%s> carries text" % (path, tag))
    for r in sorted(refs - ids):
        problems.append("%s: refers to a missing gradient #%s" % (path, r))
    return problems, size


def check_fills(path, text):
    """A silhouette is one dark shape: a single fill colour and nothing else."""
    fills = set(re.findall(r'fill="(#[0-9a-fA-F]{6})"', text))
    if len(fills) != 1 or "url(" in text:
        return ["%s: a silhouette must use one flat colour (found %s)" % (path, sorted(fills) or "none")]
    return []


def pictures(folder):
    return {os.path.splitext(n)[0] for n in os.listdir(folder) if n.endswith(".svg")}


def check_set(set_dir, animations):
    problems = []
    own = pictures(set_dir)
    portraits = own & {"default", "default_unique"}
    if len(portraits) != 1:
        problems.append("%s: needs exactly one portrait, default or default_unique (has %s)" % (set_dir, sorted(portraits)))
    if "silhouette" not in own:
        problems.append("%s: no silhouette" % set_dir)
    for name in sorted(own):
        path = os.path.join(set_dir, name + ".svg")
        with open(path, encoding="utf-8") as fh:
            text = fh.read()
        p, _ = check_svg(path, text)
        problems += p
        if name == "silhouette":
            problems += check_fills(path, text)
    folders = {d for d in os.listdir(set_dir) if os.path.isdir(os.path.join(set_dir, d))}
    for extra in sorted(folders - set(animations)):
        problems.append("%s: animation folder %s is not in the catalogue" % (set_dir, extra))
    for anim in animations:
        problems += check_animation(os.path.join(set_dir, anim), anim)
    return problems


def check_animation(folder, anim):
    if not os.path.isdir(folder):
        if os.path.exists(folder + ".svg"):
            p, _ = check_svg(folder + ".svg")
            return p
        return ["%s: the catalogue lists %s but the set has no pictures for it" % (os.path.dirname(folder), anim)]
    problems = []
    names = pictures(folder)
    still, back, front = split_sheet(names)
    if still != "Static":
        problems.append("%s: needs a still pose named Static" % folder)
    for n in sorted(names - {"Static"}):
        if not FRAME.match(n):
            problems.append("%s: %s is neither Static, Back_<n> nor Patch_<n>" % (folder, n))
    for kind, frames in (("Back", back), ("Patch", front)):
        nums = [int(n.split("_")[1]) for n in frames]
        if nums and nums != list(range(1, len(nums) + 1)):
            problems.append("%s: %s frames must be numbered 1..%d without gaps (%s)" % (folder, kind, len(nums), nums))
    if not back and not front:
        problems.append("%s: no frames" % folder)
    if back and front and len(back) != len(front):
        problems.append("%s: %d back frames but %d front frames" % (folder, len(back), len(front)))
    if anim == "Animation_107" and front:
        problems.append("%s: Animation_107 repeats a back frame at the end, so it may have no front frames" % folder)
    if anim == "Animation_Kissy_1" and back:
        problems.append("%s: Animation_Kissy_1 plays its front frames back and forth, so it may have no back frames"
                        % folder)
    sizes = set()
    for n in sorted(names):
        p, size = check_svg(os.path.join(folder, n + ".svg"))
        problems += p
        if size:
            sizes.add(size)
    if len(sizes) > 1:
        problems.append("%s: pictures of one animation must share one size (found %s)" % (folder, sorted(sizes)))
    return problems


def check_assets(assets):
    problems = []
    cats = os.path.join(assets, "Images", "Cats")
    cat_json = os.path.join(cats, "cats.json")
    try:
        with open(cat_json, encoding="utf-8") as fh:
            catalogue = json.load(fh)
        entries = catalogue["animations"]
    except (OSError, ValueError, KeyError, TypeError) as e:
        return ["%s: unreadable cat animation catalogue (%s)" % (cat_json, e)]
    seen = set()
    for e in entries:
        name, anims = e.get("name"), e.get("animations")
        if not isinstance(name, str) or not isinstance(anims, list) or not anims:
            problems.append("%s: bad entry %r" % (cat_json, e))
            continue
        if name in seen:
            problems.append("%s: picture set %s listed twice" % (cat_json, name))
        seen.add(name)
        set_dir = os.path.join(cats, name)
        if not os.path.isdir(set_dir):
            problems.append("%s: picture set %s has no folder" % (cat_json, name))
            continue
        problems += check_set(set_dir, anims)
    for d in sorted(os.listdir(cats)):
        if os.path.isdir(os.path.join(cats, d)) and d not in seen and d != "Hats":
            problems.append("%s: folder %s is not in the catalogue" % (cats, d))
    for hat in HATS:
        path = os.path.join(cats, "Hats", hat + ".svg")
        if not os.path.exists(path):
            problems.append("%s: missing holiday hat" % path)
        else:
            problems += check_svg(path)[0]
    for gift in GIFTS:
        path = os.path.join(assets, "Images", "Gifts", gift + ".svg")
        if not os.path.exists(path):
            problems.append("%s: missing gift picture" % path)
        else:
            problems += check_svg(path)[0]
    generic = os.path.join(cats, "silhouette.svg")
    if os.path.exists(generic):
        with open(generic, encoding="utf-8") as fh:
            text = fh.read()
        problems += check_svg(generic, text)[0] + check_fills(generic, text)
    else:
        problems.append("%s: missing" % generic)
    return problems


def main(argv):
    assets = argv[1] if len(argv) > 1 else os.path.normpath(os.path.join(HERE, "..", "..", "assets"))
    problems = check_assets(assets)
    for p in problems:
        print(p)
    if problems:
        print("check: %d problem(s)" % len(problems))
        return 1
    print("check: cat pictures are complete")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
