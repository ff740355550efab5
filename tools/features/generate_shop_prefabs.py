#!/usr/bin/env python3
"""Writes the shop's templates under assets/Prefabs/Features/ from the existing UI sprites: the
shop page with its sections, the shop cells, the shop popup, and the sale-pack views.

    python3 tools/features/generate_shop_prefabs.py

The home stack lists the shop page (tools/home/generate_home_prefabs.py, PAGE_FOLDERS); the
shop popup and the sale-pack popup sit on the popup stack (assets/Prefabs/UI/HUDPopup.json).
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import genlib  # noqa: E402
from genlib import background, button, img, label, node, panel, pinned, rt, stretch, txt  # noqa: E402

home = genlib.tool("home/generate_home_prefabs.py")
write = home.write

F = "Prefabs/Features/"
RED_DOT = "Sprites/UI/RedDot"
GOLD = "#ffe27aff"
CELL_W, CELL_H = 310, 440


def dot(name="Dot", x=-14, y=-14, size=52):
    return node(name, [pinned(x, y, size, size, 1, 1, 0.5, 0.5), img(RED_DOT, raycast=False)], active=False)


def vgroup(spacing=16, top=0, bottom=0, control_height=True):
    return {"type": "VerticalLayoutGroup", "spacing": spacing, "childAlignment": "UpperCenter",
            "padding": {"left": 0, "right": 0, "top": top, "bottom": bottom},
            "childControlWidth": False, "childControlHeight": control_height, "childForceExpandWidth": False,
            "childForceExpandHeight": False}


def hgroup(spacing=24, control_height=True):
    return {"type": "HorizontalLayoutGroup", "spacing": spacing, "childAlignment": "UpperCenter", "childControlWidth": False,
            "childControlHeight": control_height, "childForceExpandWidth": False, "childForceExpandHeight": False}


def fixed_height(h):
    return {"type": "LayoutElement", "preferredHeight": h}


def buy_button(name, y, w=270, h=96, template="ButtonYellow", x=0, ax=0.5):
    """A cell's buy button: a plain button for the cell's select listener and the button base for
    its title; the price is its title, with the currency's inline icon."""
    outline = "#5a3404ff" if template == "ButtonYellow" else "#0b3a12ff"
    return node(name, [pinned(x, y, w, h, ax, 0, 0.5, 0), img("Sprites/UI/" + template, sliced=36), {"type": "Button"},
                       {"type": "ButtonBase", "txtTitle": "Title", "clickScale": 0.95}],
                [node("Title", [stretch(offsetMin=[16, 12], offsetMax=[-16, -6]),
                                dict(txt("", 40, outline=outline), richText=True, wrap=False)])])


# ---------------------------------------------------------------- cells
def cell_parts():
    """The parts every shop cell shares: glow, name, icon, amount, uses text and red dot."""
    return [node("Glow", [pinned(0, 75, 250, 250), img("Sprites/UI/Shine", color="#7cc8ff40", raycast=False)]),
            node("Name", [pinned(0, -40, CELL_W - 20, 56, 0.5, 1), dict(txt("", 32, color="#d8e6ffff"), wrap=False)]),
            node("Icon", [pinned(0, 75, 150, 150), img(None, raycast=False, aspect=True)]),
            node("Amount", [pinned(0, -25, CELL_W - 20, 60), dict(txt("", 48, color=GOLD), wrap=False)]),
            node("TimeReset", [pinned(0, -78, CELL_W - 20, 34), dict(txt("", 26, color="#7cf0ffff", bold=False), wrap=False)])]


def shop_item():
    """A plain entry: the price is the button's title."""
    return node("ShopItem", [pinned(0, 0, CELL_W, CELL_H), img("Sprites/UI/ItemCell", sliced=30, raycast=False),
                             {"type": "ShopItem", "imgIcon": "Icon", "txtName": "Name", "txtAmount": "Amount", "btnSelect": "BtnBuy",
                              "txtPrice": "BtnBuy/Title", "txtTimeReset": "TimeReset", "notiGraphic": "Dot"}],
                cell_parts() + [buy_button("BtnBuy", 20), dot()])


