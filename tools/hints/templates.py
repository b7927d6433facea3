#!/usr/bin/env python3
"""Writes the templates of the hint dialogs: the content-pack news, the tracking question, the
room promotion, and the offers of the reward cycle (silver for a video, its last offer and its
end, gold for another video, the thanks), the coins-for-video hint and the daily wheel.

    python3 tools/hints/templates.py

They follow the frame of the game's message dialog (shadow, panel, close button, the cat on the
panel's corner). The output is committed; run this after changing it and commit both.
"""

import os
import sys

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(REPO, "assets", "Templates", "Hints")

sys.path.insert(0, os.path.join(REPO, "tools", "dialogs"))
from dialog_parts import COCOA, WHITE, frame, pill_button, text, write  # noqa: E402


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
        write(os.path.join(OUT, name + ".json"), doc)


if __name__ == "__main__":
    main()
