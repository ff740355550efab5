#!/usr/bin/env python3
"""Writes the art, skeletons and templates of the chest page, the lucky wheel, the single spin
and the spin packs page.

- Sprites/Features/: the chest parts (a body and a lid per chest, a burst of light), the wheel
  discs of 10 and 6 slots, the pointer, the slot highlight and the wheel's light bulb.
- Skeletons/Chest_1..3: "Idle" (the lid breathes) and "Open" (the lid shakes, flies open, the
  light bursts); Skeletons/WheelLights: a ring of bulbs, "Idle" and "Spin" (chasing lights).
- Prefabs/Features/: the chest page with its cards and panels, the lucky wheel and its slot,
  the single spin and its slot, and the spin packs page.

    python3 tools/features/generate_chest_wheel_art.py
"""
import json
import math
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import genlib  # noqa: E402
from genlib import button, img, label, node, panel, pinned, rt, stretch, txt  # noqa: E402

ASSETS = genlib.ASSETS
home = genlib.tool("home/generate_home_prefabs.py")
write = home.write
ART = "Sprites/Features/"
OUTLINE = "#141833"


def write_text(path, text):
    genlib.write_text(os.path.join(ASSETS, path), text)


def svg(w, h, body, defs=""):
    return (genlib.svg_open(int(w), int(h)) + "\n" +
            ("  <defs>%s</defs>\n" % defs if defs else "") + body + "</svg>\n")


def grad(gid, top, bottom):
    return ('<linearGradient id="%s" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></linearGradient>' % (gid, top, bottom))


# ---------------------------------------------------------------- chest parts
# Rank colours of the chests (C green, B blue, A purple), with the gold trim.
CHESTS = {1: ("#82e492", "#3dae50", "#67df7b"), 2: ("#8cc8ff", "#2f7fe0", "#5aa8ff"), 3: ("#d9a2ff", "#8b3fd6", "#b55cff")}


def chest_body(light, dark, mid):
    body = ('  <rect x="6" y="6" width="228" height="128" rx="16" fill="url(#b)" stroke="%s" stroke-width="6" stroke-linejoin="round"/>\n'
            '  <rect x="36" y="6" width="22" height="128" rx="3" fill="#ffc83a" stroke="%s" stroke-width="4"/>\n'
            '  <rect x="182" y="6" width="22" height="128" rx="3" fill="#ffc83a" stroke="%s" stroke-width="4"/>\n'
            '  <rect x="98" y="2" width="44" height="54" rx="9" fill="#ffc83a" stroke="%s" stroke-width="4"/>\n'
            '  <circle cx="120" cy="26" r="8" fill="%s"/>\n'
            '  <rect x="20" y="100" width="200" height="14" rx="7" fill="#000000" fill-opacity="0.18"/>\n') % (OUTLINE, OUTLINE, OUTLINE, OUTLINE, OUTLINE)
    return svg(240, 140, body, grad("b", light, dark))


def chest_lid(light, dark, mid):
    body = ('  <path d="M6 104 L6 70 C6 14 234 14 234 70 L234 104 Z" fill="url(#l)" stroke="%s" stroke-width="6" stroke-linejoin="round"/>\n'
            '  <rect x="36" y="24" width="22" height="80" rx="3" fill="#ffc83a" stroke="%s" stroke-width="4"/>\n'
            '  <rect x="182" y="24" width="22" height="80" rx="3" fill="#ffc83a" stroke="%s" stroke-width="4"/>\n'
            '  <ellipse cx="90" cy="44" rx="34" ry="9" fill="#ffffff" fill-opacity="0.45"/>\n') % (OUTLINE, OUTLINE, OUTLINE)
    return svg(240, 110, body, grad("l", mid, dark))


