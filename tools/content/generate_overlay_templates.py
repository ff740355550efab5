#!/usr/bin/env python3
"""Writes the art, skeletons and templates of the battle overlay's notices and indicators.

- Sprites/UI/Overlay/: the boss warning's glow and hazard stripes, the end-of-wave notice's
  ribbons, burst and star, the ship level badge (own, maximum and super looks), its pips, the
  super glow and the revive badge, and the tutorial pilot's parts.
- Skeletons/NotifyEndWave: the end-of-wave notice, one animation per word ("Great",
  "Excellent", "Perfect", "Amazing"); the word rides the bone and slot "word".
- Skeletons/Pilot: the tutorial pilot, "StartIn" (rises in and waves) and "Idle".
- Prefabs/UI/Ingame/: WarningPanel, NotifyEndWave, ShipInfo.
- Prefabs/Effects/ScoreJump: the floating score of a kill.

    python3 tools/content/generate_overlay_templates.py
"""
import json
import math
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import genlib  # noqa: E402
from genlib import img, node, pinned, rt, stretch, txt  # noqa: E402

home = genlib.tool("home/generate_home_prefabs.py")
write = home.write
chests = genlib.tool("features/generate_chest_wheel_art.py")
write_text, svg, grad = chests.write_text, chests.svg, chests.grad

ART = "Sprites/UI/Overlay/"
OUTLINE = "#0b1030"

# The notice's words by animation, and the ribbon colour each one shows.
NOTICES = [("Great", "GREAT!", "Blue"), ("Excellent", "EXCELLENT!", "Purple"), ("Perfect", "PERFECT!", "Gold"),
           ("Amazing", "AMAZING!", "Green")]
RIBBONS = {"Blue": ("#7fd0ff", "#1f6fe0"), "Purple": ("#d9a2ff", "#7b35d0"), "Gold": ("#ffe27a", "#e08a12"),
           "Green": ("#8ff0a0", "#2aa84a")}
NOTICE_TIME = 2.0
LEVEL_PIPS = 10


def star_path(cx, cy, outer, inner, points=5, turn=-90):
    pts = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180.0 / points)
        pts.append("%.1f %.1f" % (cx + r * math.cos(a), cy + r * math.sin(a)))
    return "M" + " L".join(pts) + " Z"


# ---------------------------------------------------------------- boss warning
def warning_glow():
    # A red band that glows towards its middle, with a warning sign at each end.
    defs = ('<radialGradient id="g" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#ff4a4a" stop-opacity="0.85"/>'
            '<stop offset="0.7" stop-color="#c0101e" stop-opacity="0.55"/><stop offset="1" stop-color="#5a0010" stop-opacity="0"/></radialGradient>'
            + grad("s", "#ffd23a", "#ff8a1a"))
    sign = ('  <path d="M%d 58 L%d 146 L%d 146 Z" fill="url(#s)" stroke="%s" stroke-width="6" stroke-linejoin="round"/>\n'
            '  <rect x="%d" y="84" width="12" height="36" rx="5" fill="%s"/>\n  <circle cx="%d" cy="132" r="7" fill="%s"/>\n')
    body = '  <rect x="0" y="10" width="1080" height="180" fill="url(#g)"/>\n'
    for cx in (110, 970):
        body += sign % (cx, cx - 50, cx + 50, OUTLINE, cx - 6, OUTLINE, cx, OUTLINE)
    return svg(1080, 200, body, defs)


def hazard_line():
    # A long band of yellow and dark diagonal stripes, wide enough to cover the view while it
    # runs 500 px to either side.
    w, h = 2200, 48
    stripes = []
    for x in range(-h, w + h, 48):
        stripes.append("M%d 4 L%d 4 L%d %d L%d %d Z" % (x, x + 24, x + 24 - 40, h - 4, x - 40, h - 4))
    body = ('  <rect x="0" y="0" width="%d" height="%d" fill="%s"/>\n' % (w, h, OUTLINE) +
            '  <rect x="0" y="4" width="%d" height="%d" fill="#1b1f3a"/>\n' % (w, h - 8) +
            '  <path d="%s" fill="#ffc83a"/>\n' % " ".join(stripes))
    return svg(w, h, body)


