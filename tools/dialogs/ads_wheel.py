#!/usr/bin/env python3
"""Writes the templates of the wheel of fortune and of the advertising dialogs:

    python3 tools/dialogs/ads_wheel.py

The wheel dialog holds both faces (five and eight sectors; the game shows one), the rim and hub
over them, the paw at the top, the win glow where the winning sector comes to rest, and the spin,
collect and close buttons. Every sector sits on the wheel's centre, turned about the hub so that
its centre line points (i + 1/2) sector widths round from the top: the edges between sectors are
at whole widths, where the paw's tick band starts. The interstitial offer dialog follows the frame
of the game's message dialog. The output is committed; run this after changing it.
"""

import importlib.util
import json
import os

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(REPO, "assets", "Templates", "Dialogs")

_spec = importlib.util.spec_from_file_location("mgt", os.path.join(REPO, "tools", "minigames", "templates.py"))
mgt = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(mgt)
text, pill_button = mgt.text, mgt.pill_button

WHITE = [1, 1, 1, 1]
# The five-sector face: 5 4 3 2 1 clockwise from the top; the eight-sector face puts a 1 between
# every two bigger wins.
FACES = {5: [5, 1, 3, 2, 4], 8: [5, 1, 3, 1, 4, 1, 2, 1]}
SECTOR_SIZE = {5: [372, 314], 8: [249, 314]}
# The wedge's apex (the hub) lies 4 px above the picture's bottom edge.
APEX_PIVOT = [0.5, 4 / 314]
WHEEL = 680
WHEEL_Y = 0


def face(sectors):
    """One face; its fields name the sectors by their path from the dialog's root."""
    width = 360.0 / sectors
    base = "Message/Panel/Wheel/%dSectors/" % sectors
    names = {5: "Five", 4: "Four", 3: "Three", 2: "Two"}
    children, ones, fields = [], [], {}
    for i, value in enumerate(FACES[sectors]):
        if value == 1:
            name = "One_%d" % len(ones)
            ones.append(base + name)
        else:
            name = names[value]
            fields[name.lower()] = base + name
        # Clockwise on screen is a negative engine angle.
        children.append({"name": name, "size": SECTOR_SIZE[sectors], "pivot": APEX_PIVOT, "position": [0, 0],
                         "rotation": round(-(i + 0.5) * width, 4),
                         "components": [{"type": "Image", "sprite": "Images/Service/wheel%d_sector_%d" % (sectors, value),
                                         "raycastTarget": False}]})
    ui = {"type": "WheelOfFortuneUI", "one": ones}
    ui.update(fields)
    return {"name": "%dSectors" % sectors, "size": [WHEEL, WHEEL], "components": [ui], "children": children}


