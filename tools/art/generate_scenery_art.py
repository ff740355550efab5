#!/usr/bin/env python3
"""Writes the battle's scenery and effect sprites: the scrolling backdrops and their parallax star
layers and star-dust veils, far planets, decor ships, the satellite and the meteor, the pickups, the beams and the explosions.

    python3 tools/art/generate_scenery_art.py

Output goes to assets/Sprites/{Backgrounds,Pickups,Bullets,Effects}/. Sizes are pixels at 100 px per
world unit; the pivot is the centre. It shares the house style and the SVG builder of
generate_player_art.py.

Backdrops are deep-space blue to violet with sparse stars and far nebulae, muted so that every
bullet, ship and pickup stays readable over them. Tiles repeat vertically without a seam: whatever
crosses the top or bottom edge is drawn again one tile height away. Beam sprites are stretched
along their x axis, so their profile changes only across y. Effect sprites meant to be tinted are
white; the rest carry their colours.
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from generate_player_art import (OUTLINE, Svg, dark, f, glow_dot, light, mix, poly, puff, soft_disc, star,  # noqa: E402
                                 sym, write_sprites)


# ---- backdrops ----------------------------------------------------------------------------------
# A base tile is 540 x 1200 px; the battle scales it to one unit wider than the view on each side.

def wrapped(height, y, reach):
    """The copies of something at y that reaches `reach` px up and down, so the tile wraps."""
    ys = [y]
    if y - reach < 0:
        ys.append(y + height)
    if y + reach > height:
        ys.append(y - height)
    return ys


def nebula(s, rnd, height, cx, cy, spread, colours, base, blobs=9):
    """A cloud of soft blobs scattered round a centre, fading into the base colour."""
    for k in range(blobs):
        a = rnd.uniform(0, math.tau)
        d = rnd.uniform(0, spread)
        x = cx + math.cos(a) * d
        y = cy + math.sin(a) * d * 1.4
        r = rnd.uniform(0.45, 1.0) * spread
        colour = colours[k % len(colours)]
        for yy in wrapped(height, y, r):
            s.circle(x, yy, r, fill=s.radial(x, yy, r, [(0, colour, 0.5), (0.6, mix(colour, base, 0.5), 0.35),
                                                         (1, base, 0.3)]), stroke=None, opacity=0.55)


def stars(s, rnd, width, height, count, tint, big=0.08, margin=3):
    for _ in range(count):
        x, y = rnd.uniform(margin, width - margin), rnd.uniform(0, height)
        r = rnd.choice([0.7, 0.9, 1.0, 1.2, 1.4])
        if rnd.random() < big:
            r = 1.8
        o = rnd.uniform(0.35, 0.95)
        for yy in wrapped(height, y, r + 1):
            s.circle(x, yy, r, fill=tint if r < 1.5 else "#ffffff", stroke=None, opacity=o)


def sparkle(s, x, y, r, colour):
    """A bright star with a four-pointed glint."""
    s.path(poly(star(x, y, r * 3.2, r * 0.35, 4, rot=-90)), fill=colour, stroke=None, opacity=0.55)
    s.path(poly(star(x, y, r * 1.8, r * 0.3, 4, rot=-45)), fill="#ffffff", stroke=None, opacity=0.35)
    glow_dot(s, x, y, r * 0.8, colour)


def backdrop(seed, base, clouds, tint, glints=5):
    rnd = random.Random(seed)
    w, h = 540, 1200
    s = Svg(w, h)
    s.rect(0, 0, w, h, fill=base, stroke=None)
    for cx, cy, spread, colours in clouds:
        nebula(s, rnd, h, cx, cy, spread, colours, base)
    stars(s, rnd, w, h, 170, tint)
    for _ in range(glints):
        x, y = rnd.uniform(40, w - 40), rnd.uniform(40, h - 40)
        sparkle(s, x, y, rnd.uniform(2.2, 3.2), tint)
    return s


def battle_01():
    """Deep blue into violet, a wide indigo cloud and a violet one."""
    return backdrop(11, "#070a20", [(140, 330, 170, ["#24307a", "#1c2a66", "#34287a"]),
                                    (410, 880, 190, ["#3a1a6a", "#2c1c5e", "#4a2070"])], "#cfe0ff")


def battle_02():
    """Teal deep space with a blue cloud wrapping over the tile's seam."""
    return backdrop(22, "#05121c", [(380, 280, 170, ["#0f4a5a", "#0c3a52", "#14506a"]),
                                    (140, 1120, 200, ["#1b3a6e", "#142e5e", "#1f4678"])], "#c8fff4")