# ---------------------------------------------------------------- end-of-wave notice
def ribbon(light, dark):
    defs = grad("r", light, dark)
    body = ('  <path d="M6 40 L70 40 L50 90 L70 140 L6 140 L30 90 Z" fill="%s" stroke="%s" stroke-width="6" stroke-linejoin="round"/>\n'
            '  <path d="M754 40 L690 40 L710 90 L690 140 L754 140 L730 90 Z" fill="%s" stroke="%s" stroke-width="6" stroke-linejoin="round"/>\n'
            '  <rect x="50" y="14" width="660" height="130" rx="30" fill="url(#r)" stroke="%s" stroke-width="7"/>\n'
            '  <rect x="76" y="26" width="608" height="22" rx="11" fill="#ffffff" fill-opacity="0.35"/>\n'
            % (dark, OUTLINE, dark, OUTLINE, OUTLINE))
    return svg(760, 160, body, defs)


def notice_burst():
    defs = ('<radialGradient id="g" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#ffffff" stop-opacity="0.9"/>'
            '<stop offset="0.45" stop-color="#8fd8ff" stop-opacity="0.45"/><stop offset="1" stop-color="#3aa0ff" stop-opacity="0"/></radialGradient>')
    body = ('  <path d="%s" fill="#bfe8ff" fill-opacity="0.45"/>\n  <circle cx="200" cy="200" r="190" fill="url(#g)"/>\n'
            % genlib.rays(200, 200, 196, 16, 8))
    return svg(400, 400, body, defs)


def notice_star():
    defs = grad("s", "#fff3c0", "#ffb01f")
    body = ('  <path d="%s" fill="url(#s)" stroke="%s" stroke-width="5" stroke-linejoin="round"/>\n'
            '  <ellipse cx="42" cy="40" rx="9" ry="6" fill="#ffffff" fill-opacity="0.7"/>\n' % (star_path(50, 52, 46, 20), OUTLINE))
    return svg(100, 100, body, defs)


