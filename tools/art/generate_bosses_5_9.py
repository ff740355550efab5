#!/usr/bin/env python3
"""Writes bosses 5, 6, 7 and 9: their part sprites, skeletons, templates, boss-battle previews and
their own bullets.

    python3 tools/art/generate_bosses_5_9.py

Output (relative to assets/):
  Sprites/Bosses/Boss{n}/*.svg      one sprite per skeleton part (body, wings, core, turrets, ...),
                                    a rage variant of the body, the muzzle flash and the boss's bullets
  Skeletons/Boss{n}.json            bones, slots, the default and rage skins, idle, greeting and the
                                    start, live and end animations of every phase (boss 7: one
                                    skeleton per half, Boss7Right and Boss7Left)
  Prefabs/Bosses/Boss{n}.json       the boss template (see Prefabs/Bosses/README.md)
  Prefabs/BossPreview/Boss{n}.json  the picture of the boss-battle page, built from the same parts
  Prefabs/Bullets/Boss5Ring.json, Boss6Glider.json
  Prefabs/Tools/MixAnimBoss5.json   an animator's bench: boss 5 idling, keys A, S and D mix in the
                                    end of its ring attack, loop the attack, and clear back to idle

The bosses, each a family of the hostile side (warm or toxic, saturated, with a glowing weak point):
  5 Hive Tyrant     magenta hive queen: membrane wings, mandibles, a hatching sac that lays ring bullets
  6 Crimson Warden  red fortress: shield plates, two shoulder cannons firing gliders, a prow sweeping fans
  7 Acid Colossus   acid-green giant of two halves, each with a claw, an acid gland and a vent
  9 Talon Prime     orange raptor lord: blade wings, two talon hands firing sideways fans, a beak beam

Sizes are pixels at 100 px per world unit; a part's region in the skeleton is its sprite's size, so the
sprites, the skeleton and the preview always agree. The house style and the SVG helpers are those of
the player's art. Bosses look down the screen.
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from generate_player_art import Svg, OUTLINE, dark, light, f, glow_dot, star, regular  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import genlib  # noqa: E402

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
EASE = [0.42, 0, 0.58, 1]
BOSS_OUTLINE = "#1e0718"
EYE = "#fff36a"


# ---- drawing helpers ---------------------------------------------------------------------------

def mirror(w, m):
    """x mapping of a part drawn facing right; m mirrors it to face left."""
    return (lambda x: w - x) if m else (lambda x: x)


def part(w, h, m):
    """The canvas of a part drawn facing right, and its x mapping (m mirrors it to face left)."""
    return Svg(w, h), mirror(w, m)


def facing_right(w, h):
    """Declares a part of w x h drawn facing right: the drawing gets the canvas s, its x mapping X
    and m; the part, called with m (True mirrors it to face left), returns the canvas."""
    def declare(draw):
        def make(m):
            s, X = part(w, h, m)
            draw(s, X, m)
            return s
        return make
    return declare


def centred(w, h):
    """Declares a part of w x h drawn about its centre line: the drawing gets the canvas s, the
    centre x c and the part's own arguments; the part returns the canvas."""
    def declare(draw):
        def make(*args, **kwargs):
            s = Svg(w, h)
            draw(s, w / 2, *args, **kwargs)
            return s
        return make
    return declare


def pts(X, points):
    return [(X(x), y) for x, y in points]


def poly(points):
    return "M" + " L".join(f"{f(x)} {f(y)}" for x, y in points) + " Z"


def curve(X, start, segs, close=True):
    """A path: start point, then ('L', p) / ('Q', c, p) / ('C', c1, c2, p), x through X."""
    d = [f"M{f(X(start[0]))} {f(start[1])}"]
    for s in segs:
        d.append(s[0] + " ".join(f"{f(X(p[0]))} {f(p[1])}" for p in s[1:]))
    return " ".join(d) + (" Z" if close else "")


def shade(s, colour, top, bottom, lit=0.3, deep=0.45):
    return s.linear(0, top, 0, bottom, [(0, light(colour, lit)), (0.55, colour), (1, dark(colour, deep))])


def weak_point(s, x, y, r, colour, core="#ffffff"):
    """A glowing weak point: a halo, a dark socket, a bright radial orb and a glint."""
    s.circle(x, y, r * 1.45, fill=colour, stroke=None, opacity=0.22)
    s.circle(x, y, r * 1.18, fill=dark(colour, 0.55), width=3, stroke=BOSS_OUTLINE)
    g = s.radial(x, y - r * 0.25, r, [(0, core), (0.45, light(colour, 0.35)), (1, dark(colour, 0.3))])
    s.circle(x, y, r * 0.92, fill=g, stroke=None)
    s.circle(x - r * 0.32, y - r * 0.36, r * 0.24, fill="#ffffff", stroke=None, opacity=0.85)


def muzzle_flash(colour):
    s = Svg(60, 60)
    s.circle(30, 30, 27, fill=colour, stroke=None, opacity=0.3)
    s.path(poly(star(30, 30, 27, 10, n=6, rot=-90)), fill=colour, stroke=None, opacity=0.8)
    s.path(poly(star(30, 30, 17, 6, n=6, rot=-60)), fill=light(colour, 0.6), stroke=None)
    s.circle(30, 30, 7, fill="#ffffff", stroke=None)
    return s


def bullet_orb(colour, size=44, ring=False):
    """A boss bullet: glow, dark rim, bright core; ring bullets carry a spiked ring."""
    s = Svg(size, size)
    c = size / 2
    s.circle(c, c, c - 1, fill=colour, stroke=None, opacity=0.3)
    if ring:
        s.path(poly(star(c, c, c - 2, c * 0.62, n=8, rot=-90)), fill=light(colour, 0.2), stroke=BOSS_OUTLINE, width=2)
    s.circle(c, c, c * 0.55, fill=dark(colour, 0.5), stroke=BOSS_OUTLINE, width=2)
    s.circle(c, c, c * 0.42, fill=s.radial(c, c, c * 0.42, [(0, "#ffffff"), (0.5, light(colour, 0.5)), (1, colour)]),
             stroke=None)
    s.circle(c - c * 0.15, c - c * 0.15, c * 0.12, fill="#ffffff", stroke=None, opacity=0.9)
    return s


def glider_bullet(colour):
    s = Svg(44, 52)
    s.ellipse(22, 28, 20, 22, fill=colour, stroke=None, opacity=0.3)
    s.path(poly([(22, 50), (38, 22), (30, 6), (22, 14), (14, 6), (6, 22)]), fill=light(colour, 0.15),
           stroke=BOSS_OUTLINE, width=2.5)
    s.path(poly([(22, 40), (30, 22), (22, 18), (14, 22)]),
           fill=s.linear(0, 18, 0, 40, [(0, "#ffffff"), (1, light(colour, 0.4))]), stroke=None)
    return s


# ---- boss 5: Hive Tyrant (magenta hive) ---------------------------------------------------------

B5 = "#ff3ad2"
B5_DEEP = "#9a1aff"


@facing_right(230, 170)
def b5_wing(s, X, m):
    # two membrane lobes from the root (left edge) outward; drawn facing right
    upper = curve(X, (8, 66), [("C", (60, 4), (170, -2), (226, 30)), ("C", (214, 84), (130, 110), (10, 104))])
    lower = curve(X, (10, 92), [("C", (90, 112), (176, 118), (200, 164)), ("C", (120, 170), (40, 152), (6, 118))])
    membrane = s.linear(X(0), 0, X(s.w), 0, [(0, light(B5_DEEP, 0.25)), (1, B5, 0.75)])
    s.path(lower, fill=membrane, stroke=BOSS_OUTLINE, width=3.5, opacity=0.92)
    s.path(upper, fill=membrane, stroke=BOSS_OUTLINE, width=3.5, opacity=0.92)
    for vein in ([(12, 80), (90, 40), (180, 20)], [(12, 84), (110, 70), (210, 44)], [(12, 104), (100, 120), (180, 150)]):
        s.path(curve(X, vein[0], [("Q", vein[1], vein[2])], close=False), stroke=light(B5, 0.55), width=3, opacity=0.7)
    for x, y in ((150, 40), (120, 128)):
        s.circle(X(x), y, 7, fill=light(B5, 0.6), stroke=None, opacity=0.65)
    s.path(curve(X, (20, 66), [("C", (70, 18), (140, 8), (190, 22))], close=False), stroke="#ffffff", width=3,
           opacity=0.45)


@facing_right(90, 150)
def b5_claw(s, X, m):
    # a mandible hanging from its root at the top, the tip curling inward (toward the centre, -x)
    s.path(curve(X, (44, 6), [("C", (84, 20), (86, 90), (52, 132)), ("L", (18, 146)), ("C", (40, 118), (46, 80), (20, 40)),
                             ("C", (16, 22), (26, 8), (44, 6))]), fill=shade(s, "#d82aff", 6, 146), stroke=BOSS_OUTLINE,
           width=3.5)
    for y in (44, 70, 96):
        s.path(curve(X, (42, y), [("L", (62, y + 8))], close=False), stroke=light(B5, 0.5), width=3)
    s.path(curve(X, (58, 22), [("C", (72, 40), (74, 70), (64, 96))], close=False), stroke="#ffffff", width=3, opacity=0.5)


