#!/usr/bin/env python3
"""Writes the home scene's templates under assets/Prefabs/Home/ and the home stack.

The campaign map gets one level button per campaign level of Data/ItemsData (the level table
less the tutorial level), laid out bottom to top along a winding path, with a path dot every
half unit (50 px) from each level towards the next and none within half a unit of it; adding
levels to the table and running this again adds their buttons.

    python3 tools/home/generate_home_prefabs.py
"""
import json
import math
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import genlib  # noqa: E402
# The page skeleton the feature generators reach through this module (home.node, home.panel, ...).
from genlib import background, button, img, label, node, panel, pinned, rt, stretch, txt  # noqa: E402,F401

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
HOME = "Sprites/Home/"


def write(path, data):
    genlib.write_json(os.path.join(ASSETS, path + ".json"), data)


def icon_button(name, sprite, caption, x, y, ax=0.5, ay=0.5, size=150):
    return node(name, [pinned(x, y, size, size, ax, ay), img(sprite, aspect=True), {"type": "ButtonBase"}],
                [label("Caption", caption, 0, -size / 2 - 26, 240, 50, 32, ay=0.5)])


def rewards_panel(x, y, w=860, h=220, ax=0.5, ay=0.5):
    return {"template": "Prefabs/Rewards/RewardsPanel", "name": "RewardsPanel",
            "overrides": {":RectTransform": {"anchorMin": [ax, ay], "anchorMax": [ax, ay], "sizeDelta": [w, h],
                                             "anchoredPosition": [x, y]}}}


def boosters_panel(x, y, w=860, h=270, ax=0.5, ay=0.5):
    return node("BoostersPanel", [pinned(x, y, w, h, ax, ay), {"type": "BoostersPanel", "contents": "Contents",
                                                                 "itemPrefab": "Prefabs/Home/ItemBooster"}],
                [node("Contents", [stretch(), {"type": "HorizontalLayoutGroup", "spacing": 24, "childAlignment": "MiddleCenter",
                                               "childControlWidth": False, "childControlHeight": False,
                                               "childForceExpandWidth": False, "childForceExpandHeight": False}])])


def section(name, text, y):
    return label(name, text, 0, y, 800, 60, 40, color="#9fc4ffff")


# The feature pages on the home stack (their templates: tools/features/generate_features_a_prefabs.py).
FEATURE_PAGES = ["MissionPage", "DailyRewardPage", "BattlePassPage", "OnlineRewardsPage", "RatingPopup"]

# Every page is initialised on its first show (isInitStart false), when the data it shows is
# loaded.

# ---------------------------------------------------------------- bars
# The time to the next energy point, under the energy counter (hidden at the cap).
def energy_countdown():
    return node("Regen", [pinned(48, -4, 200, 36, 0.5, 0, 0.5, 1), {"type": "RegenEnergy", "txtTime": "Time"}],
                [node("Time", [stretch(), dict(txt("", 28, color="#9fe8ffff", width=2), wrap=False)], active=False)])


def top_page():
    counters = []
    for i, (cid, sprite, number) in enumerate([("Energy", "Sprites/Icons/Energy", 2), ("Coin", "Sprites/Icons/Coin", 0), ("Gem", "Sprites/Icons/Gem", 1)]):
        counters.append(node(cid, [pinned(-40 - (2 - i) * 280, -85, 260, 90, 1, 1, 1, 0.5), img(HOME + "CounterBg", sliced=44),
                                   {"type": "ButtonBase"},
                                   {"type": "UICurrencyItem", "idCurrency": number, "txtAmount": "Amount", "imgIcon": "Icon", "btnSelect": "."}],
                             [node("Icon", [pinned(10, 0, 90, 90, 0, 0.5), img(sprite, raycast=False, aspect=True)]),
                              node("Amount", [stretch(offsetMin=[96, 0], offsetMax=[-10, 0]), dict(txt("0", 36, align="MiddleCenter"), wrap=False)])]
                             + ([energy_countdown()] if cid == "Energy" else [])))
    return node("TopPage", [rt(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], sizeDelta=[0, 170], anchoredPosition=[0, 0]),
                            img(HOME + "BarTop", sliced=40),
                            {"type": "TopPage", "isInitStart": False, "rectButtonBack": "BtnBack", "rectProfile": "Profile",
                             "btnBack": "BtnBack", "regenEnergy": "Currencies/Energy/Regen", "currencyPanel": "Currencies"}],
                [node("Profile", [pinned(20, 0, 200, 170, 0, 1, 0, 1)],
                      [node("Avatar", [pinned(0, 0, 120, 120), img(HOME + "Profile", raycast=False)])]),
                 node("BtnBack", [pinned(-65, -85, 130, 130, 0, 1, 0.5, 0.5), img(HOME + "Back"), {"type": "ButtonBase"}]),
                 node("Currencies", [stretch(), {"type": "CurrencyPanel", "listItem": ["Energy", "Coin", "Gem"]}], counters)],
                active=False)


TABS = [("Shop", "SHOP", "TabShop", False, 0), ("Mission", "MISSION", "TabMission", False, 0), ("Home", "HOME", "TabHome", False, 0),
        ("Spin", "SPIN", "TabSpin", False, 0), ("Chest", "CHEST", "TabChest", False, 0), ("Campaign", "CAMPAIGN", "TabCampaign", False, 0),
        ("Trials", "TRIALS", "TabTrials", False, 0), ("Endless", "ENDLESS", "TabEndless", False, 3),
        ("Weekend", "WEEKEND", "TabWeekend", False, 0), ("Boss", "BOSS", "TabBoss", False, 2)]


# The red dots of the home tabs and buttons: (badge node, acknowledged by a tap). A dot of a state
# (something to claim now) is never acknowledged, so it shows whenever its feature has something
# due; the shop's and the sale pack's dots announce something new and go once tapped.
BADGES = {"TabShop": ("Shop", True), "TabMission": ("Mission", False), "TabSpin": ("Spin", False),
          "TabChest": ("Chest", False), "TabCampaign": ("BattlePass", False), "BtnDaily": ("DailyReward", False),
          "BtnOnline": ("OnlineGift", False), "BtnPackSale": ("PackSale", True), "BtnBattlePass": ("BattlePass", False)}
# What rebuilds them: the feature channels (1 daily reward, 2 shop, 3 missions, 4 lucky wheel,
# 5 chests, 11 sale packs, 12 battle pass, 13 online rewards) and every item change.
BADGE_LISTEN = [1, 2, 3, 4, 5, 11, 12, 13]


def with_badge(n, x=-10, y=-10, size=46):
    """Gives a home tab or button its red dot, bound to its node of the badge database."""
    name, ack = BADGES[n["name"]]
    # Named after its holder, so a screen dump tells which dots show.
    dot = "Dot" + n["name"]
    badge = {"type": "UNoti", "node": name, "graphic": dot, "listeners": ["Listen", "ListenItems"]}
    if ack:
        badge["button"] = ""  # the holder itself
    n.setdefault("components", []).append(badge)
    n.setdefault("children", []).extend([red_dot(dot, x, y, size),
                                          node("Listen", [rt(), {"type": "UIntListener", "eventChanels": BADGE_LISTEN}]),
                                          node("ListenItems", [rt(), {"type": "UItemListener"}])])
    return n


# Advance widths of the bold capitals, in ems: what a caption needs to be sized to its box.
BOLD_CAPS = {"A": 0.774, "B": 0.762, "C": 0.734, "D": 0.830, "E": 0.683, "F": 0.683, "G": 0.821, "H": 0.837,
             "I": 0.372, "J": 0.372, "K": 0.775, "L": 0.637, "M": 0.995, "N": 0.837, "O": 0.850, "P": 0.733,
             "Q": 0.850, "R": 0.770, "S": 0.720, "T": 0.682, "U": 0.812, "V": 0.774, "W": 1.103, "X": 0.771,
             "Y": 0.724, "Z": 0.725, " ": 0.348}
TAB_WIDTH, TAB_CAPTION, TAB_PAD = 108, 22, 6