def burst():
    defs = ('<radialGradient id="g" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#fff6c8"/>'
            '<stop offset="0.5" stop-color="#ffd23a" stop-opacity="0.7"/><stop offset="1" stop-color="#ffd23a" stop-opacity="0"/></radialGradient>')
    body = ('  <path d="%s" fill="#ffe27a" fill-opacity="0.55"/>\n'
            '  <circle cx="128" cy="128" r="120" fill="url(#g)"/>\n') % genlib.rays(128, 128, 124, 12, 9)
    return svg(256, 256, body, defs)


def chest_skeleton(n):
    parts = ART + "Chest_%d_" % n
    ease = [0.42, 0, 0.58, 1]
    return {
        "skeleton": {"name": "Chest_%d" % n, "note": "world units (100 px per unit); the chest stands on its origin's line"},
        "bones": [{"name": "root"}, {"name": "body", "parent": "root", "y": -0.35},
                  {"name": "lid", "parent": "body", "x": 0, "y": 0.62}, {"name": "light", "parent": "root", "y": 0.3}],
        "slots": [{"name": "light", "bone": "light", "blend": "additive", "color": "#ffffff00", "attachment": "light"},
                  {"name": "body", "bone": "body", "attachment": "body"},
                  {"name": "lid", "bone": "lid", "attachment": "lid"}],
        "skins": {"default": {
            "light": {"light": {"sprite": ART + "ChestBurst", "width": 3.0, "height": 3.0}},
            "body": {"body": {"sprite": parts + "Body", "y": 0, "width": 2.4, "height": 1.4}},
            "lid": {"lid": {"sprite": parts + "Lid", "y": 0.4, "width": 2.4, "height": 1.1}}}},
        "animations": {
            "Idle": {"duration": 1.6, "bones": {
                "lid": {"translate": [{"time": 0, "x": 0, "y": 0, "curve": ease}, {"time": 0.8, "x": 0, "y": 0.05, "curve": ease},
                                      {"time": 1.6, "x": 0, "y": 0}]},
                "body": {"scale": [{"time": 0, "x": 1, "y": 1, "curve": ease}, {"time": 0.8, "x": 1.02, "y": 0.98, "curve": ease},
                                   {"time": 1.6, "x": 1, "y": 1}]}}},
            "Open": {"duration": 1.5, "bones": {
                "body": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.1, "angle": -4}, {"time": 0.2, "angle": 4},
                                    {"time": 0.3, "angle": -4}, {"time": 0.4, "angle": 4}, {"time": 0.5, "angle": 0}],
                         "scale": [{"time": 0.5, "x": 1, "y": 1}, {"time": 0.6, "x": 1.1, "y": 0.9}, {"time": 0.75, "x": 1, "y": 1}]},
                "lid": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.6, "x": 0, "y": 0, "curve": [0.2, 0.8, 0.4, 1]},
                                      {"time": 0.9, "x": -0.5, "y": 0.7}, {"time": 1.5, "x": -0.5, "y": 0.7}],
                        "rotate": [{"time": 0.6, "angle": 0, "curve": [0.2, 0.8, 0.4, 1]}, {"time": 0.9, "angle": 35},
                                   {"time": 1.5, "angle": 35}]},
                "light": {"scale": [{"time": 0.6, "x": 0.2, "y": 0.2}, {"time": 1.0, "x": 1.1, "y": 1.1}, {"time": 1.5, "x": 1, "y": 1}],
                          "rotate": [{"time": 0.6, "angle": 0}, {"time": 1.5, "angle": 40}]}},
                "slots": {"light": {"color": [{"time": 0, "color": "#ffffff00"}, {"time": 0.6, "color": "#ffffff00"},
                                              {"time": 0.8, "color": "#ffffffff"}, {"time": 1.5, "color": "#ffffffcc"}]}}},
        },
    }