def battle_03():
    """Plum and ember: a magenta cloud and a far orange glow."""
    return backdrop(33, "#12071a", [(300, 420, 180, ["#5a1a48", "#44163e", "#6a2054"]),
                                    (110, 960, 150, ["#5e3318", "#4a2616", "#6a3a1a"])], "#ffe0f0")


def battle_04():
    """Cold violet with a pale blue ribbon running down the middle."""
    return backdrop(44, "#0b0822", [(270, 150, 150, ["#2a2a78", "#232060", "#38308a"]),
                                    (250, 650, 160, ["#1e3c7a", "#26307a"]),
                                    (300, 1050, 140, ["#3a2a80", "#2a2468"])], "#e0e4ff", glints=6)


def star_layer(seed, tint):
    """The parallax layer: nearer stars, a few bright ones and speed streaks, on a clear ground.
    540 x 600 px, drawn at twice its size (10.8 x 12 units)."""
    rnd = random.Random(seed)
    w, h = 540, 600
    s = Svg(w, h)
    for _ in range(38):
        x, y = rnd.uniform(3, w - 3), rnd.uniform(0, h)
        r = rnd.choice([0.9, 1.1, 1.3, 1.6])
        for yy in wrapped(h, y, r + 1):
            s.circle(x, yy, r, fill="#ffffff", stroke=None, opacity=rnd.uniform(0.5, 0.95))
    for _ in range(4):
        # Speed streaks: short vertical lines, the nearest dust rushing by.
        x, y, ln = rnd.uniform(10, w - 10), rnd.uniform(0, h), rnd.uniform(8, 14)
        for yy in wrapped(h, y, ln):
            s.path(f"M{f(x)} {f(yy - ln / 2)} L{f(x)} {f(yy + ln / 2)}", stroke=tint, width=1, opacity=0.3)
    for _ in range(3):
        x, y = rnd.uniform(30, w - 30), rnd.uniform(20, h - 20)
        sparkle(s, x, y, 1.6, tint)
    return s


def dust_layer(seed, colours, width=360, height=800, clouds=14, specks=90):
    """A scrolling veil of star dust: faint wisps and specks on a clear ground, repeating vertically so
    that its texture offset can run it down for ever. Drawn at three times its size (10.8 x 24 units)
    or stretched over a page; soft enough that the lower raster of the stretch does not show."""
    rnd = random.Random(seed)
    s = Svg(width, height)
    for k in range(clouds):
        # Wisps lean into long streaks down the tile, thickest near the middle of the view.
        x = rnd.gauss(width / 2, width / 4)
        y = rnd.uniform(0, height)
        r = rnd.uniform(0.12, 0.24) * width
        colour = colours[k % len(colours)]
        for yy in wrapped(height, y, r * 1.6):
            for dy in (-0.6, 0.0, 0.6):
                soft_disc(s, x + dy * r * 0.25, yy + dy * r, r * 0.8, colour, layers=4, peak=0.22)
    for _ in range(specks):
        x, y = rnd.uniform(2, width - 2), rnd.uniform(0, height)
        r = rnd.choice([0.6, 0.8, 0.8, 1.0, 1.3])
        colour = rnd.choice(colours + ["#ffffff"])
        for yy in wrapped(height, y, r + 1):
            s.circle(x, yy, r, fill=colour, stroke=None, opacity=rnd.uniform(0.35, 0.8))
    return s


