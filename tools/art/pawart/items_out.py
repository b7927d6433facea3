"""Writes every item's layers, icon and the item art manifest."""

from .items import catalogue  # noqa: F401  (registers the items)
from .items import registry

BASE = "Images/Items"

# The cat pictures are centred on the cell with their seat line 60 px (cat picture px) below
# the centre, so a cell sits that far above the surface, times the cat view's scale.
SEAT_LINE = 60

# Animations (names of the cat animation catalogue) that suit a pose on a cell.
POSE_ANIMATIONS = {
    "sit": ["Animation_1", "Animation_2", "Animation_9", "Animation_4"],
    "lie": ["Animation_3", "Animation_5", "Animation_6", "Animation_7", "Animation_1"],
    "sleep": ["Animation_3", "Animation_4", "Animation_6", "Animation_7"],
    "scratch": ["Animation_104", "Animation_1"],
}
DOORWAY_ANIMATIONS = ["Animation_1", "Animation_8", "Animation_4", "Animation_9"]
PLAY_ANIMATIONS = ["Animation_103", "Animation_105", "Animation_106", "Animation_107"]

# Special guests' own animations, on the items their rules or stories go with.
GUEST_ANIMATIONS = {
    "EmptyItem": ["Animation_Smokey_1", "Animation_Alfy_1"],
    "S_BaseballGlove1": ["Animation_Catch_1"],
    "S_PaperBag1": ["Animation_Yvette_1"],
    "S_WindowBackpack5": ["Animation_Felicia_1"], "S_RocketBed1": ["Animation_Felicia_1"],
    "S_UFO2": ["Animation_Felicia_1"],
    "S_BonsaiTree1": ["Animation_Meowmoto_1"], "L_BonsaiHouse1": ["Animation_Meowmoto_1"],
    "L_HinokiBath1": ["Animation_Jojo_1", "Animation_Pato_1"], "S_WoodenTub1": ["Animation_Jojo_1"],
    "L_ClawTub1": ["Animation_Pato_1"], "S_AcrobatBall1": ["Animation_Flipper_1", "Animation_Dipper_1"],
    "S_GuitarCase1": ["Animation_Roxy_1"], "L_RowBoat1": ["Animation_Captain_1"],
    "L_HeartBed1": ["Animation_Mana_1", "Animation_Kissy_1"], "L_Kotatsu1": ["Animation_MorningCat_1"],
    "L_OrnateBed1": ["Animation_Eve_1"], "L_OrnateBed2": ["Animation_Eve_1"], "TangramItem": ["Animation_Mei_1"],
    "S_TreasureChest1": ["Animation_MrChance_1"], "S_RecordPlayer1": ["Animation_Disco_1"],
    # The tutorial's first guest plays on the first tutorial item the player sets up.
    "S_RoundCushion2": ["Animation_103"],
}
SORBET_ITEMS = ("S_AppleHouse1", "S_GreenAppleHouse1", "S_Pumpkin1", "S_FruitBox1", "S_VegetableBox1",
                "S_SunflowerBed1", "S_GlassBowl1", "S_Coconut1", "S_Coconut2", "S_Pineapple1", "S_Ramen1",
                "S_CupNoodle1", "L_HotDogBed", "S_BananaBed1")


def cell_animations(idef, cell, index):
    if cell["catScale"] < 0.6:
        names = list(DOORWAY_ANIMATIONS)
    else:
        names = list(POSE_ANIMATIONS[cell["pose"]])
    if idef.activity == "Game" and cell["pose"] != "scratch":
        names += PLAY_ANIMATIONS
    if index == 0:
        names += GUEST_ANIMATIONS.get(idef.id, [])
        if idef.id in SORBET_ITEMS:
            names.append("Animation_Sorbet_1")
    out = []
    for n in names:
        if n not in out:
            out.append(n)
    return out


def paths(idef):
    """Resource paths (without extension) of an item's pictures, by role."""
    i = idef.id
    out = {"icon": "%s/%s/%s_icon" % (BASE, i, i), "states": []}
    for s in range(idef.states):
        suffix = "" if s == 0 else "_%d" % s
        st = {"backgroundImage": "%s/%s/%s%s" % (BASE, i, i, suffix),
              "patchImage": "%s/%s/%s_front%s" % (BASE, i, i, suffix)}
        n = idef.frames.get(s, 0)
        st["patchImageAnim"] = ["%s/%s/%s_front%s_f%d" % (BASE, i, i, suffix, k) for k in range(n)]
        st["backgroundAnimatedPatchAnim"] = ["%s/%s/%s_backanim%s_f%d" % (BASE, i, i, suffix, k)
                                             for k in range(n)]
        out["states"].append(st)
    return out


def write(w):
    manifest = []
    for idef in registry.ITEMS:
        ps = paths(idef)
        cells = None
        states = []
        for s in range(idef.states):
            back, front, cs, _ = registry.render_layers(idef, s)
            if cells is None:
                cells = cs
            st = ps["states"][s]
            w.svg(st["backgroundImage"][len("Images/"):] + ".svg", back)
            entry = {"animated": False, "itemAnimationClass": idef.motion.get(s, ""),
                     "backgroundImage": st["backgroundImage"],
                     "patchImage": st["patchImage"] if front else None,
                     "patchImageAnim": [], "backgroundAnimatedPatchAnim": []}
            if front:
                w.svg(st["patchImage"][len("Images/"):] + ".svg", front)
            n = idef.frames.get(s, 0)
            if n:
                entry["animated"] = True
                has_ba = False
                for k in range(n):
                    _, ff, _, ba = registry.render_layers(idef, s, k)
                    if ff:
                        w.svg(st["patchImageAnim"][k][len("Images/"):] + ".svg", ff)
                    if ba:
                        has_ba = True
                        w.svg(st["backgroundAnimatedPatchAnim"][k][len("Images/"):] + ".svg", ba)
                entry["patchImageAnim"] = st["patchImageAnim"]
                entry["backgroundAnimatedPatchAnim"] = st["backgroundAnimatedPatchAnim"] if has_ba else []
            states.append(entry)
        w.svg(ps["icon"][len("Images/"):] + ".svg", registry.render_icon(idef))
        on_state = 1 if idef.states > 1 else 0
        manifest.append({
            "id": idef.id,
            "title": idef.title,
            "largeItem": idef.size == "L",
            "activityType": idef.activity,
            "room": idef.room,
            "shopPackId": idef.pack,
            "unique": idef.unique,
            "suggestedPrice": idef.price,
            "note": idef.note,
            "canvas": [idef.w, idef.h],
            "anchor": [idef.w / 2.0, idef.floor],
            "pivot": registry.pivot(idef),
            "icon": ps["icon"],
            "states": states,
            "cells": [dict(name="%s_cell%d" % (idef.id, k), pose=cell["pose"], catScale=cell["catScale"],
                           seat=[cell["x"], cell["y"]],
                           cell=[cell["x"], round(cell["y"] - SEAT_LINE * cell["catScale"], 1)],
                           state=on_state, animations=cell_animations(idef, cell, k))
                      for k, cell in enumerate(cells or [])],
        })
    w.json("Items/art_manifest.json", {
        "note": "Generated by tools/art/build.py. Pixel values are art pixels (2x logical); "
                "cells are seat points measured from the canvas's top-left corner.",
        "items": manifest})
    return len(manifest)