def notice_skeleton():
    ease = [0.25, 0, 0.35, 1]
    back = [0.34, 1.56, 0.64, 1]
    end = NOTICE_TIME
    fade = end - 0.35
    bones = [{"name": "root"}, {"name": "burst", "parent": "root"}, {"name": "ribbon", "parent": "root"},
             {"name": "starL", "parent": "ribbon", "x": -3.3, "y": 0.75}, {"name": "starR", "parent": "ribbon", "x": 3.3, "y": 0.75},
             {"name": "word", "parent": "ribbon", "y": 0.05}]
    slots = [{"name": "burst", "bone": "burst", "attachment": "burst", "blend": "additive", "color": "#ffffff00"},
             {"name": "ribbon", "bone": "ribbon", "attachment": "Blue", "color": "#ffffff00"},
             {"name": "starL", "bone": "starL", "attachment": "star", "color": "#ffffff00"},
             {"name": "starR", "bone": "starR", "attachment": "star", "color": "#ffffff00"},
             {"name": "word", "bone": "word", "color": "#ffffff00"}]
    skin = {"burst": {"burst": {"sprite": ART + "NoticeBurst", "width": 6.0, "height": 6.0}},
            "ribbon": {c: {"sprite": ART + "Ribbon" + c, "width": 7.6, "height": 1.6} for c in RIBBONS},
            "starL": {"star": {"sprite": ART + "NoticeStar", "width": 1.0, "height": 1.0}},
            "starR": {"star": {"sprite": ART + "NoticeStar", "width": 1.0, "height": 1.0}}}

    def show_hide(times):
        # Every slot fades in at its time and out together at the end.
        out = {}
        for name, t in times.items():
            keys = [{"time": 0, "color": "#ffffff00"}]
            if t > 0:
                keys.append({"time": t, "color": "#ffffff00"})
            keys += [{"time": round(t + 0.12, 3), "color": "#ffffffff"}, {"time": fade, "color": "#ffffffff"},
                     {"time": end, "color": "#ffffff00"}]
            out[name] = {"color": keys}
        return out

    def stars(spin):
        return {b: {"scale": [{"time": 0, "x": 0, "y": 0}, {"time": 0.25, "x": 0, "y": 0, "curve": back},
                              {"time": 0.5, "x": 1, "y": 1}, {"time": fade, "x": 1, "y": 1}, {"time": end, "x": 0.4, "y": 0.4}],
                    "rotate": [{"time": 0, "angle": 0}, {"time": end, "angle": spin if b == "starL" else -spin}]}
                for b in ("starL", "starR")}

    def burst(scale_to, spin):
        return {"scale": [{"time": 0, "x": 0.2, "y": 0.2, "curve": ease}, {"time": 0.45, "x": scale_to, "y": scale_to},
                          {"time": end, "x": scale_to * 1.1, "y": scale_to * 1.1}],
                "rotate": [{"time": 0, "angle": 0}, {"time": end, "angle": spin}]}

    word_pop = {"scale": [{"time": 0, "x": 0, "y": 0}, {"time": 0.1, "x": 0, "y": 0, "curve": back},
                          {"time": 0.4, "x": 1.25, "y": 1.25, "curve": ease}, {"time": 0.6, "x": 1, "y": 1},
                          {"time": fade, "x": 1, "y": 1}, {"time": end, "x": 1.3, "y": 1.3}]}
    anims = {}
    timing = {"burst": 0, "ribbon": 0, "starL": 0.25, "starR": 0.25, "word": 0.1}
    for name, _, colour in NOTICES:
        bone_keys = {"burst": burst(1.0, 60), "word": word_pop}
        bone_keys.update(stars(180))
        if name == "Great":
            bone_keys["ribbon"] = {"scale": [{"time": 0, "x": 0.2, "y": 0.2, "curve": back}, {"time": 0.35, "x": 1, "y": 1},
                                             {"time": fade, "x": 1, "y": 1}, {"time": end, "x": 1.1, "y": 0.2}]}
        elif name == "Excellent":
            bone_keys["ribbon"] = {"translate": [{"time": 0, "x": -9, "y": 0, "curve": back}, {"time": 0.4, "x": 0, "y": 0},
                                                 {"time": fade, "x": 0, "y": 0}, {"time": end, "x": 9, "y": 0}],
                                   "rotate": [{"time": 0, "angle": 12, "curve": back}, {"time": 0.4, "angle": -3},
                                              {"time": 0.6, "angle": 0}]}
            bone_keys["burst"] = burst(1.1, -90)
        elif name == "Perfect":
            bone_keys["ribbon"] = {"translate": [{"time": 0, "x": 0, "y": 6, "curve": [0.5, 0, 0.9, 0.4]}, {"time": 0.3, "x": 0, "y": -0.3},
                                                 {"time": 0.42, "x": 0, "y": 0.15}, {"time": 0.52, "x": 0, "y": 0},
                                                 {"time": fade, "x": 0, "y": 0}, {"time": end, "x": 0, "y": 0.6}],
                                   "scale": [{"time": 0.3, "x": 1, "y": 1}, {"time": 0.36, "x": 1.12, "y": 0.85},
                                             {"time": 0.48, "x": 1, "y": 1}]}
            bone_keys["burst"] = burst(1.25, 120)
        else:  # Amazing: spins in and shakes
            bone_keys["ribbon"] = {"rotate": [{"time": 0, "angle": -360, "curve": ease}, {"time": 0.45, "angle": 0},
                                              {"time": 0.55, "angle": 4}, {"time": 0.65, "angle": -4},
                                              {"time": 0.75, "angle": 3}, {"time": 0.85, "angle": 0}],
                                   "scale": [{"time": 0, "x": 0, "y": 0, "curve": back}, {"time": 0.45, "x": 1, "y": 1},
                                             {"time": fade, "x": 1, "y": 1}, {"time": end, "x": 0.2, "y": 0.2}]}
            bone_keys["burst"] = burst(1.3, -150)
        slot_keys = show_hide(timing)
        slot_keys["ribbon"]["attachment"] = [{"time": 0, "name": colour}]
        anims[name] = {"duration": end, "bones": bone_keys, "slots": slot_keys}
    return {"skeleton": {"name": "NotifyEndWave", "note": "canvas units: 100 per skeleton unit; the word rides bone 'word'"},
            "bones": bones, "slots": slots, "skins": {"default": skin}, "animations": anims}


# ---------------------------------------------------------------- ship level indicator
def badge(light, dark, inner):
    defs = grad("b", light, dark)
    return svg(160, 160, '  <circle cx="80" cy="80" r="74" fill="url(#b)" stroke="%s" stroke-width="7"/>\n'
                         '  <circle cx="80" cy="80" r="58" fill="%s" fill-opacity="0.35"/>\n%s'
                         '  <ellipse cx="58" cy="42" rx="22" ry="10" fill="#ffffff" fill-opacity="0.45"/>\n'
               % (OUTLINE, OUTLINE, inner), defs)