@facing_right(80, 110)
def b5_pod(s, X, m):
    s.path(poly(pts(X, regular(40, 48, 34, 6, rot=-90))), fill=shade(s, B5, 14, 82), stroke=BOSS_OUTLINE, width=3.5)
    s.rect(X(40) - 11, 76, 22, 28, rx=5, fill=dark(B5_DEEP, 0.45), stroke=BOSS_OUTLINE, width=3)
    glow_dot(s, 40, 100, 5, light(B5, 0.3))
    s.circle(X(40), 46, 13, fill=s.radial(X(40), 42, 14, [(0, "#ffffff"), (0.5, EYE), (1, "#ff8a1e")]),
             stroke=BOSS_OUTLINE, width=2.5)
    s.shine(X(28), 28, 8, 4, angle=-25 if not m else 25)


@centred(290, 260)
def b5_body(s, c, rage=False):
    base = "#ff2a4a" if rage else B5
    deep = "#b0102a" if rage else B5_DEEP
    outer = regular(c, 128, 124, 6, rot=0)
    s.path(poly(outer), fill=s.linear(0, 4, 0, 252, [(0, light(base, 0.3)), (0.5, base), (1, dark(deep, 0.35))]),
           stroke=BOSS_OUTLINE, width=4.5)
    # honeycomb plates
    for i, (dx, dy) in enumerate([(0, -62), (-54, -31), (54, -31), (-54, 31), (54, 31), (0, 62)]):
        s.path(poly(regular(c + dx, 128 + dy, 30, 6, rot=0)), fill=dark(deep, 0.2 if i % 2 else 0.05),
               stroke=BOSS_OUTLINE, width=3, opacity=0.95)
        s.path(poly(regular(c + dx, 128 + dy, 19, 6, rot=0)), fill=light(base, 0.35), stroke=None, opacity=0.55)
    s.path(poly(regular(c, 128, 44, 6, rot=0)), fill=dark(deep, 0.55), stroke=BOSS_OUTLINE, width=3.5)
    if rage:
        for a in range(6):
            x1 = c + 46 * math.cos(math.radians(a * 60 + 30))
            y1 = 128 + 46 * math.sin(math.radians(a * 60 + 30))
            x2 = c + 112 * math.cos(math.radians(a * 60 + 38))
            y2 = 128 + 112 * math.sin(math.radians(a * 60 + 38))
            s.path(f"M{f(x1)} {f(y1)} L{f((x1 + x2) / 2 + 8)} {f((y1 + y2) / 2)} L{f(x2)} {f(y2)}", stroke="#ffe14a",
                   width=4, opacity=0.9)
    s.shine(c - 60, 46, 34, 11, angle=-28)


@centred(210, 90)
def b5_crown(s, c):
    spikes = [(c - 100, 84), (c - 78, 30), (c - 58, 70), (c - 32, 6), (c - 12, 62), (c, 2), (c + 12, 62), (c + 32, 6),
              (c + 58, 70), (c + 78, 30), (c + 100, 84)]
    s.path(poly(spikes), fill=s.linear(0, 0, 0, 84, [(0, "#ffe6fb"), (1, "#d82aff")]), stroke=BOSS_OUTLINE, width=3.5)
    for x in (c - 32, c, c + 32):
        s.circle(x, 44, 5, fill=EYE, stroke=BOSS_OUTLINE, width=2)


@centred(120, 100)
def b5_sac(s, c):
    s.ellipse(c, 52, 56, 44, fill="#ff7af0", stroke=None, opacity=0.25)
    s.ellipse(c, 50, 48, 38, fill=s.radial(c, 44, 48, [(0, "#fff0ff"), (0.5, "#ff7af0"), (1, "#9a1aff")]),
              stroke=BOSS_OUTLINE, width=3.5)
    for x, y, r in ((c - 18, 46, 9), (c + 16, 42, 8), (c, 64, 10), (c + 24, 62, 6), (c - 26, 64, 6)):
        s.circle(x, y, r, fill="#ffe0ff", stroke=dark(B5_DEEP, 0.3), width=2, opacity=0.9)
    s.shine(c - 18, 26, 12, 5, angle=-20)


def b5_core():
    s = Svg(100, 100)
    weak_point(s, 50, 50, 36, "#ff9a2e", core="#fffbd0")
    s.ellipse(50, 52, 8, 24, fill=dark("#5a0a30", 0.2), stroke=None, opacity=0.9)
    return s


# ---- boss 6: Crimson Warden (red fortress) ------------------------------------------------------

B6 = "#ff3b4e"
B6_DEEP = "#8a0f2a"
STEEL = "#5a4a66"


@facing_right(150, 240)
def b6_shield(s, X, m):
    plate = [(10, 20), (96, 4), (144, 60), (138, 196), (90, 236), (14, 210)]
    s.path(poly(pts(X, plate)), fill=shade(s, B6, 4, 236), stroke=BOSS_OUTLINE, width=4)
    s.path(poly(pts(X, [(30, 40), (90, 28), (122, 70), (118, 184), (84, 212), (32, 192)])), fill=dark(B6_DEEP, 0.1),
           stroke=BOSS_OUTLINE, width=3)
    for y in (80, 120, 160):
        s.path(curve(X, (38, y), [("L", (112, y - 10))], close=False), stroke=light(B6, 0.35), width=4)
    for x, y in ((52, 56), (100, 50), (106, 196), (50, 184)):
        s.circle(X(x), y, 5, fill="#ffd0a0", stroke=BOSS_OUTLINE, width=2)
    s.path(curve(X, (104, 14), [("L", (136, 62)), ("L", (132, 130))], close=False), stroke="#ffffff", width=4,
           opacity=0.45)


@facing_right(80, 170)
def b6_cannon(s, X, m):
    # the mount at the top, the barrel pointing down
    s.circle(X(40), 36, 32, fill=shade(s, STEEL, 4, 68), stroke=BOSS_OUTLINE, width=3.5)
    s.rect(X(40) - 13, 50, 26, 100, rx=6, fill=s.linear(0, 50, 0, 150, [(0, "#9a8aa6"), (1, "#3a2c46")]),
           stroke=BOSS_OUTLINE, width=3.5)
    s.rect(X(40) - 17, 140, 34, 22, rx=5, fill=B6, stroke=BOSS_OUTLINE, width=3.5)
    for y in (76, 100, 124):
        s.rect(X(40) - 15, y, 30, 6, rx=2, fill=dark(B6, 0.2), stroke=None)
    glow_dot(s, X(40), 36, 8, "#ff7a2a", core=EYE)
    s.shine(X(28), 18, 9, 4, angle=-25 if not m else 25)


@centred(300, 280)
def b6_body(s, c, rage=False):
    base = "#ff1e2e" if rage else B6
    hull = [(c - 60, 6), (c + 60, 6), (c + 140, 70), (c + 146, 170), (c + 96, 256), (c + 40, 274), (c - 40, 274),
            (c - 96, 256), (c - 146, 170), (c - 140, 70)]
    s.path(poly(hull), fill=s.linear(0, 6, 0, 274, [(0, light(base, 0.35)), (0.45, base), (1, dark(B6_DEEP, 0.4))]),
           stroke=BOSS_OUTLINE, width=4.5)
    inner = [(c - 44, 34), (c + 44, 34), (c + 104, 84), (c + 108, 160), (c + 70, 226), (c - 70, 226), (c - 108, 160),
             (c - 104, 84)]
    s.path(poly(inner), fill=dark(B6_DEEP, 0.35 if rage else 0.15), stroke=BOSS_OUTLINE, width=3.5)
    # armour ribs and vents
    for k, y in enumerate((170, 194, 218)):
        s.path(f"M{f(c - 80 + 10 * k)} {y} L{f(c)} {y + 16} L{f(c + 80 - 10 * k)} {y}", stroke=light(base, 0.3),
               width=5, opacity=0.85)
    for side in (-1, 1):
        for k in range(3):
            s.rect(c + side * 118 - 8, 96 + 24 * k, 16, 12, rx=3, fill="#ffb347" if rage else "#ff7a2a",
                   stroke=BOSS_OUTLINE, width=2)
    if rage:
        for pts_ in ([(c - 30, 40), (c - 52, 90), (c - 40, 130)], [(c + 36, 46), (c + 60, 100), (c + 88, 120)]):
            s.path("M" + " L".join(f"{f(x)} {f(y)}" for x, y in pts_), stroke="#ffe14a", width=4)
    s.shine(c - 70, 40, 40, 10, angle=-22)


def b6_eye():
    s = Svg(110, 110)
    s.path(poly(regular(55, 55, 50, 8, rot=-90 + 22.5)), fill=dark(STEEL, 0.3), stroke=BOSS_OUTLINE, width=3.5)
    weak_point(s, 55, 55, 34, "#ff3b2e", core="#fff2c4")
    s.rect(51, 30, 8, 50, rx=4, fill="#2a0008", stroke=None, opacity=0.85)
    return s


@centred(130, 120)
def b6_prow(s, c):
    s.path(poly([(c - 60, 8), (c + 60, 8), (c + 40, 70), (c, 114), (c - 40, 70)]), fill=shade(s, STEEL, 8, 114),
           stroke=BOSS_OUTLINE, width=4)
    s.path(poly([(c - 36, 20), (c + 36, 20), (c + 22, 62), (c, 92), (c - 22, 62)]), fill=dark(B6_DEEP, 0.2),
           stroke=BOSS_OUTLINE, width=3)
    glow_dot(s, c, 78, 10, "#ff5a2e", core="#fff2c4")
    s.shine(c - 30, 20, 16, 4, angle=-10)