def caption_size(text, width, largest):
    """The largest whole size up to `largest` at which a bold capital caption fits `width`."""
    ems = sum(BOLD_CAPS.get(c, 0.8) for c in text)
    return max(1, min(largest, int(width / ems)))


def bot_page():
    tabs = []
    for i, (name, title, sprite, lock, level) in enumerate(TABS):
        tabs.append(node("Tab" + name, [rt(anchorMin=[0, 0], anchorMax=[0, 1], sizeDelta=[108, 0], anchoredPosition=[54 + 108 * i, 0]),
                                        img(HOME + "TabInactive", sliced=30), {"type": "ButtonBase"},
                                        {"type": "OverlayItem", "strName": title, "MyButton": ".", "imgBG": ".", "imgIcon": "Icon",
                                         "txtName": "Name", "goLock": "Lock", "goSelected": "Selected", "goGlow": "Glow",
                                         "sprIcon": HOME + sprite, "islock": lock, "levelUnlock": level}],
                         [node("Glow", [stretch(offsetMin=[6, 6], offsetMax=[-6, -6]), img("Sprites/UI/Shine", color="#7cc8ff66", raycast=False)], active=False),
                          node("Icon", [pinned(0, 22, 92, 92), img(HOME + sprite, raycast=False, aspect=True)]),
                          # Every caption whole inside its tab, the outline included.
                          node("Name", [rt(anchorMin=[0, 0], anchorMax=[1, 0], pivot=[0.5, 0], sizeDelta=[0, 44], anchoredPosition=[0, 10]),
                                        dict(txt(title, caption_size(title, TAB_WIDTH - 2 * TAB_PAD, TAB_CAPTION), color="#c0d0f0"),
                                             wrap=False)]),
                          node("Lock", [pinned(-8, -8, 52, 52, 1, 1, 1, 1), img(HOME + "Lock", raycast=False)], active=lock),
                          node("Selected", [rt(anchorMin=[0.15, 0], anchorMax=[0.85, 0], pivot=[0.5, 0], sizeDelta=[0, 8], anchoredPosition=[0, 4]),
                                            img(color="#ffd23aff", raycast=False)], active=False)]))
    return node("BotPage", [rt(anchorMin=[0, 0], anchorMax=[1, 0], pivot=[0.5, 0], sizeDelta=[0, 200], anchoredPosition=[0, 0]),
                            img(HOME + "BarBottom", sliced=40),
                            {"type": "BotPage", "isInitStart": False, "listItem": ["Tab" + t[0] for t in TABS],
                             "bgActive": HOME + "TabActive", "bgDeactive": HOME + "TabInactive"}],
                [with_badge(t, -14, -14, 40) if t["name"] in BADGES else t for t in tabs], active=False)


# ---------------------------------------------------------------- home page
# The side panels hold their buttons and captions whole (a caption is 240 wide), so sliding a
# panel out by its width takes all of it off the screen. The buttons' column sits near the
# screen's edge, clear of the drone slots.
SIDE = 300
COLUMN = 150


def home_page():
    inset = COLUMN - SIDE / 2
    left = node("RectLeft", [pinned(0, 40, SIDE, 700, 0, 0.5, 0, 0.5)],
                [icon_button("BtnSetting", HOME + "Settings", "SETTINGS", inset, 240),
                 icon_button("BtnStorage", HOME + "Storage", "STORAGE", inset, 0),
                 with_badge(icon_button("BtnDaily", "Sprites/Icons/DailyLogin", "DAILY", inset, -240))])
    right = node("RectRight", [pinned(0, 40, SIDE, 700, 1, 0.5, 1, 0.5)],
                 [with_badge(icon_button("BtnOnline", "Sprites/Icons/SpinTicket", "ONLINE", -inset, 240)),
                  with_badge(icon_button("BtnPackSale", "Sprites/Icons/SalePack", "SALE", -inset, 0))])
    view = hangar_view()
    # The title rides on the hangar, so that in the equipment view it goes up under the top
    # bar with the squad row instead of showing through it.
    view["children"].insert(0, label("Title", "ZENTRIX", 0, 575, 1000, 110, 90, outline="#1fb6ffff", width=5))
    grid = equipment_panel()
    return node("HomePage", [stretch(), img(color="#050818ff"),
                             {"type": "HomePage", "isInitStart": False, "pageType": 1, "rectButtonStart": "BtnStart", "rectEquipmentPanel": "EquipmentPanel",
                              "rectLeft": "RectLeft", "rectRight": "RectRight", "btnStart": "BtnStart", "btnSetting": "RectLeft/BtnSetting",
                              "btaDaily": "RectLeft/BtnDaily", "btnStorage": "RectLeft/BtnStorage", "btnOnlineRewards": "RectRight/BtnOnline",
                              "btnPackSale": "RectRight/BtnPackSale",
                              "startGameActions": ["CheckDailyRewardAction", "CheckSalePackAction"],
                              "equipmentViewPanel": "Hangar", "equipmentPanel": "EquipmentPanel"}],
                [background(drift=True), view, left, right, grid,
                 button("ButtonGreen", "BtnStart", "PLAY", 0, 350, 620, 190, ay=0, size=80)],
                active=False)


# ---------------------------------------------------------------- campaign map
STEP = 320


def level_position(i):
    return [round(280 * math.sin(i * 1.05)), 260 + i * STEP]


def map_background():
    """The map's backdrop with a veil of star dust drifting over it for ever (the veil's picture
    wraps without a seam; the backdrop's gradient would not)."""
    bg = background(HOME + "MapBackground")
    bg["children"] = [node("Drift", [stretch(), img("Sprites/Backgrounds/HomeDust", color="#ffffffa0", raycast=False),
                                     {"type": "SelectLevelBg"}])]
    return bg


def campaign_page(count):
    height = max(1500, 260 + (count - 1) * STEP + 400)
    dots, levels = [], []
    dot_names = {i: [] for i in range(count)}
    for i in range(count - 1):
        ox, oy = level_position(i)
        tx, ty = level_position(i + 1)
        dx, dy = tx - ox, ty - oy
        length = math.hypot(dx, dy)
        sx, sy = dx / length * 50, dy / length * 50
        x, y, k = ox, oy, 0
        while math.hypot(tx - x, ty - y) > 50:
            name = "D%d_%d" % (i + 1, k)
            dots.append(node(name, [pinned(round(x), round(y), 30, 30, 0.5, 0), img(HOME + "PathDot", raycast=False)]))
            dot_names[i + 1].append("../../Dots/" + name)
            x, y, k = x + sx, y + sy, k + 1
    for i in range(count):
        boss = (i + 1) % 6 == 0
        size = 240 if boss else 200
        x, y = level_position(i)
        stars = [node("Star%d" % s, [pinned((s - 1) * 70, -size / 2 - 10, 60, 60), img(HOME + "StarEmpty", raycast=False)]) for s in range(3)]
        levels.append(node("Level%d" % (i + 1), [pinned(x, y, size, size, 0.5, 0), {"type": "ButtonBase"},
                                                 {"type": "LevelItem", "buttonSelect": ".", "Level": i, "txtLevel": "Number", "goLock": "Lock",
                                                  "Boss": "BossMark", "Dots": dot_names[i], "imgRound": "Round", "imgLock": "Lock",
                                                  "bossRound": HOME + "LevelRoundBoss", "imgStars": ["Stars/Star0", "Stars/Star1", "Stars/Star2"],
                                                  "starNormal": HOME + "Star", "borderStarBoss": HOME + "StarBossEmpty", "starBoss": HOME + "StarBoss"}],
                           [node("Round", [stretch(), img(HOME + "LevelRound")]),
                            node("BossMark", [pinned(0, size / 2 + 20, 110, 110), img(HOME + "TabBoss", raycast=False)], active=boss),
                            node("Number", [stretch(), txt(str(i + 1), 84, outline="#0a1a40ff", width=5)]),
                            node("Lock", [pinned(0, 0, 110, 110), img(HOME + "Lock", raycast=False)]),
                            node("Stars", [stretch()], stars)]))
    content = node("Content", [rt(anchorMin=[0, 0], anchorMax=[1, 0], pivot=[0.5, 0], sizeDelta=[0, height], anchoredPosition=[0, 0])],
                   [node("Dots", [stretch()], dots),
                    node("Levels", [stretch(), {"type": "CreateLockImg", "LockItem": "Prefabs/Home/LevelLock"}], levels),
                    node("Ring", [pinned(0, 0, 200, 200), img(HOME + "Ring", raycast=False), {"type": "LevelSeclecMark"}])])
    scroll = node("Scroll", [stretch(offsetMin=[0, 200], offsetMax=[0, -300]),
                             {"type": "ScrollRect", "content": "Viewport/Content", "viewport": "Viewport", "horizontal": False, "vertical": True}],
                  [node("Viewport", [stretch(), img(color="#00000001"), {"type": "RectMask"}], [content])])
    return node("CampaignPage", [stretch(), img(color="#050818ff"),
                                 {"type": "CampaignPage", "isInitStart": False, "pageType": 1, "Levels": ["Scroll/Viewport/Content/Levels/Level%d" % (i + 1) for i in range(count)],
                                  "btnBattlePass": "BtnBattlePass", "scrollRect": "Scroll", "txtStarAmount": "Stars/Amount",
                                  "imgSelect": "Scroll/Viewport/Content/Ring", "selectRect": "Scroll/Viewport/Content",
                                  "goDot": "Prefabs/Home/PathDot", "contentDot": "Scroll/Viewport/Content/Dots",
                                  "bossSelect": HOME + "TabBoss"}],
                [map_background(), scroll,
                 label("Title", "CAMPAIGN", 0, -240, 700, 100, 72, ay=1, outline="#150a3aff", width=4),
                 node("Stars", [pinned(-60, -240, 220, 90, 1, 1, 1, 0.5), img(HOME + "CounterBg", sliced=44, raycast=False)],
                      [node("Icon", [pinned(10, 0, 70, 70, 0, 0.5, 0, 0.5), img(HOME + "Star", raycast=False)]),
                       node("Amount", [stretch(offsetMin=[80, 0], offsetMax=[-10, 0]), txt("0", 44)])]),
                 with_badge(button("ButtonBlue", "BtnBattlePass", "PASS", 130, -240, 200, 90, ax=0, ay=1, size=40))],
                active=False)


