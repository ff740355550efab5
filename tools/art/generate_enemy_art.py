#!/usr/bin/env python3
"""Writes the battle sprites of the hostile side: formation enemies, rocks and the gift box.

    python3 tools/art/generate_enemy_art.py

Output goes to assets/Sprites/{Enemies,Rocks,Gifts}/. Sizes are pixels at 100 px per world unit, pivot
at the centre. Enemies look down (their guns point at the player). They come in four families, each
warm or toxic: the red drones (Enemy1, Enemy2, Enemy9, Enemy10), the acid-green beetles (Enemy3, Enemy7,
Enemy11, Enemy12), the orange raptors (Enemy4, Enemy6, Enemy13, Enemy14) and the magenta hive (Enemy5,
Enemy8, Enemy15, Enemy16; the hive guard and the brood queen are larger mini bosses). EnemyN here is
design N; the enemy templates of tougher rows wear a design with a tint.
The house style and the SVG helpers are those of the player's art.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from generate_player_art import Svg, OUTLINE, dark, light, poly, sym, regular, star, glow_dot, line, write_sprites  # noqa: E402,E501

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Sprites")

RED = "#ff3b4e"
GREEN = "#8dff3a"
ORANGE = "#ff8a1e"
MAGENTA = "#ff3ad2"


def body_fill(s, colour, top, bottom):
    return s.linear(0, top, 0, bottom, [(0, light(colour, 0.25)), (1, dark(colour, 0.4))])


def eye(s, x, y, r, colour="#fff36a"):
    g = s.radial(x, y - r * 0.3, r * 1.4, [(0, "#ffffff"), (0.5, colour), (1, dark(colour, 0.5))])
    s.circle(x, y, r, fill=g, width=2.5)
    s.circle(x - r * 0.3, y - r * 0.35, r * 0.28, fill="#ffffff", stroke=None, opacity=0.8)


def muzzle(s, x, y, colour):
    s.rect(x - 4, y - 10, 8, 14, rx=2, fill=dark(colour, 0.55), width=2.5)
    glow_dot(s, x, y + 3, 2.5, light(colour, 0.3))


# ---- red drones (100 x 100) -------------------------------------------------------------------

def enemy1():  # Scout Drone: a round saucer with two fins
    s = Svg(100, 100)
    s.path(poly([(14, 40), (30, 50), (26, 70), (10, 62)]), fill=body_fill(s, RED, 40, 70))
    s.path(poly([(86, 40), (70, 50), (74, 70), (90, 62)]), fill=body_fill(s, RED, 40, 70))
    s.circle(50, 50, 30, fill=body_fill(s, RED, 20, 80))
    s.circle(50, 50, 20, fill=dark(RED, 0.3), stroke=None, opacity=0.6)
    eye(s, 50, 55, 10)
    s.shine(40, 32, 9, 4, angle=-20)
    return s


def enemy2():  # Needle Fighter: a narrow dart with a needle gun
    s = Svg(100, 100)
    s.path(poly([(50, 96), (62, 60), (92, 30), (66, 34), (50, 8), (34, 34), (8, 30), (38, 60)]),
           fill=body_fill(s, RED, 8, 96))
    line(s, 50, 16, 50, 86, colour=OUTLINE, width=2, opacity=0.4)
    muzzle(s, 50, 88, RED)
    eye(s, 50, 42, 8)
    s.shine(40, 30, 4, 9, angle=25)
    return s


# ---- acid-green beetles -----------------------------------------------------------------------

def beetle(s, colour, horns):
    s.path(sym(50, (0, 10), [("C", (26, 10), (40, 30), (40, 52)), ("C", (40, 76), (24, 92), (0, 92))]),
           fill=body_fill(s, colour, 10, 92))
    line(s, 50, 18, 50, 90, width=2.5, opacity=0.5)
    for side in (-1, 1):
        s.path(f"M{50 + side * 36} 40 L{50 + side * 46} 30 M{50 + side * 38} 60 L{50 + side * 48} 62 "
               f"M{50 + side * 34} 76 L{50 + side * 44} 86", stroke=OUTLINE, width=3)
    if horns:
        for side in (-1, 1):
            s.path(poly([(50 + side * 10, 88), (50 + side * 16, 99), (50 + side * 4, 92)]), fill=light(colour, 0.2),
                   width=2.5)
    eye(s, 38, 74, 6, "#fff36a")
    eye(s, 62, 74, 6, "#fff36a")
    s.shine(38, 28, 6, 12, angle=20)


def enemy3():  # Shell Beetle
    s = Svg(100, 100)
    beetle(s, GREEN, horns=False)
    return s


def enemy7():  # Carapace: the armoured beetle with horns and a plate
    s = Svg(100, 100)
    beetle(s, "#4fd61e", horns=True)
    s.path(sym(50, (0, 26), [("L", (22, 38)), ("L", (16, 60)), ("L", (0, 66))]), fill=dark("#4fd61e", 0.35),
           width=2.5, opacity=0.8)
    return s


# ---- orange raptors ---------------------------------------------------------------------------

def raptor(s, colour, lance):
    s.path(poly([(50, 92), (58, 70), (96, 22), (70, 28), (56, 10), (44, 10), (30, 28), (4, 22), (42, 70)]),
           fill=body_fill(s, colour, 10, 92))
    s.path(poly([(50, 80), (56, 60), (50, 24), (44, 60)]), fill=dark(colour, 0.3), width=2, opacity=0.85)
    for x in (22, 78):
        muzzle(s, x, 40, colour)
    if lance:
        s.rect(46, 70, 8, 28, rx=3, fill=light(colour, 0.35), width=2.5)
        glow_dot(s, 50, 96, 3, "#fff36a")
    eye(s, 50, 36, 7, "#fff36a")
    s.shine(36, 24, 8, 3, angle=-28)


def enemy4():  # Raptor Wing
    s = Svg(100, 100)
    raptor(s, ORANGE, lance=False)
    return s


def enemy6():  # Lancer
    s = Svg(100, 100)
    raptor(s, "#ff6a1e", lance=True)
    return s


# ---- magenta hive -----------------------------------------------------------------------------

def enemy5():  # Spiral Mine: a spiked orb
    s = Svg(100, 100)
    s.path(poly(star(50, 50, 44, 30, n=8, rot=-90)), fill=body_fill(s, MAGENTA, 6, 94))
    s.circle(50, 50, 24, fill=dark(MAGENTA, 0.35), width=2.5)
    s.path("M50 34 C62 36 64 52 54 56 C46 60 40 50 48 46", stroke=light(MAGENTA, 0.5), width=3)
    eye(s, 50, 50, 7, "#fff36a")
    s.shine(38, 30, 8, 4, angle=-30)
    return s


def enemy8():  # Hive Guard: the mini boss, 140 px wide
    s = Svg(140, 140)
    s.path(poly(regular(70, 70, 60, 6, rot=0)), fill=body_fill(s, MAGENTA, 10, 130))
    s.path(poly(regular(70, 70, 40, 6, rot=0)), fill=dark(MAGENTA, 0.35), width=2.5)
    for a in range(6):
        x = 70 + 50 * math.cos(math.radians(a * 60 + 30))
        y = 70 + 50 * math.sin(math.radians(a * 60 + 30))
        glow_dot(s, x, y, 3, light(MAGENTA, 0.4))
    for x in (46, 94):
        muzzle(s, x, 118, MAGENTA)
    eye(s, 70, 72, 15, "#fff36a")
    s.shine(50, 36, 14, 5, angle=-25)
    return s


# ---- the second design of each family ------------------------------------------------------

def enemy9():  # Twin Saucer: two linked saucers
    s = Svg(110, 100)
    s.rect(30, 44, 50, 12, rx=5, fill=dark(RED, 0.3), width=2.5)
    for x in (28, 82):
        s.circle(x, 50, 22, fill=body_fill(s, RED, 28, 72))
        eye(s, x, 54, 7)
    muzzle(s, 33, 76, RED)
    muzzle(s, 77, 76, RED)
    s.shine(22, 38, 6, 3, angle=-20)
    return s


def enemy10():  # Ember Wasp: a striped stinger
    s = Svg(100, 100)
    for side in (-1, 1):
        s.path(poly([(50 + side * 8, 36), (50 + side * 44, 18), (50 + side * 36, 44)]), fill=light(RED, 0.35),
               width=2.5, opacity=0.85)
    s.path(sym(50, (0, 12), [("C", (18, 14), (22, 50), (14, 70)), ("L", (0, 96))]), fill=body_fill(s, "#ff5a2e", 12, 96))
    for y in (48, 62):
        s.rect(37, y, 26, 5, fill=dark(RED, 0.5), stroke=None)
    eye(s, 50, 30, 8)
    return s


def enemy11():  # Acid Spitter: a beetle with a round acid sac
    s = Svg(100, 100)
    beetle(s, "#b4ff2a", horns=False)
    s.circle(50, 48, 14, fill=s.radial(50, 44, 16, [(0, "#f4ff9a"), (1, "#6ad61e")]), width=2.5)
    return s


def enemy12():  # Bloat Tick: a swollen round beetle
    s = Svg(110, 110)
    s.circle(55, 52, 44, fill=body_fill(s, "#6fe83a", 8, 96))
    for side in (-1, 1):
        for k in range(3):
            s.path(f"M{55 + side * 40} {36 + 16 * k} L{55 + side * 54} {30 + 18 * k}", stroke=OUTLINE, width=3)
    line(s, 55, 14, 55, 92, width=2.5, opacity=0.5)
    eye(s, 42, 84, 6)
    eye(s, 68, 84, 6)
    s.shine(38, 28, 10, 5, angle=-25)
    return s


def enemy13():  # Talon: a swept raptor with two claws
    s = Svg(100, 100)
    raptor(s, "#ffa22e", lance=False)
    for side in (-1, 1):
        s.path(poly([(50 + side * 20, 60), (50 + side * 30, 96), (50 + side * 12, 72)]), fill=light(ORANGE, 0.3),
               width=2.5)
    return s


def enemy14():  # Flare Striker: a raptor with a beam emitter
    s = Svg(100, 100)
    raptor(s, "#ff7a3a", lance=False)
    s.circle(50, 84, 11, fill=s.radial(50, 84, 12, [(0, "#ffffff"), (0.5, "#fff36a"), (1, ORANGE)]), width=2.5)
    return s


def enemy15():  # Hive Drone: a small hexagonal cell with wings
    s = Svg(100, 100)
    for side in (-1, 1):
        s.path(poly([(50 + side * 18, 44), (50 + side * 46, 30), (50 + side * 40, 60)]), fill=light(MAGENTA, 0.4),
               width=2.5, opacity=0.8)
    s.path(poly(regular(50, 52, 30, 6, rot=30)), fill=body_fill(s, MAGENTA, 22, 82))
    eye(s, 50, 56, 9)
    s.shine(40, 34, 7, 3, angle=-25)
    return s


def enemy16():  # Brood Queen: the second mini boss, 150 px wide
    s = Svg(150, 150)
    s.path(poly(star(75, 75, 70, 48, n=6, rot=-90)), fill=body_fill(s, "#d82aff", 6, 144))
    s.path(poly(regular(75, 75, 42, 6, rot=30)), fill=dark(MAGENTA, 0.35), width=2.5)
    for x in (35, 115):
        muzzle(s, x, 110, MAGENTA)
    muzzle(s, 75, 132, MAGENTA)
    eye(s, 75, 76, 16)
    s.shine(52, 40, 14, 5, angle=-25)
    return s


# ---- rocks and the gift box -------------------------------------------------------------------

def rock(size, seed):
    s = Svg(size, size)
    c = size / 2
    pts = []
    for i in range(9):
        a = math.radians(i * 40 + seed * 13)
        r = c * (0.78 + 0.16 * math.sin(i * 2.3 + seed))
        pts.append((c + r * math.cos(a), c + r * math.sin(a)))
    s.path(poly(pts), fill=s.linear(0, 0, 0, size, [(0, "#9a7a66"), (1, "#4a3428")]))
    for i in range(3):
        a = math.radians(seed * 50 + i * 120)
        s.circle(c + c * 0.38 * math.cos(a), c + c * 0.38 * math.sin(a), c * 0.14, fill="#3b2a20", width=2,
                 opacity=0.8)
    s.shine(c * 0.75, c * 0.6, c * 0.22, c * 0.1, angle=-30, opacity=0.35)
    return s


def gift():
    s = Svg(90, 90)
    s.rect(10, 30, 70, 52, rx=6, fill=s.linear(0, 30, 0, 82, [(0, "#ffd84a"), (1, "#d8921a")]))
    s.rect(6, 20, 78, 16, rx=4, fill=s.linear(0, 20, 0, 36, [(0, "#ffe77a"), (1, "#e0a526")]))
    s.rect(38, 20, 14, 62, fill="#ff3b4e", width=2.5)
    s.path("M45 20 C30 4 18 12 30 20 Z M45 20 C60 4 72 12 60 20 Z", fill="#ff3b4e", width=2.5)
    s.shine(24, 40, 8, 4, angle=-20, opacity=0.5)
    return s


def sprites():
    return {
        "Enemies/Enemy1": enemy1(), "Enemies/Enemy2": enemy2(), "Enemies/Enemy3": enemy3(),
        "Enemies/Enemy4": enemy4(), "Enemies/Enemy5": enemy5(), "Enemies/Enemy6": enemy6(),
        "Enemies/Enemy7": enemy7(), "Enemies/Enemy8": enemy8(), "Enemies/Enemy9": enemy9(),
        "Enemies/Enemy10": enemy10(), "Enemies/Enemy11": enemy11(), "Enemies/Enemy12": enemy12(),
        "Enemies/Enemy13": enemy13(), "Enemies/Enemy14": enemy14(), "Enemies/Enemy15": enemy15(),
        "Enemies/Enemy16": enemy16(),
        "Rocks/Rock0": rock(60, 1), "Rocks/Rock1": rock(90, 2), "Rocks/Rock2": rock(130, 3),
        "Gifts/Gift0": gift(),
    }


def main():
    write_sprites(sprites())


if __name__ == "__main__":
    main()