@centred(230, 100)
def b6_fins(s, c):
    for side in (-1, 1):
        s.path(poly([(c + side * 20, 96), (c + side * 100, 8), (c + side * 110, 22), (c + side * 60, 96)]),
               fill=shade(s, B6, 8, 96), stroke=BOSS_OUTLINE, width=3.5)
        s.circle(c + side * 100, 18, 6, fill=EYE, stroke=BOSS_OUTLINE, width=2)
    s.path(poly([(c - 22, 96), (c, 30), (c + 22, 96)]), fill=dark(STEEL, 0.1), stroke=BOSS_OUTLINE, width=3)


# ---- boss 7: Acid Colossus (two acid-green halves) ----------------------------------------------

B7 = "#8dff3a"
B7_DEEP = "#2f8a10"


def b7_shell(m, rage=False):
    """One half's carapace, drawn as the right half (its inner edge at the left)."""
    w, h = 240, 290  # room for the rim spikes on the outer side
    s, X = part(w, h, m)
    base = "#e0ff3a" if rage else B7
    shell = curve(X, (12, 10), [("C", (120, 0), (200, 60), (204, 150)), ("C", (206, 220), (150, 276), (60, 284)),
                                 ("L", (8, 262)), ("L", (18, 140))])
    for x, y, dx, dy in ((150, 34, 22, -22), (192, 92, 30, -6), (200, 170, 28, 14), (160, 240, 18, 30)):
        s.path(poly(pts(X, [(x - 12, y - 4), (x + dx, y + dy), (x + 4, y + 14)])), fill=light(base, 0.4),
               stroke=BOSS_OUTLINE, width=3)
    s.path(shell, fill=s.linear(0, 6, 0, 284, [(0, light(base, 0.35)), (0.5, base), (1, dark(B7_DEEP, 0.35))]),
           stroke=BOSS_OUTLINE, width=4.5)
    for k, (y0, y1) in enumerate(((70, 60), (130, 126), (190, 196), (240, 252))):
        s.path(curve(X, (22, y0), [("Q", (110, y0 - 24 + 6 * k), (196, y1))], close=False), stroke=dark(B7_DEEP, 0.2),
               width=4)
    for x, y, r in ((120, 96, 10), (150, 160, 8), (96, 220, 9), (70, 150, 7)):
        s.circle(X(x), y, r, fill="#f4ff9a" if not rage else "#ff8a1e", stroke=BOSS_OUTLINE, width=2.5, opacity=0.95)
    if rage:
        s.path(curve(X, (30, 40), [("L", (80, 110)), ("L", (60, 170)), ("L", (120, 240))], close=False),
               stroke="#ff3b4e", width=5)
    s.path(curve(X, (40, 22), [("C", (110, 16), (176, 54), (190, 110))], close=False), stroke="#ffffff", width=5,
           opacity=0.45)
    return s


@facing_right(140, 210)
def b7_arm(s, X, m):
    # shoulder at the top inner corner, a pincer at the bottom
    s.path(curve(X, (20, 20), [("C", (80, 0), (120, 60), (110, 120)), ("L", (88, 130)), ("C", (86, 80), (60, 50), (26, 58))]),
           fill=shade(s, "#6fe83a", 4, 130), stroke=BOSS_OUTLINE, width=4)
    s.path(curve(X, (80, 118), [("C", (130, 130), (136, 180), (112, 204)), ("C", (118, 170), (100, 150), (84, 150))]),
           fill=shade(s, "#b4ff2a", 118, 204), stroke=BOSS_OUTLINE, width=3.5)
    s.path(curve(X, (92, 124), [("C", (40, 150), (46, 190), (70, 206)), ("C", (76, 180), (80, 160), (100, 146))]),
           fill=shade(s, "#b4ff2a", 124, 206), stroke=BOSS_OUTLINE, width=3.5)
    s.circle(X(96), 126, 14, fill=dark(B7_DEEP, 0.3), stroke=BOSS_OUTLINE, width=3)
    s.path(curve(X, (36, 24), [("C", (80, 14), (104, 50), (102, 96))], close=False), stroke="#ffffff", width=4, opacity=0.4)


def b7_horn(m):
    """A curved horn rising from the top of a half, bending outward."""
    w, h = 110, 130
    s, X = part(w, h, m)
    s.path(curve(X, (10, 126), [("C", (20, 70), (50, 30), (104, 6)), ("C", (84, 40), (70, 80), (62, 126))]),
           fill=s.linear(0, 6, 0, 126, [(0, "#f4ff9a"), (0.5, "#b4ff2a"), (1, B7_DEEP)]), stroke=BOSS_OUTLINE, width=3.5)
    for y in (100, 76):
        s.path(curve(X, (18, y), [("L", (66, y - 4))], close=False), stroke=dark(B7_DEEP, 0.3), width=3)
    s.path(curve(X, (30, 90), [("C", (40, 56), (62, 34), (92, 16))], close=False), stroke="#ffffff", width=3, opacity=0.5)
    return s


def b7_gland():
    s = Svg(90, 90)
    weak_point(s, 45, 45, 32, "#c8ff2a", core="#ffffe0")
    for a in range(3):
        x = 45 + 14 * math.cos(math.radians(a * 120 - 90))
        y = 45 + 14 * math.sin(math.radians(a * 120 - 90))
        s.circle(x, y, 4, fill="#ffffff", stroke=None, opacity=0.7)
    return s


def b7_vent():
    s = Svg(80, 100)
    s.rect(14, 6, 52, 44, rx=10, fill=s.linear(0, 6, 0, 50, [(0, "#7a8a5a"), (1, "#2e3a1a")]), stroke=BOSS_OUTLINE,
           width=3.5)
    s.path(poly([(18, 46), (62, 46), (54, 92), (26, 92)]), fill=shade(s, B7, 46, 92), stroke=BOSS_OUTLINE, width=3.5)
    glow_dot(s, 40, 84, 7, "#c8ff2a", core="#ffffe0")
    for y in (16, 28):
        s.rect(22, y, 36, 5, rx=2, fill="#c8ff2a", stroke=None, opacity=0.8)
    return s


# ---- boss 9: Talon Prime (orange raptor lord) ---------------------------------------------------

B9 = "#ff8a1e"
B9_DEEP = "#a8300a"


@facing_right(270, 190)
def b9_wing(s, X, m):
    blades = [[(6, 60), (200, 4), (266, 14), (150, 70), (10, 96)],
              [(8, 90), (220, 70), (250, 96), (130, 122), (10, 124)],
              [(10, 120), (180, 140), (196, 176), (90, 166), (12, 150)]]
    for k, blade in enumerate(blades):
        s.path(poly(pts(X, blade)), fill=shade(s, ["#ffa22e", "#ff8a1e", "#ff6a1e"][k], 0, 180),
               stroke=BOSS_OUTLINE, width=4)
    s.path(curve(X, (20, 66), [("L", (196, 14)), ("L", (252, 18))], close=False), stroke="#ffe0a0", width=4, opacity=0.8)
    s.path(curve(X, (24, 100), [("L", (210, 80))], close=False), stroke=dark(B9_DEEP, 0.2), width=3)
    for x, y in ((120, 44), (150, 96), (110, 146)):
        s.circle(X(x), y, 6, fill=EYE, stroke=BOSS_OUTLINE, width=2)


@facing_right(120, 160)
def b9_hand(s, X, m):
    s.path(curve(X, (30, 8), [("C", (90, 0), (114, 50), (96, 88)), ("L", (40, 96)), ("C", (16, 70), (10, 30), (30, 8))]),
           fill=shade(s, B9, 2, 96), stroke=BOSS_OUTLINE, width=4)
    for k, x in enumerate((40, 64, 88)):
        s.path(curve(X, (x - 10, 86), [("C", (x - 6, 120), (x + 10, 140), (x + 4 + 4 * k, 156)), ("C", (x + 6, 130),
                                                                                                     (x + 10, 110), (x + 12, 86))]),
               fill=s.linear(0, 86, 0, 156, [(0, "#fff0d0"), (1, "#c0a080")]), stroke=BOSS_OUTLINE, width=3)
    glow_dot(s, X(62), 52, 9, "#ff5a2e", core=EYE)
    s.shine(X(44), 24, 14, 5, angle=-20 if not m else 20)


@centred(230, 310)
def b9_body(s, c, rage=False):
    base = "#ff4a1e" if rage else B9
    torso = [("C", (60, 10), (104, 60), (108, 130)), ("C", (110, 200), (70, 270), (0, 304))]
    from generate_player_art import sym  # noqa: E402  (left-right symmetric path)
    s.path(sym(c, (0, 6), torso), fill=s.linear(0, 6, 0, 304, [(0, light(base, 0.35)), (0.5, base),
                                                                (1, dark(B9_DEEP, 0.4))]), stroke=BOSS_OUTLINE, width=4.5)
    s.path(sym(c, (0, 40), [("C", (40, 40), (70, 80), (72, 130)), ("C", (72, 190), (44, 240), (0, 262))]),
           fill=dark(B9_DEEP, 0.3 if rage else 0.1), stroke=BOSS_OUTLINE, width=3.5)
    for k, y in enumerate((150, 182, 214)):
        s.path(f"M{f(c - 56 + 8 * k)} {y} L{f(c)} {y + 22} L{f(c + 56 - 8 * k)} {y}", stroke="#ffd070", width=5,
               opacity=0.85)
    if rage:
        s.path(f"M{f(c - 20)} 50 L{f(c - 40)} 100 L{f(c - 24)} 140", stroke="#fff36a", width=4)
        s.path(f"M{f(c + 26)} 60 L{f(c + 44)} 120", stroke="#fff36a", width=4)
    s.shine(c - 50, 46, 26, 9, angle=-35)