def satellite():
    """An old relay satellite: a drum hull between two wide solar wings and a dish on top, so that its
    turn about the vertical axis reads at a glance as the wings swing edge on."""
    s = Svg(200, 90)
    for lo, hi in ((6, 72), (128, 194)):
        s.rect(72 if lo < 100 else 120, 42, 8, 6, fill="#4a5674", width=2)
        s.rect(lo, 26, hi - lo, 38, rx=2, fill=s.linear(0, 26, 0, 64, [(0, "#2b4f8e"), (1, "#13264e")]), width=2.5)
        for k in range(1, 4):
            x = lo + (hi - lo) * k / 4
            s.path(f"M{f(x)} 28 L{f(x)} 62", stroke="#6fc4ff", width=1, opacity=0.55)
        s.path(f"M{f(lo + 2)} 45 L{f(hi - 2)} 45", stroke="#6fc4ff", width=1, opacity=0.55)
        s.shine(lo + (hi - lo) * 0.35, 33, 12, 3, opacity=0.25)
    s.path("M100 22 L100 8", stroke=OUTLINE, width=4)
    s.path("M100 22 L100 8", stroke="#9aa8c4", width=2)
    s.path("M86 12 Q100 22 114 12 Z", fill="#c8d2ec", width=2.5)
    s.rect(80, 20, 40, 50, rx=8, fill=decor_hull(s, 20, 70), width=2.5)
    s.rect(86, 30, 28, 6, rx=2, fill="#3a4460", stroke=None, opacity=0.8)
    s.rect(86, 52, 28, 4, rx=2, fill="#3a4460", stroke=None, opacity=0.6)
    s.shine(92, 27, 8, 3, opacity=0.35)
    glow_dot(s, 100, 76, 2.0, "#ff4a4a")
    return s


def planet(base, ring=None, bands=False):
    """A far planet: a shaded disc with a soft halo, cloud bands, a terminator and maybe a ring."""
    s = Svg(200, 200)
    soft_disc(s, 100, 100, 98, light(base, 0.2), layers=6, peak=0.3)
    if ring:
        s.ellipse(100, 104, 96, 22, stroke=ring, width=6, opacity=0.45, transform="rotate(-12 100 104)")
    s.circle(100, 100, 70, fill=s.radial(75, 70, 95, [(0, light(base, 0.35)), (0.6, base), (1, dark(base, 0.6))]),
             stroke=None)
    if bands:
        for k, (y, w, t) in enumerate([(72, 7, 0.25), (92, 10, 0.35), (112, 8, 0.2), (128, 6, 0.3)]):
            colour = light(base, t) if k % 2 == 0 else dark(base, t)
            s.path(f"M34 {y} Q100 {y + 12} 166 {y - 4}", stroke=colour, width=w, opacity=0.45)
    else:
        s.path("M46 120 Q100 150 154 112", stroke=dark(base, 0.3), width=9, opacity=0.45)
        s.path("M52 84 Q100 104 150 80", stroke=light(base, 0.25), width=6, opacity=0.35)
    # Night side: the lower right is in shadow.
    s.path("M150 60 A70 70 0 0 1 60 158 Q140 140 150 60 Z", fill=dark(base, 0.7), stroke=None, opacity=0.45)
    s.shine(76, 66, 22, 12, angle=-30, opacity=0.3)
    if ring:
        # The near half of the ring passes in front of the disc.
        s.path("M6.1 124.0 A96 22 -12 0 0 193.9 84.0", stroke=ring, width=6, opacity=0.7)
    return s


def moon():
    s = Svg(60, 60)
    s.circle(30, 30, 26, fill=s.radial(22, 22, 32, [(0, "#d6dae6"), (0.6, "#8a93a6"), (1, "#3c4254")]), stroke=None)
    for x, y, r in [(22, 24, 5), (36, 34, 4), (30, 44, 3), (40, 20, 2.5)]:
        s.circle(x, y, r, fill="#5a6276", stroke=None, opacity=0.55)
    s.path("M48 14 A26 26 0 0 1 18 53 Q46 44 48 14 Z", fill="#1c2030", stroke=None, opacity=0.5)
    return s


# ---- decor ships ---------------------------------------------------------------------------------
# Far traffic, nose up: muted grey-blue hulls with small running lights and a warm engine glow, so
# that nobody takes them for an enemy.
DECOR_HULL_TOP, DECOR_HULL_BOTTOM = "#9aa8c4", "#4a5674"


