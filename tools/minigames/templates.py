#!/usr/bin/env python3
"""Writes the minigames' templates: the gift offer, the end of a minigame, the Tangram replay offer
and the Tangram models (their slots come from the models in tools/art/pawart/tangram_models.py).

    python3 tools/minigames/dialogs.py

Both follow the frame of the game's message dialog (shadow, panel, close button, the cat on
the panel's corner). The output is committed; run this after changing it and commit both.
"""

import os
import sys

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(REPO, "assets", "Templates", "Minigames")

sys.path.insert(0, os.path.join(REPO, "tools", "dialogs"))
from dialog_parts import COCOA, frame, pill_button, text, write  # noqa: E402


def gift_picture(pos, size=190):
    return {"name": "GiftFrame", "size": [size + 60, size + 60], "position": pos,
            "components": [{"type": "Image", "sprite": "Images/Minigames/gift_glow", "raycastTarget": False}],
            "children": [{"name": "GiftPicture", "size": [size, size],
                          "components": [{"type": "Image", "sprite": "Images/Gifts/FishItem", "preserveAspect": True,
                                          "raycastTarget": False}]}]}


def gift_dialog():
    children = [
        {"name": "NameRibbon", "size": [520, 110], "position": [90, 330],
         "components": [{"type": "Image", "sprite": "Images/Service/ribbon", "raycastTarget": False}],
         "children": [text("NameText", [380, 64], [0, 8], 48, [1, 1, 1, 1], bold=True)]},
        gift_picture([290, 150]),
        # Beside the gift, never under it.
        text("DescriptionText", [560, 330], [-150, 10], 42, min_font=22),
        pill_button("GiftAcceptButton", "Minigames_Open", [0, -250]),
    ]
    return frame("GiftItemDialog", [{
        "type": "GiftItemDialog", "name": "Message/Panel/NameRibbon/NameText", "catImage": "CatContainer/CatImage",
        "catFrame": "CatContainer", "giftImage": "Message/Panel/GiftFrame/GiftPicture",
        "description": "Message/Panel/DescriptionText", "acceptButton": "Message/Panel/GiftAcceptButton"}],
        children, [900, 760])


def end_dialog():
    children = [
        {"name": "Title", "size": [560, 100], "position": [90, 300],
         "components": [{"type": "Image", "sprite": "Images/Service/ribbon", "raycastTarget": False}],
         "children": [text("TitleText", [420, 60], [0, 8], 46, [1, 1, 1, 1], bold=True, key="Minigames_Solved")]},
        gift_picture([0, 120], 210),
        text("MessageText", [760, 180], [0, -100], 42, min_font=24),
        pill_button("OkButton", "Dialogs_Ok", [0, -270], size=(300, 120)),
    ]
    return frame("EndMinigameDialog", [{
        "type": "PopUpMessage", "imageContainer": "CatContainer", "catImage": "CatContainer/CatImage",
        "messageText": "Message/Panel/MessageText", "closeButton": "Message/Panel/OkButton"}],
        children, [900, 800])


def tangram_models():
    """One template per tangram model: its outline, its finished picture and its slots."""
    sys.path.insert(0, os.path.join(REPO, "tools", "art"))
    from pawart import tangram_models as tm
    out = {}
    for m in tm.MODELS:
        m.check()
        x0, y0, x1, y1 = m.bounds()
        margin = 12
        size = [round((x1 - x0) * tm.UNIT + 2 * margin, 2), round((y1 - y0) * tm.UNIT + 2 * margin, 2)]
        children = []
        first_of_kind = {}
        for i, slot in enumerate(tm.slots(m)):
            target = {"type": "Target", "figures": slot["figures"]}
            # The second of two like pieces counts only with the first one in place.
            if slot["kind"] in first_of_kind:
                target["dependency"] = first_of_kind[slot["kind"]]
            else:
                first_of_kind[slot["kind"]] = "Target_%d" % i
            children.append({"name": "Target_%d" % i, "size": [12, 12], "position": slot["position"],
                             "components": [target]})
        out[m.name] = {
            "name": m.name, "size": size,
            "components": [
                {"type": "Image", "sprite": "Images/Minigames/Tangram/%s_outline" % m.name, "raycastTarget": False},
                {"type": "TangramModel", "img": "Images/Minigames/Tangram/%s" % m.name, "yReflect": False},
            ],
            "children": children,
        }
    return out