@centred(130, 140)
def b9_head(s, c):
    from generate_player_art import sym  # noqa: E402
    s.path(sym(c, (0, 6), [("C", (40, 6), (60, 30), (56, 62)), ("C", (52, 90), (24, 110), (0, 136))]),
           fill=shade(s, "#ffa22e", 6, 136), stroke=BOSS_OUTLINE, width=4)
    s.path(sym(c, (0, 70), [("L", (20, 80)), ("L", (0, 134))]), fill=s.linear(0, 70, 0, 134, [(0, "#fff0d0"),
                                                                                           (1, "#c08a50")]),
           stroke=BOSS_OUTLINE, width=3)
    for side in (-1, 1):
        s.path(poly([(c + side * 14, 44), (c + side * 44, 34), (c + side * 38, 56)]), fill=EYE, stroke=BOSS_OUTLINE,
               width=2.5)
    s.shine(c - 22, 20, 12, 5, angle=-20)


def b9_core():
    s = Svg(90, 90)
    weak_point(s, 45, 45, 32, "#ff5a2e", core="#fffbd0")
    s.path(poly(star(45, 45, 20, 8, n=4, rot=-90)), fill="#ffffff", stroke=None, opacity=0.7)
    return s


@centred(180, 110)
def b9_crest(s, c):
    for k, (dx, top) in enumerate(((-60, 20), (-30, 4), (0, 0), (30, 4), (60, 20))):
        s.path(poly([(c + dx - 16, 106), (c + dx * 1.3, top), (c + dx + 16, 106)]),
               fill=shade(s, ["#ff6a1e", "#ff8a1e", "#ffa22e", "#ff8a1e", "#ff6a1e"][k], top, 106),
               stroke=BOSS_OUTLINE, width=3.5)


# ---- skeletons ----------------------------------------------------------------------------------

class Part:
    """One skeleton part: a bone (parent, setup position in world units), a slot drawing `sprite`
    offset from the bone by (ox, oy), the sprite's size as its region. Without a sprite it is a bone
    only; a hidden part (a muzzle flash) shows its sprite only when an animation lights it."""

    def __init__(self, name, parent, x, y, sprite=None, svg=None, ox=0.0, oy=0.0, blend=None, hidden=False):
        self.name, self.parent, self.x, self.y = name, parent, x, y
        self.sprite, self.svg, self.ox, self.oy, self.blend, self.hidden = sprite, svg, ox, oy, blend, hidden

    @property
    def width(self):
        return self.svg.w / 100

    @property
    def height(self):
        return self.svg.h / 100


def k(time, **values):
    key = {"time": round(time, 3)}
    key.update({n: round(v, 3) for n, v in values.items()})
    return key


def eased(keys):
    """Smooth keys: every key but the last gets the ease curve."""
    return [dict(key, curve=EASE) if i + 1 < len(keys) else key for i, key in enumerate(keys)]


def rot(*pairs):
    return {"rotate": eased([k(t, angle=a) for t, a in pairs])}


def move(*triples):
    return {"translate": eased([k(t, x=x, y=y) for t, x, y in triples])}


def scale(*triples):
    return {"scale": eased([k(t, x=x, y=y) for t, x, y in triples])}


def merge(*parts):
    out = {}
    for p in parts:
        for bone, timelines in p.items():
            out.setdefault(bone, {}).update(timelines)
    return out


def flashes(slot, times, on=0.08):
    """A muzzle slot lit for `on` seconds at each time."""
    keys = [{"time": 0, "name": ""}]
    for t in times:
        keys += [{"time": round(t, 3), "name": "fire"}, {"time": round(t + on, 3), "name": ""}]
    return {slot: {"attachment": keys}}


def glow(slot, duration, low="#ffffffaa", high="#ffffffff"):
    return {slot: {"color": [k(0) | {"color": high}, k(duration / 2) | {"color": low}, k(duration) | {"color": high}]}}


def skeleton(name, parts, skins_rage, animations, note):
    bones = [{"name": "root"}]
    slots, default = [], {}
    for p in parts:
        bone = {"name": p.name, "parent": p.parent}
        if p.x:
            bone["x"] = p.x
        if p.y:
            bone["y"] = p.y
        bones.append(bone)
        if p.sprite is None:
            continue
        slot = {"name": p.name, "bone": p.name}
        if not p.hidden:
            slot["attachment"] = "main"
        if p.blend:
            slot["blend"] = p.blend
        slots.append(slot)
        region = {"sprite": p.sprite, "width": round(p.width, 3), "height": round(p.height, 3)}
        if p.ox:
            region["x"] = p.ox
        if p.oy:
            region["y"] = p.oy
        default[p.name] = {("fire" if p.hidden else "main"): region}
    rage = {}
    for part_name, sprite in skins_rage.items():
        p = next(q for q in parts if q.name == part_name)
        region = {"sprite": sprite, "width": round(p.width, 3), "height": round(p.height, 3)}
        if p.ox:
            region["x"] = p.ox
        if p.oy:
            region["y"] = p.oy
        rage[part_name] = {"main": region}
    return {"skeleton": {"name": name, "note": note}, "bones": bones, "slots": slots,
            "skins": {"default": default, "rage": rage}, "animations": animations}


def muzzles(d, colour, *mounts):
    """The hidden muzzle flashes lit by the firing animations: (name, parent bone, x, y) each."""
    return [Part(name, parent, x, y, d + "Fire", muzzle_flash(colour), blend="additive", hidden=True)
            for name, parent, x, y in mounts]


def sprite_sheet(parts, d, **extra):
    """Every part's sprite, then the boss's other sprites (rage skins, bullets) by name under d."""
    sprites = {p.sprite: p.svg for p in parts if p.sprite}
    sprites.update({d + name: svg for name, svg in extra.items()})
    return sprites


def anim(duration, bones=None, slots=None):
    a = {"duration": duration, "bones": bones or {}}
    if slots:
        a["slots"] = slots
    return a


def setup_positions(parts):
    """World position of each part's sprite centre in the setup pose (bones only translate)."""
    at = {"root": (0.0, 0.0)}
    out = []
    for p in parts:
        px, py = at[p.parent]
        at[p.name] = (px + p.x, py + p.y)
        out.append((p, at[p.name][0] + p.ox, at[p.name][1] + p.oy))
    return out


# ---- the bosses ---------------------------------------------------------------------------------

