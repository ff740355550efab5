#!/usr/bin/env python3
"""Writes the item icons under assets/Sprites/Icons/ in one consistent style.

Every icon is 128 x 128 px on a transparent ground: a bold silhouette with a dark outline,
flat fills shaded by one soft gradient, and one white highlight. Ranks use the game's rank
colours (D grey, C green, B blue, A purple, S gold). Run it again after changing a shape:

    python3 tools/icons/generate_icons.py
"""
import math
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import genlib  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Sprites", "Icons")
OUTLINE = "#141833"
RANKS = {"D": "#9aa4b1", "C": "#4cd964", "B": "#3aa0ff", "A": "#b55cff", "S": "#ffc83a"}
GOLD = "#ffc83a"


mix, light, dark = genlib.mix, genlib.light, genlib.dark


def pts(points):
    return " ".join(f"{x:.1f},{y:.1f}" for x, y in points)


class Icon:
    """One icon: a gradient (id g), shapes drawn with it or with flat fills, one highlight."""

    def __init__(self, base, radial=False):
        self.base = base
        self.radial = radial
        self.parts = []
        self.highlight = None

    def add(self, element):
        self.parts.append(element)
        return self

    def shape(self, tag, attrs, fill="url(#g)", stroke=OUTLINE, width=4):
        a = " ".join(f'{k}="{v}"' for k, v in attrs.items())
        return self.add(f'<{tag} {a} fill="{fill}" stroke="{stroke}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"/>')

    def poly(self, points, **kw):
        return self.shape("polygon", {"points": pts(points)}, **kw)

    def path(self, d, **kw):
        return self.shape("path", {"d": d}, **kw)

    def circle(self, cx, cy, r, **kw):
        return self.shape("circle", {"cx": cx, "cy": cy, "r": r}, **kw)

    def rect(self, x, y, w, h, rx=6, **kw):
        return self.shape("rect", {"x": x, "y": y, "width": w, "height": h, "rx": rx}, **kw)

    def shine(self, cx, cy, rx, ry, angle=-30):
        self.highlight = (f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="#ffffff" opacity="0.45" '
                          f'transform="rotate({angle} {cx} {cy})"/>')
        return self

    def svg(self):
        top, bottom = light(self.base, 0.3), dark(self.base, 0.2)
        if self.radial:
            grad = (f'<radialGradient id="g" cx="0.4" cy="0.35" r="0.7"><stop offset="0" stop-color="{top}"/>'
                    f'<stop offset="1" stop-color="{bottom}"/></radialGradient>')
        else:
            grad = (f'<linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
                    f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')
        body = "\n  ".join(self.parts + ([self.highlight] if self.highlight else []))
        return f'{genlib.svg_open(128, 128)}\n  <defs>{grad}</defs>\n  {body}\n</svg>\n'


star = genlib.star


def regular(cx, cy, r, n, rot=-90):
    return [(cx + r * math.cos(math.radians(rot + i * 360 / n)), cy + r * math.sin(math.radians(rot + i * 360 / n)))
            for i in range(n)]


BOLT = [(72, 10), (30, 70), (58, 70), (48, 118), (98, 52), (68, 52), (80, 10)]
QUESTION = ("M46 46 C46 28 82 26 82 46 C82 58 64 60 64 74 L64 80 M64 96 L64 98")


# ---- currencies and special entries ----------------------------------------------------------

def coin():
    i = Icon(GOLD, radial=True)
    i.circle(64, 64, 50)
    i.circle(64, 64, 36, fill="none", stroke=dark(GOLD, 0.3), width=5)
    i.poly(star(64, 64, 20, 9), fill=dark(GOLD, 0.15), stroke=dark(GOLD, 0.45), width=3)
    return i.shine(46, 40, 16, 8)


def gem():
    c = "#3ee0ff"
    i = Icon(c)
    i.poly([(34, 22), (94, 22), (116, 50), (64, 112), (12, 50)])
    i.add(f'<polyline points="12,50 116,50" fill="none" stroke="{dark(c, 0.4)}" stroke-width="3"/>')
    i.add(f'<polyline points="34,22 48,50 64,112 80,50 94,22" fill="none" stroke="{dark(c, 0.4)}" stroke-width="3"/>')
    return i.shine(44, 34, 12, 6, -10)


def energy():
    i = Icon("#ffd23a")
    i.poly(BOLT)
    return i.shine(62, 36, 10, 5, -55)


def crystal():
    c = "#c06bff"
    i = Icon(c)
    i.poly([(64, 6), (92, 34), (84, 108), (64, 122), (44, 108), (36, 34)])
    i.add(f'<polyline points="64,6 64,122" fill="none" stroke="{dark(c, 0.4)}" stroke-width="3"/>')
    return i.shine(52, 40, 8, 18, 10)


def xp():
    c = "#5ef0b0"
    i = Icon(c)
    i.poly(star(64, 66, 56, 24))
    return i.shine(52, 46, 12, 6)


def sale_pack():
    c = "#ff5c8a"
    i = Icon(c)
    i.rect(18, 50, 92, 64, rx=8)
    i.rect(12, 34, 104, 22, rx=6, fill=light(c, 0.2))
    i.rect(56, 34, 16, 80, rx=2, fill=GOLD)
    i.path("M64 34 C44 10 26 22 40 34 Z M64 34 C84 10 102 22 88 34 Z", fill=GOLD)
    return i.shine(34, 64, 10, 5)


# ---- ships and drones --------------------------------------------------------------------------

SHIP_ACCENTS = ["#3aa0ff", "#35d0ff", "#7ab8ff", "#4cf2e0", "#5f7bff", "#9fe8ff", "#2f8cff", "#7fd9ff"]


def ship(n):
    body = "#e8f2ff"
    accent = SHIP_ACCENTS[n - 1]
    sweep = 18 + (n % 4) * 7          # how far back the wing tips sit
    span = 52 + (n % 3) * 5           # half span of the wings
    nose = 8 + (n % 2) * 6
    i = Icon(accent)
    wing = [(64, 40), (64 + span, 76 + sweep * 0.4), (64 + span - 6, 92 + sweep * 0.3), (64, 84),
            (64 - span + 6, 92 + sweep * 0.3), (64 - span, 76 + sweep * 0.4)]
    i.poly(wing)
    i.add(f'<ellipse cx="64" cy="112" rx="10" ry="10" fill="#ff9a3a" opacity="0.9"/>')
    i.poly([(64, nose), (80, 52), (78, 104), (50, 104), (48, 52)], fill=body)
    i.add(f'<ellipse cx="64" cy="50" rx="7" ry="13" fill="{dark(accent, 0.3)}" stroke="{OUTLINE}" stroke-width="3"/>')
    if n >= 5:  # heavier hulls carry wing guns
        for side in (-1, 1):
            x = 64 + side * (span - 14)
            i.rect(x - 4, 58, 8, 30, rx=3, fill=body)
    return i.shine(58, 40, 4, 12, 0)


def drone(n):
    accent = SHIP_ACCENTS[(n + 3) % 8]
    pods = 2 + n % 3                  # 2, 3 or 4 pods around the core
    i = Icon(accent, radial=True)
    for k in range(pods):
        a = math.radians(-90 + 180 / pods + k * 360 / pods)
        x, y = 64 + 38 * math.cos(a), 64 + 38 * math.sin(a)
        i.add(f'<line x1="64" y1="64" x2="{x:.1f}" y2="{y:.1f}" stroke="{OUTLINE}" stroke-width="12" stroke-linecap="round"/>')
        i.add(f'<line x1="64" y1="64" x2="{x:.1f}" y2="{y:.1f}" stroke="#dfe9f7" stroke-width="5" stroke-linecap="round"/>')
        i.circle(round(x, 1), round(y, 1), 14, fill="#e8f2ff")
    if n % 2 == 0:
        i.poly(regular(64, 64, 30, 6))
    else:
        i.circle(64, 64, 28)
    i.circle(64, 64, 10, fill="#ff9a3a", width=3)
    return i.shine(54, 52, 8, 4)


# ---- debris ----------------------------------------------------------------------------------

def shards(colour, kind):
    i = Icon(colour)
    if kind == "ship":
        i.poly([(22, 100), (46, 34), (64, 92)])
        i.poly([(58, 108), (84, 20), (104, 96)])
    elif kind == "drone":
        i.poly([(20, 96), (38, 40), (66, 56), (56, 104)])
        i.poly(regular(84, 70, 30, 6, -60))
        i.circle(84, 70, 9, fill=dark(colour, 0.35), width=3)
    else:  # skill
        i.poly(regular(46, 74, 30, 6))
        i.poly(regular(88, 50, 24, 6))
    i.poly(star(96, 104, 12, 4, 4, -90), fill="#ffffff", stroke=OUTLINE, width=2)
    return i.shine(44, 52, 5, 12, 20)


# ---- chests and calendar ---------------------------------------------------------------------

def chest(colour, big=False):
    i = Icon(colour)
    top = 34 if big else 42
    i.rect(14, top + 24, 100, 118 - top - 24, rx=8)
    i.path(f"M14 {top + 26} L14 {top + 14} C14 {top - 6} 114 {top - 6} 114 {top + 14} L114 {top + 26} Z",
           fill=light(colour, 0.15))
    for x in (30, 90):
        i.rect(x - 5, top + 2, 10, 116 - top - 2, rx=2, fill=GOLD if not big else "#ffffff", width=3)
    i.rect(52, top + 16, 24, 26, rx=5, fill=GOLD, width=3)
    if big:
        i.poly(star(64, top - 16, 14, 6), fill=GOLD, width=3)
    return i.shine(40, top + 8, 14, 5, 0)


def calendar():
    c = "#3aa0ff"
    i = Icon("#f3f6fb")
    i.rect(14, 22, 100, 94, rx=12)
    i.rect(14, 22, 100, 28, rx=12, fill=c)
    for x in (38, 90):
        i.rect(x - 5, 10, 10, 24, rx=4, fill="#dfe6f1", width=3)
    i.path("M40 82 L56 98 L90 62", fill="none", stroke="#4cd964", width=10)
    return i.shine(36, 32, 12, 4, 0)


# ---- boosters, stats, energy packs -----------------------------------------------------------

def badge(colour, symbol, symbol_fill="#ffffff"):
    i = Icon(colour, radial=True)
    i.circle(64, 64, 52)
    symbol(i, symbol_fill)
    return i.shine(44, 36, 16, 7)


def sym_power(i, f):
    i.poly([(64, 22), (98, 60), (78, 60), (78, 100), (50, 100), (50, 60), (30, 60)], fill=f, width=3)


def sym_maxpower(i, f):
    for y in (24, 54):
        i.poly([(64, y), (98, y + 30), (82, y + 42), (64, y + 24), (46, y + 42), (30, y + 30)], fill=f, width=3)


def sym_burst(i, f):
    i.poly(star(64, 64, 40, 20, 8, -90), fill=f, width=3)


def sym_star(i, f):
    i.poly(star(64, 66, 38, 16), fill=f, width=3)


def sym_life(i, f):
    i.path("M64 104 C20 74 22 34 46 32 C56 31 62 38 64 46 C66 38 72 31 82 32 C106 34 108 74 64 104 Z", fill=f, width=3)


def sym_bolt(i, f):
    i.poly([(x * 0.62 + 24, y * 0.62 + 24) for x, y in BOLT], fill=f, width=3)


def sym_crosshair(i, f):
    i.circle(64, 64, 28, fill="none", stroke=f, width=8)
    for a, b, c, d in ((64, 20, 64, 44), (64, 84, 64, 108), (20, 64, 44, 64), (84, 64, 108, 64)):
        i.add(f'<line x1="{a}" y1="{b}" x2="{c}" y2="{d}" stroke="{f}" stroke-width="8" stroke-linecap="round"/>')
    i.circle(64, 64, 7, fill=f, width=2)


def sym_bullets(i, f):
    for x in (40, 64, 88):
        i.path(f"M{x - 8} 100 L{x - 8} 48 C{x - 8} 30 {x + 8} 30 {x + 8} 48 L{x + 8} 100 Z", fill=f, width=3)


def sym_speed(i, f):
    i.poly([(100, 64), (66, 34), (66, 52), (34, 52), (34, 76), (66, 76), (66, 94)], fill=f, width=3)
    for y in (40, 88):
        i.add(f'<line x1="22" y1="{y}" x2="44" y2="{y}" stroke="{f}" stroke-width="6" stroke-linecap="round"/>')


def energy_pack(cells):
    c = "#4cf2a0"
    i = Icon("#e8f2ff")
    i.rect(30, 20, 68, 100, rx=10)
    i.rect(50, 8, 28, 14, rx=4, fill="#c9d6e8", width=3)
    for k in range(cells):
        i.rect(40, 96 - k * 26, 48, 18, rx=4, fill=c, width=3)
    i.poly([(x * 0.4 + 38, y * 0.4 + 36) for x, y in BOLT], fill="#ffd23a", width=3)
    return i.shine(44, 40, 5, 14, 0)


# ---- shop, spins, random picks, wheels ---------------------------------------------------------

def coin_pile():
    i = Icon(GOLD, radial=True)
    for cx, cy in ((42, 84), (86, 84), (64, 60)):
        i.circle(cx, cy, 30)
        i.circle(cx, cy, 20, fill="none", stroke=dark(GOLD, 0.3), width=4)
    return i.shine(54, 46, 10, 5)


def gem_pile():
    c = "#3ee0ff"
    i = Icon(c)
    for dx, dy, s in ((-26, 20, 0.6), (26, 20, 0.6), (0, -6, 0.75)):
        p = [(34, 22), (94, 22), (116, 50), (64, 112), (12, 50)]
        i.poly([(64 + (x - 64) * s + dx, 64 + (y - 64) * s + dy) for x, y in p])
    return i.shine(52, 38, 8, 4, -10)


def hot_deal():
    c = "#ff6a3a"
    i = Icon(c)
    i.path("M64 10 C80 34 104 46 100 80 C97 104 80 118 64 118 C48 118 30 106 28 82 C26 62 40 50 44 34 "
           "C52 48 56 52 60 54 C62 38 60 24 64 10 Z")
    i.path("M64 62 C72 74 82 80 80 96 C78 106 72 110 64 110 C56 110 48 104 48 94 C48 84 56 78 64 62 Z", fill=GOLD, width=3)
    return i.shine(50, 52, 6, 14, 20)


def spin_ticket():
    c = "#ff5cc8"
    i = Icon(c)
    i.path("M12 36 L116 36 L116 54 C106 56 106 72 116 74 L116 92 L12 92 L12 74 C22 72 22 56 12 54 Z")
    i.circle(64, 64, 14, fill=GOLD, width=3)
    return i.shine(38, 46, 14, 4, 0)


def random_pick(colour):
    i = Icon(colour)
    i.rect(16, 16, 96, 96, rx=20)
    i.path(QUESTION, fill="none", stroke=OUTLINE, width=20)
    i.path(QUESTION, fill="none", stroke="#ffffff", width=10)
    return i.shine(38, 32, 14, 5, 0)


def wheel(single):
    colours = ["#ff5c5c", GOLD, "#4cd964", "#3aa0ff", "#b55cff", "#ff9a3a", "#35d0ff", "#ff5cc8"]
    i = Icon("#e8f2ff", radial=True)
    i.circle(64, 66, 52)
    n = 6 if single else 8
    for k in range(n):
        a0, a1 = math.radians(-90 + k * 360 / n), math.radians(-90 + (k + 1) * 360 / n)
        x0, y0 = 64 + 44 * math.cos(a0), 66 + 44 * math.sin(a0)
        x1, y1 = 64 + 44 * math.cos(a1), 66 + 44 * math.sin(a1)
        i.add(f'<path d="M64 66 L{x0:.1f} {y0:.1f} A44 44 0 0 1 {x1:.1f} {y1:.1f} Z" fill="{colours[k]}" '
              f'stroke="{OUTLINE}" stroke-width="2"/>')
    i.circle(64, 66, 10, fill=GOLD, width=3)
    i.poly([(52, 4), (76, 4), (64, 26)], fill="#ff5c5c", width=3)
    return i.shine(44, 44, 14, 6)


# ---- skills ----------------------------------------------------------------------------------

def skill_glyph(i, n, f):
    glyphs = [
        lambda: i.poly(star(64, 64, 30, 13), fill=f, width=3),
        lambda: i.poly([(x * 0.55 + 29, y * 0.55 + 29) for x, y in BOLT], fill=f, width=3),
        lambda: i.circle(64, 64, 22, fill="none", stroke=f, width=10),
        lambda: sym_maxpower_small(i, f),
        lambda: i.poly([(56, 34), (72, 34), (72, 56), (94, 56), (94, 72), (72, 72), (72, 94), (56, 94), (56, 72),
                        (34, 72), (34, 56), (56, 56)], fill=f, width=3),
        lambda: i.poly([(64, 32), (96, 92), (32, 92)], fill=f, width=3),
        lambda: i.poly(regular(64, 64, 28, 4, 0), fill=f, width=3),
        lambda: i.path("M40 88 C40 50 60 36 88 36 C80 52 80 70 88 88 Z", fill=f, width=3),
        lambda: i.poly(star(64, 64, 30, 18, 8), fill=f, width=3),
        lambda: i.path("M64 30 C80 50 92 60 92 76 C92 92 78 100 64 100 C50 100 36 92 36 76 C36 60 48 50 64 30 Z",
                       fill=f, width=3),
    ]
    glyphs[(n - 1) % len(glyphs)]()


def sym_maxpower_small(i, f):
    for y in (34, 58):
        i.poly([(64, y), (90, y + 22), (78, y + 32), (64, y + 18), (50, y + 32), (38, y + 22)], fill=f, width=3)


def skill(n, talent):
    colour = "#2fd3c5" if talent else "#ff7a3a"
    i = Icon(colour, radial=True)
    if talent:
        i.poly(regular(64, 64, 56, 6))
    else:
        i.circle(64, 64, 54)
    skill_glyph(i, n, "#ffffff")
    return i.shine(44, 36, 14, 6)


# ---- the set -----------------------------------------------------------------------------------

def icons():
    out = {
        "Coin": coin(), "Gem": gem(), "Energy": energy(), "Crystal": crystal(), "XP": xp(),
        "SalePack": sale_pack(),
        "Chest_1": chest(RANKS["C"]), "Chest_2": chest(RANKS["B"]), "Chest_3": chest(RANKS["A"]),
        "Chest_Ultimate": chest(GOLD, big=True), "DailyLogin": calendar(),
        "BoosterPower": badge("#ff7a3a", sym_power), "BoosterSuper": badge("#3aa0ff", sym_burst),
        "BoosterMax": badge(GOLD, sym_star),
        "BoosterMaxPower": badge("#b55cff", sym_maxpower), "BoosterLife": badge("#ff4d6a", sym_life),
        "StatPower": badge("#ff9a3a", sym_bolt), "StatDamage": badge("#ff5c5c", sym_crosshair),
        "StatFirerate": badge("#ffc83a", sym_bullets), "StatSpeed": badge("#35d0ff", sym_speed),
        "CoinPile": coin_pile(), "GemPile": gem_pile(), "HotDeal": hot_deal(), "SpinTicket": spin_ticket(),
        "RandomShipDebris": random_pick("#3aa0ff"), "RandomDroneDebris": random_pick("#35d0ff"),
        "RandomSkillDebris": random_pick("#ff7a3a"), "RandomBooster": random_pick("#b55cff"),
        "LuckyWheel": wheel(False), "SpinSingle": wheel(True),
        "GoldenShipDebris": shards(GOLD, "ship"), "GoldenDroneDebris": shards(GOLD, "drone"),
        "GoldenSkillDebris": shards(GOLD, "skill"),
    }
    for k in (1, 2, 3):
        out[f"EnergyPack_{k}"] = energy_pack(k)
    for rank, colour in RANKS.items():
        out[f"ShipDebris_{rank}"] = shards(colour, "ship")
        out[f"DroneDebris_{rank}"] = shards(colour, "drone")
        out[f"SkillDebris_{rank}"] = shards(colour, "skill")
    for n in range(1, 9):
        out[f"Ship_{n:02d}"] = ship(n)
        out[f"Drone_{n:02d}"] = drone(n)
    for n in range(1, 11):
        out[f"Skill_Talent_{n:02d}"] = skill(n, True)
        out[f"Skill_Active_{n:02d}"] = skill(n, False)
    return out


def main():
    for name, icon in icons().items():
        genlib.write_text(os.path.join(OUT, name + ".svg"), icon.svg())


if __name__ == "__main__":
    main()