def tangram_offer():
    children = [
        {"name": "Title", "size": [560, 100], "position": [90, 250],
         "components": [{"type": "Image", "sprite": "Images/Service/ribbon", "raycastTarget": False}],
         "children": [text("TitleText", [420, 60], [0, 8], 46, [1, 1, 1, 1], bold=True, key="Minigames_TangramTitle")]},
        text("MessageText", [760, 250], [0, 20], 44, min_font=24),
        pill_button("PlayButton", "Minigames_Play", [0, -210]),
    ]
    doc = frame("TangramOfferDialog", [{
        "type": "PopUpMessage", "imageContainer": "CatContainer", "catImage": "CatContainer/CatImage",
        "messageText": "Message/Panel/MessageText", "closeButton": "Message/Panel/PlayButton"}],
        children, [900, 660])
    doc["children"][1]["children"][0]["children"][2]["components"].append(
        {"type": "OpenSceneOnClick", "scene": "TangramScene"})
    return doc


def carpets():
    """Colour by number: one template per carpet of carpets.py, its pieces back to front, each with
    its blank picture (which takes the taps), its painted picture over it and its number."""
    sys.path.insert(0, os.path.join(REPO, "tools", "art"))
    from pawart import carpets as cp, gift_minigames as gm
    out = {}
    for d in cp.DESIGNS:
        problems = cp.check(d)
        if problems:
            raise SystemExit("\n".join(problems))
        children = []
        for i, (poly, paint) in enumerate(d.pieces):
            x0, y0, x1, y1 = cp.bounds(poly)
            cx, cy = cp.centre(poly)
            m = 2 * gm.CARPET_MARGIN
            picture = "Images/Minigames/Carpet/%s_%d" % (d.name, i)
            children.append({
                "name": "Piece_%d" % i, "size": [round(x1 - x0 + m, 2), round(y1 - y0 + m, 2)],
                "position": [round(cx - cp.W / 2, 2), round(cp.H / 2 - cy, 2)],
                "components": [{"type": "Image", "sprite": picture, "alphaHitThreshold": 0.5},
                               {"type": "CarpetPiece", "paint": paint}],
                "children": [
                    {"name": "Painted", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0],
                     "components": [{"type": "Image", "sprite": picture + "_painted", "raycastTarget": False,
                                     "alpha": 0}]},
                    {"name": "Number", "size": [84, 84],
                     "components": [{"type": "Text", "text": str(paint), "fontSize": 54, "fontStyle": "Bold",
                                     "color": COCOA}]},
                ]})
        out[d.name] = {
            "name": d.name, "size": [cp.W + 2 * gm.FRINGE, cp.H + 40],
            "components": [{"type": "Image", "sprite": "Images/Minigames/Carpet/base", "raycastTarget": False}],
            "children": [{"name": "Pieces", "size": [cp.W, cp.H], "children": children}],
        }
    return out


def write_folder(folder, docs):
    os.makedirs(folder, exist_ok=True)
    for old in os.listdir(folder):
        if old.endswith(".json") and old[:-5] not in docs:
            os.remove(os.path.join(folder, old))
    for name, doc in docs.items():
        write(os.path.join(folder, name + ".json"), doc)


def main():
    for name, doc in (("GiftItemDialog", gift_dialog()), ("EndMinigameDialog", end_dialog()),
                      ("TangramOfferDialog", tangram_offer())):
        write(os.path.join(OUT, name + ".json"), doc)
    folder = os.path.join(OUT, "Tangram")
    os.makedirs(folder, exist_ok=True)
    models = tangram_models()
    for old in os.listdir(folder):
        if old.endswith(".json") and old[:-5] not in models:
            os.remove(os.path.join(folder, old))
    for name, doc in models.items():
        write(os.path.join(folder, name + ".json"), doc)
    write_folder(os.path.join(OUT, "ColorByNumber"), carpets())


if __name__ == "__main__":
    main()
