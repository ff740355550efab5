#!/usr/bin/env python3
"""Writes the templates of the second rating popup and of the VIP page under
assets/Prefabs/Features/: RatingPopup (five stars, the five-star gem reward and a confirm
button; the home stack lists it), VipPopup (buy panel, daily panel and the information bubble)
and RewardItemVipUI (one VIP reward cell).

    python3 tools/features/generate_rating_vip_prefabs.py
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import genlib  # noqa: E402
from genlib import img, label, node, panel, pinned, rt, stretch, txt  # noqa: E402

home = genlib.tool("home/generate_home_prefabs.py")
write = home.write

F = "Prefabs/Features/"


def anim_button(name, sprite, text, x, y, w, h, size=48, outline="#0d3d18ff", ax=0.5, ay=0.5):
    """A button with the press animation (ButtonAnimation) and a title."""
    return node(name, [pinned(x, y, w, h, ax, ay), img("Sprites/UI/" + sprite, sliced=36), {"type": "ButtonAnimation", "txtTitle": "Title"}],
                [node("Title", [stretch(offsetMin=[24, 18], offsetMax=[-24, -6]), txt(text, size, outline=outline)])])


def star(name, x, size):
    return node(name, [pinned(x, 0, size, size), img(home.HOME + "Star", aspect=True), {"type": "ButtonAnimation"}])


def rating_popup():
    p = panel(960, 820, 0, "Title", "RATE ZENTRIX")
    p["children"] += [
        label("Content", "How many stars would you give the game?", 0, -190, 860, 110, 42, ay=1, bold=False, outline=None),
        genlib.star_row(60, star),
        node("RewardSet", [pinned(0, -110, 420, 110)],
             [node("Icon", [pinned(-90, 0, 96, 96), img("Sprites/Icons/Gem", raycast=False, aspect=True)]),
              label("Amount", "x100", 60, 0, 220, 90, 56, color="#ffe27aff")], active=False),
        anim_button("BtnConfirm", "ButtonGreen", "CONFIRM", 0, 90, 460, 130, ay=0),
    ]
    return node("RatingPopup", [stretch(), img(color="#040614cc"),
                                {"type": "RatingPopup", "isInitStart": False, "rectPopup": "Panel",
                                 "_btnConfirm": "Panel/BtnConfirm",
                                 "_btnStars": genlib.star_paths(),
                                 "_rewardSet": "Panel/RewardSet"}],
                [p], active=False)


def reward_item():
    return node("RewardItemVipUI", [pinned(0, 0, 180, 200), img("Sprites/UI/ItemCell", sliced=30),
                                    {"type": "RewardItemVipUI", "imagAvata": "Avatar", "txtValue": "Value"}],
                [node("Avatar", [pinned(0, 20, 120, 120), img("Sprites/Icons/Gem", raycast=False, aspect=True)]),
                 node("Value", [rt(anchorMin=[0, 0], anchorMax=[1, 0], pivot=[0.5, 0], sizeDelta=[0, 50], anchoredPosition=[0, 8]),
                                txt("", 36, color="#ffe27aff")])])


def row(name, y):
    return node(name, [pinned(0, y, 860, 220), {"type": "HorizontalLayoutGroup", "spacing": 24, "childAlignment": "MiddleCenter",
                                                "childControlWidth": False, "childControlHeight": False,
                                                "childForceExpandWidth": False, "childForceExpandHeight": False}])


def vip_popup():
    buy = panel(960, 1180, 0, "Title", "VIP")
    buy["name"] = "BuyPopup"
    buy["children"] += [
        label("Content", "Daily gems and no ads for 30 days.", 0, -180, 860, 90, 42, ay=1, bold=False, outline=None),
        row("Items", 120),
        label("OldPrice", "", 0, -140, 400, 70, 40, color="#9aa3c0ff"),
        label("Price", "", 0, -230, 400, 90, 60, color="#ffe27aff"),
        anim_button("BtnBuy", "ButtonGreen", "BUY", 0, 80, 460, 140, ay=0),
        node("BtnClose", [pinned(-40, -40, 120, 120, 1, 1, 0.5, 0.5), img("Sprites/UI/ButtonClose"), {"type": "ButtonAnimation"}]),
    ]
    daily = panel(960, 900, 0, "Title", "VIP DAILY")
    daily["name"] = "DailyPopup"
    daily["active"] = False
    daily["children"] += [
        row("Rewards", 40),
        node("BtnClaim", [pinned(0, 80, 460, 140, 0.5, 0), img("Sprites/UI/ButtonGreen", sliced=36), {"type": "ButtonBase", "txtTitle": "Title"}],
             [node("Title", [stretch(offsetMin=[24, 18], offsetMax=[-24, -6]), txt("CLAIM", 52, outline="#0d3d18ff")])]),
    ]
    bubble = node("Infor", [pinned(0, 0, 420, 120), img("Sprites/UI/TalkBox", sliced=48, raycast=False)],
                  [node("Text", [stretch(offsetMin=[20, 10], offsetMax=[-20, -10]), txt("", 34, bold=False, outline=None)])],
                  active=False)
    return node("VipPopup", [stretch(), img(color="#040614cc"),
                             {"type": "VipPopup", "isInitStart": False, "buyPopup": "BuyPopup", "btnBuy": "BuyPopup/BtnBuy",
                              "btnClose": "BuyPopup/BtnClose", "txtOldPrice": "BuyPopup/OldPrice", "txtPrice": "BuyPopup/Price",
                              "dailyPopup": "DailyPopup", "btnClaim": "DailyPopup/BtnClaim", "rewardDailyParent": "DailyPopup/Rewards",
                              "itemParent": "BuyPopup/Items", "inforParent": "Infor", "itemPrefab": F + "RewardItemVipUI"}],
                [buy, daily, bubble], active=False)


def main():
    write(F + "RatingPopup", rating_popup())
    write(F + "VipPopup", vip_popup())
    write(F + "RewardItemVipUI", reward_item())


if __name__ == "__main__":
    main()