def hot_parts():
    """The struck-through full price and the discount ribbon of a discounted entry."""
    return [node("OldPrice", [pinned(0, -78, CELL_W - 40, 40)],
                 [node("Text", [stretch(), dict(txt("", 30, color="#9aa4b1ff", bold=False, outline=None), wrap=False)],
                       [node("Strike", [pinned(0, 0, 150, 5), img(color="#ff5a5acc", raycast=False)])])]),
            node("Hot", [pinned(10, -78, 124, 60, 0, 1, 0, 1), img("Sprites/UI/ButtonRed", sliced=24, raycast=False)],
                 [node("Text", [stretch(offsetMin=[6, 4], offsetMax=[-6, -4]), dict(txt("", 34), wrap=False)])])]


def hot_item(kind):
    comp = {"type": kind, "imgIcon": "Icon", "txtName": "Name", "txtAmount": "Amount", "btnSelect": "BtnBuy",
            "txtPrice": "OldPrice/Text", "txtTimeReset": "TimeReset", "notiGraphic": "Dot",
            "txtHot": "Hot/Text", "goHot": "Hot", "txtPriceDiscount": "BtnBuy/Title"}
    parts = cell_parts()
    return node(kind, [pinned(0, 0, CELL_W, CELL_H), img("Sprites/UI/ItemCell", sliced=30, raycast=False), comp],
                parts + hot_parts() + [buy_button("BtnBuy", 20, template="ButtonGreen"), dot()])


# ---------------------------------------------------------------- shop page
def header(text):
    return node("Header", [rt(sizeDelta=[1000, 110]), fixed_height(110), img("Sprites/UI/PanelHeader", sliced=36, raycast=False)],
                [node("Title", [stretch(offsetMin=[20, 8], offsetMax=[-20, -6]), txt(text, 54, outline="#150a3aff", width=4)])])


def grid(columns=3):
    return node("Cells", [rt(sizeDelta=[1000, 0]),
                          {"type": "GridLayoutGroup", "cellSize": [CELL_W, CELL_H], "spacing": [25, 25], "constraint": "FixedColumnCount",
                           "constraintCount": columns, "childAlignment": "UpperCenter", "padding": {"left": 0, "right": 0, "top": 0, "bottom": 0}}])


def shop_panel(name, title, shop_type, prefab, width=1000, columns=3):
    children = [header(title)] if title else []
    cells = grid(columns)
    cells["components"][0]["sizeDelta"] = [width, 0]
    children.append(cells)
    return node(name, [rt(sizeDelta=[width, 0]), vgroup(18, 0, 10),
                       {"type": "ShopPanel", "shopType": shop_type, "contents": "Cells", "itemPrefab": F + prefab}], children)


def boosters_row():
    """The two booster sections side by side under one header."""
    row = node("Row", [rt(sizeDelta=[1000, 0]), hgroup(40)],
               [shop_panel("BoosterShop250", None, 250, "HotDealShopItem", CELL_W, 1),
                shop_panel("BoosterShop251", None, 251, "HotDealShopItem", CELL_W, 1)])
    return node("Boosters", [rt(sizeDelta=[1000, 0]), vgroup(18, 0, 10)], [header("BOOSTERS"), row])


def shop_page(offers):
    """The offers (the timed pack and the value packs) lead the page; the currencies follow."""
    sections = offers + [shop_panel("CoinShop", "COINS", 0, "ShopItem"),
                         shop_panel("GemShop", "GEMS", 1, "ShopItem"),
                         shop_panel("EnergyShop", "ENERGY", 2, "HotDealShopItem"),
                         boosters_row()]
    content = node("Content", [rt(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], sizeDelta=[0, 0], anchoredPosition=[0, 0]),
                               vgroup(40, 20, 60), {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}], sections)
    scroll = node("Scroll", [stretch(offsetMin=[0, 200], offsetMax=[0, -320]),
                             {"type": "ScrollRect", "content": "Viewport/Content", "viewport": "Viewport", "horizontal": False,
                              "vertical": True}],
                  [node("Viewport", [stretch(), img(color="#00000001"), {"type": "RectMask"}], [content])])
    panels = ["Scroll/Viewport/Content/" + s["name"] for s in offers]
    panels += ["Scroll/Viewport/Content/" + p for p in ("CoinShop", "GemShop", "EnergyShop")]
    panels += ["Scroll/Viewport/Content/Boosters/Row/BoosterShop250", "Scroll/Viewport/Content/Boosters/Row/BoosterShop251"]
    return node("ShopPage", [stretch(), img(color="#050818ff"),
                             {"type": "ShopPage", "isInitStart": False, "pageType": 1, "listShop": panels,
                              "rectView": "Scroll/Viewport", "content": "Scroll/Viewport/Content",
                              "coinShop": "Scroll/Viewport/Content/CoinShop", "gemShop": "Scroll/Viewport/Content/GemShop"}],
                [background(), scroll, label("Title", "SHOP", 0, -215, 700, 100, 76, ay=1, outline="#150a3aff", width=4)],
                active=False)


