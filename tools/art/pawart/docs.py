"""Keeps the generated tables of docs/art.md (item catalogue, places) in step with the art."""

import os

from .items import catalogue  # noqa: F401
from .items import registry
from . import rooms

BEGIN = "<!-- generated:%s:begin -->"
END = "<!-- generated:%s:end -->"


def item_table():
    rows = ["| id | kind | activity | room / theme | pack | title | price | states | cells | note |",
            "|---|---|---|---|---|---|---|---|---|---|"]
    for d in registry.ITEMS:
        ncell = len(_cells(d))
        st = str(d.states) + (" (animated)" if d.frames else "") + (" (%s)" % ", ".join(d.motion.values())
                                                                   if d.motion else "")
        rows.append("| `%s` | %s | %s | %s | %s | %s | %s | %s | %d | %s |" % (
            d.id, d.size, d.activity, d.room, d.pack or "(start)", d.title, d.price or "0 (gift)", st, ncell,
            ("unique; " if d.unique else "") + (d.note or "")))
    return "\n".join(rows)


def _cells(d):
    return registry.render_layers(d, 0)[2]


def places_table():
    out = []
    for r in rooms.load():
        r.places, r.pairs, r.decorations = [], [], []
        r.draw(r, "layout", None)
        pj = rooms.places_json(r)
        z = pj["extensionZone"]
        out.append("**%s** (%s). Extension zone: x %s, y %s, %s x %s." % (
            r.scene, r.title, z["x"], z["y"], z["w"], z["h"]))
        out.append("")
        out.append("| place | group | kind | x | y | pair |")
        out.append("|---|---|---|---|---|---|")
        for g in pj["groups"]:
            for e in g["places"]:
                out.append("| `%s` | %d | %s | %s | %s | %s |" % (
                    e["uniqueId"], g["group"], e["kind"], e["x"], e["y"], e.get("pairContainer", "")))
        out.append("")
    return "\n".join(out)


def _replace(text, key, body):
    b, e = BEGIN % key, END % key
    if b not in text:
        return text + "\n" + b + "\n" + body + "\n" + e + "\n"
    head, rest = text.split(b, 1)
    _, tail = rest.split(e, 1)
    return head + b + "\n" + body + "\n" + e + tail


def render(text):
    """The guide's text with its generated tables brought up to date."""
    return _replace(_replace(text, "items", item_table()), "places", places_table())


def update(path):
    text = ""
    if os.path.exists(path):
        with open(path, encoding="utf-8") as fh:
            text = fh.read()
    else:
        text = "# Pawvilla art guide\n"
    new = render(text)
    if new != text:
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as fh:
            fh.write(new)
