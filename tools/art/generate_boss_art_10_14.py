#!/usr/bin/env python3
"""Writes the art of bosses 10, 11, 13 and 14: their SVG parts, skeletons and boss-battle previews.

    python3 tools/art/generate_boss_art_10_14.py

Output (relative to assets/):
  Sprites/Bosses/Boss{n}/*.svg     the parts, 100 px per world unit, pivot at the centre
  Skeletons/Boss{n}.json           the skeletons (Boss13Gun for the scarab's two guns)
  Prefabs/BossPreview/Boss{n}.json the pictures of the boss-battle page

  10 Void Carrier     violet carrier: two launch pods, a green reactor core (its weak point)
  11 Ember Matriarch  orange brood mother wearing four armour plates that break off and fall
  13 Iron Scarab      acid-green beetle with a shield dome and two aiming guns
  14 Storm Harrier    red raptor with two claws; skins full, lostRight, lostLeft, lostBoth

Bosses look down the screen; each has a glowing weak point. The house style and helpers are
those of the player's art.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from generate_player_art import Svg, dark, light, poly, sym, regular, star, glow_dot, line  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import genlib  # noqa: E402

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")

VIOLET = "#a23aff"
MAGENTA = "#ff3ad2"
ACID = "#8dff3a"
ORANGE = "#ff8a1e"
EMBER = "#ff4a1e"
RED = "#ff3b4e"
GOLD = "#ffd23a"
STEEL = "#6c7a96"


def fill(s, colour, top, bottom, t=0.3, d=0.45):
    return s.linear(0, top, 0, bottom, [(0, light(colour, t)), (1, dark(colour, d))])


def weak_point(s, x, y, r, colour):
    """A glowing core: the place to shoot."""
    s.circle(x, y, r * 1.35, fill=colour, stroke=None, opacity=0.3)
    g = s.radial(x, y - r * 0.25, r * 1.2, [(0, "#ffffff"), (0.45, light(colour, 0.3)), (1, dark(colour, 0.35))])
    s.circle(x, y, r, fill=g, width=3)
    s.circle(x, y, r * 0.45, fill="#ffffff", stroke=None, opacity=0.75)
    s.shine(x - r * 0.35, y - r * 0.4, r * 0.25, r * 0.14, angle=-30, opacity=0.8)


def rivets(s, pts, colour):
    for x, y in pts:
        s.circle(x, y, 3, fill=light(colour, 0.4), stroke=dark(colour, 0.6), width=1.5)


# ---- boss 10: Void Carrier -------------------------------------------------------------------

def b10_body():
    s = Svg(240, 260)
    s.path(sym(120, (0, 8), [("L", (58, 30)), ("L", (100, 96)), ("Q", (112, 170), (72, 226)), ("L", (34, 252)),
                             ("L", (0, 244))]), fill=fill(s, VIOLET, 8, 252))
    s.path(sym(120, (0, 40), [("L", (40, 56)), ("L", (70, 110)), ("Q", (76, 168), (48, 206)), ("L", (0, 222))]),
           fill=fill(s, MAGENTA, 40, 222, 0.15, 0.5), width=2.5)
    for k in (-1, 1):
        line(s, 120 + k * 20, 60, 120 + k * 56, 160, width=2, opacity=0.45)
    s.rect(84, 196, 72, 34, rx=10, fill=dark(VIOLET, 0.65), width=2.5)   # the hangar maw
    for i in range(4):
        s.rect(92 + i * 15, 204, 9, 18, rx=3, fill=light(MAGENTA, 0.2), stroke=None, opacity=0.7)
    s.shine(96, 50, 22, 8, angle=-25)
    rivets(s, [(80, 90), (160, 90), (70, 150), (170, 150)], VIOLET)
    return s


def b10_pod(flip):
    s = Svg(140, 170)
    pts = [(70, 6), (118, 30), (132, 92), (104, 150), (70, 164), (36, 150), (14, 92), (26, 30)]
    s.path(poly(pts), fill=fill(s, VIOLET, 6, 164))
    s.path(poly(regular(70, 82, 36, 6)), fill=dark(VIOLET, 0.35), width=2.5)
    for i in range(3):
        glow_dot(s, 52 + i * 18, 124, 5, ACID)
    s.rect(58, 140, 24, 26, rx=6, fill=dark(STEEL, 0.3), width=2.5)   # launch tube
    s.shine(50 if not flip else 90, 34, 16, 6, angle=-20 if not flip else 20)
    return s


def b10_core():
    s = Svg(80, 80)
    weak_point(s, 40, 40, 26, ACID)
    return s


def b10_ring():
    s = Svg(120, 120)
    s.circle(60, 60, 52, fill="none", stroke=MAGENTA, width=6, opacity=0.8)
    for x, y in regular(60, 60, 52, 8):
        s.circle(x, y, 6, fill=light(MAGENTA, 0.4), stroke=None)
    return s


def b10_homing():
    s = Svg(44, 44)
    s.circle(22, 22, 19, fill=ACID, stroke=None, opacity=0.3)
    s.path(poly([(22, 4), (34, 26), (22, 40), (10, 26)]), fill=s.radial(22, 20, 18, [(0, "#ffffff"), (0.5, ACID),
                                                                                    (1, dark(ACID, 0.4))]),
           stroke=dark(ACID, 0.7), width=2.5)
    s.circle(22, 24, 5, fill="#ffffff", stroke=None)
    return s


# ---- boss 11: Ember Matriarch ----------------------------------------------------------------

def b11_body():
    s = Svg(230, 250)
    s.path(sym(115, (0, 10), [("Q", (70, 14), (96, 70)), ("Q", (110, 150), (70, 210)), ("Q", (40, 246), (0, 242))]),
           fill=fill(s, EMBER, 10, 242))
    s.path(sym(115, (0, 46), [("Q", (50, 50), (64, 96)), ("Q", (70, 150), (40, 190)), ("L", (0, 206))]),
           fill=fill(s, ORANGE, 46, 206, 0.2, 0.4), width=2.5)
    for y in (80, 120, 160):
        s.path(f"M{115 - 50} {y} Q115 {y + 18} {115 + 50} {y}", stroke=dark(EMBER, 0.55), width=2.5)
    s.shine(90, 40, 20, 8, angle=-25)
    return s


def b11_jaw(flip):
    s = Svg(90, 110)
    pts = [(20, 6), (70, 16), (82, 60), (56, 104), (46, 70), (24, 40)]
    if flip:
        pts = [(90 - x, y) for x, y in pts]
    s.path(poly(pts), fill=fill(s, EMBER, 6, 104, 0.2, 0.55))
    return s


def b11_core():
    s = Svg(90, 90)
    weak_point(s, 45, 45, 30, GOLD)
    return s


def b11_plate(flip):
    s = Svg(120, 150)
    pts = [(14, 20), (90, 6), (112, 60), (96, 130), (40, 144), (8, 90)]
    if flip:
        pts = [(120 - x, y) for x, y in pts]
    s.path(poly(pts), fill=fill(s, ORANGE, 6, 144, 0.35, 0.45))
    inner = [(x * 0.7 + 18, y * 0.7 + 22) for x, y in pts]
    s.path(poly(inner), fill=dark(EMBER, 0.25), width=2, opacity=0.9)
    rivets(s, [(60, 40), (44, 104), (80, 100)], ORANGE)
    s.shine(50 if not flip else 70, 30, 18, 6, angle=-15 if not flip else 15)
    return s


def b11_horn(flip):
    s = Svg(70, 120)
    pts = [(18, 8), (54, 8), (48, 70), (35, 114), (22, 70)]
    s.path(poly(pts), fill=fill(s, GOLD, 8, 114, 0.2, 0.5))
    line(s, 35, 20, 35, 96, colour=dark(GOLD, 0.6), width=2, opacity=0.6)
    return s


# ---- boss 13: Iron Scarab --------------------------------------------------------------------

def b13_shell():
    s = Svg(260, 250)
    s.path(sym(130, (0, 20), [("Q", (90, 16), (112, 90)), ("Q", (124, 180), (70, 226)), ("Q", (30, 246), (0, 240))]),
           fill=fill(s, ACID, 20, 240, 0.15, 0.55))
    s.path(f"M130 30 L130 236", stroke="#141833", width=3.5)
    for k in (-1, 1):
        s.path(sym(130 + k * 44, (0, 60), [("Q", (34, 80), (28, 150)), ("Q", (16, 190), (0, 200))]),
               fill=dark(ACID, 0.2), width=2, opacity=0.55)
    s.shine(96, 56, 26, 10, angle=-30)
    rivets(s, [(80, 120), (180, 120), (100, 190), (160, 190)], ACID)
    return s


def b13_head():
    s = Svg(130, 90)
    s.path(sym(65, (0, 6), [("L", (46, 12)), ("Q", (62, 40), (44, 74)), ("L", (0, 86))]), fill=fill(s, STEEL, 6, 86))
    for k in (-1, 1):
        s.circle(65 + k * 24, 44, 11, fill="#ff3b4e", width=2.5)
        s.circle(65 + k * 24 - 3, 40, 3.5, fill="#ffffff", stroke=None)
    return s


def b13_leg(flip):
    s = Svg(110, 60)
    pts = [(8, 30), (60, 12), (104, 22), (96, 34), (60, 30), (14, 46)]
    if flip:
        pts = [(110 - x, y) for x, y in pts]
    s.path(poly(pts), fill=fill(s, dark(ACID, 0.3), 10, 46, 0.1, 0.5), width=2.5)
    return s


def b13_core():
    s = Svg(80, 80)
    weak_point(s, 40, 40, 26, "#ff3b4e")
    return s


def b13_shield():
    s = Svg(300, 280)
    s.ellipse(150, 140, 142, 132, fill=s.radial(150, 120, 150, [(0, "#b8fff0", 0.35), (0.8, "#4cf2e0", 0.45),
                                                                 (1, "#ffffff", 0.8)]),
              stroke="#e8fffb", width=4, opacity=0.7)
    for x, y in regular(150, 140, 110, 6):
        s.path(poly(regular(x, y, 22, 6, rot=0)), stroke="#ffffff", width=2, opacity=0.45)
    return s


def b13_gun():
    """The gun pointing up: the template turns it down toward the ship."""
    s = Svg(80, 120)
    s.rect(28, 6, 24, 62, rx=6, fill=fill(s, STEEL, 6, 68), width=2.5)
    s.rect(24, 6, 32, 10, rx=3, fill=dark(STEEL, 0.4), width=2)
    s.path(poly(regular(40, 84, 30, 8)), fill=fill(s, ACID, 56, 112, 0.2, 0.5))
    weak_point(s, 40, 84, 11, GOLD)
    return s


def b13_flash():
    s = Svg(70, 70)
    s.path(poly(star(35, 35, 32, 12, 6)), fill=light(GOLD, 0.3), stroke=None, opacity=0.9)
    s.circle(35, 35, 10, fill="#ffffff", stroke=None)
    return s


def b13_ball(colour):
    s = Svg(40, 40)
    s.circle(20, 20, 18, fill=colour, stroke=None, opacity=0.3)
    s.circle(20, 20, 13, fill=s.radial(17, 16, 14, [(0, "#ffffff"), (0.5, colour), (1, dark(colour, 0.5))]),
             stroke=dark(colour, 0.7), width=2.5)
    return s


# ---- boss 14: Storm Harrier ------------------------------------------------------------------

def b14_body():
    s = Svg(180, 240)
    s.path(sym(90, (0, 6), [("L", (34, 30)), ("Q", (60, 100), (40, 170)), ("L", (16, 232)), ("L", (0, 236))]),
           fill=fill(s, RED, 6, 236))
    s.path(sym(90, (0, 40), [("L", (20, 56)), ("Q", (34, 110), (20, 160)), ("L", (0, 176))]),
           fill=fill(s, ORANGE, 40, 176, 0.2, 0.4), width=2.5)
    s.path(poly([(70, 190), (90, 226), (110, 190), (90, 202)]), fill=GOLD, width=2.5)   # beak
    s.shine(74, 40, 12, 6, angle=-30)
    return s


def b14_wing(flip):
    s = Svg(200, 160)
    pts = [(190, 40), (120, 16), (40, 6), (10, 30), (60, 60), (20, 100), (80, 104), (50, 150), (130, 120), (186, 90)]
    if flip:
        pts = [(200 - x, y) for x, y in pts]
    s.path(poly(pts), fill=fill(s, RED, 6, 150, 0.25, 0.5))
    for a, b in [((150, 50), (50, 24)), ((150, 80), (60, 80)), ((150, 100), (90, 128))]:
        if flip:
            a, b = (200 - a[0], a[1]), (200 - b[0], b[1])
        line(s, a[0], a[1], b[0], b[1], width=2.5, opacity=0.45)
    return s


def b14_eye():
    s = Svg(70, 70)
    weak_point(s, 35, 35, 22, "#3affd8")
    return s


def b14_claw(flip):
    s = Svg(110, 150)
    pts = [(30, 6), (82, 6), (90, 60), (104, 120), (82, 100), (70, 144), (56, 104), (40, 140), (34, 96), (14, 116),
           (22, 60)]
    if flip:
        pts = [(110 - x, y) for x, y in pts]
    s.path(poly(pts), fill=fill(s, GOLD, 6, 144, 0.2, 0.55))
    s.rect(34, 10, 42, 40, rx=8, fill=fill(s, ORANGE, 10, 50), width=2.5)
    glow_dot(s, 55, 30, 6, "#3affd8")
    return s


def b14_stump():
    s = Svg(70, 60)
    s.path(poly([(10, 6), (60, 6), (64, 40), (46, 54), (28, 44), (6, 52)]), fill=fill(s, dark(ORANGE, 0.2), 6, 54),
           width=2.5)
    for x in (22, 36, 50):
        s.circle(x, 40, 4, fill="#ffb347", stroke=None, opacity=0.9)
    return s


def b14_minion():
    s = Svg(90, 90)
    s.path(poly([(45, 84), (62, 50), (86, 36), (60, 30), (45, 6), (30, 30), (4, 36), (28, 50)]),
           fill=fill(s, RED, 6, 84))
    s.path(poly([(45, 70), (54, 44), (45, 22), (36, 44)]), fill=fill(s, ORANGE, 22, 70, 0.2, 0.3), width=2)
    glow_dot(s, 45, 48, 5, "#3affd8")
    return s


# ---- skeletons -------------------------------------------------------------------------------

def att(sprite, w, h, x=0.0, y=0.0):
    a = {"sprite": sprite, "width": w, "height": h}
    if x:
        a["x"] = x
    if y:
        a["y"] = y
    return a


keys = genlib.eased_keys


def bone_anim(**timelines):
    return {kind: keys(kind, values, times) for kind, (values, times) in timelines.items()}


def skeleton(name, bones, slots, skins, animations):
    return {"skeleton": {"name": name, "note": "world units (100 px per unit), degrees; the boss faces down the screen"},
            "bones": bones, "slots": slots, "skins": skins, "animations": animations}


def boss10_skeleton():
    p = "Sprites/Bosses/Boss10/"
    bones = [{"name": "root"}, {"name": "body", "parent": "root"},
             {"name": "podL", "parent": "body", "x": -1.35, "y": 0.1}, {"name": "podR", "parent": "body", "x": 1.35, "y": 0.1},
             {"name": "core", "parent": "body", "y": 0.05}, {"name": "ring", "parent": "body", "y": 0.05}]
    slots = [{"name": "podL", "bone": "podL", "attachment": "podL"}, {"name": "podR", "bone": "podR", "attachment": "podR"},
             {"name": "body", "bone": "body", "attachment": "body"},
             {"name": "ring", "bone": "ring", "attachment": "ring", "blend": "additive"},
             {"name": "core", "bone": "core", "attachment": "core", "blend": "additive"}]
    skins = {"default": {"podL": {"podL": att(p + "PodL", 1.4, 1.7)}, "podR": {"podR": att(p + "PodR", 1.4, 1.7)},
                         "body": {"body": att(p + "Body", 2.4, 2.6)}, "ring": {"ring": att(p + "Ring", 1.2, 1.2)},
                         "core": {"core": att(p + "Core", 0.8, 0.8)}}}
    anims = {
        "idle": {"duration": 2, "bones": {
            "body": bone_anim(translate=([(0, 0), (0, -0.1), (0, 0)], [0, 1, 2])),
            "podL": bone_anim(rotate=([0, 6, 0], [0, 1, 2])), "podR": bone_anim(rotate=([0, -6, 0], [0, 1, 2])),
            "ring": bone_anim(rotate=([0, 180, 360], [0, 1, 2])),
            "core": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 1, "x": 1.15, "y": 1.15}, {"time": 2, "x": 1, "y": 1}]}}},
        "hello": {"duration": 1.5, "bones": {
            "podL": bone_anim(translate=([(0, 0), (-0.5, 0.2), (0, 0)], [0, 0.7, 1.5])),
            "podR": bone_anim(translate=([(0, 0), (0.5, 0.2), (0, 0)], [0, 0.7, 1.5])),
            "core": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.7, "x": 1.6, "y": 1.6}, {"time": 1.5, "x": 1, "y": 1}]}}},
        "launch": {"duration": 1.0, "bones": {
            "podL": bone_anim(rotate=([0, -14, 0], [0, 0.4, 1.0]), translate=([(0, 0), (-0.2, 0), (0, 0)], [0, 0.4, 1.0])),
            "podR": bone_anim(rotate=([0, 14, 0], [0, 0.4, 1.0]), translate=([(0, 0), (0.2, 0), (0, 0)], [0, 0.4, 1.0]))}},
        "curl": {"duration": 1.2, "bones": {
            "ring": bone_anim(rotate=([0, -240, -360], [0, 0.6, 1.2])),
            "core": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.3, "x": 1.4, "y": 1.4}, {"time": 1.2, "x": 1, "y": 1}]}}},
        "beam": {"duration": 0.8, "bones": {
            "podL": bone_anim(translate=([(0, 0), (0, -0.25), (0, 0)], [0, 0.4, 0.8])),
            "podR": bone_anim(translate=([(0, 0), (0, -0.25), (0, 0)], [0, 0.4, 0.8]))},
            "slots": {"core": {"color": [{"time": 0, "color": "#ffffffff"}, {"time": 0.4, "color": "#ff8af0ff"},
                                         {"time": 0.8, "color": "#ffffffff"}]}}},
    }
    return skeleton("Boss10", bones, slots, skins, anims)


def boss11_skeleton():
    p = "Sprites/Bosses/Boss11/"
    bones = [{"name": "root"}, {"name": "body", "parent": "root"},
             {"name": "jawL", "parent": "body", "x": -0.55, "y": -1.05}, {"name": "jawR", "parent": "body", "x": 0.55, "y": -1.05},
             {"name": "core", "parent": "body", "y": -0.15}]
    slots = [{"name": "jawL", "bone": "jawL", "attachment": "jawL"}, {"name": "jawR", "bone": "jawR", "attachment": "jawR"},
             {"name": "body", "bone": "body", "attachment": "body"},
             {"name": "core", "bone": "core", "attachment": "core", "blend": "additive"}]
    skins = {"default": {"jawL": {"jawL": att(p + "JawL", 0.9, 1.1, y=-0.3)}, "jawR": {"jawR": att(p + "JawR", 0.9, 1.1, y=-0.3)},
                         "body": {"body": att(p + "Body", 2.3, 2.5)}, "core": {"core": att(p + "Core", 0.9, 0.9)}}}
    anims = {
        "idle": {"duration": 2.4, "bones": {
            "body": bone_anim(translate=([(0, 0), (0, -0.08), (0, 0)], [0, 1.2, 2.4])),
            "jawL": bone_anim(rotate=([0, -8, 0], [0, 1.2, 2.4])), "jawR": bone_anim(rotate=([0, 8, 0], [0, 1.2, 2.4])),
            "core": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 1.2, "x": 1.12, "y": 1.12}, {"time": 2.4, "x": 1, "y": 1}]}}},
        "hello": {"duration": 1.4, "bones": {
            "jawL": bone_anim(rotate=([0, -30, 0], [0, 0.6, 1.4])), "jawR": bone_anim(rotate=([0, 30, 0], [0, 0.6, 1.4]))}},
        "roar": {"duration": 1.0, "bones": {
            "jawL": bone_anim(rotate=([0, -24, 0], [0, 0.3, 1.0])), "jawR": bone_anim(rotate=([0, 24, 0], [0, 0.3, 1.0])),
            "body": bone_anim(translate=([(0, 0), (0, 0.15), (0, 0)], [0, 0.3, 1.0]))}},
        "spit": {"duration": 0.6, "bones": {
            "core": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.2, "x": 1.5, "y": 1.5}, {"time": 0.6, "x": 1, "y": 1}]}},
            "slots": {"core": {"color": [{"time": 0, "color": "#ffffffff"}, {"time": 0.2, "color": "#ffb070ff"},
                                         {"time": 0.6, "color": "#ffffffff"}]}}},
    }
    return skeleton("Boss11", bones, slots, skins, anims)


def boss13_skeleton():
    p = "Sprites/Bosses/Boss13/"
    bones = [{"name": "root"}, {"name": "body", "parent": "root"},
             {"name": "legL1", "parent": "body", "x": -1.2, "y": 0.5}, {"name": "legR1", "parent": "body", "x": 1.2, "y": 0.5},
             {"name": "legL2", "parent": "body", "x": -1.2, "y": -0.3}, {"name": "legR2", "parent": "body", "x": 1.2, "y": -0.3},
             {"name": "head", "parent": "body", "y": -1.25}, {"name": "core", "parent": "body", "y": 0.1}]
    slots = [{"name": n, "bone": n, "attachment": n.rstrip("12")} for n in ("legL1", "legR1", "legL2", "legR2")]
    slots += [{"name": "body", "bone": "body", "attachment": "shell"}, {"name": "head", "bone": "head", "attachment": "head"},
              {"name": "core", "bone": "core", "attachment": "core", "blend": "additive"}]
    legs = {n: {n.rstrip("12"): att(p + ("LegL" if "L" in n else "LegR"), 1.1, 0.6, x=-0.4 if "L" in n else 0.4)}
            for n in ("legL1", "legR1", "legL2", "legR2")}
    skins = {"default": {**legs, "body": {"shell": att(p + "Shell", 2.6, 2.5)}, "head": {"head": att(p + "Head", 1.3, 0.9)},
                         "core": {"core": att(p + "Core", 0.8, 0.8)}}}
    legwave = lambda a: bone_anim(rotate=([0, a, 0], [0, 0.6, 1.2]))  # noqa: E731
    anims = {
        "idle": {"duration": 1.2, "bones": {"legL1": legwave(10), "legR1": legwave(-10), "legL2": legwave(-10),
                                            "legR2": legwave(10),
                                            "body": bone_anim(translate=([(0, 0), (0, -0.06), (0, 0)], [0, 0.6, 1.2]))}},
        "hello": {"duration": 1.2, "bones": {"head": bone_anim(translate=([(0, 0), (0, -0.3), (0, 0)], [0, 0.5, 1.2])),
                                             "legL1": legwave(25), "legR1": legwave(-25)}},
        "open": {"duration": 0.8, "bones": {"body": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.4, "x": 1.08, "y": 0.95},
                                                               {"time": 0.8, "x": 1, "y": 1}]}}},
        "close": {"duration": 0.6, "bones": {"body": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.3, "x": 0.94, "y": 1.04},
                                                                {"time": 0.6, "x": 1, "y": 1}]}}},
        "bite": {"duration": 0.8, "bones": {"head": bone_anim(translate=([(0, 0), (0, -0.35), (0, 0)], [0, 0.3, 0.8]))},
                 "slots": {"core": {"color": [{"time": 0, "color": "#ffffffff"}, {"time": 0.3, "color": "#ff9090ff"},
                                              {"time": 0.8, "color": "#ffffffff"}]}}},
    }
    return skeleton("Boss13", bones, slots, skins, anims)


def boss13_gun_skeleton():
    p = "Sprites/Bosses/Boss13/"
    bones = [{"name": "root"}, {"name": "gun", "parent": "root"}, {"name": "muzzle", "parent": "gun", "y": 0.62}]
    slots = [{"name": "gun", "bone": "gun", "attachment": "gun"}, {"name": "muzzle", "bone": "muzzle", "blend": "additive"}]
    skins = {"default": {"gun": {"gun": att(p + "Gun", 0.8, 1.2, y=0.1)}, "muzzle": {"flash": att(p + "Flash", 0.6, 0.6)}}}
    anims = {
        "idle": {"duration": 1.0, "bones": {"gun": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.5, "x": 1.04, "y": 0.98},
                                                              {"time": 1, "x": 1, "y": 1}]}}},
        "fire": {"duration": 0.3, "bones": {"gun": bone_anim(translate=([(0, 0), (0, -0.12), (0, 0)], [0, 0.08, 0.3]))},
                 "slots": {"muzzle": {"attachment": [{"time": 0, "name": "flash"}, {"time": 0.15, "name": ""}]}}},
    }
    return skeleton("Boss13Gun", bones, slots, skins, anims)


def boss14_skeleton():
    p = "Sprites/Bosses/Boss14/"
    bones = [{"name": "root"}, {"name": "body", "parent": "root"},
             {"name": "wingL", "parent": "body", "x": -0.7, "y": 0.4}, {"name": "wingR", "parent": "body", "x": 0.7, "y": 0.4},
             {"name": "clawL", "parent": "body", "x": -1.3, "y": -0.7}, {"name": "clawR", "parent": "body", "x": 1.3, "y": -0.7},
             {"name": "eye", "parent": "body", "y": 0.1}]
    slots = [{"name": "wingL", "bone": "wingL", "attachment": "wingL"}, {"name": "wingR", "bone": "wingR", "attachment": "wingR"},
             {"name": "clawL", "bone": "clawL", "attachment": "claw"}, {"name": "clawR", "bone": "clawR", "attachment": "claw"},
             {"name": "body", "bone": "body", "attachment": "body"},
             {"name": "eye", "bone": "eye", "attachment": "eye", "blend": "additive"}]
    claw_l = {"claw": att(p + "ClawL", 1.1, 1.5, y=-0.45)}
    claw_r = {"claw": att(p + "ClawR", 1.1, 1.5, y=-0.45)}
    stump = {"claw": att(p + "Stump", 0.7, 0.6, y=-0.1)}
    skins = {"default": {"wingL": {"wingL": att(p + "WingL", 2.0, 1.6, x=-0.8)},
                         "wingR": {"wingR": att(p + "WingR", 2.0, 1.6, x=0.8)},
                         "clawL": claw_l, "clawR": claw_r,
                         "body": {"body": att(p + "Body", 1.8, 2.4)}, "eye": {"eye": att(p + "Eye", 0.7, 0.7)}},
             "full": {"clawL": claw_l, "clawR": claw_r},
             "lostRight": {"clawL": claw_l, "clawR": stump},
             "lostLeft": {"clawL": stump, "clawR": claw_r},
             "lostBoth": {"clawL": stump, "clawR": stump}}
    flap = lambda a: bone_anim(rotate=([0, a, 0], [0, 0.5, 1.0]))  # noqa: E731
    anims = {
        "idle": {"duration": 1.0, "bones": {"wingL": flap(-12), "wingR": flap(12),
                                            "clawL": flap(6), "clawR": flap(-6),
                                            "body": bone_anim(translate=([(0, 0), (0, -0.08), (0, 0)], [0, 0.5, 1.0]))}},
        "hello": {"duration": 1.2, "bones": {"wingL": bone_anim(rotate=([0, -35, 0], [0, 0.5, 1.2])),
                                             "wingR": bone_anim(rotate=([0, 35, 0], [0, 0.5, 1.2]))}},
        "slash": {"duration": 0.9, "bones": {"clawL": bone_anim(rotate=([0, -40, 10, 0], [0, 0.3, 0.6, 0.9])),
                                             "clawR": bone_anim(rotate=([0, 40, -10, 0], [0, 0.3, 0.6, 0.9]))}},
        "dive": {"duration": 0.8, "bones": {"wingL": bone_anim(rotate=([0, 25, 25], [0, 0.3, 0.8])),
                                            "wingR": bone_anim(rotate=([0, -25, -25], [0, 0.3, 0.8]))}},
        "back": {"duration": 0.6, "bones": {"wingL": flap(-20), "wingR": flap(20)}},
        "call": {"duration": 1.0, "bones": {"wingL": flap(-18), "wingR": flap(18)},
                 "slots": {"eye": {"color": [{"time": 0, "color": "#ffffffff"}, {"time": 0.5, "color": "#8afff0ff"},
                                             {"time": 1, "color": "#ffffffff"}]}}},
        "regrow": {"duration": 1.0, "bones": {"clawL": {"scale": [{"time": 0, "x": 0.3, "y": 0.3}, {"time": 1, "x": 1, "y": 1}]},
                                              "clawR": {"scale": [{"time": 0, "x": 0.3, "y": 0.3}, {"time": 1, "x": 1, "y": 1}]}}},
    }
    return skeleton("Boss14", bones, slots, skins, anims)


# ---- previews (the boss-battle page) -----------------------------------------------------------

def rect_transform(w, h, x=0, y=0):
    return {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],
            "sizeDelta": [w, h], "anchoredPosition": [x, y]}


def preview(n, parts):
    """Parts: (name, sprite, width, height, x, y) in preview pixels, back to front."""
    children = [{"name": name, "components": [rect_transform(w, h, x, y),
                                              {"type": "Image", "sprite": sprite, "raycastTarget": False,
                                               "preserveAspect": True}]}
                for name, sprite, w, h, x, y in parts]
    return {"name": f"Boss{n}", "components": [rect_transform(600, 600)], "children": children}


def previews():
    b = "Sprites/Bosses/"
    return {
        10: preview(10, [("PodL", b + "Boss10/PodL", 230, 280, -215, 20), ("PodR", b + "Boss10/PodR", 230, 280, 215, 20),
                         ("Body", b + "Boss10/Body", 400, 430, 0, 0), ("Ring", b + "Boss10/Ring", 200, 200, 0, 10),
                         ("Core", b + "Boss10/Core", 130, 130, 0, 10)]),
        11: preview(11, [("JawL", b + "Boss11/JawL", 140, 170, -90, -200), ("JawR", b + "Boss11/JawR", 140, 170, 90, -200),
                         ("Body", b + "Boss11/Body", 380, 410, 0, 0), ("PlateL", b + "Boss11/PlateL", 190, 230, -190, 50),
                         ("PlateR", b + "Boss11/PlateR", 190, 230, 190, 50), ("HornL", b + "Boss11/HornL", 110, 190, -110, -130),
                         ("HornR", b + "Boss11/HornR", 110, 190, 110, -130), ("Core", b + "Boss11/Core", 140, 140, 0, -20)]),
        13: preview(13, [("LegL", b + "Boss13/LegL", 180, 100, -200, 60), ("LegR", b + "Boss13/LegR", 180, 100, 200, 60),
                         ("Shell", b + "Boss13/Shell", 420, 400, 0, 20), ("Head", b + "Boss13/Head", 210, 150, 0, -190),
                         ("Core", b + "Boss13/Core", 130, 130, 0, 30), ("GunL", b + "Boss13/Gun", 120, 180, -200, -150),
                         ("GunR", b + "Boss13/Gun", 120, 180, 200, -150)]),
        14: preview(14, [("WingL", b + "Boss14/WingL", 300, 240, -180, 80), ("WingR", b + "Boss14/WingR", 300, 240, 180, 80),
                         ("ClawL", b + "Boss14/ClawL", 160, 220, -200, -120), ("ClawR", b + "Boss14/ClawR", 160, 220, 200, -120),
                         ("Body", b + "Boss14/Body", 280, 370, 0, 0), ("Eye", b + "Boss14/Eye", 110, 110, 0, 20)]),
    }


# ---- writing ---------------------------------------------------------------------------------

def write_text(rel, text):
    genlib.write_text(os.path.join(ASSETS, rel), text, encoding="utf-8")


def write_json(rel, data):
    genlib.write_json(os.path.join(ASSETS, rel), data, encoding="utf-8")


SPRITES = {
    "Boss10/Body": b10_body, "Boss10/PodL": lambda: b10_pod(False), "Boss10/PodR": lambda: b10_pod(True),
    "Boss10/Core": b10_core, "Boss10/Ring": b10_ring, "Boss10/Homing": b10_homing,
    "Boss11/Body": b11_body, "Boss11/JawL": lambda: b11_jaw(False), "Boss11/JawR": lambda: b11_jaw(True),
    "Boss11/Core": b11_core, "Boss11/PlateL": lambda: b11_plate(False), "Boss11/PlateR": lambda: b11_plate(True),
    "Boss11/HornL": lambda: b11_horn(False), "Boss11/HornR": lambda: b11_horn(True),
    "Boss13/Shell": b13_shell, "Boss13/Head": b13_head, "Boss13/LegL": lambda: b13_leg(False),
    "Boss13/LegR": lambda: b13_leg(True), "Boss13/Core": b13_core, "Boss13/Shield": b13_shield, "Boss13/Gun": b13_gun,
    "Boss13/Flash": b13_flash, "Boss13/BallA": lambda: b13_ball(ACID), "Boss13/BallB": lambda: b13_ball(GOLD),
    "Boss13/BallC": lambda: b13_ball("#ff3b4e"),
    "Boss14/Body": b14_body, "Boss14/WingL": lambda: b14_wing(False), "Boss14/WingR": lambda: b14_wing(True),
    "Boss14/Eye": b14_eye, "Boss14/ClawL": lambda: b14_claw(False), "Boss14/ClawR": lambda: b14_claw(True),
    "Boss14/Stump": b14_stump, "Boss14/Minion": b14_minion,
}


def main():
    for name, draw in SPRITES.items():
        write_text(f"Sprites/Bosses/{name}.svg", draw().text())
    write_json("Skeletons/Boss10.json", boss10_skeleton())
    write_json("Skeletons/Boss11.json", boss11_skeleton())
    write_json("Skeletons/Boss13.json", boss13_skeleton())
    write_json("Skeletons/Boss13Gun.json", boss13_gun_skeleton())
    write_json("Skeletons/Boss14.json", boss14_skeleton())
    for n, tree in previews().items():
        write_json(f"Prefabs/BossPreview/Boss{n}.json", tree)


if __name__ == "__main__":
    main()