# ---------------------------------------------------------------- pre-battle
def mode_item():
    return node("ModePlayItem", [pinned(0, 0, 260, 200), img(HOME + "ModeCard", sliced=30), {"type": "ButtonBase"},
                                 {"type": "ModePlayItem", "imgIcon": "Icon", "txtName": "Name", "txtEnergy": "Cost/Amount",
                                  "goLock": "Lock", "goSelected": "Selected", "btnSelect": "."}],
                [node("Icon", [pinned(0, 40, 80, 80), img(HOME + "Star", raycast=False)]),
                 node("Name", [pinned(0, -20, 240, 60), txt("EASY", 44)]),
                 node("Cost", [pinned(0, -70, 200, 50)],
                      [node("Icon", [pinned(-30, 0, 44, 44), img("Sprites/Icons/Energy", raycast=False)]),
                       node("Amount", [pinned(30, 0, 80, 50), txt("5", 38, color="#ffe27aff")])]),
                 node("Lock", [stretch(), img(color="#050818cc", raycast=False)], [node("Icon", [pinned(0, 0, 100, 100), img(HOME + "Lock", raycast=False)])], active=False),
                 node("Selected", [stretch(offsetMin=[-8, -8], offsetMax=[8, 8]), img(HOME + "ModeSelected", sliced=30, raycast=False)], active=False)])


def item_booster():
    return node("ItemBooster", [pinned(0, 0, 190, 270), img("Sprites/UI/ItemCell", sliced=30),
                                {"type": "ItemBooster", "imgIcon": "Icon", "txtName": "Name", "txtPrice": "Owned", "btnSelect": "Btn",
                                 "goSelected": "Selected", "sprSelect": "Sprites/UI/ButtonBlue", "sprUnSelect": "Sprites/UI/ButtonRed",
                                 "sprBuy": "Sprites/UI/ButtonYellow"}],
                [node("Selected", [stretch(offsetMin=[-6, -6], offsetMax=[6, 6]), img("Sprites/UI/ItemCellSelected", sliced=30, raycast=False)], active=False),
                 node("Icon", [pinned(0, 50, 120, 120), img("Sprites/Icons/BoosterPower", raycast=False, aspect=True)]),
                 node("Owned", [pinned(-12, -12, 80, 44, 1, 1, 1, 1), txt("0", 34, color="#ffe27aff")]),
                 node("Name", [pinned(0, -30, 180, 40), txt("", 24, bold=False)]),
                 button("ButtonBlue", "Btn", "PICK", 0, -95, 170, 70, size=32)])


def prebatle_page():
    p = panel(980, 1440, -30, "Title", "LEVEL 1")
    p["children"] += [
        section("ModeCaption", "MODE", 500),
        node("ModePlayPanel", [pinned(0, 340, 900, 220), {"type": "ModePlayPanel", "contents": "Contents", "itemPrefab": "Prefabs/Home/ModePlayItem"}],
             [node("Contents", [stretch(), {"type": "HorizontalLayoutGroup", "spacing": 30, "childAlignment": "MiddleCenter",
                                             "childControlWidth": False, "childControlHeight": False,
                                             "childForceExpandWidth": False, "childForceExpandHeight": False}])]),
        section("RewardsCaption", "REWARDS", 170),
        rewards_panel(0, 40),
        section("BoostersCaption", "BOOSTERS", -110),
        boosters_panel(0, -280),
        button("ButtonGreen", "BtnPlay", "PLAY", 0, -580, 640, 180, size=64),
        node("BtnBack", [pinned(-40, -40, 110, 110, 1, 1, 0.5, 0.5), img("Sprites/UI/ButtonClose"), {"type": "ButtonBase"}]),
    ]
    return node("PrebatlePage", [stretch(), img(color="#050818ff"),
                                 {"type": "PrebatlePage", "isInitStart": False, "pageType": 1, "txtLevel": "Panel/Header/Title", "btnBack": "Panel/BtnBack",
                                  "btnPlay": "Panel/BtnPlay", "modePlayPanel": "Panel/ModePlayPanel", "rewardsPanel": "Panel/RewardsPanel",
                                  "boostersPanel": "Panel/BoostersPanel"}],
                [background(), p], active=False)


# ---------------------------------------------------------------- settings and storage
def slider(name, x, y, w):
    return node(name, [pinned(x, y, w, 70), {"type": "Slider", "minValue": 1, "maxValue": 2, "value": 1, "fillRect": "Track/Fill",
                                             "handleRect": "Knob", "transition": "None"}],
                [node("Track", [stretch(), img("Sprites/UI/SliderTrack", sliced=32)],
                      [node("Fill", [stretch(), img("Sprites/UI/SliderFill", sliced=32, raycast=False)])]),
                 node("Knob", [pinned(0, 0, 90, 90), img("Sprites/UI/SliderKnob", raycast=False)])])


def switch(name, y):
    return {"template": "Prefabs/UI/SwitchOnOff", "name": name,
            "overrides": {":RectTransform": {"anchoredPosition": [140, y]}}}