# ---------------------------------------------------------------- wheel
def wheel_disc(n, size):
    c = size / 2
    r = c - 10
    step = 360.0 / n
    colours = ["#3aa0ff", "#b55cff", "#2fc7b8", "#ff8a3a"] if n % 2 == 0 else ["#3aa0ff", "#b55cff", "#ff8a3a"]
    wedges = []
    for i in range(n):
        # Slot i sits at -step * i degrees from the top (clockwise on screen), as the page lays it out.
        mid = -90 + step * i
        a0, a1 = math.radians(mid - step / 2), math.radians(mid + step / 2)
        wedges.append('  <path d="M%.1f %.1f L%.1f %.1f A%.1f %.1f 0 0 1 %.1f %.1f Z" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>\n'
                      % (c, c, c + r * math.cos(a0), c + r * math.sin(a0), r, r, c + r * math.cos(a1), c + r * math.sin(a1),
                         colours[i % len(colours)], OUTLINE))
    defs = ('<radialGradient id="shade" cx="0.5" cy="0.45" r="0.55"><stop offset="0" stop-color="#ffffff" stop-opacity="0.25"/>'
            '<stop offset="1" stop-color="#000000" stop-opacity="0.25"/></radialGradient>')
    body = ('  <circle cx="%.1f" cy="%.1f" r="%.1f" fill="#1b2150" stroke="%s" stroke-width="8"/>\n' % (c, c, r + 6, OUTLINE) +
            "".join(wedges) +
            '  <circle cx="%.1f" cy="%.1f" r="%.1f" fill="url(#shade)"/>\n' % (c, c, r) +
            '  <circle cx="%.1f" cy="%.1f" r="%.1f" fill="#ffc83a" stroke="%s" stroke-width="6"/>\n' % (c, c, size * 0.09, OUTLINE) +
            '  <circle cx="%.1f" cy="%.1f" r="%.1f" fill="#fff3c0"/>\n' % (c - size * 0.025, c - size * 0.025, size * 0.03))
    return svg(size, size, body, defs)


def pointer():
    body = ('  <path d="M10 8 L110 8 L60 112 Z" fill="url(#p)" stroke="%s" stroke-width="6" stroke-linejoin="round"/>\n'
            '  <circle cx="60" cy="30" r="12" fill="#fff3c0" stroke="%s" stroke-width="4"/>\n') % (OUTLINE, OUTLINE)
    return svg(120, 120, body, grad("p", "#ffe27a", "#ff9a1f"))


def highlight(n, size):
    c = size / 2
    r = c - 10
    step = 360.0 / n
    a0, a1 = math.radians(-90 - step / 2), math.radians(-90 + step / 2)
    body = ('  <path d="M%.1f %.1f L%.1f %.1f A%.1f %.1f 0 0 1 %.1f %.1f Z" fill="#ffffff" fill-opacity="0.35" stroke="#fff3c0" stroke-width="10" stroke-linejoin="round"/>\n'
            % (c, c, c + r * math.cos(a0), c + r * math.sin(a0), r, r, c + r * math.cos(a1), c + r * math.sin(a1)))
    return svg(size, size, body)


def bulb():
    defs = ('<radialGradient id="g" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#ffffff"/>'
            '<stop offset="0.45" stop-color="#ffe27a"/><stop offset="1" stop-color="#ffb01f" stop-opacity="0"/></radialGradient>')
    return svg(64, 64, '  <circle cx="32" cy="32" r="30" fill="url(#g)"/>\n  <circle cx="32" cy="32" r="9" fill="#fffbe8" stroke="#6a4a10" stroke-width="2"/>\n', defs)


LIGHTS = 16