def boss5():
    d = "Sprites/Bosses/Boss5/"
    parts = [
        Part("body", "root", 0, 0),
        Part("wingL", "body", -1.15, 0.45, d + "WingL", b5_wing(True), ox=-0.9),
        Part("wingR", "body", 1.15, 0.45, d + "WingR", b5_wing(False), ox=0.9),
        Part("clawL", "body", -0.55, -0.95, d + "ClawL", b5_claw(True), oy=-0.6),
        Part("clawR", "body", 0.55, -0.95, d + "ClawR", b5_claw(False), oy=-0.6),
        Part("podL", "body", -1.3, -0.55, d + "PodL", b5_pod(True)),
        Part("podR", "body", 1.3, -0.55, d + "PodR", b5_pod(False)),
        Part("torso", "body", 0, 0, d + "Body", b5_body()),
        Part("crown", "body", 0, 1.35, d + "Crown", b5_crown()),
        Part("sac", "body", 0, -1.2, d + "Sac", b5_sac()),
        Part("core", "body", 0, 0, d + "Core", b5_core()),
        *muzzles(d, "#ff7af0", ("muzzleL", "podL", 0, -0.5), ("muzzleR", "podR", 0, -0.5),
                ("muzzleC", "sac", 0, -0.3)),
    ]
    sprites = sprite_sheet(parts, d, BodyRage=b5_body(rage=True), Ring=bullet_orb("#ff3ad2", ring=True),
                           Fire=muzzle_flash("#ff7af0"))
    idle = anim(2, merge({"body": move((0, 0, 0), (1, 0, -0.1), (2, 0, 0))},
                         {"wingL": rot((0, 0), (0.5, 10), (1, 0), (1.5, 10), (2, 0))},
                         {"wingR": rot((0, 0), (0.5, -10), (1, 0), (1.5, -10), (2, 0))},
                         {"clawL": rot((0, 0), (1, -6), (2, 0))}, {"clawR": rot((0, 0), (1, 6), (2, 0))},
                         {"core": scale((0, 1, 1), (1, 1.12, 1.12), (2, 1, 1))},
                         {"sac": scale((0, 1, 1), (1, 1.06, 0.96), (2, 1, 1))}),
                slots=glow("core", 2))
    hello = anim(2.4, merge({"body": scale((0, 0.85, 0.85), (0.6, 1.1, 1.1), (1.4, 1.1, 1.1), (2.4, 1, 1))},
                            {"wingL": rot((0, 0), (0.6, 28), (1.6, 28), (2.4, 0))},
                            {"wingR": rot((0, 0), (0.6, -28), (1.6, -28), (2.4, 0))},
                            {"clawL": rot((0, 0), (0.6, 24), (1.2, -10), (1.6, 24), (2.4, 0))},
                            {"clawR": rot((0, 0), (0.6, -24), (1.2, 10), (1.6, -24), (2.4, 0))},
                            {"crown": scale((0, 1, 1), (0.8, 1.2, 1.3), (2.4, 1, 1))},
                            {"core": scale((0, 0.6, 0.6), (0.8, 1.5, 1.5), (2.4, 1, 1))}),
                 slots={"core": {"color": [k(0) | {"color": "#ff4a4aff"}, k(1.2) | {"color": "#ffffffff"}]}})
    anims = {
        "idle": idle, "hello": hello,
        # ring bullets: the sac swells and lays
        "ring_start": anim(1, merge({"sac": scale((0, 1, 1), (0.8, 1.35, 1.25), (1, 1.25, 1.2))},
                                    {"clawL": rot((0, 0), (1, 22))}, {"clawR": rot((0, 0), (1, -22))})),
        "ring_live": anim(0.8, merge({"sac": scale((0, 1.25, 1.2), (0.15, 1.05, 0.95), (0.8, 1.25, 1.2))},
                                     {"clawL": rot((0, 22), (0.4, 14), (0.8, 22))},
                                     {"clawR": rot((0, -22), (0.4, -14), (0.8, -22))}),
                          slots=flashes("muzzleC", [0.1])),
        "ring_end": anim(0.6, merge({"sac": scale((0, 1.25, 1.2), (0.6, 1, 1))},
                                    {"clawL": rot((0, 22), (0.6, 0))}, {"clawR": rot((0, -22), (0.6, 0))})),
        # beams: the wings rise, the pods brace
        "beam_start": anim(0.8, merge({"wingL": rot((0, 0), (0.8, -18))}, {"wingR": rot((0, 0), (0.8, 18))},
                                      {"podL": move((0, 0, 0), (0.8, 0, 0.15))}, {"podR": move((0, 0, 0), (0.8, 0, 0.15))})),
        "beam_live": anim(0.5, merge({"podL": move((0, 0, 0.15), (0.25, 0.03, 0.2), (0.5, 0, 0.15))},
                                     {"podR": move((0, 0, 0.15), (0.25, -0.03, 0.2), (0.5, 0, 0.15))},
                                     {"core": scale((0, 1.15, 1.15), (0.25, 1.3, 1.3), (0.5, 1.15, 1.15))}),
                          slots=merge(flashes("muzzleL", [0.05, 0.3]), flashes("muzzleR", [0.05, 0.3]))),
        "beam_end": anim(0.6, merge({"wingL": rot((0, -18), (0.6, 0))}, {"wingR": rot((0, 18), (0.6, 0))},
                                    {"podL": move((0, 0, 0.15), (0.6, 0, 0))}, {"podR": move((0, 0, 0.15), (0.6, 0, 0))})),
        # spray: the pods spin and spit
        "spray_live": anim(0.6, merge({"podL": rot((0, 0), (0.3, 25), (0.6, 0))}, {"podR": rot((0, 0), (0.3, -25), (0.6, 0))},
                                      {"wingL": rot((0, 6), (0.3, 14), (0.6, 6))}, {"wingR": rot((0, -6), (0.3, -14), (0.6, -6))}),
                           slots=merge(flashes("muzzleL", [0.1, 0.4]), flashes("muzzleR", [0.25, 0.55]))),
        "spray_end": anim(0.5, merge({"podL": rot((0, 0), (0.5, 0))}, {"podR": rot((0, 0), (0.5, 0))},
                                     {"body": move((0, 0, 0.1), (0.5, 0, 0))})),
        # lattice: the crown flares while the sac lays a grid
        "lattice_start": anim(0.8, merge({"crown": scale((0, 1, 1), (0.8, 1.25, 1.35))},
                                         {"body": move((0, 0, 0), (0.8, 0, 0.2))})),
        "lattice_live": anim(1, merge({"crown": scale((0, 1.25, 1.35), (0.5, 1.15, 1.2), (1, 1.25, 1.35))},
                                      {"sac": scale((0, 1, 1), (0.5, 1.15, 1.1), (1, 1, 1))}),
                             slots=flashes("muzzleC", [0.2, 0.7])),
        "lattice_end": anim(0.6, merge({"crown": scale((0, 1.25, 1.35), (0.6, 1, 1))}, {"body": move((0, 0, 0.2), (0.6, 0, 0))})),
    }
    skel = skeleton("Boss5", parts, {"torso": d + "BodyRage"}, anims,
                    "Hive Tyrant: world units (100 px per unit), degrees; faces down the screen")
    return {"Boss5": skel}, sprites, parts


def boss6():
    d = "Sprites/Bosses/Boss6/"
    parts = [
        Part("body", "root", 0, 0),
        Part("fins", "body", 0, 1.55, d + "Fins", b6_fins()),
        Part("shieldL", "body", -1.6, 0.1, d + "ShieldL", b6_shield(True)),
        Part("shieldR", "body", 1.6, 0.1, d + "ShieldR", b6_shield(False)),
        Part("hull", "body", 0, 0, d + "Body", b6_body()),
        Part("cannonL", "body", -0.95, 0.05, d + "CannonL", b6_cannon(True), oy=-0.45),
        Part("cannonR", "body", 0.95, 0.05, d + "CannonR", b6_cannon(False), oy=-0.45),
        Part("prow", "body", 0, -1.45, d + "Prow", b6_prow()),
        Part("eye", "body", 0, 0.3, d + "Eye", b6_eye()),
        *muzzles(d, "#ff7a2a", ("muzzleL", "cannonL", 0, -1.25), ("muzzleR", "cannonR", 0, -1.25),
                ("muzzleC", "prow", 0, -0.35)),
    ]
    sprites = sprite_sheet(parts, d, BodyRage=b6_body(rage=True), Glider=glider_bullet("#ff5a2e"))
    idle = anim(2.4, merge({"body": move((0, 0, 0), (1.2, 0, -0.08), (2.4, 0, 0))},
                           {"shieldL": move((0, 0, 0), (1.2, -0.05, 0), (2.4, 0, 0))},
                           {"shieldR": move((0, 0, 0), (1.2, 0.05, 0), (2.4, 0, 0))},
                           {"cannonL": rot((0, 0), (1.2, -5), (2.4, 0))}, {"cannonR": rot((0, 0), (1.2, 5), (2.4, 0))},
                           {"eye": scale((0, 1, 1), (1.2, 1.08, 1.08), (2.4, 1, 1))}),
                slots=glow("eye", 2.4))
    hello = anim(2.2, merge({"shieldL": move((0, 0, 0), (0.6, -0.45, 0), (1.6, -0.45, 0), (2.2, 0, 0))},
                            {"shieldR": move((0, 0, 0), (0.6, 0.45, 0), (1.6, 0.45, 0), (2.2, 0, 0))},
                            {"cannonL": rot((0, 0), (0.8, -35), (1.6, -35), (2.2, 0))},
                            {"cannonR": rot((0, 0), (0.8, 35), (1.6, 35), (2.2, 0))},
                            {"eye": scale((0, 0.5, 0.5), (0.9, 1.4, 1.4), (2.2, 1, 1))},
                            {"fins": scale((0, 1, 1), (0.9, 1.15, 1.3), (2.2, 1, 1))}),
                 slots=merge(flashes("muzzleL", [0.9, 1.2]), flashes("muzzleR", [1.05, 1.35])))
    anims = {
        "idle": idle, "hello": hello,
        # gliders: the cannons swing to the ship's side and fire
        "glide_start": anim(0.8, merge({"cannonL": rot((0, 0), (0.8, 20))}, {"cannonR": rot((0, 0), (0.8, -20))},
                                       {"shieldL": move((0, 0, 0), (0.8, -0.2, 0))}, {"shieldR": move((0, 0, 0), (0.8, 0.2, 0))})),
        "glide_live": anim(0.6, merge({"cannonL": move((0, 0, 0), (0.1, 0, 0.15), (0.6, 0, 0))},
                                      {"cannonR": move((0, 0, 0), (0.1, 0, 0.15), (0.6, 0, 0))},
                                      {"cannonL": rot((0, 20), (0.6, 20))}, {"cannonR": rot((0, -20), (0.6, -20))}),
                           slots=merge(flashes("muzzleL", [0.02]), flashes("muzzleR", [0.02]))),
        "glide_end": anim(0.6, merge({"cannonL": rot((0, 20), (0.6, 0))}, {"cannonR": rot((0, -20), (0.6, 0))},
                                     {"shieldL": move((0, -0.2, 0), (0.6, 0, 0))}, {"shieldR": move((0, 0.2, 0), (0.6, 0, 0))})),
        # crossing sweeps: the prow lowers and sweeps
        "sweep_start": anim(0.8, merge({"prow": move((0, 0, 0), (0.8, 0, -0.25))}, {"eye": scale((0, 1, 1), (0.8, 1.25, 1.25))})),
        "sweep_live": anim(1.2, merge({"prow": rot((0, 0), (0.3, 12), (0.9, -12), (1.2, 0)) | move((0, 0, -0.25), (1.2, 0, -0.25))}),
                           slots=flashes("muzzleC", [0.1, 0.4, 0.7, 1.0])),
        "sweep_end": anim(0.6, merge({"prow": move((0, 0, -0.25), (0.6, 0, 0))}, {"eye": scale((0, 1.25, 1.25), (0.6, 1, 1))})),
        # beams: the shields open wide
        "beam_start": anim(0.8, merge({"shieldL": move((0, 0, 0), (0.8, -0.4, 0.1))}, {"shieldR": move((0, 0, 0), (0.8, 0.4, 0.1))},
                                      {"cannonL": rot((0, 0), (0.8, -8))}, {"cannonR": rot((0, 0), (0.8, 8))})),
        "beam_live": anim(0.4, merge({"body": move((0, 0, 0), (0.2, 0, 0.04), (0.4, 0, 0))},
                                     {"eye": scale((0, 1.2, 1.2), (0.2, 1.35, 1.35), (0.4, 1.2, 1.2))}),
                          slots=merge(flashes("muzzleL", [0.05, 0.25]), flashes("muzzleR", [0.15, 0.35]))),
        "beam_end": anim(0.6, merge({"shieldL": move((0, -0.4, 0.1), (0.6, 0, 0))}, {"shieldR": move((0, 0.4, 0.1), (0.6, 0, 0))},
                                    {"cannonL": rot((0, -8), (0.6, 0))}, {"cannonR": rot((0, 8), (0.6, 0))})),
        # spray: the whole fortress shakes
        "spray_live": anim(0.5, merge({"body": move((0, 0, 0), (0.12, 0.05, 0), (0.25, -0.05, 0), (0.5, 0, 0))},
                                      {"cannonL": rot((0, 0), (0.25, 15), (0.5, 0))}, {"cannonR": rot((0, 0), (0.25, -15), (0.5, 0))}),
                           slots=merge(flashes("muzzleL", [0.1]), flashes("muzzleR", [0.3]), flashes("muzzleC", [0.2]))),
    }
    skel = skeleton("Boss6", parts, {"hull": d + "BodyRage"}, anims,
                    "Crimson Warden: world units (100 px per unit), degrees; faces down the screen")
    return {"Boss6": skel}, sprites, parts