def setting_popup():
    p = panel(920, 1260, 0, "Title", "SETTINGS")
    rows = [("Music", "MUSIC", 380), ("Sound", "SOUND", 230), ("Vibration", "VIBRATION", 80)]
    for key, text, y in rows:
        p["children"].append(label(key + "Label", text, -220, y, 360, 90, 48, align="MiddleLeft"))
        p["children"].append(switch("Switch" + key, y))
    p["children"] += [
        label("ControlLabel", "CONTROL", 0, -60, 800, 70, 44, color="#9fc4ffff"),
        button("ButtonBlue", "BtnModeDiff", "DRAG", -200, -170, 340, 120, size=44),
        button("ButtonBlue", "BtnModeMove", "TOUCH", 200, -170, 340, 120, size=44),
        node("Select", [pinned(0, 0, 360, 140), img(HOME + "ModeSelected", sliced=30, raycast=False)]),
        label("SensitiveLabel", "SENSITIVITY", 0, -310, 800, 70, 44, color="#9fc4ffff"),
        slider("Sensitive", 0, -410, 700),
        node("BtnClose", [pinned(-40, -40, 120, 120, 1, 1, 0.5, 0.5), img("Sprites/UI/ButtonClose"), {"type": "ButtonBase"}]),
    ]
    return node("SettingPopup", [stretch(), img(color="#040614cc"),
                                 {"type": "SettingPopup", "isInitStart": False, "pageType": 1, "rectPopup": "Panel", "btnClose": "Panel/BtnClose",
                                  "btnModeDiff": "Panel/BtnModeDiff", "btnModeMove": "Panel/BtnModeMove", "select": "Panel/Select",
                                  "sliderMusic": "Panel/SwitchMusic", "sliderSound": "Panel/SwitchSound",
                                  "sliderVibration": "Panel/SwitchVibration", "sliderSensitive": "Panel/Sensitive"}],
                [p], active=False)


def storage_item():
    return node("StorageItem", [pinned(0, 0, 220, 250), img("Sprites/UI/ItemCell", sliced=30),
                                {"type": "StorageItem", "imgIcon": "Icon", "txtAmount": "Amount", "txtRank": "Rank", "goDebris": "Debris"}],
                [node("Debris", [stretch(), img("Sprites/UI/ItemCellDebris", sliced=30, raycast=False)], active=False),
                 node("Icon", [pinned(0, 20, 150, 150), img(None, raycast=False, aspect=True)]),
                 node("Rank", [pinned(14, -8, 60, 50, 0, 1, 0, 1), txt("D", 36, color="#ffe27aff")]),
                 node("Amount", [rt(anchorMin=[0, 0], anchorMax=[1, 0], pivot=[0.5, 0], sizeDelta=[0, 50], anchoredPosition=[0, 10]), txt("0", 38)])])


def storage_page():
    p = panel(1000, 1420, -20, "Title", "STORAGE")
    p["children"] += [
        node("Scroll", [stretch(offsetMin=[40, 50], offsetMax=[-40, -160]),
                        {"type": "ScrollRect", "content": "Viewport/Content", "viewport": "Viewport", "horizontal": False, "vertical": True}],
             [node("Viewport", [stretch(), img(color="#00000001"), {"type": "RectMask"}],
                   [node("Content", [rt(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], sizeDelta=[0, 2000], anchoredPosition=[0, 0]),
                                     {"type": "GridLayoutGroup", "cellSize": [200, 240], "spacing": [16, 16], "constraint": "FixedColumnCount",
                                      "constraintCount": 4, "childAlignment": "UpperCenter", "padding": [10, 10, 10, 10]},
                                     {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}])])]),
        node("BtnBack", [pinned(-40, -40, 120, 120, 1, 1, 0.5, 0.5), img("Sprites/UI/ButtonClose"), {"type": "ButtonBase"}]),
    ]
    return node("StoragePage", [stretch(), img(color="#040614cc"),
                                {"type": "StoragePage", "isInitStart": False, "pageType": 1, "contents": "Panel/Scroll/Viewport/Content",
                                 "itemPrefab": "Prefabs/Home/StorageItem", "btnBack": "Panel/BtnBack"}],
                [p], active=False)


# ---------------------------------------------------------------- endless and boss battle
def energy_label(text):
    return text


def endless_page():
    p = panel(980, 1440, -30, "Title", "ENDLESS")
    p["children"] += [
        node("Rank", [pinned(-250, 400, 240, 240)], [node("Icon", [stretch(), img("Sprites/Icons/XP", aspect=True)])]),
        label("RankName", "ROOKIE", -250, 250, 400, 60, 44, color="#ffe27aff"),
        label("ScoreCaption", "BEST SCORE", 180, 470, 460, 50, 34, color="#9fc4ffff"),
        label("Score", "0", 180, 410, 460, 70, 58),
        label("RoundCaption", "BEST ROUNDS", 180, 330, 460, 50, 34, color="#9fc4ffff"),
        label("Round", "0", 180, 270, 460, 70, 58),
        node("NextRank", [pinned(-330, 120, 110, 110)], [node("Icon", [stretch(), img("Sprites/Icons/XP", aspect=True)])]),
        label("NextRankName", "", -100, 140, 300, 50, 36),
        label("RequireCaption", "ROUNDS NEEDED", -100, 90, 300, 40, 28, color="#9fc4ffff"),
        label("Require", "0", 80, 110, 140, 70, 50, color="#ffe27aff"),
        button("ButtonYellow", "BtnNextRank", "CLAIM", 300, 120, 260, 110, size=44),
        node("Noti", [pinned(420, 170, 50, 50), img("Sprites/UI/RedDot", raycast=False)], active=False),
        section("RewardsCaption", "RANK REWARDS", 10),
        rewards_panel(0, -110),
        boosters_panel(0, -350),
        button("ButtonBlue", "BtnRewards", "REWARDS", -230, -590, 360, 150, size=48),
        button("ButtonGreen", "BtnStart", "START", 200, -590, 420, 170, size=60),
    ]
    return node("EndlessPage", [stretch(), img(color="#050818ff"),
                                {"type": "EndlessPage", "isInitStart": False, "pageType": 1, "imgRank": "Panel/Rank/Icon", "imgNextRank": "Panel/NextRank/Icon",
                                 "txtRankName": "Panel/RankName", "txtNextRankName": "Panel/NextRankName", "txtScore": "Panel/Score",
                                 "txtRound": "Panel/Round", "txtRequire": "Panel/Require", "rewardsPanel": "Panel/RewardsPanel",
                                 "boostersPanel": "Panel/BoostersPanel", "btnStart": "Panel/BtnStart", "btnRewards": "Panel/BtnRewards",
                                 "btnNextRank": "Panel/BtnNextRank", "uNotiRewards": "Panel/Noti",
                                 "endlessRewardsPanel": "EndlessRewardsPanel"}],
                [background(), p, {"template": "Prefabs/Features/EndlessRewardsPanel", "name": "EndlessRewardsPanel"}], active=False)


def bar_part():
    return node("BossBattleBarPart", [pinned(0, 0, 110, 110), img("Sprites/UI/ItemCell", sliced=30),
                                      {"type": "BossBattleBarPart", "arrow": "Arrow", "passing": "Passing", "smallRender": "Small",
                                       "positionRender": "Small"}],
                [node("Passing", [stretch(offsetMin=[6, 6], offsetMax=[-6, -6]), img(color="#3aa0ff88", raycast=False)], active=False),
                 node("Small", [pinned(0, 0, 120, 120)], active=False),
                 node("Arrow", [pinned(0, 90, 50, 50), img(HOME + "PathDot", raycast=False)], active=False)])


def boss_page():
    p = panel(980, 1440, -30, "Title", "BOSS BATTLE")
    p["children"] += [
        label("LevelGame", "LEVEL 1", 0, 545, 600, 70, 50, color="#ffe27aff"),
        node("BigBoss", [pinned(0, 320, 520, 380)]),
        label("NameBoss", "", 0, 110, 800, 60, 50, color="#ff8a8aff"),
        node("Bar", [pinned(0, 10, 860, 120), {"type": "BossBattleBar", "content": "Content", "prefPart": "Prefabs/Home/BossBattleBarPart"}],
             [node("Content", [stretch(), {"type": "HorizontalLayoutGroup", "spacing": 20, "childAlignment": "MiddleCenter",
                                            "childControlWidth": False, "childControlHeight": False,
                                            "childForceExpandWidth": False, "childForceExpandHeight": False}])]),
        rewards_panel(0, -135, h=180),
        boosters_panel(0, -375, h=270),
        label("Noti", "", 0, -540, 860, 44, 34, color="#ff8a8aff"),
        button("ButtonYellow", "BtnStart", "START", 0, -630, 520, 140, size=52),
    ]
    return node("BossBattlePage", [stretch(), img(color="#050818ff"),
                                   {"type": "BossBattlePage", "isInitStart": False, "pageType": 1, "txtLevelGame": "Panel/LevelGame", "rectBigBossRender": "Panel/BigBoss",
                                    "txtNameBoss": "Panel/NameBoss", "BossBattleBar": "Panel/Bar", "rewardsPanel": "Panel/RewardsPanel",
                                    "boostersPanel": "Panel/BoostersPanel", "btnStart": "Panel/BtnStart", "txtNoti": "Panel/Noti"}],
                [background(), p], active=False)


