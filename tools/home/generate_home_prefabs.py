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

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
HOME = "Sprites/Home/"


def write(path, data):
    full = os.path.join(ASSETS, path + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def rt(**kw):
    c = {"type": "RectTransform"}
    c.update(kw)
    return c


def pinned(x, y, w, h, ax=0.5, ay=0.5, px=None, py=None):
    return rt(anchorMin=[ax, ay], anchorMax=[ax, ay], pivot=[ax if px is None else px, ay if py is None else py],
              sizeDelta=[w, h], anchoredPosition=[x, y])


def img(sprite=None, color=None, sliced=None, raycast=None, aspect=None):
    c = {"type": "Image"}
    if sprite:
        c["sprite"] = sprite
    if color:
        c["color"] = color
    if sliced:
        c["imageType"] = "Sliced"
        c["border"] = [sliced] * 4
    if raycast is not None:
        c["raycastTarget"] = raycast
    if aspect:
        c["preserveAspect"] = True
    return c


def txt(text, size, color="#ffffff", bold=True, align="MiddleCenter", outline="#070b1eff", width=3):
    c = {"type": "Text", "text": text, "fontSize": size, "bold": bold, "alignment": align, "color": color,
         "raycastTarget": False}
    if outline:
        c["outlineColor"] = outline
        c["outlineWidth"] = width
    return c


def node(name, comps, children=None, active=None):
    n = {"name": name, "components": comps}
    if children:
        n["children"] = children
    if active is not None:
        n["active"] = active
    return n


def label(name, text, x, y, w, h, size, **kw):
    ax = kw.pop("ax", 0.5)
    ay = kw.pop("ay", 0.5)
    return node(name, [pinned(x, y, w, h, ax, ay), txt(text, size, **kw)])


def button(template, name, text, x, y, w, h, ax=0.5, ay=0.5, size=None, active=None):
    b = {"template": "Prefabs/UI/" + template, "name": name,
         "overrides": {":RectTransform": {"anchorMin": [ax, ay], "anchorMax": [ax, ay], "pivot": [0.5, 0.5],
                                          "sizeDelta": [w, h], "anchoredPosition": [x, y]},
                       "Title:Text": {"text": text}}}
    if size:
        b["overrides"]["Title:Text"]["fontSize"] = size
    if active is not None:
        b["active"] = active
    return b


def icon_button(name, sprite, caption, x, y, ax=0.5, ay=0.5, size=150):
    return node(name, [pinned(x, y, size, size, ax, ay), img(sprite, aspect=True), {"type": "ButtonBase"}],
                [label("Caption", caption, 0, -size / 2 - 26, 240, 50, 32, ay=0.5)])


def stretch(**kw):
    return rt(stretch=True, **kw)


def background(sprite="Sprites/Backgrounds/Space"):
    return node("Background", [stretch(), img(sprite, raycast=False)])


def panel(w, h, y=0, title=None, title_text=""):
    children = []
    if title:
        children.append(node("Header", [pinned(0, -10, 660, 130, 0.5, 1), img("Sprites/UI/PanelHeader", sliced=36, raycast=False)],
                             [node(title, [stretch(offsetMin=[20, 10], offsetMax=[-20, -6]), txt(title_text, 60, outline="#150a3aff", width=4)])]))
    return node("Panel", [pinned(0, y, w, h), img("Sprites/UI/Panel", sliced=44)], children)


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


# Every page is initialised on its first show (isInitStart false), when the data it shows is
# loaded.

# ---------------------------------------------------------------- bars
def top_page():
    counters = []
    for i, (cid, sprite, number) in enumerate([("Energy", "Sprites/Icons/Energy", 2), ("Coin", "Sprites/Icons/Coin", 0), ("Gem", "Sprites/Icons/Gem", 1)]):
        counters.append(node(cid, [pinned(-40 - (2 - i) * 280, -85, 260, 90, 1, 1, 1, 0.5), img(HOME + "CounterBg", sliced=44),
                                   {"type": "ButtonBase"},
                                   {"type": "UICurrencyItem", "idCurrency": number, "txtAmount": "Amount", "imgIcon": "Icon", "btnSelect": "."}],
                             [node("Icon", [pinned(10, 0, 90, 90, 0, 0.5), img(sprite, raycast=False, aspect=True)]),
                              node("Amount", [stretch(offsetMin=[96, 0], offsetMax=[-10, 0]), dict(txt("0", 36, align="MiddleCenter"), wrap=False)])]))
    return node("TopPage", [rt(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], sizeDelta=[0, 170], anchoredPosition=[0, 0]),
                            img(HOME + "BarTop", sliced=40),
                            {"type": "TopPage", "isInitStart": False, "rectButtonBack": "BtnBack", "rectProfile": "Profile",
                             "btnBack": "BtnBack", "currencyPanel": "Currencies"}],
                [node("Profile", [pinned(20, 0, 200, 170, 0, 1, 0, 1)],
                      [node("Avatar", [pinned(0, 0, 120, 120), img(HOME + "Profile", raycast=False)])]),
                 node("BtnBack", [pinned(-65, -85, 130, 130, 0, 1, 0.5, 0.5), img(HOME + "Back"), {"type": "ButtonBase"}]),
                 node("Currencies", [stretch(), {"type": "CurrencyPanel", "listItem": ["Energy", "Coin", "Gem"]}], counters)],
                active=False)