def decor_hull(s, top, bottom):
    return s.linear(0, top, 0, bottom, [(0, DECOR_HULL_TOP), (1, DECOR_HULL_BOTTOM)])


def engine_glow(s, x, y, w, h):
    s.ellipse(x, y + h * 0.4, w * 0.9, h * 0.6, fill="#ff9a4a", stroke=None, opacity=0.3)
    s.ellipse(x, y + h * 0.25, w * 0.5, h * 0.4, fill="#ffd27a", stroke=None, opacity=0.7)
    s.ellipse(x, y + h * 0.1, w * 0.25, h * 0.2, fill="#ffffff", stroke=None, opacity=0.8)


def decor_freighter():
    """A long hauler: a spine carrying cargo pods, a bridge at the nose, twin engines."""
    s = Svg(80, 160)
    for x in (30, 50):
        engine_glow(s, x, 144, 8, 14)
    s.rect(24, 132, 12, 12, rx=2, fill="#3a4460", width=2.5)
    s.rect(44, 132, 12, 12, rx=2, fill="#3a4460", width=2.5)
    s.rect(34, 20, 12, 118, rx=3, fill=decor_hull(s, 20, 138), width=2.5)
    for k in range(4):
        y = 44 + k * 22
        s.rect(16, y, 18, 18, rx=3, fill=decor_hull(s, y, y + 18), width=2.5)
        s.rect(46, y, 18, 18, rx=3, fill=decor_hull(s, y, y + 18), width=2.5)
        s.rect(19, y + 3, 12, 4, rx=1, fill="#6f86b8", stroke=None, opacity=0.6)
        s.rect(49, y + 3, 12, 4, rx=1, fill="#6f86b8", stroke=None, opacity=0.6)
    s.path(sym(40, (0, 6), [("Q", (12, 8), (14, 26)), ("L", (12, 40)), ("L", (0, 40))]), fill=decor_hull(s, 6, 40),
           width=2.5)
    s.rect(35, 16, 10, 6, rx=2, fill="#8fd0ff", stroke=None, opacity=0.75)
    glow_dot(s, 16, 44, 1.6, "#ff4a4a")
    glow_dot(s, 64, 44, 1.6, "#4aff8a")
    return s


def decor_escort():
    """A small escort: swept wings and one engine."""
    s = Svg(80, 90)
    engine_glow(s, 40, 76, 9, 14)
    s.path(sym(40, (0, 6), [("Q", (6, 10), (8, 30)), ("L", (34, 62)), ("L", (32, 70)), ("L", (10, 64)),
                            ("L", (6, 76)), ("L", (0, 76))]), fill=decor_hull(s, 6, 76), width=2.5)
    s.path(sym(40, (0, 40), [("L", (20, 58)), ("L", (0, 56))]), fill="#6f86b8", stroke=None, opacity=0.5)
    s.ellipse(40, 30, 4, 8, fill="#8fd0ff", stroke=OUTLINE, width=1.5, opacity=0.85)
    glow_dot(s, 8, 64, 1.5, "#ff4a4a")
    glow_dot(s, 72, 64, 1.5, "#4aff8a")
    return s


def decor_cruiser():
    """A far cruiser: a long wedge with a raised bridge and three engines."""
    s = Svg(100, 200)
    for x in (32, 50, 68):
        engine_glow(s, x, 182, 8, 16)
    s.path(sym(50, (0, 8), [("L", (10, 30)), ("L", (26, 120)), ("L", (36, 150)), ("L", (30, 182)),
                            ("L", (0, 182))]), fill=decor_hull(s, 8, 182), width=3)
    s.path(sym(50, (0, 60), [("L", (10, 90)), ("L", (12, 140)), ("L", (0, 148))]), fill="#6f86b8", stroke=OUTLINE,
           width=2, opacity=0.8)
    s.rect(42, 112, 16, 18, rx=3, fill=decor_hull(s, 112, 130), width=2)
    s.rect(45, 115, 10, 4, rx=1, fill="#8fd0ff", stroke=None, opacity=0.8)
    for k in range(5):
        y = 40 + k * 22
        s.circle(50 - 6 - k * 2.5, y + 20, 1.2, fill="#ffe7a0", stroke=None, opacity=0.8)
        s.circle(50 + 6 + k * 2.5, y + 20, 1.2, fill="#ffe7a0", stroke=None, opacity=0.8)
    glow_dot(s, 14, 150, 1.8, "#ff4a4a")
    glow_dot(s, 86, 150, 1.8, "#4aff8a")
    return s