# ---------------------------------------------------------------- hangar
SLOT_LISTEN = [7, 8, 9, 10]


def listeners():
    # What makes a hangar badge rebuild: the ship, drone and skill channels and every item change.
    return [node("Listen", [rt(), {"type": "UIntListener", "eventChanels": SLOT_LISTEN}]),
            node("ListenItems", [rt(), {"type": "UItemListener"}])]


def red_dot(name="Dot", x=-10, y=-10, size=46):
    return node(name, [pinned(x, y, size, size, 1, 1, 0.5, 0.5), img("Sprites/UI/RedDot", raycast=False)], active=False)


def burst():
    return node("Burst", [stretch(offsetMin=[-40, -40], offsetMax=[40, 40])],
                [node("Glow", [stretch(), img("Sprites/Effects/Glow", color="#ffe27aaa", raycast=False)]),
                 node("Spark", [stretch(offsetMin=[30, 30], offsetMax=[-30, -30]), img("Sprites/Effects/Spark", raycast=False)])],
                active=False)


# (name, kind, item type, direction, x, y, size, opening steps, slot node)
SLOTS = [("SlotShip", "ViewEquipemntItem", 1, 4, 0, 110, 280, [], "SlotShip"),
         ("SlotDroneLeft", "ViewEquipemntItem", 1, 2, -220, 20, 170, [[-130, 20]], "SlotDroneLeft"),
         ("SlotDroneRight", "ViewEquipemntItem", 1, 3, 220, 20, 170, [[130, 20]], "SlotDroneRight"),
         ("SlotSkill", "ViewEquipemntItem", 3, 2, -120, -230, 150, [[-60, 30], [-120, 0]], "SlotSkillActive"),
         ("SlotTalent", "TalentSkillViewEquipmentItem", 3, 3, 120, -230, 150, [[60, 30], [120, 0]], "SlotSkillTalent")]


def slot_view(name, kind, item_type, direct, x, y, size, steps, node_name):
    comp = {"type": kind, "itemType": item_type, "idDirect": direct, "imgGlow": "Glow", "goAdd": "Add", "goLocked": "Lock",
            "efUpgrade": "Burst", "txtName": "Name", "imgIcon": "Icon", "goSelected": "Selected", "btnSelect": ".",
            "localPosTranformer": steps}
    if kind == "TalentSkillViewEquipmentItem":
        comp["sprIconActive"] = "Sprites/Icons/Skill_Talent_01"
    return node(name, [pinned(x, y, size, size), img("Sprites/UI/ItemCell", sliced=30), {"type": "Button"}, comp,
                       {"type": "UNoti", "node": node_name, "graphic": "Dot", "listeners": ["Listen", "ListenItems"]}],
                [node("Glow", [stretch(offsetMin=[-24, -24], offsetMax=[24, 24]), img("Sprites/UI/Shine", color="#3aa0ff62", raycast=False)]),
                 node("Selected", [stretch(offsetMin=[-6, -6], offsetMax=[6, 6]), img("Sprites/UI/ItemCellSelected", sliced=30, raycast=False)],
                      active=False),
                 node("Icon", [stretch(offsetMin=[18, 18], offsetMax=[-18, -18]), img(None, raycast=False, aspect=True)], active=False),
                 node("Add", [stretch(), txt("+", int(size * 0.45), color="#9fc4ffff")]),
                 node("Lock", [pinned(0, 0, size * 0.45, size * 0.45), img(HOME + "Lock", raycast=False)], active=False),
                 node("Name", [rt(anchorMin=[0, 0], anchorMax=[1, 0], pivot=[0.5, 1], sizeDelta=[120, 50], anchoredPosition=[0, -4]),
                               dict(txt("", 30, color="#cfe8ffff"), wrap=False)]),
                 burst(), red_dot()] + listeners())


def hangar_view():
    squads = node("Squads", [pinned(0, 370, 960, 100), {"type": "HorizontalLayoutGroup", "spacing": 24, "childAlignment": "MiddleCenter",
                                                       "childControlWidth": False, "childControlHeight": False,
                                                       "childForceExpandWidth": False, "childForceExpandHeight": False}])
    slots = [slot_view(*s) for s in SLOTS]
    return node("Hangar", [pinned(0, 150, 1000, 820),
                           {"type": "EquipmentViewPanel", "listItems": [s[0] for s in SLOTS], "contentDPS": "Squads",
                            "dpsPrefab": "Prefabs/Home/DesignPositionShipItem"}],
                [squads] + slots)


def squad_item():
    return node("DesignPositionShipItem", [pinned(0, 0, 290, 96), img(HOME + "TabInactive", sliced=30), {"type": "Button"},
                                           {"type": "DesignPositionShipItem", "txtName": "Name", "goSelected": "Selected",
                                            "goLock": "Lock", "btnSelect": "."}],
                [node("Selected", [stretch(), img("Sprites/UI/ButtonYellow", sliced=36, raycast=False)], active=False),
                 node("Name", [stretch(offsetMin=[12, 6], offsetMax=[-12, -6]), dict(txt("", 34, outline=None), wrap=False)]),
                 node("Lock", [pinned(0, 0, 64, 64), img(HOME + "Lock", raycast=False)], active=False)])


def task_button(template, name, text, x):
    b = button(template, name, text, x, 0, 100, 66, size=21)
    b["overrides"]["Title:RectTransform"] = {"offsetMin": [4, 6], "offsetMax": [-4, -4]}
    b["overrides"]["Title:Text"]["wrap"] = False  # "EQUIPED" and "UNPICK" stay on one line
    return b


def equipment_item():
    tasks = node("Tasks", [pinned(0, -96, 200, 70, 0.5, 0, 0.5, 1), {"type": "EquipmentMutiTaskPanel", "txtInfo": "BtnInfo/Title",
                                                                    "txtPick": "BtnPick/Title", "btnInfo": "BtnInfo", "btnPick": "BtnPick",
                                                                    "notiGraphic": "BtnPick/Dot"}],
                 [task_button("ButtonBlue", "BtnInfo", "INFO", -50), task_button("ButtonGreen", "BtnPick", "PICK", 50)])
    tasks["children"][1]["children"] = [red_dot("Dot", -6, -6, 34)]
    # Placed by its centre (the grid gives cell centres), so a selected card grows about it.
    return node("EquipmentItem", [pinned(0, 0, 200, 200, 0, 1, 0.5, 0.5), img("Sprites/UI/ItemCell", sliced=30), {"type": "Button"},
                                  {"type": "EquipmentItem", "imgRank": "Rank", "imgIcon": "Icon", "txtRank": "RankLetter",
                                   "goDebris": "Debris", "goSelected": "Selected", "goEquiped": "Equiped", "btnSelect": ".",
                                   "txtDPSEquiped": "Equiped/Text", "txtDirectEquiped": "Direct/Text", "goDirectEquiped": "Direct",
                                   "goLock": "Lock", "goRank": "RankLetter", "equipmentMutiTask": "Tasks", "fullRect": ".", "noti": "."},
                                  {"type": "UNoti", "graphic": "Dot", "listeners": ["Listen", "ListenItems"]}],
                [node("Debris", [stretch(), img("Sprites/UI/ItemCellDebris", sliced=30, raycast=False)], active=False),
                 node("Icon", [stretch(offsetMin=[20, 20], offsetMax=[-20, -20]), img(None, raycast=False, aspect=True)]),
                 node("Rank", [stretch(), img("Sprites/Ranks/Border_D", raycast=False)]),
                 node("RankLetter", [pinned(16, -10, 56, 52, 0, 1, 0, 1), dict(txt("D", 36, align="UpperLeft"), wrap=False)]),
                 node("Lock", [pinned(-14, 14, 56, 56, 1, 0, 1, 0), img(HOME + "Lock", raycast=False)], active=False),
                 node("Equiped", [rt(anchorMin=[0, 0], anchorMax=[1, 0], pivot=[0.5, 0], sizeDelta=[-16, 44], anchoredPosition=[0, 8]),
                                  img("Sprites/UI/ItemCellEquiped", sliced=16, raycast=False)],
                      [node("Text", [stretch(), dict(txt("", 24), wrap=False)])], active=False),
                 node("Direct", [pinned(-10, -12, 90, 36, 1, 1, 1, 1)], [node("Text", [stretch(), dict(txt("", 22, color="#9fe8ffff"), wrap=False)])],
                      active=False),
                 node("Selected", [stretch(offsetMin=[-6, -6], offsetMax=[6, 6]), img("Sprites/UI/ItemCellSelected", sliced=30, raycast=False)],
                      active=False),
                 tasks, red_dot("Dot", -12, -12, 40)] + listeners())