def chevrons(colour, count):
    out = ""
    for i in range(count):
        y = 108 - i * 26
        out += ('  <path d="M46 %d L80 %d L114 %d L114 %d L80 %d L46 %d Z" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>\n'
                % (y, y - 22, y, y - 14, y - 36, y - 14, colour, OUTLINE))
    return out


def level_icon():
    return badge("#8fd8ff", "#1f6fe0", chevrons("#e8f6ff", 3))


def level_icon_max():
    return badge("#ffe27a", "#e08a12", '  <path d="%s" fill="#fff7d6" stroke="%s" stroke-width="5" stroke-linejoin="round"/>\n'
                 % (star_path(80, 84, 46, 20), OUTLINE))


def level_icon_super():
    bolt = ('  <path d="M92 24 L48 92 L76 92 L64 138 L114 66 L86 66 Z" fill="#fff3c0" stroke="%s" stroke-width="5" '
            'stroke-linejoin="round"/>\n' % OUTLINE)
    return badge("#ff9ad0", "#8b2fd6", bolt)


def pip(on):
    if on:
        defs = grad("p", "#bff4ff", "#22a8e5")
        return svg(28, 48, '  <rect x="3" y="3" width="22" height="42" rx="8" fill="url(#p)" stroke="%s" stroke-width="4"/>\n'
                           '  <rect x="8" y="8" width="6" height="16" rx="3" fill="#ffffff" fill-opacity="0.6"/>\n' % OUTLINE, defs)
    return svg(28, 48, '  <rect x="3" y="3" width="22" height="42" rx="8" fill="#1b2150" fill-opacity="0.85" stroke="%s" stroke-width="4"/>\n'
               % OUTLINE)


def super_glow():
    defs = ('<radialGradient id="g" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#fff3c0" stop-opacity="0.95"/>'
            '<stop offset="0.5" stop-color="#ffb01f" stop-opacity="0.55"/><stop offset="1" stop-color="#ff5ac8" stop-opacity="0"/></radialGradient>')
    return svg(256, 256, '  <circle cx="128" cy="128" r="126" fill="url(#g)"/>\n', defs)


def revive_badge():
    defs = grad("h", "#8ff0a0", "#2aa84a")
    heart = "M40 68 C8 46 6 22 22 14 C32 9 40 16 40 24 C40 16 48 9 58 14 C74 22 72 46 40 68 Z"
    return svg(80, 80, '  <path d="%s" fill="url(#h)" stroke="%s" stroke-width="5" stroke-linejoin="round"/>\n'
                       '  <rect x="35" y="26" width="10" height="26" rx="3" fill="#ffffff"/>\n'
                       '  <rect x="27" y="34" width="26" height="10" rx="3" fill="#ffffff"/>\n' % (heart, OUTLINE), defs)


# ---------------------------------------------------------------- tutorial pilot
def pilot_body():
    defs = grad("s", "#e8eef8", "#9aa8c4")
    return svg(200, 140, '  <path d="M20 136 C20 60 50 30 100 30 C150 30 180 60 180 136 Z" fill="url(#s)" stroke="%s" stroke-width="6" stroke-linejoin="round"/>\n'
                         '  <rect x="84" y="40" width="32" height="96" rx="6" fill="#3aa0ff" stroke="%s" stroke-width="4"/>\n'
                         '  <circle cx="100" cy="74" r="10" fill="#ffc83a" stroke="%s" stroke-width="3"/>\n' % (OUTLINE, OUTLINE, OUTLINE), defs)


def pilot_head():
    defs = ('<radialGradient id="v" cx="40%" cy="35%" r="70%"><stop offset="0" stop-color="#bff4ff"/><stop offset="1" stop-color="#1f78d1"/></radialGradient>'
            + grad("h", "#ffffff", "#c8d2e6"))
    return svg(180, 180, '  <circle cx="90" cy="90" r="82" fill="url(#h)" stroke="%s" stroke-width="7"/>\n'
                         '  <rect x="38" y="62" width="104" height="62" rx="30" fill="%s"/>\n'
                         '  <rect x="43" y="67" width="94" height="52" rx="26" fill="url(#v)"/>\n'
                         '  <rect x="80" y="4" width="20" height="22" rx="6" fill="#ff9f1a" stroke="%s" stroke-width="4"/>\n'
               % (OUTLINE, OUTLINE, OUTLINE), defs)