def meteor():
    """A burning rock, head up, its tail trailing down."""
    s = Svg(50, 160)
    for k, (w, o) in enumerate([(22, 0.16), (15, 0.25), (9, 0.4), (4, 0.7)]):
        colour = ["#ff7a2a", "#ffa040", "#ffd27a", "#ffffff"][k]
        s.path(f"M{f(25 - w)} 26 Q25 {f(60 + k * 10)} 25 {f(156 - k * 18)} Q25 {f(60 + k * 10)} {f(25 + w)} 26 Z",
               fill=colour, stroke=None, opacity=o)
    s.circle(25, 26, 17, fill="#ffb347", stroke=None, opacity=0.3)
    s.path(poly([(14, 20), (22, 12), (33, 14), (38, 24), (34, 35), (22, 38), (13, 30)]),
           fill=s.radial(22, 20, 20, [(0, "#b0a090"), (0.6, "#6a5a50"), (1, "#2e2624")]), width=2.5)
    s.path("M17 30 Q26 38 35 28", stroke="#ffcf6a", width=2.5, opacity=0.9)
    s.circle(22, 22, 3, fill="#3a302c", stroke=None, opacity=0.6)
    return s


# ---- pickups --------------------------------------------------------------------------------------
# A pickup is a glossy orb in its kind's colour with a white sign, inside two white rings that the
# template tints and turns opposite ways. The coin is a gold disc with a star.

def arcs(s, count, start, span, r, width, opacity, caps=0.0):
    """`count` equal arcs round the centre of a 128 px ring, each `span` degrees from `start` on;
    `caps` puts a round bead of that radius at each arc's end."""
    for k in range(count):
        a0 = math.radians(start + k * 360 / count)
        a1 = math.radians(start + k * 360 / count + span)
        x0, y0 = 64 + r * math.cos(a0), 64 + r * math.sin(a0)
        x1, y1 = 64 + r * math.cos(a1), 64 + r * math.sin(a1)
        s.path(f"M{f(x0)} {f(y0)} A{r} {r} 0 0 1 {f(x1)} {f(y1)}", stroke="#ffffff", width=width, opacity=opacity)
        if caps:
            s.circle(x1, y1, caps, fill="#ffffff", stroke=None)


def ring_outer():
    s = Svg(128, 128)
    arcs(s, 12, 4, 18, 58, 5, 0.9)
    s.circle(64, 64, 50, stroke="#ffffff", width=1.5, opacity=0.45)
    return s


def ring_inner():
    s = Svg(128, 128)
    arcs(s, 3, 10, 85, 54, 7, 0.85, caps=4.5)
    return s


def orb(colour, sign):
    s = Svg(100, 100)
    s.circle(50, 50, 46, fill=colour, stroke=None, opacity=0.3)
    s.circle(50, 50, 38, fill=s.radial(40, 36, 46, [(0, light(colour, 0.55)), (0.55, colour), (1, dark(colour, 0.45))]),
             stroke=OUTLINE, width=4)
    s.circle(50, 50, 31, stroke=light(colour, 0.4), width=2, opacity=0.6)
    sign(s, colour)
    s.shine(37, 31, 12, 6, angle=-35, opacity=0.55)
    return s


def sign_level_up(s, colour):
    for dy in (0, 14):
        s.path(poly([(50, 24 + dy), (68, 42 + dy), (60, 42 + dy), (50, 32 + dy), (40, 42 + dy), (32, 42 + dy)]),
               fill="#ffffff", stroke=dark(colour, 0.6), width=2.5)
    s.rect(45, 52, 10, 22, rx=2, fill="#ffffff", stroke=dark(colour, 0.6), width=2.5)