def info_bar():
    def action(template, name, text, x, dot):
        b = button(template, name, text, x, -58, 250, 104, ax=1, ay=1, size=30)
        b["overrides"][":ButtonBase"] = {"imgIcon": "."}
        b["children"] = [red_dot(dot, -8, -8, 40)]
        return b
    return node("Info", [pinned(0, -12, 1040, 220, 0.5, 1, 0.5, 1),
                         {"type": "EquipmentInfoPanel", "sizeXProcess": 480, "sprActive": "Sprites/UI/ButtonGreen",
                          "sprUnActive": "Sprites/UI/ButtonGrey", "imgButtonUpgrade": "BtnUpgrade", "imgButtonEvolve": "BtnEvolve",
                          "rectProcess": "Level/Track/Fill", "txtCombatPower": "Power", "txtRequireUpgrade": "BtnUpgrade/Title",
                          "txtRequireEvolve": "BtnEvolve/Title", "txtLevel": "Level/Text", "btnUpgrade": "BtnUpgrade",
                          "btnEvolve": "BtnEvolve", "upgradeNotiGraphic": "BtnUpgrade/Dot", "evolveNotiGraphic": "BtnEvolve/Dot"}],
                [node("Power", [pinned(30, -50, 500, 60, 0, 1, 0, 0.5), dict(txt("POWER --", 38, align="MiddleLeft"), richText=True, wrap=False)]),
                 node("Level", [pinned(30, -140, 480, 70, 0, 1, 0, 0.5)],
                      [node("Track", [rt(anchorMin=[0, 0], anchorMax=[0, 0], pivot=[0, 0], sizeDelta=[480, 30], anchoredPosition=[0, 0]),
                                      img("Sprites/UI/SliderTrack", sliced=14, raycast=False)],
                            [node("Fill", [stretch(offsetMax=[-480, 0]), img("Sprites/UI/ProgressFill", sliced=14, raycast=False)])]),
                       node("Text", [rt(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0, 1], sizeDelta=[0, 40], anchoredPosition=[0, 8]),
                                     dict(txt("LEVEL --/--", 30, align="MiddleLeft"), wrap=False)])]),
                 action("ButtonGreen", "BtnUpgrade", "BUY", -415, "Dot"), action("ButtonYellow", "BtnEvolve", "BUY", -145, "Dot")])


def evolve_item(name, x, y, size, kind):
    fields = {"type": kind, "imgIcon": "Icon", "imgRank": "Rank", "txtRank": "RankLetter", "goEquiped": "Equiped", "txtAmount": "Amount"}
    return node(name, [pinned(x, y, size, size), img("Sprites/UI/ItemCell", sliced=30, raycast=False), fields],
                [node("Icon", [stretch(offsetMin=[20, 20], offsetMax=[-20, -20]), img(None, raycast=False, aspect=True)]),
                 node("Rank", [stretch(), img("Sprites/Ranks/Border_D", raycast=False)]),
                 node("RankLetter", [pinned(14, -10, 56, 52, 0, 1, 0, 1), dict(txt("D", 34, align="UpperLeft"), wrap=False)]),
                 node("Amount", [rt(anchorMin=[0, 0], anchorMax=[1, 0], pivot=[0.5, 0], sizeDelta=[-20, 44], anchoredPosition=[0, 6]),
                                 dict(txt("", 32, align="LowerRight"), wrap=False)]),
                 node("Equiped", [pinned(0, 0, 10, 10)], active=False)])


def evolve_panel():
    bar = node("Bar", [pinned(0, -190, 640, 44), img("Sprites/UI/SliderTrack", sliced=14, raycast=False)],
               [node("Golden", [stretch(), dict(img("Sprites/UI/ProgressFill", color="#ffd23aff", raycast=False), imageType="Filled",
                                                 fillMethod="Horizontal", fillAmount=0)]),
                node("Own", [stretch(), dict(img("Sprites/UI/ProgressFill", raycast=False), imageType="Filled", fillMethod="Horizontal",
                                              fillAmount=0)]),
                node("Amount", [stretch(), dict(txt("0/0", 32), wrap=False)])])
    close = node("BtnClose", [pinned(-50, -50, 110, 110, 1, 1, 0.5, 0.5), img("Sprites/UI/ButtonClose"), {"type": "ButtonBase"}])
    evolve = button("ButtonYellow", "BtnEvolve", "EVOLVE", 0, -330, 420, 150, size=44)
    evolve["overrides"][":ButtonBase"] = {"imgIcon": "."}
    # "EVOLVE" over the gems it takes.
    evolve["overrides"]["Title:Text"].update(richText=True, wrap=False)
    evolve["overrides"]["Title:RectTransform"] = {"offsetMin": [16, 10], "offsetMax": [-16, -4]}
    evolve["children"] = [red_dot("Dot", -10, -10, 46)]
    return node("EvolvePanel", [stretch(), img("Sprites/UI/Panel", sliced=44),
                                {"type": "EquipmentEvolvePanel", "btnBack": "BtnBack", "btnClose": "BtnClose", "btnEvolve": "BtnEvolve",
                                 "statsPanel": "Stats", "imgDebrisProcess": "Bar/Own", "imgDebrisGoldenProcess": "Bar/Golden",
                                 "txtAmountDebris": "Bar/Amount", "tranformerItemLeft": "ItemLeft", "tranformerItemRight": "ItemRight",
                                 "debrisItemLeft": "DebrisLeft", "debrisItemRight": "DebrisRight", "notiGraphic": "BtnEvolve/Dot"}],
                [label("Title", "EVOLVE", 0, 400, 700, 90, 64, color="#ffe27aff"),
                 evolve_item("ItemLeft", -250, 200, 240, "TranformerItemEvolve"),
                 label("Arrow", ">>", 0, 200, 160, 100, 80, color="#9fc4ffff"),
                 evolve_item("ItemRight", 250, 200, 240, "TranformerItemEvolve"),
                 evolve_item("DebrisLeft", -130, -40, 170, "DebrisItemEvolve"),
                 label("Plus", "+", 0, -40, 80, 80, 60),
                 evolve_item("DebrisRight", 130, -40, 170, "DebrisItemEvolve"),
                 bar, evolve, close,
                 button("ButtonBlue", "BtnBack", "BACK", -360, -330, 220, 110, size=40),
                 node("Stats", [pinned(0, 0, 10, 10), {"type": "StatsPanel", "contents": "."}])],
                active=False)