# ---------------------------------------------------------------- shop popup
def shop_popup():
    p = panel(1040, 640, 0, "Title", "SHOP")
    p["children"] += [
        node("Cells", [pinned(0, -35, 1000, CELL_H), hgroup(30, False)]),
        node("BtnClose", [pinned(-40, -40, 120, 120, 1, 1, 0.5, 0.5), img("Sprites/UI/ButtonClose"), {"type": "ButtonBase"}]),
    ]
    p["children"][0]["children"][0]["components"][1]["text"] = "SHOP"
    return node("ShopPopup", [stretch(), {"type": "ShopPopup", "isInitStart": False, "rectPopup": "Panel", "content": "Panel/Cells",
                                          "prefShopItem": F + "ShopItemPopup", "btnClose": "Panel/BtnClose", "btnBack": "Dim"}],
                [node("Dim", [stretch(), img(color="#040614cc"), {"type": "ButtonBase", "clickScale": 1}]), p], active=False)


# ---------------------------------------------------------------- sale packs
def reward_row(name, spacing=18):
    return node(name, [stretch(), {"type": "HorizontalLayoutGroup", "spacing": spacing, "childAlignment": "MiddleCenter",
                                   "childControlWidth": False, "childControlHeight": False, "childForceExpandWidth": False,
                                   "childForceExpandHeight": False}])


def sale_view(name, kind, info=False, timer=True, ship=False, w=1000, h=620):
    """A sale pack: picture, name and description at the top, the rewards in the middle, the
    price, the time left and the buy button at the bottom."""
    comp = {"type": kind, "packIcon": "Icon", "packName": "Name", "packDescription": "Description",
            "originPrice": "OldPrice", "currentPrice": "BtnBuy/Title", "saleTime": "Timer/Text", "buyButton": "BtnBuy",
            "normalRewardView": F + "SaleRewardItem", "normalRewardLayout": "Rewards/Normal",
            "specialRewardView": "Prefabs/Rewards/RewardItem", "specialRewardLayout": "Rewards/Special", "forceShowReward": False}
    rewards = node("Rewards", [pinned(0, -15, w - 60, 330)], [reward_row("Normal"), reward_row("Special")])
    if ship:
        # Fixed cells for the normal rewards on the left, the ship's preview on the right.
        rewards = node("Rewards", [pinned(0, -10, w - 60, 300)],
                       [node("Normal", [rt(anchorMin=[0, 0], anchorMax=[0.55, 1], sizeDelta=[0, 0])],
                             [{"template": F + "SaleRewardItem", "name": "Reward%d" % i,
                               "overrides": {":RectTransform": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
                                                                "anchoredPosition": [-95 + 190 * i, 0], "sizeDelta": [170, 170]}}}
                              for i in range(2)]),
                        node("Special", [rt(anchorMin=[0.55, 0], anchorMax=[1, 1], sizeDelta=[0, 0])],
                             [node("Glow", [pinned(0, 0, 360, 360), img("Sprites/UI/Shine", color="#ffd23a66", raycast=False)])])])
        comp["rewardItems"] = ["Rewards/Normal/Reward0", "Rewards/Normal/Reward1"]
        comp["lstAnimShipPopups"] = [{"iD": 54, "shipAnim": "Prefabs/ShipPreview/Ship-03"}]
    children = [
        node("Glow", [pinned(-w / 2 + 130, h / 2 - 130, 300, 300), img("Sprites/UI/Shine", color="#ffb13a55", raycast=False)]),
        node("Icon", [pinned(-w / 2 + 130, h / 2 - 130, 190, 190), img(None, raycast=False, aspect=True)]),
        node("Name", [pinned(120, h / 2 - 80, w - 300, 80), dict(txt("", 56, color=GOLD, align="MiddleLeft"), wrap=False)]),
        node("Description", [pinned(120, h / 2 - 175, w - 300, 100),
                             dict(txt("", 32, bold=False, align="UpperLeft", outline=None), richText=True)]),
        rewards,
        node("OldPrice", [pinned(w / 2 - 200, -h / 2 + 165, 300, 44), dict(txt("", 34, color="#9aa4b1ff", bold=False, outline=None), wrap=False)],
             [node("Strike", [pinned(0, 0, 170, 5), img(color="#ff5a5acc", raycast=False)])]),
        buy_button("BtnBuy", 26, 340, 110, x=-200, ax=1),
    ]
    if timer:
        children.append(node("Timer", [pinned(40, 40, 330, 80, 0, 0, 0, 0), img("Sprites/Home/CounterBg", sliced=40, raycast=False)],
                             [node("Clock", [pinned(40, 0, 64, 64, 0, 0.5), img("Sprites/UI/ReviveClock", raycast=False, aspect=True)]),
                              node("Text", [stretch(offsetMin=[84, 0], offsetMax=[-12, 0]), dict(txt("00:00:00", 40, color="#7cf0ffff"), wrap=False)])]))
    else:
        del comp["saleTime"]
    if info:
        comp["infoButton"] = "BtnInfo"
        children.append(button("ButtonBlue", "BtnInfo", "INFO", 40 + 330 + 40 + 100, 40 + 40, 200, 80, ax=0, ay=0, size=36))
    return node(name, [pinned(0, 0, w, h), img("Sprites/UI/PanelInner", sliced=30, raycast=False), comp], children)