def wheel_lights():
    radius = 4.55
    bones = [{"name": "root"}]
    slots, skin = [], {}
    spin_slots = {}
    idle_slots = {}
    for i in range(LIGHTS):
        a = math.radians(90 - i * 360 / LIGHTS)
        name = "bulb%d" % i
        bones.append({"name": name, "parent": "root", "x": round(radius * math.cos(a), 3), "y": round(radius * math.sin(a), 3)})
        slots.append({"name": name, "bone": name, "attachment": "bulb", "blend": "additive"})
        skin[name] = {"bulb": {"sprite": ART + "WheelBulb", "width": 0.75, "height": 0.75}}
        on, off = "#ffffffff", "#ffffff40"
        first, second = (on, off) if i % 2 == 0 else (off, on)
        idle_slots[name] = {"color": [{"time": 0, "color": first}, {"time": 0.6, "color": second}, {"time": 1.2, "color": first}]}
        # A chase: each bulb lights a sixteenth of a turn after the one before it.
        t = round(0.6 * i / LIGHTS, 4)
        keys = [{"time": 0, "color": off}]
        if t > 0:
            keys.append({"time": t, "color": off})
        keys += [{"time": round(t + 0.05, 4), "color": on}, {"time": round(t + 0.2, 4), "color": off}, {"time": 0.8, "color": off}]
        spin_slots[name] = {"color": keys}
    return {"skeleton": {"name": "WheelLights", "note": "a ring of bulbs around the lucky wheel (radius 4.55 units)"},
            "bones": bones, "slots": slots, "skins": {"default": skin},
            "animations": {"Idle": {"duration": 1.2, "slots": idle_slots}, "Spin": {"duration": 0.8, "slots": spin_slots}}}


# ---------------------------------------------------------------- shared widgets
def dot(name="Noti", x=14, y=14, active=False):
    return node(name, [pinned(x, y, 52, 52, 1, 1, 1, 1), img("Sprites/UI/RedDot", raycast=False)], active=active)


def close_button(name="BtnClose"):
    return node(name, [pinned(-40, -40, 120, 120, 1, 1, 0.5, 0.5), img("Sprites/UI/ButtonClose"), {"type": "ButtonBase"}])


def countdown_button(name, sprite, title, x, y, w, h, size=40):
    return node(name, [pinned(x, y, w, h), img(sprite, sliced=36), {"type": "ButtonCountdown", "txtTitle": "Title", "txtTime": "Time", "imgIcon": "."}],
                [node("Title", [stretch(offsetMin=[20, h * 0.42], offsetMax=[-20, -6]), txt(title, size)]),
                 node("Time", [stretch(offsetMin=[14, 8], offsetMax=[-14, -h * 0.52]), txt("", 26, bold=False)]),
                 dot()])


def rewards_panel(x, y, w, h, name="RewardsPanel", scale=None):
    p = home.rewards_panel(x, y, w, h)
    p["name"] = name
    if scale:
        p["scale"] = [scale, scale, 1]
    return p


def shade(name, children, active=False):
    return node(name, [stretch(), img(color="#040614dd")], children, active=active)


# ---------------------------------------------------------------- chest page
def chest_item():
    return node("ChestItem", [pinned(0, 0, 320, 500), img("Sprites/UI/ItemCell", sliced=30), {"type": "Button"},
                              {"type": "ChestItem", "txtName": "Name", "txtPrice": "Price/Text", "txtTimeReset": "Reset",
                               "skeleton": "Chest", "notiGraphic": "Noti", "btnSelect": "."}],
                [label("Name", "", 0, 200, 300, 60, 34, color="#ffe27aff"),
                 node("Chest", [pinned(0, 40, 280, 280), {"type": "SkeletonGraphic", "pixelsPerUnit": 100, "raycastTarget": False}]),
                 label("Reset", "", 0, -120, 300, 50, 26, color="#9fc4ffff"),
                 node("Price", [pinned(0, -195, 260, 80), img("Sprites/UI/ButtonYellow", sliced=36, raycast=False)],
                      [node("Text", [stretch(offsetMin=[10, 6], offsetMax=[-10, -6]), txt("", 34)])]),
                 dot()])