def pilot_glint():
    return svg(60, 30, '  <ellipse cx="30" cy="15" rx="26" ry="11" fill="#ffffff" fill-opacity="0.75"/>\n')


def pilot_arm():
    defs = grad("a", "#e8eef8", "#9aa8c4")
    return svg(60, 130, '  <rect x="14" y="30" width="32" height="96" rx="16" fill="url(#a)" stroke="%s" stroke-width="6"/>\n'
                        '  <circle cx="30" cy="26" r="22" fill="#ffffff" stroke="%s" stroke-width="6"/>\n' % (OUTLINE, OUTLINE), defs)


def pilot_skeleton():
    ease = [0.25, 0, 0.35, 1]
    back = [0.34, 1.56, 0.64, 1]
    return {
        "skeleton": {"name": "Pilot", "note": "canvas units: 100 per skeleton unit; the pilot stands on its origin"},
        "bones": [{"name": "root"}, {"name": "body", "parent": "root", "y": -0.55},
                  {"name": "head", "parent": "body", "y": 1.15}, {"name": "visor", "parent": "head", "x": -0.2, "y": 0.12},
                  {"name": "arm", "parent": "body", "x": 0.78, "y": 0.35}],
        "slots": [{"name": "arm", "bone": "arm", "attachment": "arm"}, {"name": "body", "bone": "body", "attachment": "body"},
                  {"name": "head", "bone": "head", "attachment": "head"},
                  {"name": "glint", "bone": "visor", "attachment": "glint", "color": "#ffffff00"}],
        "skins": {"default": {
            "arm": {"arm": {"sprite": ART + "PilotArm", "y": 0.45, "width": 0.6, "height": 1.3}},
            "body": {"body": {"sprite": ART + "PilotBody", "y": 0.1, "width": 2.0, "height": 1.4}},
            "head": {"head": {"sprite": ART + "PilotHead", "width": 1.6, "height": 1.6}},
            "glint": {"glint": {"sprite": ART + "PilotGlint", "width": 0.5, "height": 0.25}}}},
        "animations": {
            "StartIn": {"duration": 0.7, "bones": {
                "root": {"translate": [{"time": 0, "x": 0, "y": -2.2, "curve": back}, {"time": 0.35, "x": 0, "y": 0}],
                         "scale": [{"time": 0, "x": 0.6, "y": 0.6, "curve": back}, {"time": 0.35, "x": 1, "y": 1}]},
                "arm": {"rotate": [{"time": 0.3, "angle": 0, "curve": ease}, {"time": 0.42, "angle": 40, "curve": ease},
                                   {"time": 0.54, "angle": 10, "curve": ease}, {"time": 0.7, "angle": 0}]}},
                "slots": {"glint": {"color": [{"time": 0.3, "color": "#ffffff00"}, {"time": 0.45, "color": "#ffffffff"},
                                              {"time": 0.7, "color": "#ffffff00"}]}}},
            "Idle": {"duration": 2.0, "bones": {
                "head": {"translate": [{"time": 0, "x": 0, "y": 0, "curve": ease}, {"time": 1.0, "x": 0, "y": 0.06, "curve": ease},
                                       {"time": 2.0, "x": 0, "y": 0}],
                         "rotate": [{"time": 0, "angle": 0, "curve": ease}, {"time": 1.0, "angle": 4, "curve": ease},
                                    {"time": 2.0, "angle": 0}]},
                "body": {"scale": [{"time": 0, "x": 1, "y": 1, "curve": ease}, {"time": 1.0, "x": 1.02, "y": 0.98, "curve": ease},
                                   {"time": 2.0, "x": 1, "y": 1}]}},
                "slots": {"glint": {"color": [{"time": 0, "color": "#ffffff00"}, {"time": 0.8, "color": "#ffffff00"},
                                              {"time": 1.0, "color": "#ffffffcc"}, {"time": 1.3, "color": "#ffffff00"}]}}},
        },
    }