def boss7_half(m):
    """One half of boss 7 in its own frame (the half's centre at x 0); m: the left half."""
    d = "Sprites/Bosses/Boss7/"
    side = "L" if m else "R"
    sx = -1 if m else 1
    parts = [
        Part("half", "root", 0, 0),
        Part("arm", "half", sx * 0.75, 0.1, d + "Arm" + side, b7_arm(m), ox=sx * 0.35, oy=-0.75),
        Part("horn", "half", sx * 0.35, 1.2, d + "Horn" + side, b7_horn(m), ox=sx * 0.3, oy=0.45),
        Part("shell", "half", 0, 0, d + "Shell" + side, b7_shell(m), ox=sx * 0.15),
        Part("vent", "half", sx * -0.25, -1.3, d + "Vent", b7_vent()),
        Part("gland", "half", sx * 0.1, 0.05, d + "Gland", b7_gland()),
        Part("muzzle", "vent", 0, -0.45, d + "Fire", muzzle_flash("#c8ff2a"), blend="additive", hidden=True),
        Part("pincer", "arm", sx * 0.35, -1.65, d + "Fire", muzzle_flash("#c8ff2a"), blend="additive", hidden=True),
    ]
    sprites = {p.sprite: p.svg for p in parts if p.sprite}
    sprites[d + "ShellRage" + side] = b7_shell(m, rage=True)
    r = -sx  # arm rotation sign that swings the claw outward
    idle = anim(2.6, merge({"half": move((0, 0, 0), (1.3, 0, -0.1), (2.6, 0, 0))},
                           {"arm": rot((0, 0), (1.3, r * 8), (2.6, 0))},
                           {"gland": scale((0, 1, 1), (1.3, 1.15, 1.15), (2.6, 1, 1))}),
                slots=glow("gland", 2.6, low="#ffffff99"))
    hello = anim(2.4, merge({"arm": rot((0, 0), (0.6, r * 40), (1.0, r * 10), (1.4, r * 40), (2.4, 0))},
                            {"half": scale((0, 0.9, 0.9), (0.8, 1.08, 1.08), (2.4, 1, 1))},
                            {"gland": scale((0, 0.5, 0.5), (1, 1.5, 1.5), (2.4, 1, 1))}),
                 slots=flashes("pincer", [0.6, 1.4], on=0.15))
    anims = {
        "idle": idle, "hello": hello,
        # walls: the vents drop and push lines of acid
        "wall_start": anim(0.8, merge({"vent": move((0, 0, 0), (0.8, 0, -0.2))}, {"arm": rot((0, 0), (0.8, r * -12))})),
        "wall_live": anim(0.75, merge({"vent": scale((0, 1, 1), (0.1, 1.15, 0.85), (0.75, 1, 1)) | move((0, 0, -0.2), (0.75, 0, -0.2))}),
                          slots=flashes("muzzle", [0.05, 0.3, 0.55])),
        "wall_end": anim(0.6, merge({"vent": move((0, 0, -0.2), (0.6, 0, 0))}, {"arm": rot((0, r * -12), (0.6, 0))})),
        # scattered columns: the claws open and flick acid
        "scatter_start": anim(0.8, merge({"arm": rot((0, 0), (0.8, r * 30))})),
        "scatter_live": anim(0.6, merge({"arm": rot((0, r * 30), (0.3, r * 18), (0.6, r * 30))}),
                             slots=flashes("pincer", [0.3])),
        "scatter_end": anim(0.6, merge({"arm": rot((0, r * 30), (0.6, 0))})),
        # lattice: the halves lean in while the glands glow
        "lattice_live": anim(1, merge({"half": move((0, 0, 0), (0.5, -sx * 0.12, 0), (1, 0, 0))},
                                      {"gland": scale((0, 1.1, 1.1), (0.5, 1.35, 1.35), (1, 1.1, 1.1))})),
        "lattice_end": anim(0.5, merge({"half": move((0, 0, 0), (0.5, 0, 0))}, {"gland": scale((0, 1.1, 1.1), (0.5, 1, 1))})),
        # beams from the pincers
        "beam_start": anim(0.8, merge({"arm": rot((0, 0), (0.8, r * -20))})),
        "beam_live": anim(0.4, merge({"arm": rot((0, r * -20), (0.2, r * -23), (0.4, r * -20))}),
                          slots=flashes("pincer", [0.05, 0.25])),
        "beam_end": anim(0.6, merge({"arm": rot((0, r * -20), (0.6, 0))})),
    }
    name = "Boss7Left" if m else "Boss7Right"
    skel = skeleton(name, parts, {"shell": d + "ShellRage" + side}, anims,
                    f"Acid Colossus, the {'left' if m else 'right'} half: world units (100 px per unit), degrees")
    return name, skel, sprites, parts


def boss7():
    skels, sprites, parts = {}, {}, []
    for m in (True, False):
        name, skel, spr, prt = boss7_half(m)
        skels[name] = skel
        sprites.update(spr)
        parts.append(prt)
    return skels, sprites, parts