def chest_ultimate_item():
    return node("ChestUltimateItem", [pinned(0, 0, 980, 380), img("Sprites/UI/Panel", sliced=44), {"type": "Button"},
                                      {"type": "ChestUltimateItem", "txtName": "Name", "imgIcon": "Icon", "txtPrice": "Price/Text",
                                       "txtTimeReset": "Reset", "notiGraphic": "Noti", "btnSelect": "."}],
                [node("Glow", [pinned(-250, 0, 380, 380), img("Sprites/UI/Shine", color="#ffc83a66", raycast=False)]),
                 node("Icon", [pinned(-250, 0, 300, 300), img(None, raycast=False, aspect=True)]),
                 label("Name", "", 170, 100, 560, 80, 52, color="#ffc83aff"),
                 label("Caption", "ULTIMATE CHEST", 170, 30, 560, 50, 30, color="#9fc4ffff"),
                 label("Reset", "", 170, -30, 560, 44, 26, color="#9fc4ffff"),
                 node("Price", [pinned(170, -110, 320, 100), img("Sprites/UI/ButtonYellow", sliced=36, raycast=False)],
                      [node("Text", [stretch(offsetMin=[10, 6], offsetMax=[-10, -6]), txt("", 40)])]),
                 dot()])


def chest_page():
    normal = node("Normal", [pinned(0, 300, 1040, 520), {"type": "HorizontalLayoutGroup", "spacing": 20, "childAlignment": "MiddleCenter",
                                                         "childControlWidth": False, "childControlHeight": False,
                                                         "childForceExpandWidth": False, "childForceExpandHeight": False}])
    ultimate = node("Ultimate", [pinned(0, -190, 1000, 400)])
    contents_panel = node("ContainsChest", [stretch(), img(color="#040614dd"),
                                            {"type": "ContainsChestPanel", "previewIcon": "Main/Preview/Icon", "previewRank": "Main/Preview/Rank",
                                             "txtButtonBuy": "Main/BtnBuyHolder/BtnBuy/Title", "rectMain": "Main",
                                             "btnClose": "Main/BtnClose", "btnBuy": "Main/BtnBuyHolder/BtnBuy",
                                             "mainRewardsPanel": "Main/RewardsPanel", "smallRewrdsPanel": "Main/SmallRewards",
                                             "notiGraphic": "Main/BtnBuyHolder/Noti"}],
                          [node("Main", [pinned(0, 0, 960, 1100), img("Sprites/UI/Panel", sliced=44)],
                                [node("Header", [pinned(0, -10, 660, 130, 0.5, 1), img("Sprites/UI/PanelHeader", sliced=36, raycast=False)],
                                      [node("Title", [stretch(offsetMin=[20, 10], offsetMax=[-20, -6]), txt("CONTENTS", 60, outline="#150a3aff", width=4)])]),
                                 node("Preview", [pinned(0, 260, 300, 300), img("Sprites/UI/ItemCell", sliced=30, raycast=False)],
                                      [node("Icon", [pinned(0, 0, 240, 240), img(None, raycast=False, aspect=True)]),
                                       node("Rank", [pinned(18, -10, 70, 56, 0, 1, 0, 1), txt("", 40, color="#ffe27aff")])]),
                                 label("Caption", "YOU MAY GET", 0, 50, 800, 60, 40, color="#9fc4ffff"),
                                 rewards_panel(0, -110, 900, 220, scale=0.85),
                                 node("SmallRewards", [pinned(0, -110, 10, 10), {"type": "RewardsPanel", "contents": "", "itemPrefab": "Prefabs/Rewards/RewardItem"}], active=False),
                                 node("BtnBuyHolder", [pinned(0, -400, 460, 150)],
                                      [button("ButtonYellow", "BtnBuy", "OPEN", 0, 0, 460, 150, size=48), dot("Noti")]),
                                 close_button()])], active=False)
    open_panel = node("OpenChest", [stretch(), img(color="#040614ee"),
                                    {"type": "OpenChestPanel", "spacing": [24, 24], "itemPrefab": "Prefabs/Rewards/RewardItem",
                                     "contents": "Rewards", "btnClaim": "BtnClaim", "btnAgian": "BtnAgain", "btnOpenAgain": "OpenAgain/BtnOpenAgain",
                                     "txtPriceOrigin": "Origin", "txtOpenAgain": "OpenAgain/Owned", "skeChest": "Chest",
                                     "keyIdle": "Idle", "keyAttack": "Open"}],
                      [node("Shine", [pinned(0, 330, 900, 900), img("Sprites/UI/Shine", color="#3aa0ff44", raycast=False)]),
                       node("Chest", [pinned(0, 330, 560, 560), {"type": "SkeletonGraphic", "pixelsPerUnit": 160, "raycastTarget": False,
                                                                  "unscaledTime": True}]),
                       node("Rewards", [pinned(0, -180, 840, 420)]),
                       button("ButtonGreen", "BtnClaim", "CLAIM", 0, -560, 440, 150, size=52, active=False),
                       button("ButtonYellow", "BtnAgain", "", 300, -740, 340, 130, size=40, active=False),
                       dict(label("Origin", "", 300, -650, 300, 50, 30, color="#9fc4ffff"), active=False),
                       node("OpenAgain", [pinned(0, -740, 460, 130)],
                            [button("ButtonBlue", "BtnOpenAgain", "OPEN AGAIN", 0, 0, 460, 130, size=40, active=False),
                             label("Owned", "", 300, 0, 140, 60, 40, color="#ffe27aff")])], active=False)
    return node("ChestPage", [stretch(), img(color="#050818ff"),
                              {"type": "ChestPage", "isInitStart": False, "pageType": 1, "contentChestNormal": "Normal",
                               "contentChestUtimate": "Ultimate", "chestNormalPrefab": "Prefabs/Features/ChestItem",
                               "chestUtimatePrefab": "Prefabs/Features/ChestUltimateItem", "containsChest": "ContainsChest",
                               "openChestPanel": "OpenChest"}],
                [home.background(), label("Title", "CHESTS", 0, -240, 800, 100, 72, ay=1, outline="#150a3aff", width=4),
                 normal, ultimate, contents_panel, open_panel], active=False)