# ---------------------------------------------------------------- templates
def warning_panel():
    def line(name, y):
        return node(name, [pinned(0, y, 2200, 48), img(ART + "HazardLine", raycast=False)])
    return node("WarningPanel", [pinned(0, 240, 1080, 420), {"type": "WarningPanel", "imgWarning": "ImgWarning",
                                                             "rectLineUp": "LineUp", "rectLineDown": "LineDown"}],
                [node("Band", [pinned(0, 0, 1080, 240), img("Sprites/UI/WarningStripe", sliced=40, raycast=False)]),
                 node("ImgWarning", [pinned(0, 0, 1080, 220), img(ART + "WarningGlow", raycast=False)]),
                 node("TxtWarning", [pinned(0, 0, 820, 200), txt("WARNING", 130, color="#ff5a5a", outline="#2a0008ff", width=5)]),
                 line("LineUp", 150), line("LineDown", -150)])


def notify_end_wave():
    words = {name: word for name, word, _ in NOTICES}
    return node("NotifyEndWave", [pinned(0, 380, 900, 600),
                                  {"type": "SkeletonGraphic", "skeleton": "Skeletons/NotifyEndWave", "loop": False,
                                   "unscaledTime": True, "pixelsPerUnit": 100, "raycastTarget": False}],
                [node("Word", [pinned(0, 0, 720, 150), txt("", 92, color="#ffffff", outline="#0b1030ff", width=5),
                               {"type": "SkeletonText", "skeleton": "..", "bone": "word", "slot": "word", "words": words}])])


def ship_info():
    pips = []
    for i in range(LEVEL_PIPS):
        pips.append(node("Pip%d" % i, [pinned(i * 34, 0, 28, 48, 0, 0.5), img(ART + "PipOff", raycast=False),
                                        {"type": "ActiveBase", "obActive": "On"}],
                         [node("On", [stretch(), img(ART + "PipOn", raycast=False)], active=False)]))
    return node("ShipInfo", [pinned(100, 150, 150, 150, 0, 0),
                             {"type": "IngameShipInfo", "levelsActive": ["Pips/Pip%d" % i for i in range(LEVEL_PIPS)],
                              "imgICon": "Icon", "spriteMax": ART + "LevelMax", "spriteSuper": ART + "LevelSuper",
                              "contentShip": "Revive", "parSys": "Glow"}],
                [node("Glow", [pinned(0, 0, 230, 230), img(ART + "SuperGlow", raycast=False)], active=False),
                 node("Icon", [pinned(0, 0, 140, 140), img(ART + "LevelIcon", raycast=False)]),
                 node("Revive", [pinned(52, -52, 64, 64), img(ART + "ReviveBadge", raycast=False)], active=False),
                 node("Pips", [pinned(100, 0, 360, 60, 0.5, 0.5, 0, 0.5)], pips)])


def score_jump():
    return {"name": "ScoreJump", "scale": [0, 0, 1],
            "components": [{"type": "TextMesh", "text": "", "fontSize": 420, "bold": True, "color": "#ffffff",
                            "outlineColor": "#0b1030ff", "outlineWidth": 40, "sortingLayer": "Effect", "orderInLayer": 20},
                           {"type": "ScoreJump", "text": "."}]}


def main():
    sprites = {"WarningGlow": warning_glow(), "HazardLine": hazard_line(), "NoticeBurst": notice_burst(),
               "NoticeStar": notice_star(), "LevelIcon": level_icon(), "LevelMax": level_icon_max(),
               "LevelSuper": level_icon_super(), "PipOn": pip(True), "PipOff": pip(False), "SuperGlow": super_glow(),
               "ReviveBadge": revive_badge(), "PilotBody": pilot_body(), "PilotHead": pilot_head(),
               "PilotGlint": pilot_glint(), "PilotArm": pilot_arm()}
    for colour, (light, dark) in RIBBONS.items():
        sprites["Ribbon" + colour] = ribbon(light, dark)
    for name, text in sprites.items():
        write_text(ART + name + ".svg", text)
    write("Skeletons/NotifyEndWave", notice_skeleton())
    write("Skeletons/Pilot", pilot_skeleton())
    write("Prefabs/UI/Ingame/WarningPanel", warning_panel())
    write("Prefabs/UI/Ingame/NotifyEndWave", notify_end_wave())
    write("Prefabs/UI/Ingame/ShipInfo", ship_info())
    write("Prefabs/Effects/ScoreJump", score_jump())


if __name__ == "__main__":
    main()
