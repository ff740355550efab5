#!/usr/bin/env python3
"""Writes the art of the Brood Mother, the Solar Hydra, the Abyss Lord and the Starfall Titan (bosses 15
to 18): their part sprites, their skeletons and their boss-battle previews.

    python3 tools/art/generate_boss_art_late.py

Output: assets/Sprites/Bosses/Boss{n}/*.svg, assets/Skeletons/Boss{n}.json and
assets/Prefabs/BossPreview/Boss{n}.json. Pixels at 100 px per world unit, pivots at the centre; the
bosses face down the screen. Every boss is a hull, two wings, a glowing core (the weak point) and a part
of its own: the Brood Mother's spinning gun ring, the Solar Hydra's armoured hatch over its core, the
Abyss Lord's crown of spikes and the Starfall Titan's twin cannons.
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from generate_player_art import Svg, dark, light, poly, regular, star, glow_dot  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import genlib  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "..", "..", "assets")

# boss -> (hull colour, accent, core colour)
PALETTES = {
    15: ("#ff3ad2", "#8a2cff", "#fff36a"),
    16: ("#ff8a1e", "#ffd23a", "#ff3b4e"),
    17: ("#7a3cff", "#2affd0", "#b6ff3a"),
    18: ("#ff3b4e", "#ffc83a", "#5ae8ff"),
}


def fill(s, colour, top, bottom):
    return s.linear(0, top, 0, bottom, [(0, light(colour, 0.3)), (1, dark(colour, 0.45))])


def core_sprite(n):
    _, _, c = PALETTES[n]
    s = Svg(100, 100)
    s.circle(50, 50, 44, fill=s.radial(50, 50, 46, [(0, c, 0.9), (1, dark(c, 0.6), 0.4)]), stroke=None)
    g = s.radial(50, 44, 36, [(0, "#ffffff"), (0.45, c), (1, dark(c, 0.55))])
    s.circle(50, 50, 30, fill=g, width=3)
    s.path(poly(star(50, 50, 22, 9, 4, rot=45)), fill="#ffffff", stroke=None, opacity=0.55)
    s.shine(40, 38, 8, 4, angle=-25)
    return s


def body_sprite(n):
    hull, accent, c = PALETTES[n]
    s = Svg(260, 240)
    if n == 15:  # a round brood sac with segmented plates
        s.ellipse(130, 112, 112, 100, fill=fill(s, hull, 12, 212))
        for k in range(4):
            s.path(f"M{38 + 8 * k} {70 + 34 * k} Q130 {100 + 34 * k} {222 - 8 * k} {70 + 34 * k}", width=3)
        s.ellipse(130, 112, 58, 52, fill=dark(hull, 0.35), width=3)
    elif n == 16:  # a shielded sun disc with rays
        s.path(poly(star(130, 116, 114, 84, 12, rot=-90)), fill=fill(s, accent, 2, 230))
        s.circle(130, 116, 82, fill=fill(s, hull, 34, 198))
        s.circle(130, 116, 54, fill=dark(hull, 0.35), width=3)
    elif n == 17:  # a long abyssal carapace with a split jaw
        s.path(poly([(130, 6), (214, 50), (242, 128), (196, 206), (150, 236), (130, 206), (110, 236), (64, 206),
                     (18, 128), (46, 50)]), fill=fill(s, hull, 6, 236))
        s.path(poly([(130, 40), (186, 74), (196, 136), (130, 180), (64, 136), (74, 74)]), fill=dark(hull, 0.35),
               width=3)
        for x in (84, 176):
            glow_dot(s, x, 60, 5, light(accent, 0.3))
    else:  # a heavy armoured titan hull
        s.path(poly([(70, 8), (190, 8), (246, 70), (232, 176), (176, 232), (84, 232), (28, 176), (14, 70)]),
               fill=fill(s, hull, 8, 232))
        s.path(poly([(96, 40), (164, 40), (204, 90), (188, 168), (130, 200), (72, 168), (56, 90)]),
               fill=dark(hull, 0.35), width=3)
        for x in (60, 200):
            s.rect(x - 10, 24, 20, 40, rx=5, fill=accent, width=2.5)
    s.shine(92, 46, 30, 10, angle=-18)
    for x, y in ((70, 150), (190, 150)):
        glow_dot(s, x, y, 4, light(accent, 0.35))
    return s


def body_rage_sprite(n):
    """The hull with its plates cracked open (the core's glow shows through)."""
    s = body_sprite(n)
    _, _, c = PALETTES[n]
    for a in range(0, 360, 60):
        x = 130 + 70 * math.cos(math.radians(a))
        y = 116 + 64 * math.sin(math.radians(a))
        s.path(f"M130 116 L{x:.1f} {y:.1f}", stroke=c, width=4, opacity=0.8)
    return s


def wing_sprite(n, left):
    hull, accent, _ = PALETTES[n]
    s = Svg(200, 180)
    if n == 15:
        pts = [(180, 40), (110, 10), (30, 40), (8, 110), (60, 170), (120, 130), (180, 120)]
    elif n == 16:
        pts = [(190, 60), (120, 14), (40, 20), (10, 80), (50, 120), (24, 170), (120, 140), (190, 120)]
    elif n == 17:
        pts = [(190, 50), (100, 6), (60, 60), (6, 90), (70, 110), (40, 172), (130, 130), (190, 120)]
    else:
        pts = [(190, 40), (140, 14), (40, 30), (10, 120), (70, 166), (140, 150), (190, 120)]
    if not left:
        pts = [(200 - x, y) for x, y in pts]
    s.path(poly(pts), fill=fill(s, hull, 6, 172))
    inner = [((x + (100 if left else 100)) / 2 + (20 if left else -20), (y + 90) / 2) for x, y in pts]
    s.path(poly(inner), fill=dark(accent, 0.2), width=2.5, opacity=0.9)
    gx = 70 if left else 130
    glow_dot(s, gx, 100, 6, light(accent, 0.4))
    s.rect(gx - 7, 128, 14, 26, rx=3, fill=dark(hull, 0.55), width=2.5)
    return s


def extra_sprites(n):
    hull, accent, c = PALETTES[n]
    out = {}
    if n == 15:  # the spinning ring with three gun pods
        s = Svg(220, 220)
        s.circle(110, 110, 92, fill="none", stroke=dark(accent, 0.5), width=22)
        s.circle(110, 110, 92, fill="none", stroke=light(accent, 0.2), width=12)
        for k in range(3):
            a = math.radians(-90 + 120 * k)
            x, y = 110 + 92 * math.cos(a), 110 + 92 * math.sin(a)
            s.circle(x, y, 22, fill=fill(s, hull, y - 22, y + 22), width=3)
            glow_dot(s, x, y, 7, c)
        out["Ring"] = s
    elif n == 16:  # the hatch that closes over the core
        s = Svg(120, 120)
        s.path(poly(regular(60, 60, 54, 8, rot=22.5)), fill=fill(s, accent, 6, 114))
        for k in range(4):
            a = math.radians(45 + 90 * k)
            s.path(f"M60 60 L{60 + 50 * math.cos(a):.1f} {60 + 50 * math.sin(a):.1f}", width=3)
        s.circle(60, 60, 10, fill=dark(hull, 0.4), width=2.5)
        out["Hatch"] = s
    elif n == 17:  # the crown of spikes
        s = Svg(240, 120)
        for k in range(7):
            x = 30 + 30 * k
            h = 100 - abs(k - 3) * 18
            s.path(poly([(x - 14, 112), (x, 112 - h), (x + 14, 112)]), fill=fill(s, accent, 112 - h, 112))
        out["Crown"] = s
    else:  # a cannon per side
        for side in ("L", "R"):
            s = Svg(80, 170)
            s.rect(18, 6, 44, 120, rx=10, fill=fill(s, accent, 6, 126))
            s.rect(26, 120, 28, 44, rx=6, fill=dark(hull, 0.5), width=3)
            glow_dot(s, 40, 150, 6, c)
            out["Cannon" + side] = s
    return out


def sprites(n):
    out = {"Body": body_sprite(n), "BodyRage": body_rage_sprite(n), "WingL": wing_sprite(n, True),
           "WingR": wing_sprite(n, False), "Core": core_sprite(n)}
    out.update(extra_sprites(n))
    return out


# ---- skeletons ----------------------------------------------------------------------------------

def keys(values, duration, what):
    """Evenly spaced keys of one timeline from a list of values."""
    step = duration / (len(values) - 1)
    return genlib.eased_keys(what, values, [round(i * step, 3) for i in range(len(values))])


def core_flash(duration, times=2):
    values = []
    for _ in range(times):
        values += ["#ffffffff", "#ff9a9aff"]
    values.append("#ffffffff")
    step = duration / (len(values) - 1)
    return {"color": [{"time": round(i * step, 3), "color": v} for i, v in enumerate(values)]}


def animation(kind, duration, extra_bone):
    """One named animation of a late boss, by kind."""
    b = {}
    slots = {}
    if kind == "idle":
        b["body"] = {"translate": keys([(0, 0), (0, -0.08), (0, 0)], duration, "translate")}
        b["wingL"] = {"rotate": keys([0, 7, 0], duration, "rotate")}
        b["wingR"] = {"rotate": keys([0, -7, 0], duration, "rotate")}
        b["core"] = {"scale": keys([(1, 1), (1.15, 1.15), (1, 1)], duration, "scale")}
    elif kind == "hello":
        b["body"] = {"scale": keys([(0.6, 0.6), (1.1, 1.1), (1, 1)], duration, "scale")}
        b["wingL"] = {"rotate": keys([-40, 10, 0], duration, "rotate")}
        b["wingR"] = {"rotate": keys([40, -10, 0], duration, "rotate")}
        slots["core"] = core_flash(duration, 3)
    elif kind == "attack":
        b["wingL"] = {"rotate": keys([0, -12, -12, 0], duration, "rotate")}
        b["wingR"] = {"rotate": keys([0, 12, 12, 0], duration, "rotate")}
        b["core"] = {"scale": keys([(1, 1), (1.3, 1.3), (1, 1)], duration, "scale")}
        slots["core"] = core_flash(duration)
    elif kind == "charge":
        b["body"] = {"translate": keys([(0, 0), (0, 0.2), (0, -0.15), (0, 0)], duration, "translate")}
        b["core"] = {"scale": keys([(1, 1), (1.5, 1.5), (1.2, 1.2), (1, 1)], duration, "scale")}
        slots["core"] = core_flash(duration, 4)
    elif kind == "open":  # the extra part slides away from the core
        b[extra_bone] = {"translate": keys([(0, 0), (0, 0.7), (0, 0.7)], duration, "translate")}
        b["core"] = {"scale": keys([(1, 1), (1.35, 1.35), (1.2, 1.2)], duration, "scale")}
    elif kind == "close":
        b[extra_bone] = {"translate": keys([(0, 0.7), (0, 0.7), (0, 0)], duration, "translate")}
        b["core"] = {"scale": keys([(1.2, 1.2), (1, 1)], duration, "scale")}
    elif kind == "spin":  # wings sweep round while the core burns
        b["wingL"] = {"rotate": keys([0, -25, 15, 0], duration, "rotate")}
        b["wingR"] = {"rotate": keys([0, 25, -15, 0], duration, "rotate")}
        b["body"] = {"rotate": keys([0, 6, -6, 0], duration, "rotate")}
        slots["core"] = core_flash(duration, 3)
    elif kind == "hit":
        b["body"] = {"translate": keys([(0.05, 0), (-0.05, 0), (0, 0)], duration, "translate")}
    out = {"duration": duration, "bones": b}
    if slots:
        out["slots"] = slots
    return out


# boss -> (extra part: (bone, sprite, x, y, w, h) list, animations {name: (kind, duration)})
LAYOUT = {
    15: ([], {"idle": ("idle", 2), "hello": ("hello", 1.2), "attack": ("attack", 1.0), "beam": ("charge", 1.0),
              "super1": ("spin", 1.2), "super2": ("charge", 1.4), "hit": ("hit", 0.3)}),
    16: ([("hatch", "Hatch", 0, -0.1, 1.0, 1.0)],
         {"idle": ("idle", 2), "hello": ("hello", 1.2), "attack": ("attack", 1.0), "open": ("open", 0.8),
          "close": ("close", 0.6), "weave": ("spin", 1.2), "hit": ("hit", 0.3)}),
    17: ([("crown", "Crown", 0, 1.3, 2.2, 1.1)],
         {"idle": ("idle", 2), "hello": ("hello", 1.4), "attack": ("attack", 1.0), "grow": ("charge", 1.2),
          "hover": ("spin", 1.2), "sweep": ("charge", 1.0), "spiral": ("spin", 1.0), "hit": ("hit", 0.3)}),
    18: ([("cannonL", "CannonL", -1.05, -1.1, 0.7, 1.5), ("cannonR", "CannonR", 1.05, -1.1, 0.7, 1.5)],
         {"idle": ("idle", 2), "hello": ("hello", 1.2), "attack": ("attack", 1.0), "throw": ("charge", 1.2),
          "hit": ("hit", 0.3)}),
}


def skeleton(n):
    extras, anims = LAYOUT[n]
    sprite = f"Sprites/Bosses/Boss{n}/"
    bones = [{"name": "root"}, {"name": "body", "parent": "root"},
             {"name": "wingL", "parent": "body", "x": -1.0, "y": 0.25},
             {"name": "wingR", "parent": "body", "x": 1.0, "y": 0.25},
             {"name": "core", "parent": "body", "y": -0.1}]
    slots = [{"name": "wingL", "bone": "wingL", "attachment": "wingL"},
             {"name": "wingR", "bone": "wingR", "attachment": "wingR"},
             {"name": "body", "bone": "body", "attachment": "body"},
             {"name": "core", "bone": "core", "attachment": "core", "blend": "additive"}]
    default = {
        "wingL": {"wingL": {"sprite": sprite + "WingL", "x": -0.7, "width": 2.0, "height": 1.8}},
        "wingR": {"wingR": {"sprite": sprite + "WingR", "x": 0.7, "width": 2.0, "height": 1.8}},
        "body": {"body": {"sprite": sprite + "Body", "width": 2.6, "height": 2.4}},
        "core": {"core": {"sprite": sprite + "Core", "width": 0.9, "height": 0.9}},
    }
    for bone, name, x, y, w, h in extras:
        bones.append({"name": bone, "parent": "body", "x": x, "y": y})
        # The hatch covers the core; the crown and cannons sit behind the hull.
        slot = {"name": bone, "bone": bone, "attachment": bone}
        if bone == "hatch":
            slots.append(slot)
        else:
            slots.insert(0, slot)
        default[bone] = {bone: {"sprite": sprite + name, "width": w, "height": h}}
    rage = {"body": {"body": {"sprite": sprite + "BodyRage", "width": 2.6, "height": 2.4}}}
    extra_bone = extras[0][0] if extras else "core"
    return {
        "skeleton": {"name": f"Boss{n}", "note": "world units (100 px per unit), degrees; the boss faces down"},
        "bones": bones,
        "slots": slots,
        "skins": {"default": default, "rage": rage},
        "animations": {name: animation(kind, d, extra_bone) for name, (kind, d) in anims.items()},
    }


# ---- previews -----------------------------------------------------------------------------------

def ui_part(name, sprite, size, at):
    return {"name": name, "components": [
        {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],
         "sizeDelta": list(size), "anchoredPosition": list(at)},
        {"type": "Image", "sprite": sprite, "raycastTarget": False, "preserveAspect": True}]}