# ---------------------------------------------------------------- wheels
def wheel_slot(kind, disc, radius):
    return node(kind, [pinned(0, 0, disc, disc), {"type": kind, "imgIcon": "Icon", "txtAmount": "Amount"}],
                [node("Icon", [pinned(0, radius, disc * 0.13, disc * 0.13), img(None, raycast=False, aspect=True)]),
                 node("Amount", [pinned(0, radius - disc * 0.1, disc * 0.2, disc * 0.07), txt("", int(disc * 0.045))])])


def wheel(disc, slots, lights):
    children = [node("Spin", [pinned(0, 0, disc, disc), img(ART + "WheelDisc%d" % slots, raycast=False)],
                     [node("Slots", [stretch()])]),
                node("Select", [pinned(0, 0, disc, disc), img(ART + "WheelHighlight%d" % slots, raycast=False)])]
    if lights:
        # The bulbs sit on the disc's rim: the ring's radius (4.55 units) at half the disc's width.
        children.append(node("Lights", [pinned(0, 0, disc, disc), {"type": "SkeletonGraphic", "skeleton": "Skeletons/WheelLights",
                                                                   "animation": "Idle", "pixelsPerUnit": round((disc / 2 - 8) / 4.55, 3),
                                                                   "raycastTarget": False}]))
    children.append(node("Pointer", [pinned(0, disc / 2 + 10, 110, 110), img(ART + "WheelPointer", raycast=False)]))
    return node("Wheel", [pinned(0, 100, disc + 140, disc + 140)], children)