def boss9():
    d = "Sprites/Bosses/Boss9/"
    parts = [
        Part("body", "root", 0, 0),
        Part("crest", "body", 0, 1.6, d + "Crest", b9_crest()),
        Part("wingL", "body", -0.85, 0.55, d + "WingL", b9_wing(True), ox=-1.0, oy=0.1),
        Part("wingR", "body", 0.85, 0.55, d + "WingR", b9_wing(False), ox=1.0, oy=0.1),
        Part("handL", "body", -1.45, -0.6, d + "HandL", b9_hand(True), oy=-0.45),
        Part("handR", "body", 1.45, -0.6, d + "HandR", b9_hand(False), oy=-0.45),
        Part("torso", "body", 0, 0.1, d + "Body", b9_body()),
        Part("head", "body", 0, -1.25, d + "Head", b9_head()),
        Part("core", "body", 0, 0.25, d + "Core", b9_core()),
        *muzzles(d, "#ffb347", ("muzzleL", "handL", 0, -1.1), ("muzzleR", "handR", 0, -1.1),
                ("muzzleC", "head", 0, -0.7)),
    ]
    sprites = sprite_sheet(parts, d, BodyRage=b9_body(rage=True))
    idle = anim(2, merge({"body": move((0, 0, 0), (1, 0, -0.12), (2, 0, 0))},
                         {"wingL": rot((0, 0), (1, -8), (2, 0))}, {"wingR": rot((0, 0), (1, 8), (2, 0))},
                         {"handL": rot((0, 0), (1, 6), (2, 0))}, {"handR": rot((0, 0), (1, -6), (2, 0))},
                         {"core": scale((0, 1, 1), (1, 1.15, 1.15), (2, 1, 1))}),
                slots=glow("core", 2))
    hello = anim(2.4, merge({"wingL": rot((0, 0), (0.7, -30), (1.7, -30), (2.4, 0))},
                            {"wingR": rot((0, 0), (0.7, 30), (1.7, 30), (2.4, 0))},
                            {"handL": rot((0, 0), (0.7, -45), (1.2, -20), (1.7, -45), (2.4, 0))},
                            {"handR": rot((0, 0), (0.7, 45), (1.2, 20), (1.7, 45), (2.4, 0))},
                            {"head": move((0, 0, 0), (0.7, 0, -0.2), (1.7, 0, -0.2), (2.4, 0, 0))},
                            {"crest": scale((0, 1, 1), (0.8, 1.2, 1.35), (2.4, 1, 1))}),
                 slots=flashes("muzzleC", [0.8, 1.1, 1.4], on=0.12))
    anims = {
        "idle": idle, "hello": hello,
        # hands: the talons swing out to the sides and fire their fans
        "hands_start": anim(0.8, merge({"handL": rot((0, 0), (0.8, -70))}, {"handR": rot((0, 0), (0.8, 70))})),
        "hands_live": anim(0.8, merge({"handL": rot((0, -70), (0.4, -85), (0.8, -70))},
                                      {"handR": rot((0, 70), (0.4, 85), (0.8, 70))}),
                           slots=merge(flashes("muzzleL", [0.1, 0.5]), flashes("muzzleR", [0.1, 0.5]))),
        "hands_end": anim(0.6, merge({"handL": rot((0, -70), (0.6, 0))}, {"handR": rot((0, 70), (0.6, 0))})),
        # beak beam
        "beam_start": anim(0.8, merge({"head": move((0, 0, 0), (0.8, 0, -0.3))}, {"wingL": rot((0, 0), (0.8, 15))},
                                      {"wingR": rot((0, 0), (0.8, -15))})),
        "beam_live": anim(0.4, merge({"head": move((0, 0, -0.3), (0.2, 0, -0.26), (0.4, 0, -0.3))}),
                          slots=flashes("muzzleC", [0.05, 0.25])),
        "beam_end": anim(0.6, merge({"head": move((0, 0, -0.3), (0.6, 0, 0))}, {"wingL": rot((0, 15), (0.6, 0))},
                                    {"wingR": rot((0, -15), (0.6, 0))})),
        # spray from the core
        "spray_live": anim(0.6, merge({"core": scale((0, 1.1, 1.1), (0.3, 1.4, 1.4), (0.6, 1.1, 1.1))},
                                      {"wingL": rot((0, 0), (0.3, -12), (0.6, 0))}, {"wingR": rot((0, 0), (0.3, 12), (0.6, 0))})),
        "spray_end": anim(0.5, merge({"core": scale((0, 1.1, 1.1), (0.5, 1, 1))})),
        # aimed fans from the wing tips
        "aim_live": anim(0.7, merge({"wingL": rot((0, 0), (0.2, 10), (0.7, 0))}, {"wingR": rot((0, 0), (0.2, -10), (0.7, 0))},
                                    {"body": move((0, 0, 0), (0.2, 0, 0.08), (0.7, 0, 0))})),
    }
    skel = skeleton("Boss9", parts, {"torso": d + "BodyRage"}, anims,
                    "Talon Prime: world units (100 px per unit), degrees; faces down the screen")
    return {"Boss9": skel}, sprites, parts


# ---- templates ----------------------------------------------------------------------------------

def phase(kind, name, start, live, end, turns, firerate, **fields):
    p = {"type": kind, "nameProcess": name, "startAnim": start, "liveAnim": live, "endAnim": end,
         "numberTurn": turns, "firerate": firerate}
    p.update(fields)
    return p


# The skeletons are drawn this much larger on the battle screen; fire points, beams and colliders
# are placed in skeleton units and scaled alike.
SCALE = 1.15


def boss_head(boss_id, under_max_scene, speed, range_move, time_next_process):
    """The components every one-piece boss opens with: its id, its drift, its skeleton's idle and
    greeting, and its four phases played in order."""
    return [
        {"type": "BossBase", "ID": boss_id, "psDie": "Prefabs/Effects/BossExplode"},
        {"type": "BossMoveBase", "unDerMaxScene": under_max_scene, "speed": speed, "rangeMove": range_move,
         "canMove": True},
        {"type": "AnimationController", "skeleton": "Skeleton", "idel": "idle", "hello": "hello"},
        {"type": "BossAttackBase", "processAttacks": ["[0]", "[1]", "[2]", "[3]"], "styleAttack": "ORDER",
         "timeNextProcess": time_next_process},
    ]


def at(x, y):
    return [round(x * SCALE, 3), round(y * SCALE, 3), 0]


def point(name, x, y):
    return {"name": name, "position": at(x, y)}


def laser(name, x, y, colour, width=0.32, dame=10):
    return {"name": name, "position": at(x, y), "rotation": 180, "layer": 9,
            "components": [{"type": "BulletLaser", "typeAttack": 1, "startWidth": width, "fireRate": 0.25, "dame": dame},
                           {"type": "LineRenderer", "width": width, "worldSpace": True, "additive": True,
                            "color": colour, "sortingLayer": "Bullet"}]}


def skeleton_child(name, skel, scale_=SCALE, position=None, order=5):
    child = {"name": name, "components": [{"type": "SkeletonAnimation", "skeleton": "Skeletons/" + skel,
                                            "animation": "idle", "loop": True, "sortingLayer": "Enemy",
                                            "orderInLayer": order}]}
    if scale_ != 1.0:
        child["scale"] = [scale_, scale_, 1]
    if position:
        child["position"] = position
    return child


def mix_bench():
    """Boss 5 on its own with MixAnim, to try its ring attack over the idle in a window."""
    child = skeleton_child("Skeleton", "Boss5")
    child["components"].append({"type": "MixAnim", "anim": "", "animStart": "idle", "animEnd": "ring_end",
                                "animAttack": "ring_live"})
    return {"name": "MixAnimBoss5", "children": [child]}


def collider(name, radius, kind="EnemyCollider2D", offset=None, **fields):
    c = {"name": name, "layer": 9,
         "components": [{"type": "CircleCollider2D", "radius": round(radius * SCALE, 3)}, {"type": "Rigidbody2D", "bodyType": "Dynamic"},
                        dict({"type": kind}, **fields), {"type": "DamagePerSecendsBase"}]}
    if offset:
        c["position"] = at(*offset)
    return c


RING = "Prefabs/Bullets/Boss5Ring"
GLIDER = "Prefabs/Bullets/Boss6Glider"


def template5():
    return {"name": "Boss5", "tag": "Enemy", "components": [
        *boss_head(8, 5.7, 1.2, 1.3, 1.2),
        phase("ProcessAttack", "hatching rings", "ring_start", "ring_live", "ring_end", 3, 1.6,
              attackPoints=["Guns/Sac"], colBullet=2, diffAngleCol=50, rowBullet=1, styleBullet="DEFAUL",
              bulletPre=RING, bulletSpeed=3, canMove=True),
        phase("ProcessAttackLaser", "pod beams", "beam_start", "beam_live", "beam_end", 1, 1,
              lstBulletLaser=["Lasers/PodL", "Lasers/PodR"], canMove=False),
        phase("E8ProcessAttack", "spore spray", "", "spray_live", "spray_end", 2, 1.2,
              attackPoints=["Guns/PodL", "Guns/PodR"], colBullet=18, timeRowDelay=0.05,
              bulletPre="Prefabs/Bullets/EnemyRound"),
        phase("E11ProcessAttack", "brood lattice", "lattice_start", "lattice_live", "lattice_end", 2, 1.4,
              attackPoints=["Guns/Sac"], spacing=0.65, bulletPre="Prefabs/Bullets/EnemyBig", canMove=False),
    ], "children": [
        skeleton_child("Skeleton", "Boss5"),
        {"name": "Guns", "children": [point("Sac", 0, -1.6), point("PodL", -1.3, -1.05), point("PodR", 1.3, -1.05)]},
        {"name": "Lasers", "children": [laser("PodL", -1.3, -1.05, "#ff4fd8ff"), laser("PodR", 1.3, -1.05, "#ff4fd8ff")]},
        collider("Collider", 1.45),
    ]}


def template6():
    return {"name": "Boss6", "tag": "Enemy", "components": [
        *boss_head(7, 6.0, 1.4, 1.5, 1.2),
        phase("ProcessAttack", "hunting gliders", "glide_start", "glide_live", "glide_end", 3, 1.4,
              attackPoints=["Guns/CannonL", "Guns/CannonR"], colBullet=3, diffAngleCol=25, rowBullet=1,
              styleBullet="DEFAUL", bulletPre=GLIDER, timePointDelay=0.3),
        phase("B6ProcessAttack2", "crossing sweeps", "sweep_start", "sweep_live", "sweep_end", 2, 1,
              attackPoints=["Guns/Prow"], colBullet=11, diffAngleCol=9, rowBullet=1, timeColDelay=0.09,
              styleBullet="DEFAUL", bulletPre="Prefabs/Bullets/EnemyLong", bulletSpeed=5, canMove=False),
        phase("ProcessAttackLaser", "shoulder beams", "beam_start", "beam_live", "beam_end", 1, 1,
              lstBulletLaser=["Lasers/CannonL", "Lasers/CannonR"], canMove=True),
        phase("E8ProcessAttack", "shrapnel", "", "spray_live", "", 2, 1,
              attackPoints=["Guns/Prow"], colBullet=24, timeRowDelay=0.04, bulletPre="Prefabs/Bullets/EnemyRound"),
    ], "children": [
        skeleton_child("Skeleton", "Boss6"),
        {"name": "Guns", "children": [point("CannonL", -0.95, -1.25), point("CannonR", 0.95, -1.25),
                                      point("Prow", 0, -1.85)]},
        {"name": "Lasers", "children": [laser("CannonL", -0.95, -1.25, "#ff5a3aff"),
                                        laser("CannonR", 0.95, -1.25, "#ff5a3aff")]},
        collider("Collider", 1.5),
    ]}


