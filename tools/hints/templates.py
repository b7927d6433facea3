#!/usr/bin/env python3
"""Writes the templates of the hint dialogs: the content-pack news, the tracking question, the
room promotion, and the offers of the reward cycle (silver for a video, its last offer and its
end, gold for another video, the thanks), the coins-for-video hint and the daily wheel.

    python3 tools/hints/templates.py

They follow the frame of the game's message dialog (shadow, panel, close button, the cat on the
panel's corner). The output is committed; run this after changing it and commit both.
"""

import json
import os

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(REPO, "assets", "Templates", "Hints")
COCOA = [0.36, 0.24, 0.18, 1]
WHITE = [1, 1, 1, 1]


def text(name, size, pos, font, color=COCOA, bold=False, key=None, min_font=24):
    comps = [{"type": "Text", "fontSize": font, "color": color, "bestFit": True, "minFontSize": min_font}]
    if bold:
        comps[0]["fontStyle"] = "Bold"
    if key:
        comps.append({"type": "DialogText", "key": key})
    return {"name": name, "size": size, "position": pos, "components": comps}


def pill_button(name, key, pos, colour="green", size=(380, 120), extra=(), icon=None):
    shade = {"green": [0.25, 0.38, 0.2, 0.45], "yellow": [0.45, 0.32, 0.1, 0.45],
             "grey": [0.3, 0.3, 0.3, 0.45], "blue": [0.15, 0.25, 0.4, 0.45]}[colour]
    inset = [-48 - (90 if icon else 0), -36]
    shift = 40 if icon else 0

    def label(n, dy, c):
        comps = [{"type": "Text", "fontSize": 52, "fontStyle": "Bold", "color": c, "bestFit": True, "minFontSize": 28}]
        if key:
            comps.append({"type": "DialogText", "key": key})
        return {"name": n, "anchorMin": [0, 0], "anchorMax": [1, 1], "size": inset, "position": [shift, dy],
                "components": comps}

    children = [label("LabelShadow", 0, shade), label("Label", 4, WHITE)]
    if icon:
        children.append({"name": "Icon", "anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "size": [78, 78],
                         "position": [66, 4],
                         "components": [{"type": "Image", "sprite": icon, "preserveAspect": True,
                                         "raycastTarget": False}]})
    return {"name": name, "size": list(size), "position": pos,
            "components": [{"type": "Image", "sprite": "Images/Service/button_%s" % colour},
                           {"type": "Button", "pressedSprite": "Images/Service/button_%s_pressed" % colour}]
            + list(extra),
            "children": children}


def frame(name, components, panel_children, panel_size):
    return {
        "name": name, "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0],
        "components": [
            {"type": "HideDialogScript", "closeButton": "Message/CloseButton", "container": "Message/Panel"},
            {"type": "DialogAnimations", "cat": "CatContainer", "shadow": "Shadow", "message": "Message",
             "hideDialog": "."},
        ] + components,
        "children": [
            {"template": "Templates/Dialogs/Parts/Shadow"},
            {"name": "Message", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0],
             "components": [{"type": "CanvasGroup"}],
             "children": [
                 {"name": "Panel", "size": panel_size, "position": [0, -80],
                  "components": [{"type": "Image", "sprite": "Images/Dialogs/dialog_panel"}],
                  "children": panel_children},
                 {"template": "Templates/Dialogs/Parts/CloseButton"},
             ]},
            {"template": "Templates/Dialogs/Parts/Cat"},
        ],
    }


def message_with(name, button):
    """The message dialog whose button does something more than closing it."""
    children = [text("MessageText", [760, 330], [0, 56], 46, min_font=26), button]
    return frame(name, [{"type": "PopUpMessage", "imageContainer": "CatContainer", "catImage": "CatContainer/CatImage",
                         "messageText": "Message/Panel/MessageText",
                         "closeButton": "Message/Panel/" + button["name"]}], children, [900, 640])


def ribbon(key, pos, width=560):
    return {"name": "Title", "size": [width, 100], "position": pos,
            "components": [{"type": "Image", "sprite": "Images/Service/ribbon", "raycastTarget": False}],
            "children": [text("TitleText", [width - 140, 60], [0, 8], 46, WHITE, bold=True, key=key)]}