def sign_rocket(s, colour):
    c = dark(colour, 0.6)
    s.path("M44 62 L38 72 L46 70 Z M56 62 L62 72 L54 70 Z", fill="#ffffff", stroke=c, width=2)
    s.path("M50 24 Q60 34 58 62 L42 62 Q40 34 50 24 Z", fill="#ffffff", stroke=c, width=2.5)
    s.circle(50, 42, 4.5, fill=colour, stroke=c, width=2)
    s.path("M45 64 Q50 80 55 64 Z", fill="#ffe27a", stroke=None)


def sign_max(s, colour):
    """Three stacked chevrons under a star: as strong as it gets."""
    c = dark(colour, 0.6)
    for k in range(3):
        y = 48 + k * 9
        s.path(poly([(50, y - 8), (66, y + 4), (60, y + 6), (50, y - 1), (40, y + 6), (34, y + 4)]), fill="#ffffff",
               stroke=c, width=2)
    s.path(poly(star(50, 30, 11, 4.6, 5)), fill="#ffffff", stroke=c, width=2)


def sign_power(s, colour):
    s.path(poly([(56, 20), (36, 54), (48, 54), (42, 80), (64, 44), (52, 44), (60, 20)]), fill="#ffffff",
           stroke=dark(colour, 0.6), width=2.5)


def coin():
    s = Svg(64, 64)
    s.circle(32, 32, 30, fill="#ffc83a", stroke=None, opacity=0.3)
    s.circle(32, 32, 26, fill=s.linear(0, 6, 0, 58, [(0, "#fff1a8"), (0.5, "#ffc83a"), (1, "#c07a12")]), stroke=OUTLINE,
             width=3)
    s.circle(32, 32, 19, stroke="#a8650c", width=2.5, opacity=0.8)
    s.path(poly(star(32, 33, 12, 5.2, 5)), fill="#fff6cf", stroke="#a8650c", width=2)
    s.shine(23, 20, 8, 4, angle=-35, opacity=0.6)
    return s


# ---- beams ------------------------------------------------------------------------------------------
# 64 x 40 px, stretched along x by the line renderer: a soft glow, a coloured band and a white-hot
# core, every column the same so any length looks right.

def beam(colour):
    s = Svg(64, 40)
    for half, o in ((20, 0.3), (16.5, 0.45), (13.5, 0.7)):
        s.rect(0, 20 - half, 64, half * 2, fill=colour, stroke=None, opacity=o)
    s.rect(0, 9, 64, 22, fill=s.linear(0, 9, 0, 31, [(0, colour), (0.5, light(colour, 0.65)), (1, colour)]), stroke=None)
    s.rect(0, 14.5, 64, 11, fill="#ffffff", stroke=None, opacity=0.95)
    return s


# ---- hits, flashes and explosions -----------------------------------------------------------------

def flare():
    """A white four-pointed flare for beam hits and muzzles (tinted by its user)."""
    s = Svg(64, 64)
    soft_disc(s, 32, 32, 22, "#ffffff", layers=5, peak=0.8)
    s.path(poly(star(32, 32, 31, 3.5, 4)), fill="#ffffff", stroke=None, opacity=0.8)
    s.path(poly(star(32, 32, 18, 3, 4, rot=-45)), fill="#ffffff", stroke=None, opacity=0.55)
    s.circle(32, 32, 6, fill="#ffffff", stroke=None)
    return s


def explosion_flash():
    """The first instant of a blast: a white core in a yellow burst with jagged rays."""
    s = Svg(128, 128)
    soft_disc(s, 64, 64, 62, "#ff9a3a", layers=6, peak=0.6)
    rnd = random.Random(7)
    pts = []
    for k in range(16):
        a = math.radians(k * 22.5 + rnd.uniform(-6, 6))
        r = (56 if k % 2 == 0 else 30) * rnd.uniform(0.85, 1.05)
        pts.append((64 + r * math.cos(a), 64 + r * math.sin(a)))
    s.path(poly(pts), fill="#ffc24a", stroke=None, opacity=0.85)
    s.circle(64, 64, 30, fill=s.radial(64, 64, 30, [(0, "#ffffff"), (0.5, "#fff2b0"), (1, "#ffc24a", 0.6)]), stroke=None)
    s.circle(64, 64, 14, fill="#ffffff", stroke=None)
    return s