B7_HALF_X = 1.05


def template7():
    def half(name, x, skel, direct):
        return {"name": name, "position": at(x, 0), "children": [
            skeleton_child("Skeleton", skel),
            collider("Collider", 1.05, kind="B7EnemyCollider2D", iDDirect=direct),
        ]}
    return {"name": "Boss7", "tag": "Enemy", "components": [
        {"type": "Boss7", "ID": 10, "psDie": "Prefabs/Effects/BossExplode", "enemyCol2D2": "Left/Collider"},
        {"type": "BossMoveBase", "unDerMaxScene": 5.0, "speed": 1.0, "rangeMove": 1.2, "canMove": True},
        {"type": "B7AnimationController", "skeleton": "Right/Skeleton", "skeleton2": "Left/Skeleton",
         "idel": "idle", "hello": "hello"},
        {"type": "BossAttackBase", "processAttacks": ["[0]", "[1]", "[2]", "[3]"], "styleAttack": "ORDER",
         "timeNextProcess": 1.2},
        phase("B7ProcessAttack1", "acid walls", "wall_start", "wall_live", "wall_end", 3, 1.3,
              attackPoints=["Guns/VentL", "Guns/VentR"], colBullet=5, rowBullet=2, timeRowDelay=0.3, range=0.45,
              styleBullet="DEFAUL_TARGET", bulletPre="Prefabs/Bullets/EnemyRound", timePointDelay=0.4),
        phase("B7ProcessAttack2", "acid rain", "scatter_start", "scatter_live", "scatter_end", 2, 1.2,
              attackPoints=["Guns/Center"], colBullet=10, rowBullet=2, timeRowDelay=0.25, timeColDelay=0.12,
              high=1.5, wide=2.4, styleBullet="DEFAUL", bulletPre="Prefabs/Bullets/EnemyLong", canMove=False),
        phase("E11ProcessAttack", "spore lattice", "", "lattice_live", "lattice_end", 2, 1.3,
              attackPoints=["Guns/Center"], spacing=0.6, bulletPre="Prefabs/Bullets/EnemyBig"),
        phase("ProcessAttackLaser", "pincer beams", "beam_start", "beam_live", "beam_end", 1, 1,
              lstBulletLaser=["Lasers/PincerL", "Lasers/PincerR"], canMove=False),
    ], "children": [
        half("Right", B7_HALF_X, "Boss7Right", 3),
        half("Left", -B7_HALF_X, "Boss7Left", 2),
        {"name": "Guns", "children": [point("VentL", -B7_HALF_X + 0.25, -1.75), point("VentR", B7_HALF_X - 0.25, -1.75),
                                      point("Center", 0, -1.2)]},
        {"name": "Lasers", "children": [laser("PincerL", -B7_HALF_X - 1.1, -1.9, "#b4ff2aff"),
                                        laser("PincerR", B7_HALF_X + 1.1, -1.9, "#b4ff2aff")]},
    ]}


def template9():
    return {"name": "Boss9", "tag": "Enemy", "components": [
        *boss_head(13, 6.1, 1.6, 1.1, 1.1),
        phase("B9ProcessAttack3", "talon fans", "hands_start", "hands_live", "hands_end", 3, 1.2,
              attackPoints=["Guns/HandR", "Guns/HandL"], colBullet=7, diffAngleCol=12, rowBullet=2, timeRowDelay=0.2,
              styleBullet="DEFAUL", bulletPre="Prefabs/Bullets/EnemyLong", bulletSpeed=4.5, canMove=False),
        phase("ProcessAttackLaser", "beak beam", "beam_start", "beam_live", "beam_end", 1, 1,
              lstBulletLaser=["Lasers/Beak"], canMove=True),
        phase("E8ProcessAttack", "ember spray", "", "spray_live", "spray_end", 2, 1,
              attackPoints=["Guns/Core"], colBullet=22, timeRowDelay=0.04, bulletPre="Prefabs/Bullets/EnemyStar"),
        phase("ProcessAttack", "diving fans", "", "aim_live", "", 3, 0.9,
              attackPoints=["Guns/WingL", "Guns/WingR"], colBullet=5, diffAngleCol=14, rowBullet=1,
              styleBullet="DEFAUL_TARGET", bulletPre="Prefabs/Bullets/EnemyRound", bulletSpeed=5.5,
              timePointDelay=0.2),
    ], "children": [
        skeleton_child("Skeleton", "Boss9"),
        {"name": "Guns", "children": [point("HandR", 2.45, -1.0), point("HandL", -2.45, -1.0), point("Core", 0, 0.25),
                                      point("WingL", -2.4, -0.2), point("WingR", 2.4, -0.2)]},
        {"name": "Lasers", "children": [laser("Beak", 0, -2.0, "#ffb347ff", width=0.45, dame=12)]},
        collider("Collider", 1.5),
    ]}


def bullets():
    ring = {"name": "Boss5Ring", "tag": "Enemy", "layer": 11, "components": [
        {"type": "B5BulletSpawn", "psRecycle": "Prefabs/Effects/EnemyHit", "dame": 12, "speed": 3, "timeDrop": 1.1,
         "bulletLaser": "Prefabs/Bullets/EnemyStar", "numberTurn": 1, "timeTurnDelay": 1},
        {"type": "Rigidbody2D", "bodyType": "Dynamic"}, {"type": "CircleCollider2D", "radius": 0.2}],
        "children": [{"name": "Picture", "components": [{"type": "SpriteRenderer", "sprite": "Sprites/Bosses/Boss5/Ring",
                                                          "sortingLayer": "Bullet", "orderInLayer": 1}]}]}
    glider = {"name": "Boss6Glider", "tag": "Enemy", "layer": 11, "components": [
        {"type": "B6BulletAttack3", "psRecycle": "Prefabs/Effects/EnemyHit", "dame": 10, "timeTarget": 1.5},
        {"type": "Rigidbody2D", "bodyType": "Dynamic"}, {"type": "CircleCollider2D", "radius": 0.18}],
        "children": [{"name": "Picture", "components": [{"type": "SpriteRenderer", "sprite": "Sprites/Bosses/Boss6/Glider",
                                                          "sortingLayer": "Bullet", "orderInLayer": 1}]}]}
    return {"Prefabs/Bullets/Boss5Ring": ring, "Prefabs/Bullets/Boss6Glider": glider}


# ---- previews -----------------------------------------------------------------------------------

def rect(x, y, w, h):
    return {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],
            "sizeDelta": [round(w, 1), round(h, 1)], "anchoredPosition": [round(x, 1), round(y, 1)]}


def preview(name, layouts, size=600):
    """The boss-battle picture: every visible part at its setup place, fitted into size x size px.
    layouts: list of (parts, x offset in world units)."""
    placed = []
    for parts, dx in layouts:
        for p, x, y in setup_positions(parts):
            if p.hidden or p.sprite is None:
                continue
            placed.append((p, x + dx, y))
    left = min(x - p.width / 2 for p, x, y in placed)
    right = max(x + p.width / 2 for p, x, y in placed)
    bottom = min(y - p.height / 2 for p, x, y in placed)
    top = max(y + p.height / 2 for p, x, y in placed)
    px = min(size / (right - left), size / (top - bottom)) * 0.96
    cx, cy = (left + right) / 2, (bottom + top) / 2
    children = []
    for i, (p, x, y) in enumerate(placed):
        children.append({"name": f"{p.name}{i}", "components": [
            rect((x - cx) * px, (y - cy) * px, p.width * px, p.height * px),
            {"type": "Image", "sprite": p.sprite, "raycastTarget": False, "preserveAspect": True}]})
    return {"name": name, "components": [rect(0, 0, size, size)], "children": children}


# ---- writing ------------------------------------------------------------------------------------

def write_json(rel, data):
    genlib.write_json(os.path.join(ASSETS, rel + ".json"), data, ensure_ascii=False, encoding="utf-8")


def write_svg(rel, svg):
    genlib.write_text(os.path.join(ASSETS, rel + ".svg"), svg.text(), encoding="utf-8")


def main():
    s5, sp5, p5 = boss5()
    s6, sp6, p6 = boss6()
    s7, sp7, p7 = boss7()
    s9, sp9, p9 = boss9()
    for skels in (s5, s6, s7, s9):
        for name, data in skels.items():
            write_json("Skeletons/" + name, data)
    for sprites in (sp5, sp6, sp7, sp9):
        for rel, svg in sprites.items():
            write_svg(rel, svg)
    write_json("Prefabs/Bosses/Boss5", template5())
    write_json("Prefabs/Bosses/Boss6", template6())
    write_json("Prefabs/Bosses/Boss7", template7())
    write_json("Prefabs/Bosses/Boss9", template9())
    for rel, data in bullets().items():
        write_json(rel, data)
    write_json("Prefabs/BossPreview/Boss5", preview("Boss5", [(p5, 0)]))
    write_json("Prefabs/BossPreview/Boss6", preview("Boss6", [(p6, 0)]))
    write_json("Prefabs/BossPreview/Boss7", preview("Boss7", [(p7[1], B7_HALF_X), (p7[0], -B7_HALF_X)]))
    write_json("Prefabs/BossPreview/Boss9", preview("Boss9", [(p9, 0)]))
    write_json("Prefabs/Tools/MixAnimBoss5", mix_bench())


if __name__ == "__main__":
    main()