def lucky_wheel_page():
    return node("LuckyWheelPage", [stretch(), img(color="#050818ff"),
                                   {"type": "LuckyWheelPage", "isInitStart": False, "pageType": 1, "btnSpin": "BtnSpin", "btnAds": "BtnAds",
                                    "spin": "Wheel/Spin", "itemPrefab": "Prefabs/Features/LuckyWheelItem", "contents": "Wheel/Spin/Slots",
                                    "spinAnim": "Wheel/Lights", "keyIdle": "Idle", "keySpin": "Spin", "txtAmountSpin": "Owned/Amount",
                                    "tfAmountSpin": "Owned", "imgSelect": "Wheel/Select", "btnSpinNotiGraphic": "BtnSpin/Noti",
                                    "btnAdsNotiGraphic": "BtnAds/Noti"}],
                [home.background(), label("Title", "LUCKY WHEEL", 0, -240, 900, 100, 72, ay=1, outline="#150a3aff", width=4),
                 wheel(860, 10, True),
                 node("Owned", [pinned(0, -420, 420, 90), img("Sprites/Home/CounterBg", sliced=44, raycast=False)],
                      [label("Caption", "SPINS", -90, 0, 200, 70, 38, color="#9fc4ffff"),
                       node("Amount", [pinned(110, 0, 160, 80), txt("0", 50, color="#ffe27aff")])]),
                 node("BtnSpin", [pinned(-230, -580, 400, 160), img("Sprites/UI/ButtonGreen", sliced=36), {"type": "ButtonBase", "txtTitle": "Title", "imgIcon": "."}],
                      [node("Title", [stretch(offsetMin=[20, 14], offsetMax=[-20, -8]), txt("SPIN", 56)]), dot()]),
                 countdown_button("BtnAds", "Sprites/UI/ButtonYellow", "FREE SPIN", 230, -580, 400, 160, size=44)],
                active=False)


def spin_single_page():
    p = panel(980, 1250, 0, "Title", "BONUS SPIN")
    w = wheel(660, 6, False)
    w["components"][0]["anchoredPosition"] = [0, 170]
    toggle = node("HideHour", [pinned(0, -450, 700, 90), {"type": "Toggle", "graphic": "Box/Check", "targetGraphic": "Box"}],
                  [node("Box", [pinned(-300, 0, 80, 80, 0.5, 0.5), img("Sprites/UI/ItemCell", sliced=20)],
                        [node("Check", [pinned(0, 0, 56, 56), img("Sprites/UI/ClaimButton", raycast=False, aspect=True)])]),
                   label("Label", "HIDE FOR ONE HOUR", 50, 0, 560, 70, 36, align="MiddleLeft")])
    p["children"] += [w, countdown_button("BtnAds", "Sprites/UI/ButtonYellow", "SPIN", 0, -300, 480, 170, size=50), toggle,
                      node("BtnClose", [pinned(-40, -40, 120, 120, 1, 1, 0.5, 0.5), img("Sprites/UI/ButtonClose"), {"type": "ButtonBase"}])]
    p["children"][-3]["children"] = [c for c in p["children"][-3]["children"] if c["name"] != "Noti"]
    return node("SpinSinglePage", [stretch(), img(color="#040614cc"),
                                   {"type": "SpinSinglePage", "isInitStart": False, "pageType": 2, "rectPopup": "Panel", "btnClose": "Panel/BtnClose",
                                    "imgSelect": "Panel/Wheel/Select", "toggleHideHour": "Panel/HideHour", "btnAds": "Panel/BtnAds",
                                    "spin": "Panel/Wheel/Spin", "itemPrefab": "Prefabs/Features/SpinSingleItem", "contents": "Panel/Wheel/Spin/Slots"}],
                [p], active=False)