TABS = [("Shop", "SHOP", "TabShop", True, 0), ("Mission", "MISSION", "TabMission", True, 0), ("Home", "HOME", "TabHome", False, 0),
        ("Spin", "SPIN", "TabSpin", False, 0), ("Chest", "CHEST", "TabChest", False, 0), ("Campaign", "CAMPAIGN", "TabCampaign", False, 0),
        ("Trials", "TRIALS", "TabTrials", False, 0), ("Endless", "ENDLESS", "TabEndless", False, 3),
        ("Weekend", "WEEKEND", "TabWeekend", False, 0), ("Boss", "BOSS", "TabBoss", False, 2)]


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
                          node("Name", [rt(anchorMin=[0, 0], anchorMax=[1, 0], pivot=[0.5, 0], sizeDelta=[0, 44], anchoredPosition=[0, 10]),
                                        dict(txt(title, 22, color="#c0d0f0"), wrap=False)]),
                          node("Lock", [pinned(-8, -8, 52, 52, 1, 1, 1, 1), img(HOME + "Lock", raycast=False)], active=lock),
                          node("Selected", [rt(anchorMin=[0.15, 0], anchorMax=[0.85, 0], pivot=[0.5, 0], sizeDelta=[0, 8], anchoredPosition=[0, 4]),
                                            img(color="#ffd23aff", raycast=False)], active=False)]))
    return node("BotPage", [rt(anchorMin=[0, 0], anchorMax=[1, 0], pivot=[0.5, 0], sizeDelta=[0, 200], anchoredPosition=[0, 0]),
                            img(HOME + "BarBottom", sliced=40),
                            {"type": "BotPage", "isInitStart": False, "listItem": ["Tab" + t[0] for t in TABS],
                             "bgActive": HOME + "TabActive", "bgDeactive": HOME + "TabInactive"}],
                tabs, active=False)


# ---------------------------------------------------------------- home page
def home_page():
    left = node("RectLeft", [pinned(0, 40, 220, 700, 0, 0.5, 0, 0.5)],
                [icon_button("BtnSetting", HOME + "Settings", "SETTINGS", 110, 240),
                 icon_button("BtnStorage", HOME + "Storage", "STORAGE", 110, 0),
                 icon_button("BtnDaily", "Sprites/Icons/DailyLogin", "DAILY", 110, -240)])
    right = node("RectRight", [pinned(0, 40, 220, 700, 1, 0.5, 1, 0.5)],
                 [icon_button("BtnOnline", "Sprites/Icons/SpinTicket", "ONLINE", -110, 240),
                  icon_button("BtnPackSale", "Sprites/Icons/SalePack", "SALE", -110, 0)])
    squad = node("Squad", [pinned(0, 120, 600, 700)],
                 [node("Glow", [pinned(0, 40, 560, 560), img("Sprites/UI/Shine", color="#3aa0ff55", raycast=False)]),
                  node("Ship", [pinned(0, 40, 360, 360), img("Sprites/Ships/Ship_01", raycast=False, aspect=True)]),
                  label("Name", "SQUAD 1", 0, -300, 560, 70, 48, color="#cfe8ffff")])
    grid = node("EquipmentPanel", [pinned(-1080, 80, 1080, 1200)],
                [node("Back", [stretch(), img("Sprites/UI/PanelInner", sliced=30, raycast=False)])])
    return node("HomePage", [stretch(), img(color="#050818ff"),
                             {"type": "HomePage", "isInitStart": False, "pageType": 1, "rectButtonStart": "BtnStart", "rectEquipmentPanel": "EquipmentPanel",
                              "rectLeft": "RectLeft", "rectRight": "RectRight", "btnStart": "BtnStart", "btnSetting": "RectLeft/BtnSetting",
                              "btaDaily": "RectLeft/BtnDaily", "btnStorage": "RectLeft/BtnStorage", "btnOnlineRewards": "RectRight/BtnOnline",
                              "btnPackSale": "RectRight/BtnPackSale",
                              "startGameActions": ["CheckDailyRewardAction", "CheckSalePackAction"]}],
                [background(), label("Title", "ZENTRIX", 0, -300, 1000, 200, 150, ay=1, outline="#1fb6ffff", width=6),
                 squad, left, right, grid, button("ButtonGreen", "BtnStart", "PLAY", 0, 350, 620, 190, ay=0, size=80)],
                active=False)