def explosion_ring():
    """A shock ring, white so that the blast tints it."""
    s = Svg(128, 128)
    s.circle(64, 64, 58, stroke="#ffffff", width=10, opacity=0.3)
    s.circle(64, 64, 58, stroke="#ffffff", width=5, opacity=0.6)
    s.circle(64, 64, 58, stroke="#ffffff", width=2, opacity=0.9)
    return s


def fireball():
    """A rolling fire puff: orange lumps over a dark-red rim and a yellow heart."""
    s = Svg(64, 64)
    puff(s, [(32, 32, 20), (22, 36, 13), (42, 35, 14), (30, 22, 13), (38, 44, 11), (24, 45, 10)], "#8a1e0e", 3, 0.45,
         [(0, "#ffd27a"), (0.5, "#ff8a2a"), (1, "#d03a12", 0.8)])
    s.circle(30, 30, 9, fill="#fff2c4", stroke=None, opacity=0.75)
    return s


def debris():
    """A shard of hull, glowing hot along one edge."""
    s = Svg(24, 24)
    s.path(poly([(4, 8), (14, 3), (21, 10), (16, 20), (7, 18)]), fill="#4a5268", stroke=OUTLINE, width=2)
    s.path("M14 3 L21 10 L16 20", stroke="#ffb347", width=2, opacity=0.9)
    return s


# ---- output -------------------------------------------------------------------------------------------

PICKUP_COLOURS = {"ItemLevelUp": "#3fd96a", "ItemRocket": "#ff8a3a", "ItemMax": "#35c8ff", "ItemPower": "#ffc83a"}
PICKUP_SIGNS = {"ItemLevelUp": sign_level_up, "ItemRocket": sign_rocket, "ItemMax": sign_max, "ItemPower": sign_power}
# Beam colours by the beam's name.
BEAMS = {"Beam_Cyan": "#4fd8ff", "Beam_Magenta": "#ff5ad0", "Beam_Gold": "#ffd24a", "Beam_Violet": "#a77bff",
         "Beam_Orange": "#ff8a4a"}


def sprites():
    out = {}
    for n, make in enumerate([battle_01, battle_02, battle_03, battle_04], 1):
        out[f"Backgrounds/Battle_{n:02d}"] = make()
    out["Backgrounds/Stars_01"] = star_layer(101, "#bcd4ff")
    out["Backgrounds/Stars_02"] = star_layer(202, "#b8fff0")
    out["Backgrounds/Stars_03"] = star_layer(303, "#ffd0e8")
    out["Backgrounds/Planet_01"] = planet("#3a5fa8", "#9fc4ff")
    out["Backgrounds/Planet_02"] = planet("#a8553a")
    out["Backgrounds/Planet_03"] = planet("#8a6a4a", None, bands=True)
    out["Backgrounds/Moon_01"] = moon()
    out["Backgrounds/DecorShip_01"] = decor_freighter()
    out["Backgrounds/DecorShip_02"] = decor_escort()
    out["Backgrounds/DecorShip_03"] = decor_cruiser()
    out["Backgrounds/Meteor"] = meteor()
    out["Backgrounds/Satellite"] = satellite()
    out["Backgrounds/Dust_01"] = dust_layer(505, ["#5fd6e8", "#3a8cff", "#8af0d0"])
    out["Backgrounds/HomeDust"] = dust_layer(606, ["#7a5cff", "#3aa0ff", "#b88cff"], width=540, height=960, clouds=10,
                                             specks=120)
    out["Pickups/RingOuter"] = ring_outer()
    out["Pickups/RingInner"] = ring_inner()
    for name, colour in PICKUP_COLOURS.items():
        out[f"Pickups/{name}"] = orb(colour, PICKUP_SIGNS[name])
    out["Pickups/Coin"] = coin()
    for name, colour in BEAMS.items():
        out[f"Bullets/{name}"] = beam(colour)
    out["Effects/Flare"] = flare()
    out["Effects/ExplosionFlash"] = explosion_flash()
    out["Effects/ExplosionRing"] = explosion_ring()
    out["Effects/Fireball"] = fireball()
    out["Effects/Debris"] = debris()
    return out


def main():
    write_sprites(sprites())


if __name__ == "__main__":
    main()