def preview(n):
    extras, _ = LAYOUT[n]
    sprite = f"Sprites/Bosses/Boss{n}/"
    k = 150  # preview pixels per world unit
    back, front = [], []
    for bone, name, x, y, w, h in extras:
        part = ui_part(name, sprite + name, (w * k, h * k), (x * k, y * k))
        (front if bone == "hatch" else back).append(part)
    children = back + [ui_part("WingL", sprite + "WingL", (2.0 * k, 1.8 * k), (-1.7 * k, 0.25 * k)),
                       ui_part("WingR", sprite + "WingR", (2.0 * k, 1.8 * k), (1.7 * k, 0.25 * k)),
                       ui_part("Body", sprite + "Body", (2.6 * k, 2.4 * k), (0, 0)),
                       ui_part("Core", sprite + "Core", (0.9 * k, 0.9 * k), (0, -0.1 * k))] + front
    if n == 15:
        children.insert(0, ui_part("Ring", sprite + "Ring", (2.2 * k, 2.2 * k), (0, -1.0 * k)))
    return {"name": f"Boss{n}", "components": [
        {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],
         "sizeDelta": [600, 600], "anchoredPosition": [0, 0]}], "children": children}


def write(rel, text):
    genlib.write_text(os.path.join(ASSETS, rel), text, encoding="utf-8")


def main():
    for n in PALETTES:
        for name, s in sprites(n).items():
            write(f"Sprites/Bosses/Boss{n}/{name}.svg", s.text())
        write(f"Skeletons/Boss{n}.json", genlib.json_text(skeleton(n)))
        write(f"Prefabs/BossPreview/Boss{n}.json", genlib.json_text(preview(n)))


if __name__ == "__main__":
    main()