# ---------------------------------------------------------------- campaign map
STEP = 320


def level_position(i):
    return [round(280 * math.sin(i * 1.05)), 260 + i * STEP]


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
                   [node("Dots", [stretch()], dots), node("Levels", [stretch()], levels),
                    node("Ring", [pinned(0, 0, 200, 200), img(HOME + "Ring", raycast=False)])])
    scroll = node("Scroll", [stretch(offsetMin=[0, 200], offsetMax=[0, -300]),
                             {"type": "ScrollRect", "content": "Viewport/Content", "viewport": "Viewport", "horizontal": False, "vertical": True}],
                  [node("Viewport", [stretch(), img(color="#00000001"), {"type": "RectMask"}], [content])])
    return node("CampaignPage", [stretch(), img(color="#050818ff"),
                                 {"type": "CampaignPage", "isInitStart": False, "pageType": 1, "Levels": ["Scroll/Viewport/Content/Levels/Level%d" % (i + 1) for i in range(count)],
                                  "btnBattlePass": "BtnBattlePass", "scrollRect": "Scroll", "txtStarAmount": "Stars/Amount",
                                  "imgSelect": "Scroll/Viewport/Content/Ring"}],
                [background(HOME + "MapBackground"), scroll,
                 label("Title", "CAMPAIGN", 0, -240, 700, 100, 72, ay=1, outline="#150a3aff", width=4),
                 node("Stars", [pinned(-60, -240, 220, 90, 1, 1, 1, 0.5), img(HOME + "CounterBg", sliced=44, raycast=False)],
                      [node("Icon", [pinned(10, 0, 70, 70, 0, 0.5, 0, 0.5), img(HOME + "Star", raycast=False)]),
                       node("Amount", [stretch(offsetMin=[80, 0], offsetMax=[-10, 0]), txt("0", 44)])]),
                 button("ButtonBlue", "BtnBattlePass", "PASS", 130, -240, 200, 90, ax=0, ay=1, size=40)],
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
                                 "btnNextRank": "Panel/BtnNextRank", "uNotiRewards": "Panel/Noti"}],
                [background(), p], active=False)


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


def boss_preview(n):
    parts = "Sprites/Bosses/Boss%d/" % n
    return node("Boss%d" % n, [pinned(0, 0, 600, 600)],
                [node("WingL", [pinned(-170, 10, 300, 300), img(parts + "WingL", raycast=False, aspect=True)]),
                 node("WingR", [pinned(170, 10, 300, 300), img(parts + "WingR", raycast=False, aspect=True)]),
                 node("Body", [pinned(0, 0, 420, 420), img(parts + "Body", raycast=False, aspect=True)]),
                 node("Core", [pinned(0, -10, 140, 140), img(parts + "Core", raycast=False, aspect=True)])])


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


# Pages whose templates other generators write.
PAGE_FOLDERS = {"ChestPage": "Prefabs/Features/", "LuckyWheelPage": "Prefabs/Features/", "SpinPage": "Prefabs/Features/"}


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
    for row in items["dataBossBattles"]["lstDataBoss"]:
        path = row["renderBoss"]
        n = int(path.rsplit("Boss", 1)[1])
        if os.path.isdir(os.path.join(ASSETS, "Sprites", "Bosses", "Boss%d" % n)):
            write(path, boss_preview(n))
    pages = ["HomePage", "CampaignPage", "PrebatlePage", "EndlessPage", "BossBattlePage", "StoragePage", "SettingPopup"]
    pages += ["ChestPage", "LuckyWheelPage", "SpinPage"]  # live features: chests, wheel, spin packs
    pages += ["TopPage", "BotPage"]
    manager = {
        "name": "UIHomeManager",
        "components": [rt(), {"type": "Canvas", "sortingOrder": 0},
                       {"type": "CanvasScaler", "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0},
                       {"type": "GraphicRaycaster"}, {"type": "UIHomeManager", "order": 1, "frames": pages},
                       {"type": "MainCanvas"}, {"type": "MainCanvasScaler"}, {"type": "CanvasSetting"}, {"type": "DataConfig"}],
        "children": [{"template": PAGE_FOLDERS.get(p, "Prefabs/Home/") + p, "name": p} for p in pages],
    }
    write("Prefabs/UI/UIHomeManager", manager)


if __name__ == "__main__":
    main()