def sale_section(name, title, shop_type, kind):
    view = sale_view("View", "LocalShopSaleView", info=kind == "LocalSaleShopPanel", timer=kind == "LocalSaleShopPanel")
    view["components"].insert(1, fixed_height(620))
    comp = {"type": kind, "shopType": shop_type, "contents": "View", "view": "View"}
    children = [header(title), view]
    if kind == "ValueShopPanel":
        comp.update(previousButton="View/BtnPrevious", nextButton="View/BtnNext")
        for side, x, text in (("BtnPrevious", -470, "<"), ("BtnNext", 470, ">")):
            view["children"].append(button("ButtonBlue", side, text, x, 0, 110, 150, size=64))
    return node(name, [rt(sizeDelta=[1000, 0]), vgroup(18, 0, 10), comp], children)


def pack_popup():
    p = node("Panel", [pinned(0, 0, 1040, 760), img("Sprites/UI/Panel", sliced=44)],
             [node("Header", [pinned(0, 40, 700, 130, 0.5, 1), img("Sprites/UI/PanelHeader", sliced=36, raycast=False)],
                   [node("Title", [stretch(offsetMin=[20, 10], offsetMax=[-20, -6]), txt("SPECIAL OFFER", 60, outline="#150a3aff", width=4)])]),
              sale_view("View", "LocalShopSaleView", w=980, h=640),
              sale_view("ViewShip", "LocalShopShipPopup", ship=True, w=980, h=640),
              node("BtnClose", [pinned(-30, -30, 120, 120, 1, 1, 0.5, 0.5), img("Sprites/UI/ButtonClose"), {"type": "ButtonBase"}])])
    for v in p["children"][1:3]:
        v["components"][0]["anchoredPosition"] = [0, -40]
    return node("LocalShopPackPopup", [stretch(), img(color="#040614cc"),
                                       {"type": "LocalShopPackPopup", "isInitStart": False, "rectPopup": "Panel", "view": "Panel/View",
                                        "viewShip": "Panel/ViewShip", "btnClose": "Panel/BtnClose"}],
                [p], active=False)


def sale_reward_item():
    return {"template": "Prefabs/Rewards/RewardItem", "name": "SaleRewardItem",
            "overrides": {":RectTransform": {"sizeDelta": [150, 150]}, "Select:Image": {"raycastTarget": False}}}


def main():
    write(F + "SaleRewardItem", sale_reward_item())
    write(F + "LocalShopPackPopup", pack_popup())
    write(F + "ShopItem", shop_item())
    write(F + "HotDealShopItem", hot_item("HotDealShopItem"))
    write(F + "ShopItemPopup", hot_item("ShopItemPopup"))
    write(F + "ShopPage", shop_page([sale_section("LocalSaleShop", "FLASH SALE", 4, "LocalSaleShopPanel"),
                                      sale_section("ValueShop", "VALUE PACKS", 5, "ValueShopPanel")]))
    write(F + "ShopPopup", shop_popup())


if __name__ == "__main__":
    main()
