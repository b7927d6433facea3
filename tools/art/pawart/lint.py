"""Checks that a picture uses only what the game's SVG rasteriser (nanosvg) draws."""

import re
import xml.etree.ElementTree as ET

from .svg import ALLOWED_ELEMENTS

NS = "{http://www.w3.org/2000/svg}"
FORBIDDEN_ATTRS = {"style", "filter", "mask", "clip-path", "href",
                   "{http://www.w3.org/1999/xlink}href", "class"}


def check_svg_text(text, name="<svg>"):
    """Returns a list of problems (empty when the picture is fine)."""
    problems = []
    try:
        root = ET.fromstring(text)
    except ET.ParseError as e:
        return ["%s: not well-formed: %s" % (name, e)]
    if root.tag != NS + "svg":
        problems.append("%s: root is %s" % (name, root.tag))
    for a in ("width", "height", "viewBox"):
        if a not in root.attrib:
            problems.append("%s: root lacks %s" % (name, a))
    for a in ("width", "height"):
        v = root.attrib.get(a, "")
        if v and not re.fullmatch(r"\d+(\.\d+)?", v):
            problems.append("%s: %s must be plain pixels, is %r" % (name, a, v))
    ids = set()
    refs = []
    for el in root.iter():
        tag = el.tag.replace(NS, "")
        if tag not in ALLOWED_ELEMENTS:
            problems.append("%s: element <%s> is not drawn by the game" % (name, tag))
        for k, v in el.attrib.items():
            if k in FORBIDDEN_ATTRS:
                problems.append("%s: attribute %s on <%s>" % (name, k, tag))
            if k == "id":
                ids.add(v)
            for m in re.finditer(r"url\(#([^)]+)\)", v):
                refs.append(m.group(1))
        if tag in ("linearGradient", "radialGradient") and el.attrib.get("gradientUnits") != "userSpaceOnUse":
            for k in ("x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"):
                v = el.attrib.get(k)
                if v is not None and not v.endswith("%"):
                    problems.append("%s: bounding-box gradient %s=%s must be a percentage" % (name, k, v))
    for r in refs:
        if r not in ids:
            problems.append("%s: reference to missing #%s" % (name, r))
    return problems