def room_promotion():
    children = [
        ribbon(None, [130, 400], 540),
        {"name": "RoomFrame", "size": [600, 380], "position": [0, 140],
         "components": [{"type": "Image", "sprite": "Images/Service/panel_inset", "raycastTarget": False}],
         "children": [{"name": "RoomPicture", "size": [560, 340],
                       "components": [{"type": "Image", "preserveAspect": True, "raycastTarget": False}]}]},
        text("MessageText", [760, 120], [0, -130], 40, key="Hint_RoomPromo", min_font=22),
        pill_button("BuyButton", None, [0, -290], "yellow", (360, 120), icon="Images/Service/icon_purrgems"),
    ]
    return frame("RoomPromotion", [{"type": "LevelPromoDialog", "title": "Message/Panel/Title/TitleText",
                                    "picture": "Message/Panel/RoomFrame/RoomPicture",
                                    "price": "Message/Panel/BuyButton/Label",
                                    "buyButton": "Message/Panel/BuyButton"}], children, [900, 920])


def popup(extra_fields=None):
    c = {"type": "PopUpMessage", "imageContainer": "CatContainer", "catImage": "CatContainer/CatImage",
         "messageText": "Message/Panel/MessageText"}
    c.update(extra_fields or {})
    return c


def reward_row(pos, icon="Images/Service/icon_money"):
    return {"name": "Reward", "size": [420, 110], "position": pos,
            "components": [{"type": "Image", "sprite": "Images/Service/balance_pill", "raycastTarget": False}],
            "children": [
                {"name": "Icon", "anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "size": [96, 96], "position": [60, 0],
                 "components": [{"type": "Image", "sprite": icon, "preserveAspect": True, "raycastTarget": False}]},
                text("RewardText", [280, 80], [50, 0], 60, COCOA, bold=True),
            ]}


def offer(name, key, component, reward=None):
    """A question with a video behind yes: the text, what it pays, watch and no-thanks buttons."""
    children = [text("MessageText", [760, 230], [0, 150], 44, key=key, min_font=24)]
    if reward:
        children.append(reward)
    children += [
        pill_button("YesButton", "Hint_Watch", [170, -250], "green", (340, 120), icon="Images/Service/btn_video"),
        pill_button("NoButton", "Hint_NoThanks", [-190, -250], "grey", (300, 120)),
    ]
    component.update({"yesButton": "Message/Panel/YesButton", "noButton": "Message/Panel/NoButton"})
    return frame(name, [popup(), component], children, [900, 780])


def message(name, key, button_key="Dialogs_Ok", extra=()):
    button = pill_button("OkButton", button_key, [0, -204], size=(340, 120), extra=list(extra))
    children = [text("MessageText", [760, 330], [0, 56], 46, key=key, min_font=26), button]
    return frame(name, [popup({"closeButton": "Message/Panel/OkButton"})], children, [900, 640])


def main():
    silver = lambda final: offer(
        "SilverOfferFinal" if final else "SilverOffer", "Hint_SilverOfferFinal" if final else "Hint_SilverOffer",
        {"type": "HintRVForSilver", "finalOffer": final, "rewardText": "Message/Panel/Reward/RewardText"},
        reward_row([0, -40]))
    docs = {
        "SilverOffer": silver(False),
        "SilverOfferFinal": silver(True),
        "SilverOfferEnd": message("SilverOfferEnd", "Hint_SilverOfferEnd"),
        "GoldOfferDialog": offer("GoldOfferDialog", "Hint_GoldOffer", {"type": "HintMoreGoldPurrgemsWF"},
                                 reward_row([0, -40], "Images/Service/icon_purrgems")),
        "ThanksDialog": message("ThanksDialog", "Hint_Thanks"),
        "RewardedVideoHint": message("RewardedVideoHint", None, "Hint_Watch",
                                     [{"type": "HintRewardedVideoButton"}]),
        "DailyWheelDialog": message("DailyWheelDialog", None, "Hint_Spin", [{"type": "DailyWoFButton"}]),
        "ShopPackDialog": message_with(
            "ShopPackDialog", pill_button("OkButton", "Hint_ShopPackButton", [0, -204], extra=[{"type": "ShopPackButton"}])),
        "IDFADialog": message_with(
            "IDFADialog", pill_button("OkButton", "Dialogs_Ok", [0, -204], size=(300, 120),
                                      extra=[{"type": "HintIDFAButton"}])),
        "RoomPromotion": room_promotion(),
    }
    # What the gold offer pays is the wheel's and the video's own; the row shows a gold coin only.
    docs["GoldOfferDialog"]["children"][1]["children"][0]["children"][1]["children"][1]["components"].append(
        {"type": "DialogText", "key": "Hint_GoldOfferReward"})
    os.makedirs(OUT, exist_ok=True)
    for name, doc in docs.items():
        with open(os.path.join(OUT, name + ".json"), "w", encoding="utf-8") as fh:
            json.dump(doc, fh, indent=2)
            fh.write("\n")


if __name__ == "__main__":
    main()