def equipment_panel():
    # Four columns of 200 with 30 between them, centred in the 1040 of the scroll view. Below the
    # last row there is room for a selected card's action bar (96 + 70 under a card grown to 1.1).
    layout = {"spacing": [30, 30], "cellSize": [200, 200], "padding": {"left": 75, "right": 0, "top": 30, "bot": 210}}
    content = node("Content", [rt(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], sizeDelta=[0, 1000], anchoredPosition=[0, 0])])
    scroll = node("Scroll", [stretch(offsetMin=[20, 20], offsetMax=[-20, -240]),
                             {"type": "ScrollRect", "content": "Viewport/Content", "viewport": "Viewport", "horizontal": False, "vertical": True}],
                  [node("Viewport", [stretch(), img(color="#00000001"), {"type": "RectMask"}], [content])])
    comp = {"type": "EquipmentPanel", "contents": "Scroll/Viewport/Content", "itemPrefab": "Prefabs/Home/EquipmentItem",
            "equipmentInfo": "Info", "equipmentEvolve": "EvolvePanel", "scrollItem": "Scroll"}
    comp.update(layout)
    return node("EquipmentPanel", [pinned(-1080, -440, 1080, 1040), comp],
                [node("Back", [stretch(), img("Sprites/UI/PanelInner", sliced=30, raycast=False)]), info_bar(), scroll, evolve_panel()])


def buy_airport_page():
    p = panel(860, 660, 0, "Title", "UNLOCK SQUAD")
    p["children"] += [
        node("Stars", [stretch(offsetMin=[60, 330], offsetMax=[-60, -150]), dict(txt("", 46, outline=None), richText=True)]),
        button("ButtonGreen", "BtnBuy", "UNLOCK NOW", 0, -170, 520, 190, size=42),
        node("BtnBack", [pinned(-40, -40, 120, 120, 1, 1, 0.5, 0.5), img("Sprites/UI/ButtonClose"), {"type": "ButtonBase"}]),
    ]
    return node("BuyAirportPage", [stretch(), img(color="#040614cc"),
                                   {"type": "BuyAirportPage", "isInitStart": False, "pageType": 1, "rectPopup": "Panel",
                                    "txtCollectedStar": "Panel/Stars", "btnBuy": "Panel/BtnBuy", "btnBack": "Panel/BtnBack"}],
                [p], active=False)


def information_page():
    frame = node("Frame", [pinned(0, 0, 900, 960, 0.5, 0.5, 0.5, 0.5), img("Sprites/UI/Panel", sliced=44)],
                 [node("Icon", [pinned(0, -40, 240, 240, 0.5, 1, 0.5, 1), img(None, raycast=False, aspect=True)]),
                  node("Name", [pinned(0, -310, 820, 70, 0.5, 1, 0.5, 0.5), txt("", 54, color="#ffe27aff")]),
                  node("Description", [pinned(0, -390, 820, 90, 0.5, 1, 0.5, 0.5), txt("", 32, bold=False, outline=None)]),
                  node("CurClass", [pinned(0, -480, 820, 80, 0.5, 1, 0.5, 0.5), dict(txt("", 30, outline=None), richText=True)]),
                  node("NextClass", [pinned(0, -560, 820, 80, 0.5, 1, 0.5, 0.5), dict(txt("", 30, outline=None), richText=True)]),
                  node("Debris", [pinned(0, -640, 820, 280, 0.5, 1, 0.5, 1)],
                       [{"template": "Prefabs/Items/ItemView", "name": "ItemView",
                         "overrides": {":RectTransform": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5],
                                                          "sizeDelta": [200, 200], "anchoredPosition": [20, 0]}}},
                        node("Text", [stretch(offsetMin=[250, 0], offsetMax=[0, 0]), dict(txt("", 32, align="MiddleLeft", outline=None), richText=True)])]),
                  node("BtnClose", [pinned(-40, -40, 110, 110, 1, 1, 0.5, 0.5), img("Sprites/UI/ButtonClose"), {"type": "ButtonBase"}])])
    return node("InformationPage", [stretch(), img(color="#040614cc"), {"type": "Button"},
                                    {"type": "InformationPage", "isInitStart": False, "rectPopup": "Frame", "btnBack": ".",
                                     "imgIcon": "Frame/Icon", "btnClose": "Frame/BtnClose", "itemView": "Frame/Debris/ItemView",
                                     "txtName": "Frame/Name", "txtDescription": "Frame/Description", "txtCurClass": "Frame/CurClass",
                                     "txtNextClass": "Frame/NextClass", "txtDebrises": "Frame/Debris/Text", "goDebrises": "Frame/Debris",
                                     "rectFrame": "Frame"}],
                [frame], active=False)


def congra_evolve_page():
    ship = evolve_item("Ship", 0, 0, 260, "TranformerItemEvolve")
    return node("CongraEvolvePage", [stretch(), img(color="#040614e6"),
                                     {"type": "CongraEvolvePage", "isInitStart": False, "btnYes": "BtnYes", "contetnt": "Content",
                                      "tranformerShip": "Content/Ship"}],
                [node("Rays", [pinned(0, 150, 900, 900), img("Sprites/UI/Shine", color="#ffd23a88", raycast=False)]),
                 label("Title", "CONGRATULATIONS", 0, 640, 1000, 120, 80, color="#ffe27aff"),
                 label("Caption", "EVOLVED!", 0, -260, 800, 80, 56, color="#9fe8ffff"),
                 node("Content", [pinned(0, 150, 600, 600)], [ship]),
                 button("ButtonGreen", "BtnYes", "GREAT", 0, -520, 460, 160, size=56)],
                active=False)


def empty_page(kind, title):
    return node(kind, [stretch(), img(color="#050818ff"), {"type": kind, "isInitStart": False, "pageType": 1}],
                [background(), label("Title", title, 0, -240, 700, 100, 72, ay=1, outline="#150a3aff", width=4)], active=False)


# One squad still to come in the battle's squad list: a small see-through cell (enemies fly
# behind it) with the squad's name under it, wider than the cell so that the names fit.
def airport_item():
    return node("AirportItem", [pinned(0, 0, 120, 120), img("Sprites/UI/ItemCell", color="#ffffffb3", sliced=30, raycast=False),
                                {"type": "AirportItem", "imgIcon": "Icon", "txtName": "Name", "goSelected": "Selected"}],
                [node("Selected", [stretch(offsetMin=[-6, -6], offsetMax=[6, 6]), img("Sprites/UI/ItemCellSelected", sliced=30, raycast=False)],
                      active=False),
                 node("Icon", [stretch(offsetMin=[14, 14], offsetMax=[-14, -14]), img(None, raycast=False, aspect=True)]),
                 node("Name", [rt(anchorMin=[0.5, 0], anchorMax=[0.5, 0], pivot=[0.5, 1], sizeDelta=[190, 34], anchoredPosition=[0, -2]),
                               dict(txt("", 24), wrap=False)])])


# The battle's squad list: under the pause button, at the screen's right edge.
def airport_panel():
    return node("AirportPanel", [pinned(-30, -330, 190, 560, 1, 1, 1, 1), {"type": "AirportPanel", "content": "Content",
                                                                           "itemPrefab": "Prefabs/Home/AirportItem"}],
                [node("Content", [stretch(), {"type": "VerticalLayoutGroup", "spacing": 46, "childAlignment": "UpperCenter",
                                              "childControlWidth": False, "childControlHeight": False,
                                              "childForceExpandWidth": False, "childForceExpandHeight": False}])])


# Every ship and drone preview: drawn in an interface slot, with the rank trim behind it.
def preview_base(kind):
    ship = kind == "Ship"
    return node(kind, [rt(sizeDelta=[300, 300] if ship else [200, 200]), {"type": "UIShipPreview", "trim": "Trim", "glow": "EngineGlow"}],
                [node("Trim", [stretch(offsetMin=[-30, -30], offsetMax=[30, 30]), img("Sprites/UI/Shine", color="#9aa4b173", raycast=False)]),
                 {"name": "EngineGlow", "scale": [0.9, 0.9, 1] if ship else [0.6, 0.6, 1],
                  "components": [pinned(0, -95 if ship else -62, 120, 150), img("Sprites/Effects/EngineFlame", raycast=False, aspect=True)]},
                 node("Body", [stretch(), img("Sprites/%ss/%s_01" % (kind, kind), raycast=False, aspect=True)])])