def wheel_dialog():
    face_paths = {5: "Message/Panel/Wheel/5Sectors", 8: "Message/Panel/Wheel/8Sectors"}
    wheel = {"name": "Wheel", "size": [WHEEL, WHEEL], "position": [0, WHEEL_Y], "children": [
        {"name": "Glow", "size": [WHEEL + 120, WHEEL + 120],
         "components": [{"type": "Image", "sprite": "Images/Service/wheel_glow", "raycastTarget": False}]},
        face(5), face(8),
        {"name": "Rim", "size": [WHEEL, WHEEL],
         "components": [{"type": "Image", "sprite": "Images/Service/wheel_rim", "raycastTarget": False}]},
        {"name": "WinEffect", "size": [300, 300], "position": [0, 200], "active": False,
         "components": [{"type": "Image", "sprite": "Images/Service/wheel_win", "raycastTarget": False}]},
        {"name": "Hub", "size": [140, 140],
         "components": [{"type": "Image", "sprite": "Images/Service/wheel_hub", "raycastTarget": False}]},
        # Hangs from above the rim; its tip reaches between the rim's lights.
        {"name": "Paw", "size": [120, 170], "pivot": [0.5, 1], "position": [0, WHEEL / 2 + 130],
         "components": [{"type": "Image", "sprite": "Images/Service/wheel_paw", "raycastTarget": False}]},
    ]}
    close = {"name": "CloseButton", "size": [128, 128], "position": [410, 560], "active": False,
             "components": [{"type": "Image", "sprite": "Images/Service/btn_close"},
                            {"type": "Button", "pressedSprite": "Images/Service/btn_close_pressed"}]}
    children = [
        {"name": "Ribbon", "size": [640, 160], "position": [0, 560],
         "components": [{"type": "Image", "sprite": "Images/Service/ribbon", "raycastTarget": False}],
         "children": [text("Title", [460, 70], [0, 14], 52, WHITE, bold=True, key="WheelOfFortune_Title")]},
        wheel,
        text("ResultText", [760, 90], [0, -425], 48, bold=True, key="WheelOfFortune_Hint"),
        pill_button("SpinButton", "WheelOfFortune_Spin", [0, -560], size=(420, 130)),
        dict(pill_button("AcceptButton", "WheelOfFortune_Collect", [0, -560], "yellow", size=(420, 130)),
             active=False),
        close,
    ]
    return {
        "name": "WheelOfFortune", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0],
        "components": [
            {"type": "HideDialogScript", "container": "Message/Panel", "destroyOnlyByCloseButton": True},
            {"type": "DialogAnimations", "cat": "CatContainer", "shadow": "Shadow", "message": "Message",
             "hideDialog": "."},
            {"type": "WheelOfFortune", "maxSpeedDegreesPerSec": 180, "timeToReachMaxSpeedSec": 4,
             "totalRotations": 6, "pawReturnTime": 0.1,
             "fiveSectors": face_paths[5], "eightSectors": face_paths[8],
             "spinButton": "Message/Panel/SpinButton", "acceptButton": "Message/Panel/AcceptButton",
             "close": "Message/Panel/CloseButton", "catsPaw": "Message/Panel/Wheel/Paw",
             "winEffect": "Message/Panel/Wheel/WinEffect", "resultText": "Message/Panel/ResultText"},
        ],
        "children": [
            {"template": "Templates/Dialogs/Parts/Shadow"},
            {"name": "Message", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0],
             "components": [{"type": "CanvasGroup"}],
             "children": [{"name": "Panel", "size": [960, 1320], "position": [0, -20],
                           "components": [{"type": "Image", "sprite": "Images/Dialogs/dialog_panel"}],
                           "children": children}]},
            # The cat sits beside the spin button, clear of the wheel.
            {"template": "Templates/Dialogs/Parts/Cat", "position": [-330, -500], "scale": 0.8},
        ],
    }


def interstitial_dialog():
    children = [
        {"name": "NameRibbon", "size": [520, 110], "position": [90, 330],
         "components": [{"type": "Image", "sprite": "Images/Service/ribbon", "raycastTarget": False}],
         "children": [text("NameText", [380, 64], [0, 8], 48, WHITE, bold=True)]},
        {"name": "PhotoFrame", "size": [250, 250], "position": [290, 140],
         "components": [{"type": "Image", "sprite": "Images/Service/photo_frame", "raycastTarget": False}],
         "children": [{"name": "Photo", "size": [200, 200],
                       "components": [{"type": "Image", "sprite": "Images/Cats/Cat01/default",
                                       "preserveAspect": True, "raycastTarget": False}]}]},
        text("DescriptionText", [560, 330], [-150, 10], 42, min_font=22),
        pill_button("InterstitialAcceptButton", "Ads_Watch", [0, -250]),
    ]
    return mgt.frame("InterstitialDialog", [{
        "type": "InterstitialDialog", "name": "Message/Panel/NameRibbon/NameText",
        "photo": "Message/Panel/PhotoFrame/Photo", "description": "Message/Panel/DescriptionText",
        "acceptButton": "Message/Panel/InterstitialAcceptButton"}], children, [900, 760])


def main():
    for name, doc in (("WheelOfFortune", wheel_dialog()), ("InterstitialDialog", interstitial_dialog())):
        mgt.write(os.path.join(OUT, name + ".json"), doc)


if __name__ == "__main__":
    main()