# ---------------------------------------------------------------- spin packs
def spin_item(i, y):
    name = "Pack%d" % (i + 1)
    return node(name, [pinned(0, y, 980, 300), img("Sprites/UI/Panel", sliced=44),
                       {"type": "SpinItem", "imgIcon": "Icon", "txtName": "Name", "btnSelect": "Btn", "imgBackground": "Background",
                        "txtContainer": "Contains", "rewardsPanel": "RewardsPanel", "processPanel": "Process", "goAmountEnable": "Daily",
                        "txtAmountEnable": "Daily/Text", "sprButtonWatchAd": "Sprites/UI/ButtonYellow", "sprButtonUnWatchAd": "Sprites/UI/ButtonGrey",
                        "sprButtonSpin": "Sprites/UI/ButtonGreen", "notiGraphic": "Btn/Noti"}],
                [node("Background", [pinned(-380, 0, 220, 220), img(None, color="#ffffff33", raycast=False, aspect=True)]),
                 node("Icon", [pinned(-380, 0, 160, 160), img(None, raycast=False, aspect=True)]),
                 label("Name", "", 20, 95, 560, 60, 42, color="#ffe27aff", align="MiddleLeft"),
                 label("Contains", "", 20, 40, 560, 44, 28, color="#9fc4ffff", align="MiddleLeft"),
                 rewards_panel(40, -70, 600, 200, scale=0.6),
                 node("Process", [pinned(-20, -60, 400, 56), img("Sprites/UI/SliderTrack", sliced=24, raycast=False),
                                  {"type": "ProcessPanel", "processImg": "Fill", "processText": "Text"}],
                      [node("Fill", [stretch(offsetMin=[6, 6], offsetMax=[-6, -6]), dict(img("Sprites/UI/ProgressFill", raycast=False),
                                                                                         imageType="Filled", fillMethod="Horizontal", fillAmount=0)]),
                       node("Text", [stretch(), txt("", 30)])]),
                 node("Daily", [pinned(350, 100, 200, 50)], [node("Text", [stretch(), txt("0/5", 32)])]),
                 node("Btn", [pinned(350, -50, 240, 110), img("Sprites/UI/ButtonYellow", sliced=36), {"type": "Button"},
                                   {"type": "ButtonBase", "txtTitle": "Title", "imgIcon": "."}],
                      [node("Title", [stretch(offsetMin=[12, 10], offsetMax=[-12, -6]), txt("WATCH AD", 34)]), dot()])])


def spin_page(count):
    cards = [spin_item(i, 480 - i * 330) for i in range(count)]
    return node("SpinPage", [stretch(), img(color="#050818ff"),
                             {"type": "SpinPage", "isInitStart": False, "pageType": 1, "Items": ["Cards/Pack%d" % (i + 1) for i in range(count)]}],
                [home.background(), label("Title", "SPIN PACKS", 0, -240, 900, 100, 72, ay=1, outline="#150a3aff", width=4),
                 node("Cards", [pinned(0, -40, 1000, 1400)], cards)], active=False)


def main():
    with open(os.path.join(ASSETS, "Data", "ItemsData.json")) as f:
        items = json.load(f)
    packs = [c for c in items["itemDatastageBase"] if c["itemType"] == 8][0]["datastage"]
    for n, (light, dark, mid) in CHESTS.items():
        write_text(ART + "Chest_%d_Body.svg" % n, chest_body(light, dark, mid))
        write_text(ART + "Chest_%d_Lid.svg" % n, chest_lid(light, dark, mid))
        write("Skeletons/Chest_%d" % n, chest_skeleton(n))
    write_text(ART + "ChestBurst.svg", burst())
    write_text(ART + "WheelDisc10.svg", wheel_disc(10, 860))
    write_text(ART + "WheelDisc6.svg", wheel_disc(6, 660))
    write_text(ART + "WheelHighlight10.svg", highlight(10, 860))
    write_text(ART + "WheelHighlight6.svg", highlight(6, 660))
    write_text(ART + "WheelPointer.svg", pointer())
    write_text(ART + "WheelBulb.svg", bulb())
    write("Skeletons/WheelLights", wheel_lights())
    write("Prefabs/Features/ChestItem", chest_item())
    write("Prefabs/Features/ChestUltimateItem", chest_ultimate_item())
    write("Prefabs/Features/ChestPage", chest_page())
    write("Prefabs/Features/LuckyWheelItem", wheel_slot("LuckyWheelItem", 860, 330))
    write("Prefabs/Features/LuckyWheelPage", lucky_wheel_page())
    write("Prefabs/Features/SpinSingleItem", wheel_slot("SpinSingleItem", 660, 230))
    write("Prefabs/Features/SpinSinglePage", spin_single_page())
    write("Prefabs/Features/SpinPage", spin_page(len(packs)))


if __name__ == "__main__":
    main()