def preview(kind, n):
    name = "%s_%02d" % (kind, n)
    return {"template": "Prefabs/ShipPreview/Base/" + kind, "name": name,
            "overrides": {"Body:Image": {"sprite": "Sprites/%ss/%s" % (kind, name)}}}


# ---------------------------------------------------------------- shared dialogs
def buttons_row(children, y):
    return node("Buttons", [pinned(0, y, 820, 160, 0.5, 0), {"type": "HorizontalLayoutGroup", "spacing": 40, "childAlignment": "MiddleCenter",
                                                             "childControlWidth": False, "childControlHeight": False,
                                                             "childForceExpandWidth": False, "childForceExpandHeight": False}], children)


def confirm_page():
    p = panel(900, 760, 0, "Title", "CONFIRM")
    p["children"] += [
        node("Content", [stretch(offsetMin=[60, 240], offsetMax=[-60, -150]), txt("Your Confirm?", 46, bold=False, outline=None)]),
        buttons_row([button("ButtonRed", "BtnNo", "NO", 0, 0, 360, 140, size=38, active=False),
                     button("ButtonGreen", "BtnYes", "YES", 0, 0, 360, 140, size=38)], 60),
    ]
    return node("ConfirmPage", [stretch(), img(color="#040614cc"),
                                {"type": "ConfirmPage", "isInitStart": False, "rectPopup": "Panel", "txtTitle": "Panel/Header/Title",
                                 "txtContent": "Panel/Content", "btnYes": "Panel/Buttons/BtnYes", "btnNo": "Panel/Buttons/BtnNo"}],
                [p], active=False)


def rewards_receipt():
    p = panel(960, 700, 0, "Title", "REWARDS")
    p["children"] += [rewards_panel(0, 40), button("ButtonGreen", "BtnClose", "OK", 0, -230, 380, 140, size=52)]
    return node("RewardsReceipt", [stretch(), img(color="#040614cc"),
                                   {"type": "RewardsReceipt", "isInitStart": False, "rectPopup": "Panel", "rewardsPanel": "Panel/RewardsPanel",
                                    "btnClose": "Panel/BtnClose", "txtTitle": "Panel/Header/Title"}],
                [p], active=False)


def glitch():
    slices = []
    offsets = []
    for i, (y, h) in enumerate([(1500, 90), (1180, 40), (900, 140), (620, 60), (380, 110), (160, 50)]):
        slices.append(node("Slice%d" % i, [rt(anchorMin=[0, 0], anchorMax=[1, 0], pivot=[0.5, 0.5], sizeDelta=[0, h], anchoredPosition=[0, y]),
                                           img(HOME + "GlitchSlice", color="#ff5ad8aa" if i % 2 else "#7cf0ffaa", raycast=False)], active=False))
        offsets.append(80 if i % 2 == 0 else -120)
    return node("Glitch", [rt(), {"type": "Canvas", "sortingOrder": 5},
                           {"type": "CanvasScaler", "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0},
                           {"type": "Glitch", "slices": ["Slice%d" % i for i in range(len(slices))], "offsets": offsets}],
                [node("Slices", [stretch()], slices)] if False else slices)


# The equip tutorials' talk: the battle's talk box, over the middle of the home page, with no
# how-to-play button (the top bar's back button sits where the battle has it).
def tutorial_page():
    # A typed line stays four seconds (or until a tap), long enough to read the longest of them;
    # the text area holds four lines of the longest talk.
    box = node("TextTalk", [pinned(0, 120, 980, 400), img("Sprites/UI/TalkBox", sliced=48),
                            {"type": "TextTalkBase", "txtTalk": "TxtTalk", "timeNext": 4}],
               [node("Pilot", [pinned(110, 10, 180, 180, 0, 1), img("Sprites/UI/TalkPilot", raycast=False)]),
                node("TxtTalk", [stretch(offsetMin=[60, 64], offsetMax=[-60, -70]), txt("", 44, align="MiddleLeft", outline="#0b1030ff")]),
                label("TxtTap", "TAP", -40, 16, 300, 50, 32, ax=1, ay=0, bold=False, color="#9fb4ff", align="MiddleRight", outline=None)])
    return node("TutorialPage", [stretch(), {"type": "TutorialPage", "isInitStart": False, "textTalk": "TextTalk", "delayCall": 0}],
                [box], active=False)


# Pages whose templates other generators write.
PAGE_FOLDERS = {"ChestPage": "Prefabs/Features/", "LuckyWheelPage": "Prefabs/Features/", "SpinPage": "Prefabs/Features/",
                "ShopPage": "Prefabs/Features/"}


def main():
    with open(os.path.join(ASSETS, "Data", "ItemsData.json")) as f:
        items = json.load(f)
    levels = [l for l in items["levelData"]["datastage"] if l.get("id", 0) > 0]
    write("Prefabs/Home/TopPage", top_page())
    write("Prefabs/Home/BotPage", bot_page())
    write("Prefabs/Home/HomePage", home_page())
    write("Prefabs/Home/CampaignPage", campaign_page(len(levels)))
    write("Prefabs/Home/PrebatlePage", prebatle_page())
    write("Prefabs/Home/ModePlayItem", mode_item())
    write("Prefabs/Home/ItemBooster", item_booster())
    write("Prefabs/Home/SettingPopup", setting_popup())
    write("Prefabs/Home/StoragePage", storage_page())
    write("Prefabs/Home/StorageItem", storage_item())
    write("Prefabs/Home/EndlessPage", endless_page())
    write("Prefabs/Home/BossBattlePage", boss_page())
    write("Prefabs/Home/BossBattleBarPart", bar_part())
    write("Prefabs/Home/ConfirmPage", confirm_page())
    write("Prefabs/Home/RewardsReceipt", rewards_receipt())
    write("Prefabs/Home/Glitch", glitch())
    write("Prefabs/Home/TutorialPage", tutorial_page())
    write("Prefabs/Home/DesignPositionShipItem", squad_item())
    write("Prefabs/Home/EquipmentItem", equipment_item())
    write("Prefabs/Home/BuyAirportPage", buy_airport_page())
    write("Prefabs/Home/InformationPage", information_page())
    write("Prefabs/Home/CongraEvolvePage", congra_evolve_page())
    write("Prefabs/Home/TrialsPage", empty_page("TrialsPage", "TRIALS"))
    write("Prefabs/Home/WeekendPage", empty_page("WeekendPage", "WEEKEND"))
    write("Prefabs/Home/AirportItem", airport_item())
    write("Prefabs/Home/AirportPanel", airport_panel())
    for kind in ("Ship", "Drone"):
        write("Prefabs/ShipPreview/Base/" + kind, preview_base(kind))
        for n in range(1, 9):
            write("Prefabs/ShipPreview/%s-%02d" % (kind, n), preview(kind, n))
    # The boss-battle pictures (Prefabs/BossPreview) come from each boss's own art generator.
    pages = ["HomePage", "CampaignPage", "PrebatlePage", "EndlessPage", "BossBattlePage", "StoragePage", "SettingPopup",
             "BuyAirportPage", "TrialsPage", "WeekendPage", "TutorialPage"]
    paths = {p: "Prefabs/Home/" + p for p in pages + ["TopPage", "BotPage"]}
    for p in FEATURE_PAGES:
        paths[p] = "Prefabs/Features/" + p
    for p in PAGE_FOLDERS:
        paths[p] = PAGE_FOLDERS[p] + p
    pages += FEATURE_PAGES + list(PAGE_FOLDERS) + ["TopPage", "BotPage"]
    manager = {
        "name": "UIHomeManager",
        "components": [rt(), {"type": "Canvas", "sortingOrder": 0},
                       {"type": "CanvasScaler", "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0},
                       {"type": "GraphicRaycaster"}, {"type": "UIHomeManager", "order": 1, "frames": pages},
                       {"type": "MainCanvas"}, {"type": "MainCanvasScaler"}, {"type": "CanvasSetting"}, {"type": "DataConfig"}],
        "children": [{"template": paths[p], "name": p} for p in pages],
    }
    write("Prefabs/UI/UIHomeManager", manager)


if __name__ == "__main__":
    main()
