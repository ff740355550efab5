#!/usr/bin/env python3
"""Writes the templates of the home widgets and pages that no screen opens yet, so that screens
authored later can place them (and `zentrix --check-assets` builds each one):

  Prefabs/Home/ModePlayButton      a play-mode button that unfolds to show what unlocks it
  Prefabs/Home/ButtonUseItem       a start item's use button with its count and a buy-more button
  Prefabs/Home/BuyItemStartGameUI  one pack of a start item: texts, count, cost and a buy button
  Prefabs/Home/PopupBuyItem        the buy popup of a start item, with three pack slots
  Prefabs/Home/AircraftPartShow    the ship or drone parts a campaign level gives
  Prefabs/Home/StartPage           the start page (a title over the backdrop)
  Prefabs/Home/FuelCountDownShow   the energy countdown's place holder

    python3 tools/home/generate_home_widgets.py
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import genlib  # noqa: E402
from genlib import img, label, node, panel, pinned, rt, stretch, txt  # noqa: E402

home = genlib.tool("home/generate_home_prefabs.py")
write = home.write

H = "Prefabs/Home/"
PACK_SLOTS = 3


def animated_button(name, sprite, x, y, w, h, ax=0.5, ay=0.5, sliced=None):
    """A button of the ButtonAnimation kind (the shared button templates carry a ButtonBase)."""
    return node(name, [pinned(x, y, w, h, ax, ay), img(sprite, sliced=sliced), {"type": "ButtonAnimation"}])


# Closed it shows only its icon (163 wide: the width it keeps as hideWidth); open, 900 wide, the
# body beside the icon tells what unlocks the mode.
def mode_play_button():
    body = node("Body", [rt(anchorMin=[0, 0], anchorMax=[1, 1], pivot=[0, 0.5], offsetMin=[170, 10], offsetMax=[-20, -10])],
                [node("InfoIcon", [pinned(0, 0, 100, 100, 0, 0.5), img(home.HOME + "Lock", raycast=False, aspect=True)]),
                 node("Description", [stretch(offsetMin=[120, 0], offsetMax=[0, 0]),
                                      txt("Unlock At Level 1", 40, align="MiddleLeft")])], active=False)
    return node("ModePlayButton", [pinned(0, 0, 163, 160, 0, 0.5), img(home.HOME + "ModeCard", sliced=40),
                                   {"type": "ModePlayButton", "_imgIcon": "Icon", "_imgIconInfor": "Body/InfoIcon",
                                    "txtDescription": "Body/Description", "_body": "Body", "_rectButton": "."}],
                [node("Button", [stretch(), img(color="#00000000"), {"type": "ButtonAnimation"}]),
                 node("Icon", [pinned(82, 0, 120, 120, 0, 0.5), img("Sprites/Icons/Energy", raycast=False, aspect=True)]),
                 body])


def button_use_item():
    buy_more = node("BuyMore", [pinned(-6, -6, 70, 70, 1, 1), img("Sprites/UI/ButtonGreen", sliced=20), {"type": "ButtonBase"}],
                    [node("Plus", [stretch(), txt("+", 48, outline="#0b3a14ff")])])
    return node("ButtonUseItem", [pinned(0, 0, 180, 180), img("Sprites/UI/ItemCell", sliced=30), {"type": "ButtonBase"},
                                  {"type": "ButtonUseItem", "Icon": "Icon", "Number": "Number", "BuyMore": "BuyMore",
                                   "BaseButton": "."}],
                [node("Icon", [pinned(0, 8, 120, 120), img("Sprites/Icons/RandomBooster", raycast=False, aspect=True)]),
                 label("Number", "0", -12, 10, 120, 50, 38, ax=1, ay=0, align="LowerRight"),
                 buy_more])


def buy_item_start_game_ui():
    return node("BuyItemStartGameUI", [pinned(0, 0, 860, 200), img("Sprites/UI/PanelInner", sliced=30),
                                       {"type": "BuyItemStartGameUI", "Icon": "Icon", "ButtonBuy": "ButtonBuy",
                                        "Description": "Description", "SubDescription": "SubDescription",
                                        "NumberPlus": "Icon/NumberPlus", "Cost": "ButtonBuy/Cost"}],
                [node("Icon", [pinned(100, 0, 100, 100, 0, 0.5), img("Sprites/Icons/RandomBooster", raycast=False, aspect=True)],
                      [label("NumberPlus", "x1", 0, -6, 120, 40, 30, ay=0, align="LowerCenter")]),
                 label("Description", "", 230, 30, 370, 60, 36, ax=0, align="MiddleLeft"),
                 label("SubDescription", "", 230, -30, 370, 60, 28, ax=0, bold=False, color="#9fb4ffff", align="MiddleLeft", outline=None),
                 dict(animated_button("ButtonBuy", "Sprites/UI/ButtonYellow", -130, 0, 220, 110, 1, 0.5, sliced=36),
                      children=[node("Coin", [pinned(40, 0, 56, 56, 0, 0.5), img("Sprites/Icons/Gem", raycast=False, aspect=True)]),
                                node("Cost", [stretch(offsetMin=[70, 8], offsetMax=[-12, -4]), txt("0", 40, outline="#5a3404ff")])])])


def popup_buy_item():
    p = panel(960, 1200, 0, "MainName", "")
    slots = []
    for i in range(PACK_SLOTS):
        slots.append({"template": H + "BuyItemStartGameUI", "name": "Pack%d" % (i + 1),
                      "overrides": {":RectTransform": {"anchoredPosition": [0, 220 - i * 220]}}})
    # The picture is shown at 1.4 times its own size (about 180 high), the packs' icons at 1.5.
    p["children"] += [node("Main", [pinned(0, -170, 160, 160, 0.5, 1), img("Sprites/Icons/RandomBooster", raycast=False, aspect=True)]),
                      label("Description", "", 0, -380, 860, 100, 36, ay=1, bold=False, outline=None),
                      node("Packs", [pinned(0, -500, 860, 660, 0.5, 1)], slots),
                      animated_button("BtnExit", "Sprites/UI/ButtonClose", -30, -30, 110, 110, 1, 1)]
    return node("PopupBuyItem", [stretch(), img(color="#040614cc"),
                                 {"type": "PopupBuyItem", "BuyItems": ["Panel/Packs/Pack%d" % (i + 1) for i in range(PACK_SLOTS)],
                                  "Main": "Panel/Main", "Description": "Panel/Description", "MainName": "Panel/Header/MainName",
                                  "_btnExit": "Panel/BtnExit"}],
                [p], active=False)


def aircraft_part_show():
    return node("AircraftPartShow", [pinned(0, 0, 150, 170), img("Sprites/UI/ItemCell", sliced=30),
                                     {"type": "AircraftPartShow", "_aircraft": "Ship", "_txtNum": "txtCurrent",
                                      "_partIcon": "ImgIcon", "_checkedPanel": "Checked"}],
                [node("ImgIcon", [pinned(0, 12, 111, 111), img("Sprites/Icons/ShipDebris_D", raycast=False, aspect=True)]),
                 label("txtCurrent", "0", 0, 6, 140, 44, 34, ay=0),
                 node("Checked", [stretch(), img("Sprites/UI/ItemCellSelected", sliced=30, raycast=False)], active=False)])


def fuel_count_down_show():
    return node("FuelCountDownShow", [pinned(0, 0, 200, 36), {"type": "FuelCountDownShow"}])


def main():
    write(H + "ModePlayButton", mode_play_button())
    write(H + "ButtonUseItem", button_use_item())
    write(H + "BuyItemStartGameUI", buy_item_start_game_ui())
    write(H + "PopupBuyItem", popup_buy_item())
    write(H + "AircraftPartShow", aircraft_part_show())
    write(H + "StartPage", home.empty_page("StartPage", "START"))
    write(H + "FuelCountDownShow", fuel_count_down_show())


if __name__ == "__main__":
    main()
