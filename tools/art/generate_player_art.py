#!/usr/bin/env python3
"""Writes the battle sprites of the player's side: ships, drones, bullets and effects (the scenery,
pickups, beams and explosions come from generate_scenery_art.py).

    python3 tools/art/generate_player_art.py

Output goes to assets/Sprites/{Ships,Drones,Bullets,Effects}/. Sizes are pixels at 100 px per world
unit and the pivot is the centre of the file. Ships and drones look up (nose at the top).

House style: a bold silhouette with a dark outline (#141833), flat fills shaded by one soft gradient,
one white highlight. The player's side is cool (white hulls, cyan and blue panels) with a warm engine
glow; player bullets are light and slightly see-through; enemy bullets carry a bright core, a dark rim
and a warm or toxic glow so that they read first on a busy screen.

Only what the engine's SVG rasteriser draws well is used: paths and basic shapes, linear and radial
gradients in user space with every stop at least 30 % opaque, and plain opacity. Soft edges are built
from stacked translucent shapes instead of fully transparent gradient stops.
"""
import math
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import genlib  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Sprites")

OUTLINE = "#141833"
HULL_TOP, HULL_BOTTOM = "#f7faff", "#a9bddb"
GLASS_IN, GLASS_OUT = "#a8f0ff", "#1c2b63"
FLAME_OUT, FLAME_MID, FLAME_IN = "#ff7a2a", "#ffb347", "#fff2c4"
GOLD = "#ffc83a"
# Panel colours of the eight ships (the same order as their item icons).
SHIP_ACCENTS = ["#3aa0ff", "#35d0ff", "#7ab8ff", "#4cf2e0", "#5f7bff", "#9fe8ff", "#2f8cff", "#7fd9ff"]
DRONE_ACCENTS = [SHIP_ACCENTS[(n + 3) % 8] for n in range(1, 9)]


# ---- colour helpers ----------------------------------------------------------------------------

mix, light, dark = genlib.mix, genlib.light, genlib.dark


def f(v):
    """Short number text: 12, 12.5 (no trailing zeros)."""
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


# ---- the SVG builder ---------------------------------------------------------------------------

class Svg:
    """One sprite: gradients in defs, shapes in drawing order."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs, self.body = [], []

    def _grad_id(self):
        return f"g{len(self.defs)}"

    @staticmethod
    def _stops(stops):
        out = []
        for s in stops:
            offset, colour = s[0], s[1]
            opacity = s[2] if len(s) > 2 else 1.0
            assert opacity >= 0.3, "stops under 30 % can blank the whole sprite in the rasteriser"
            op = "" if opacity >= 1 else f' stop-opacity="{f(opacity)}"'
            out.append(f'<stop offset="{f(offset)}" stop-color="{colour}"{op}/>')
        return "".join(out)

    def linear(self, x1, y1, x2, y2, stops):
        gid = self._grad_id()
        self.defs.append(f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" x1="{f(x1)}" y1="{f(y1)}" '
                         f'x2="{f(x2)}" y2="{f(y2)}">{self._stops(stops)}</linearGradient>')
        return f"url(#{gid})"

    def radial(self, cx, cy, r, stops, fx=None, fy=None):
        gid = self._grad_id()
        focus = "" if fx is None else f' fx="{f(fx)}" fy="{f(fy)}"'
        self.defs.append(f'<radialGradient id="{gid}" gradientUnits="userSpaceOnUse" cx="{f(cx)}" cy="{f(cy)}" '
                         f'r="{f(r)}"{focus}>{self._stops(stops)}</radialGradient>')
        return f"url(#{gid})"

    def add(self, tag, attrs, fill="none", stroke=None, width=3, opacity=None, transform=None):
        a = " ".join(f'{k}="{f(v) if isinstance(v, (int, float)) else v}"' for k, v in attrs.items())
        s = f'<{tag} {a} fill="{fill}"'
        if stroke:
            s += f' stroke="{stroke}" stroke-width="{f(width)}" stroke-linejoin="round" stroke-linecap="round"'
        if opacity is not None:
            s += f' opacity="{f(opacity)}"'
        if transform:
            s += f' transform="{transform}"'
        self.body.append(s + "/>")
        return self

    def path(self, d, fill="none", stroke=OUTLINE, width=3, **kw):
        return self.add("path", {"d": d}, fill=fill, stroke=stroke, width=width, **kw)

    def circle(self, cx, cy, r, fill="none", stroke=OUTLINE, width=3, **kw):
        return self.add("circle", {"cx": cx, "cy": cy, "r": r}, fill=fill, stroke=stroke, width=width, **kw)

    def ellipse(self, cx, cy, rx, ry, fill="none", stroke=OUTLINE, width=3, **kw):
        return self.add("ellipse", {"cx": cx, "cy": cy, "rx": rx, "ry": ry}, fill=fill, stroke=stroke, width=width, **kw)

    def rect(self, x, y, w, h, rx=0, fill="none", stroke=OUTLINE, width=3, **kw):
        return self.add("rect", {"x": x, "y": y, "width": w, "height": h, "rx": rx}, fill=fill, stroke=stroke,
                        width=width, **kw)

    def shine(self, cx, cy, rx, ry, angle=0, opacity=0.45):
        return self.ellipse(cx, cy, rx, ry, fill="#ffffff", stroke=None, opacity=opacity,
                            transform=f"rotate({f(angle)} {f(cx)} {f(cy)})" if angle else None)

    def text(self):
        body = "\n  ".join(self.body)
        defs = f"  <defs>{''.join(self.defs)}</defs>\n" if self.defs else ""
        return f'{genlib.svg_open(self.w, self.h)}\n{defs}  {body}\n</svg>\n'


# ---- geometry helpers --------------------------------------------------------------------------

def poly(points):
    return "M" + " L".join(f"{f(x)} {f(y)}" for x, y in points) + " Z"


def sym(cx, start, segs):
    """A left-right symmetric closed path. `start` and the segments describe the right half, from the
    top of the centre line down to the bottom, with x measured from the centre line:
    ('L', p), ('Q', c, p) or ('C', c1, c2, p). The left half is the mirror image, walked back up."""
    def r(p):
        return f"{f(cx + p[0])} {f(p[1])}"

    def m(p):
        return f"{f(cx - p[0])} {f(p[1])}"

    d = [f"M{r(start)}"]
    pts = [start]
    for s in segs:
        d.append(s[0] + " ".join(r(p) for p in s[1:]))
        pts.append(s[-1])
    for i in range(len(segs) - 1, -1, -1):
        s, prev = segs[i], pts[i]
        if s[0] == "L":
            d.append("L" + m(prev))
        elif s[0] == "Q":
            d.append("Q" + m(s[1]) + " " + m(prev))
        else:
            d.append("C" + m(s[2]) + " " + m(s[1]) + " " + m(prev))
    return " ".join(d) + " Z"


def mirror_x(points, cx):
    return [(2 * cx - x, y) for x, y in points]


def regular(cx, cy, r, n, rot=-90):
    return [(cx + r * math.cos(math.radians(rot + i * 360 / n)), cy + r * math.sin(math.radians(rot + i * 360 / n)))
            for i in range(n)]


star = genlib.star


# ---- shared parts ------------------------------------------------------------------------------

def hull_fill(s, top, bottom):
    return s.linear(0, top, 0, bottom, [(0, HULL_TOP), (1, HULL_BOTTOM)])


def accent_fill(s, accent, top, bottom):
    return s.linear(0, top, 0, bottom, [(0, light(accent, 0.3)), (1, dark(accent, 0.25))])


def flame(s, x, y, w, h, soft=True):
    """Engine glow hanging below a nozzle whose lower edge is at y."""
    def drop(wd, ht, y0):
        return (f"M{f(x - wd / 2)} {f(y0)} Q{f(x - wd / 2)} {f(y0 + ht * 0.55)} {f(x)} {f(y0 + ht)} "
                f"Q{f(x + wd / 2)} {f(y0 + ht * 0.55)} {f(x + wd / 2)} {f(y0)} Z")
    if soft:
        s.ellipse(x, y + h * 0.35, w * 0.95, h * 0.55, fill=FLAME_OUT, stroke=None, opacity=0.25)
    s.path(drop(w, h, y - 1), fill=FLAME_OUT, stroke=None, opacity=0.85)
    s.path(drop(w * 0.66, h * 0.7, y - 1), fill=FLAME_MID, stroke=None)
    s.path(drop(w * 0.34, h * 0.42, y - 1), fill=FLAME_IN, stroke=None)


def nozzle(s, x, y, w, h):
    """A dark engine bell whose lower edge is at y + h."""
    s.rect(x - w / 2, y, w, h, rx=2, fill=s.linear(0, y, 0, y + h, [(0, "#5a6a8c"), (1, "#2a3350")]), width=2.5)


def engines(s, xs, y, w, flame_h, nozzle_y, nozzle_h, soft=True):
    """An engine at each x, in order: its flame (lower nozzle edge at y) behind its nozzle (top at nozzle_y)."""
    for x in xs:
        flame(s, x, y, w, flame_h, soft=soft)
        nozzle(s, x, nozzle_y, w, nozzle_h)


def cockpit(s, cx, cy, rx, ry, width=2.5):
    g = s.radial(cx - rx * 0.3, cy - ry * 0.4, max(rx, ry) * 1.3, [(0, GLASS_IN), (0.55, "#3c66b8"), (1, GLASS_OUT)])
    s.ellipse(cx, cy, rx, ry, fill=g, width=width)
    s.ellipse(cx - rx * 0.35, cy - ry * 0.35, rx * 0.28, ry * 0.38, fill="#ffffff", stroke=None, opacity=0.7)


def line(s, x1, y1, x2, y2, colour=OUTLINE, width=1.5, opacity=0.35):
    s.path(f"M{f(x1)} {f(y1)} L{f(x2)} {f(y2)}", stroke=colour, width=width, opacity=opacity)


def glow_dot(s, x, y, r, colour, core="#ffffff"):
    """A small light: two translucent rings and a bright centre."""
    s.circle(x, y, r * 2.2, fill=colour, stroke=None, opacity=0.18)
    s.circle(x, y, r * 1.5, fill=colour, stroke=None, opacity=0.35)
    s.circle(x, y, r, fill=colour, stroke=None)
    s.circle(x, y, r * 0.5, fill=core, stroke=None)


# ---- ships (120 x 120, nose up) ----------------------------------------------------------------
# Each draws on its canvas s in its accent colour a, about the centre line x = c.

def ship_01(s, a, c):
    """Nimble starter: a light dart with swept delta wings and one engine."""
    engines(s, (c,), 98, 12, 18, 90, 9)
    fin = [(c + 7, 78), (c + 24, 96), (c + 21, 101), (c + 6, 96)]
    wing = [(c + 8, 42), (c + 48, 78), (c + 50, 88), (c + 30, 88), (c + 9, 86)]
    for pts in (fin, mirror_x(fin, c)):
        s.path(poly(pts), fill=accent_fill(s, a, 78, 102))
    for pts in (wing, mirror_x(wing, c)):
        s.path(poly(pts), fill=accent_fill(s, a, 42, 90))
    # wing-tip guns
    for side in (-1, 1):
        x = c + side * 44
        s.rect(x - 2.5, 62, 5, 22, rx=2, fill=hull_fill(s, 62, 84), width=2.5)
    s.path(sym(c, (0, 6), [("C", (6, 16), (10, 30), (10, 46)), ("L", (11, 84)), ("L", (8, 94)), ("L", (0, 94))]),
           fill=hull_fill(s, 6, 94))
    line(s, c + 31, 64, c + 38, 84)
    line(s, c - 31, 64, c - 38, 84)
    line(s, c - 6, 62, c + 6, 62)
    cockpit(s, c, 36, 5, 11)
    s.shine(c - 4, 22, 2, 8, 8)


def ship_02(s, a, c):
    """Heavy gunship: a broad hull, twin nose cannons, gun pods under thick wings, two engines."""
    engines(s, (c - 11, c + 11), 103, 11, 14, 95, 9)
    wing = [(c + 16, 44), (c + 50, 56), (c + 55, 84), (c + 47, 94), (c + 18, 92)]
    for pts in (wing, mirror_x(wing, c)):
        s.path(poly(pts), fill=accent_fill(s, a, 44, 94))
    # wing gun pods
    for side in (-1, 1):
        x = c + side * 40
        s.rect(x - 2.5, 34, 5, 18, rx=1.5, fill="#5a6a8c", width=2.5)
        s.rect(x - 6, 46, 12, 34, rx=5, fill=hull_fill(s, 46, 80), width=2.5)
        s.rect(x - 3, 50, 6, 4, rx=1, fill=a, stroke=None)
    # twin cannons
    for side in (-1, 1):
        x = c + side * 9
        s.rect(x - 3.5, 6, 7, 30, rx=2, fill=s.linear(0, 6, 0, 36, [(0, "#8da0c4"), (1, "#47577a")]), width=2.5)
        s.rect(x - 4.5, 6, 9, 6, rx=2, fill=a, width=2.5)
    s.path(sym(c, (0, 20), [("C", (14, 20), (20, 30), (21, 46)), ("L", (22, 86)), ("L", (16, 96)), ("L", (0, 97))]),
           fill=hull_fill(s, 20, 97))
    # armour chevrons on the back
    s.path(f"M{c - 14} 70 L{c} 78 L{c + 14} 70", stroke=dark(a, 0.2), width=3)
    s.path(f"M{c - 14} 80 L{c} 88 L{c + 14} 80", stroke=dark(a, 0.2), width=3)
    line(s, c + 30, 58, c + 30, 90)
    line(s, c - 30, 58, c - 30, 90)
    cockpit(s, c, 42, 8, 11)
    s.shine(c - 11, 36, 2.5, 9, 10)


def ship_03(s, a, c):
    """Laser ship: a forked nose holding a glowing lens, forward-swept blade wings."""
    engines(s, (c,), 100, 14, 16, 91, 10)
    wing = [(c + 13, 60), (c + 44, 40), (c + 52, 42), (c + 44, 70), (c + 14, 86)]
    for pts in (wing, mirror_x(wing, c)):
        s.path(poly(pts), fill=accent_fill(s, a, 40, 86))
    # emitter strips along the wing edge
    for side in (-1, 1):
        s.path(f"M{c + side * 45} 47 L{c + side * 40} 66", stroke="#7ff4ff", width=3.5)
        s.path(f"M{c + side * 45} 47 L{c + side * 40} 66", stroke="#ffffff", width=1.2)
    tail = [(c + 9, 82), (c + 20, 98), (c + 17, 104), (c + 7, 98)]
    for pts in (tail, mirror_x(tail, c)):
        s.path(poly(pts), fill=accent_fill(s, a, 82, 104))
    s.path(sym(c, (0, 32), [("L", (5, 16)), ("L", (10, 4)), ("L", (15, 17)), ("C", (17, 32), (16, 46), (15, 60)),
                            ("L", (13, 88)), ("L", (9, 96)), ("L", (0, 96))]), fill=hull_fill(s, 4, 96))
    # the lens held between the prongs
    s.circle(c, 21, 11, fill="#6ff0ff", stroke=None, opacity=0.16)
    s.circle(c, 21, 8, fill="#6ff0ff", stroke=None, opacity=0.3)
    s.path(poly([(c, 11), (c + 5.5, 21), (c, 31), (c - 5.5, 21)]),
           fill=s.linear(0, 11, 0, 31, [(0, "#ffffff"), (0.5, "#9ff6ff"), (1, "#35b8ff")]), width=2)
    s.path(poly([(c, 14), (c + 2.5, 20), (c, 21)]), fill="#ffffff", stroke=None, opacity=0.8)
    # prong inner channels
    s.path(f"M{c + 10} 10 L{c + 12} 30", stroke=a, width=2.5)
    s.path(f"M{c - 10} 10 L{c - 12} 30", stroke=a, width=2.5)
    line(s, c - 8, 72, c + 8, 72)
    cockpit(s, c, 48, 6, 10)
    s.shine(c - 9, 40, 2, 9, 4)


def ship_04(s, a, c):
    """Missile carrier: a wide box hull with three missiles racked on each shoulder, twin engines."""
    engines(s, (c - 9, c + 9), 104, 10, 13, 96, 9)
    wing = [(c + 13, 36), (c + 50, 46), (c + 55, 54), (c + 54, 86), (c + 46, 92), (c + 15, 90)]
    for pts in (wing, mirror_x(wing, c)):
        s.path(poly(pts), fill=accent_fill(s, a, 36, 92))
    # missile racks: white bodies, coloured warheads
    for side in (-1, 1):
        s.rect(c + (22 if side > 0 else -50), 70, 28, 8, rx=2, fill=dark(a, 0.45), width=2)
        for k, dx in enumerate((26, 36, 46)):
            x = c + side * dx
            top = 46 + k * 2
            d = (f"M{f(x - 3.5)} {top + 22} L{f(x - 3.5)} {top + 7} Q{f(x - 3.5)} {top} {f(x)} {top - 2} "
                 f"Q{f(x + 3.5)} {top} {f(x + 3.5)} {top + 7} L{f(x + 3.5)} {top + 22} Z")
            s.path(d, fill=hull_fill(s, top, top + 22), width=2)
            s.path(f"M{f(x - 3.5)} {top + 5} Q{f(x)} {top - 4} {f(x + 3.5)} {top + 5} Z", fill="#3aa0ff", stroke=None)
            s.path(d, width=2)
    s.path(sym(c, (0, 8), [("C", (8, 10), (14, 20), (14, 32)), ("L", (16, 92)), ("L", (11, 101)), ("L", (0, 101))]),
           fill=hull_fill(s, 8, 101))
    s.rect(c - 7, 58, 14, 26, rx=3, fill=accent_fill(s, a, 58, 84), width=2)
    line(s, c - 7, 67, c + 7, 67, width=1.5, opacity=0.5)
    line(s, c - 7, 75, c + 7, 75, width=1.5, opacity=0.5)
    cockpit(s, c, 32, 6, 10)
    s.shine(c - 8, 22, 2, 7, 14)


def ship_05(s, a, c):
    """Wide spread-shot ship: a crescent wing with six outward-angled gun points."""
    flame(s, c, 98, 12, 16)
    engines(s, (c - 30, c + 30), 78, 7, 10, 72, 6, soft=False)
    nozzle(s, c, 89, 12, 10)
    d = sym(c, (0, 36), [("Q", (24, 34), (54, 24)), ("L", (58, 30)), ("Q", (56, 54), (40, 66)),
                         ("Q", (24, 74), (10, 78)), ("L", (0, 80))])
    s.path(d, fill=accent_fill(s, a, 24, 80))
    # wing inlay
    s.path(sym(c, (0, 44), [("Q", (24, 42), (48, 34)), ("Q", (44, 52), (30, 62)), ("Q", (16, 68), (0, 70))]),
           fill=light(a, 0.25), stroke=None, opacity=0.6)
    # gun points along the leading edge, fanned outwards
    for side in (-1, 1):
        for gx, gy, ang in ((20, 35, 8), (36, 31, 20), (50, 27, 32)):
            x = c + side * gx
            rot = f"rotate({f(side * ang)} {f(x)} {f(gy)})"
            s.rect(x - 2.5, gy - 13, 5, 15, rx=2, fill="#8da0c4", width=2.5, transform=rot)
            s.rect(x - 2.5, gy - 13, 5, 3, rx=1, fill="#bff4ff", stroke=None, transform=rot)
            s.circle(x, gy + 2, 3.5, fill=hull_fill(s, gy - 2, gy + 6), width=2)
    s.path(sym(c, (0, 14), [("C", (6, 16), (10, 26), (10, 38)), ("L", (11, 84)), ("L", (7, 92)), ("L", (0, 92))]),
           fill=hull_fill(s, 14, 92))
    for side in (-1, 1):
        glow_dot(s, c + side * 40, 48, 2.2, "#9fd0ff")
    cockpit(s, c, 40, 5, 10)
    s.shine(c - 4, 24, 1.8, 6, 6)


def ship_06(s, a, c):
    """Stealthy needle: a long thin blade hull, slim swept wings, a slit canopy, cyan running lights."""
    stealth_top, stealth_bottom = "#c9d5ea", "#6e80a3"
    engines(s, (c,), 106, 8, 11, 99, 8)
    wing = [(c + 5, 48), (c + 38, 84), (c + 40, 92), (c + 7, 88)]
    for pts in (wing, mirror_x(wing, c)):
        s.path(poly(pts), fill=s.linear(0, 48, 0, 92, [(0, "#8fa2c4"), (1, "#44557a")]))
    for side in (-1, 1):
        s.path(f"M{c + side * 9} 60 L{c + side * 35} 87", stroke=a, width=2.2)
    canard = [(c + 4, 30), (c + 14, 40), (c + 13, 44), (c + 5, 42)]
    for pts in (canard, mirror_x(canard, c)):
        s.path(poly(pts), fill=s.linear(0, 30, 0, 44, [(0, "#8fa2c4"), (1, "#44557a")]), width=2.5)
    fins = [(c + 6, 86), (c + 16, 104), (c + 14, 108), (c + 6, 102)]
    for pts in (fins, mirror_x(fins, c)):
        s.path(poly(pts), fill=s.linear(0, 86, 0, 108, [(0, "#8fa2c4"), (1, "#44557a")]), width=2.5)
    s.path(sym(c, (0, 3), [("L", (3, 18)), ("L", (6, 46)), ("L", (7, 92)), ("L", (5, 100)), ("L", (0, 100))]),
           fill=s.linear(0, 3, 0, 100, [(0, stealth_top), (1, stealth_bottom)]))
    s.path(f"M{c} 10 L{c} 94", stroke=a, width=1.2, opacity=0.8)
    s.path(f"M{c - 2.5} 36 Q{c} 26 {c + 2.5} 36 L{c + 2.5} 52 Q{c} 56 {c - 2.5} 52 Z", fill=GLASS_OUT, width=2)
    s.path(f"M{c - 1} 34 L{c - 1} 46", stroke="#a8f0ff", width=1.2, opacity=0.9)
    for side in (-1, 1):
        glow_dot(s, c + side * 39, 89, 1.6, a)
    s.shine(c - 2, 24, 1, 6, 0, opacity=0.55)


def ship_07(s, a, c):
    """Armoured tank: an eight-sided hull, layered shoulder armour, stubby cannons, four engines."""
    engines(s, [c + dx for dx in (-21, -8, 8, 21)], 104, 9, 12, 96, 9)
    shoulder = [(c + 22, 28), (c + 44, 32), (c + 54, 44), (c + 55, 80), (c + 46, 94), (c + 24, 94)]
    for pts in (shoulder, mirror_x(shoulder, c)):
        s.path(poly(pts), fill=accent_fill(s, a, 28, 94), width=3.5)
    # stubby cannons on the shoulders
    for side in (-1, 1):
        x = c + side * 40
        s.rect(x - 4, 14, 8, 24, rx=2, fill=s.linear(0, 14, 0, 38, [(0, "#8da0c4"), (1, "#47577a")]), width=2.5)
        s.circle(x, 42, 7, fill=hull_fill(s, 35, 49), width=2.5)
    # armour plates stacked on the shoulders
    for side in (-1, 1):
        for k in range(3):
            y = 54 + k * 12
            s.path(f"M{c + side * 28} {y} L{c + side * 52} {y + 2}", stroke=dark(a, 0.35), width=2.5)
        for y in (50, 86):
            s.circle(c + side * 48, y, 1.8, fill=light(a, 0.5), stroke=None)
    s.path(sym(c, (0, 10), [("L", (15, 13)), ("L", (25, 26)), ("L", (27, 82)), ("L", (21, 97)), ("L", (0, 99))]),
           fill=hull_fill(s, 10, 99), width=3.5)
    # front armour chevron
    s.path(sym(c, (0, 14), [("L", (13, 17)), ("L", (21, 28)), ("L", (0, 36))]), fill=light(a, 0.55), width=2.5)
    s.rect(c - 10, 60, 20, 28, rx=3, fill=accent_fill(s, a, 60, 88), width=2.5)
    for y in (67, 74, 81):
        line(s, c - 10, y, c + 10, y, width=1.5, opacity=0.5)
    cockpit(s, c, 47, 8, 8)
    s.shine(c - 13, 28, 2.5, 8, 30)


def ship_08(s, a, c):
    """Radiant flagship: a long spear hull in a halo ring, two layers of wings with gold trim, a shining
    core and three engines."""
    # halo ring behind the ship
    s.circle(c, 58, 40, stroke="#bff4ff", width=7, opacity=0.25)
    s.circle(c, 58, 40, stroke="#e8fbff", width=2.5, opacity=0.7)
    engines(s, (c,), 104, 12, 13, 95, 10)
    engines(s, (c - 19, c + 19), 96, 8, 10, 89, 8)
    rear = [(c + 10, 46), (c + 55, 76), (c + 57, 90), (c + 40, 86), (c + 12, 90)]
    for pts in (rear, mirror_x(rear, c)):
        s.path(poly(pts), fill=accent_fill(s, a, 46, 90))
    for side in (-1, 1):
        s.path(f"M{c + side * 14} 52 L{c + side * 54} 78", stroke=GOLD, width=2.5)
    front = [(c + 9, 30), (c + 34, 42), (c + 38, 52), (c + 26, 52), (c + 11, 58)]
    for pts in (front, mirror_x(front, c)):
        s.path(poly(pts), fill=s.linear(0, 30, 0, 58, [(0, HULL_TOP), (1, light(a, 0.2))]))
    for side in (-1, 1):
        s.path(f"M{c + side * 12} 34 L{c + side * 33} 45", stroke=GOLD, width=2)
        glow_dot(s, c + side * 52, 84, 2, "#bff4ff")
    s.path(sym(c, (0, 3), [("C", (5, 12), (11, 26), (11, 40)), ("L", (13, 70)), ("L", (10, 92)), ("L", (6, 99)),
                           ("L", (0, 99))]), fill=hull_fill(s, 3, 99))
    s.path(sym(c, (0, 12), [("L", (3, 22)), ("L", (0, 26))]), fill=GOLD, width=1.5)
    # radiant core
    s.circle(c, 68, 9, fill="#bff4ff", stroke=None, opacity=0.35)
    s.circle(c, 68, 6.5, fill=s.radial(c - 2, 66, 8, [(0, "#ffffff"), (0.5, "#aaf4ff"), (1, "#3aa0ff")]),
             width=2.5)
    for k in range(4):
        ang = 45 + k * 90
        x1, y1 = c + 8 * math.cos(math.radians(ang)), 68 + 8 * math.sin(math.radians(ang))
        x2, y2 = c + 11 * math.cos(math.radians(ang)), 68 + 11 * math.sin(math.radians(ang))
        s.path(f"M{f(x1)} {f(y1)} L{f(x2)} {f(y2)}", stroke=GOLD, width=2)
    cockpit(s, c, 36, 5.5, 9)
    s.shine(c - 5, 18, 1.6, 6, 10)


# ---- drones (60 x 60) --------------------------------------------------------------------------
# Each draws on its canvas s in its accent colour a.

def pod(s, x, y, r, accent):
    s.circle(x, y, r, fill=s.linear(0, y - r, 0, y + r, [(0, HULL_TOP), (1, HULL_BOTTOM)]), width=2.5)
    s.circle(x, y, r * 0.42, fill=accent, stroke=None)


def strut(s, x1, y1, x2, y2, w=6):
    s.path(f"M{f(x1)} {f(y1)} L{f(x2)} {f(y2)}", stroke=OUTLINE, width=w)
    s.path(f"M{f(x1)} {f(y1)} L{f(x2)} {f(y2)}", stroke="#dfe9f7", width=w - 3.5)


def core(s, x, y, r, accent):
    s.circle(x, y, r, fill=s.radial(x - r * 0.35, y - r * 0.4, r * 1.4, [(0, light(accent, 0.35)), (1, dark(accent, 0.3))]),
             width=2.5)


def eye(s, x, y, r):
    s.circle(x, y, r * 1.6, fill=FLAME_OUT, stroke=None, opacity=0.3)
    s.circle(x, y, r, fill=FLAME_MID, width=2)
    s.circle(x, y, r * 0.45, fill=FLAME_IN, stroke=None)


def drone_01(s, a):
    """Orb drone: a round core with three pods and a warm eye."""
    pts = [(30 + 18 * math.cos(math.radians(ang)), 31 + 18 * math.sin(math.radians(ang))) for ang in (-90, 30, 150)]
    for x, y in pts:
        strut(s, 30, 31, x, y)
    for x, y in pts:
        pod(s, x, y, 6.5, a)
    core(s, 30, 31, 12, a)
    eye(s, 30, 31, 4.5)
    s.shine(25, 25, 3.5, 2, -30)


def drone_02(s, a):
    """Quad drone: a small square body on four thruster rings."""
    pts = [(30 + sx * 16, 30 + sy * 16) for sx, sy in ((-1, -1), (1, -1), (1, 1), (-1, 1))]
    for x, y in pts:
        strut(s, 30, 30, x, y)
    for x, y in pts:
        s.circle(x, y, 8, fill=s.linear(0, y - 8, 0, y + 8, [(0, HULL_TOP), (1, HULL_BOTTOM)]), width=2.5)
        s.circle(x, y, 4.5, fill=dark(a, 0.35), width=1.5)
        s.circle(x, y, 1.8, fill=FLAME_MID, stroke=None)
    s.rect(20, 20, 20, 20, rx=5, fill=s.linear(0, 20, 0, 40, [(0, light(a, 0.3)), (1, dark(a, 0.3))]), width=2.5)
    s.rect(26, 16, 8, 6, rx=2, fill="#8da0c4", width=2)
    eye(s, 30, 30, 3.8)
    s.shine(25, 24, 3, 1.6, -30)


def drone_03(s, a):
    """Twin-pod drone: two gun pods side by side joined over a flat hull."""
    for side in (-1, 1):
        flame(s, 30 + side * 15, 48, 6, 8, soft=False)
    s.path(poly([(14, 28), (46, 28), (42, 40), (18, 40)]), fill=s.linear(0, 28, 0, 40, [(0, light(a, 0.3)), (1, dark(a, 0.3))]),
           width=2.5)
    for side in (-1, 1):
        x = 30 + side * 15
        s.rect(x - 2, 6, 4, 10, rx=1.5, fill="#8da0c4", width=2)
        s.path(f"M{x - 6} 48 L{x - 6} 20 Q{x - 6} 12 {x} 12 Q{x + 6} 12 {x + 6} 20 L{x + 6} 48 Z",
               fill=s.linear(0, 12, 0, 48, [(0, HULL_TOP), (1, HULL_BOTTOM)]), width=2.5)
        s.rect(x - 3, 24, 6, 14, rx=2, fill=a, stroke=None)
    eye(s, 30, 34, 3.5)
    s.shine(13, 20, 1.5, 5, 0)


def drone_04(s, a):
    """Delta drone: a tiny arrowhead fighter with three lit tips."""
    flame(s, 30, 47, 8, 10)
    s.path(sym(30, (0, 6), [("L", (22, 46)), ("L", (14, 50)), ("L", (0, 44))]),
           fill=s.linear(0, 6, 0, 50, [(0, light(a, 0.3)), (1, dark(a, 0.3))]))
    s.path(sym(30, (0, 12), [("L", (7, 34)), ("L", (5, 44)), ("L", (0, 44))]),
           fill=s.linear(0, 12, 0, 44, [(0, HULL_TOP), (1, HULL_BOTTOM)]), width=2.5)
    for x, y in ((30, 9), (9, 47), (51, 47)):
        glow_dot(s, x, y, 1.6, "#dffbff", core="#ffffff")
    cockpit(s, 30, 30, 3, 5, width=2)


def drone_05(s, a):
    """Ring drone: a halo ring with four nodes around a floating core."""
    s.circle(30, 30, 19, stroke=OUTLINE, width=8)
    s.circle(30, 30, 19, stroke=s.linear(0, 11, 0, 49, [(0, light(a, 0.45)), (1, dark(a, 0.2))]), width=4)
    for ang in (-90, 0, 90, 180):
        x, y = 30 + 19 * math.cos(math.radians(ang)), 30 + 19 * math.sin(math.radians(ang))
        s.circle(x, y, 5, fill=s.linear(0, y - 5, 0, y + 5, [(0, HULL_TOP), (1, HULL_BOTTOM)]), width=2.5)
        s.circle(x, y, 2, fill=a, stroke=None)
    core(s, 30, 30, 8, a)
    eye(s, 30, 30, 3)
    s.shine(23, 14, 4, 1.6, -25, opacity=0.55)


def drone_06(s, a):
    """Crescent drone: a curved shield blade that guards the ship, two horn tips, an eye in the middle."""
    d = sym(30, (0, 26), [("Q", (16, 25), (25, 7)), ("L", (28, 11)), ("Q", (27, 38), (10, 46)), ("Q", (5, 48), (0, 48))])
    s.path(d, fill=s.linear(0, 7, 0, 48, [(0, light(a, 0.35)), (1, dark(a, 0.3))]), width=2.5)
    s.path(sym(30, (0, 31), [("Q", (15, 30), (23, 17)), ("Q", (20, 38), (0, 42))]), fill=HULL_TOP, stroke=None,
           opacity=0.45)
    for side in (-1, 1):
        glow_dot(s, 30 + side * 26, 9, 1.6, "#dffbff")
    s.circle(30, 36, 7, fill=s.linear(0, 29, 0, 43, [(0, HULL_TOP), (1, HULL_BOTTOM)]), width=2.5)
    eye(s, 30, 36, 3.2)
    s.shine(11, 24, 1.5, 5, 20)


def drone_07(s, a):
    """Prism drone: a tall crystal diamond, lit from inside, with two swept side fins."""
    for side in (-1, 1):
        fin = [(30 + side * 6, 24), (30 + side * 24, 34), (30 + side * 25, 40), (30 + side * 8, 38)]
        s.path(poly(fin), fill=s.linear(0, 24, 0, 40, [(0, HULL_TOP), (1, HULL_BOTTOM)]), width=2.5)
        glow_dot(s, 30 + side * 24, 38, 1.4, "#dffbff")
    flame(s, 30, 50, 6, 8, soft=False)
    s.path(poly([(30, 3), (42, 28), (30, 52), (18, 28)]),
           fill=s.linear(0, 3, 0, 52, [(0, light(a, 0.5)), (0.5, a), (1, dark(a, 0.35))]), width=2.5)
    s.path("M30 5 L30 50", stroke=dark(a, 0.35), width=1.5, opacity=0.6)
    s.path("M19 28 L41 28", stroke=dark(a, 0.35), width=1.5, opacity=0.6)
    glow_dot(s, 30, 28, 3, "#cffaff")
    s.shine(25, 18, 1.6, 6, 25, opacity=0.6)


def drone_08(s, a):
    """Star drone: a four-pointed radiant star that spins, gold-tipped, with a bright heart."""
    s.circle(30, 30, 20, fill="#bff8f0", stroke=None, opacity=0.15)
    s.path(poly(star(30, 30, 20, 9, 4, -45)), fill=s.linear(0, 10, 0, 50, [(0, HULL_TOP), (1, HULL_BOTTOM)]),
           width=2.5)
    s.path(poly(star(30, 30, 26, 10.5, 4, -90)), fill=s.linear(0, 4, 0, 56, [(0, light(a, 0.35)), (1, dark(a, 0.3))]),
           width=2.5)
    for x, y in ((30, 5), (55, 30), (30, 55), (5, 30)):
        s.circle(x, y, 2.4, fill=GOLD, width=1.5)
    core(s, 30, 30, 7, a)
    s.circle(30, 30, 3.2, fill="#ffffff", stroke=None)
    s.shine(28, 14, 1.3, 4.5, 10)


# ---- player bullets (light, slightly see-through) ---------------------------------------------

P_RIM = "#1c3466"


def capsule(x, y, w, h):
    r = w / 2
    return (f"M{f(x)} {f(y + r)} Q{f(x)} {f(y)} {f(x + r)} {f(y)} Q{f(x + w)} {f(y)} {f(x + w)} {f(y + r)} "
            f"L{f(x + w)} {f(y + h - r)} Q{f(x + w)} {f(y + h)} {f(x + r)} {f(y + h)} "
            f"Q{f(x)} {f(y + h)} {f(x)} {f(y + h - r)} Z")


def player_basic():
    s = Svg(12, 26)
    s.path(capsule(1, 1, 10, 24), fill="#5fd8ff", stroke=None, opacity=0.35)
    s.path(capsule(2.5, 2.5, 7, 21), fill=s.linear(0, 2, 0, 24, [(0, "#ffffff"), (0.5, "#b4f0ff"), (1, "#5fc0ff", 0.6)]),
           stroke=P_RIM, width=1.5, opacity=0.9)
    s.path(capsule(4.5, 4, 3, 11), fill="#ffffff", stroke=None, opacity=0.9)
    return s


def player_heavy():
    s = Svg(20, 30)
    s.path("M10 1 Q19 8 19 17 Q19 29 10 29 Q1 29 1 17 Q1 8 10 1 Z", fill="#5fb8ff", stroke=None, opacity=0.35)
    s.path("M10 3 Q17 9 17 17 Q17 27 10 27 Q3 27 3 17 Q3 9 10 3 Z",
           fill=s.linear(0, 3, 0, 27, [(0, "#ffffff"), (0.45, "#8fd4ff"), (1, "#2f6cff", 0.7)]),
           stroke=P_RIM, width=2, opacity=0.9)
    s.path("M10 7 Q13.5 11 13.5 16 Q13.5 21 10 21 Q6.5 21 6.5 16 Q6.5 11 10 7 Z", fill="#ffffff", stroke=None,
           opacity=0.9)
    return s


def player_spread():
    s = Svg(14, 14)
    s.circle(7, 7, 6.5, fill="#7fe8ff", stroke=None, opacity=0.35)
    s.path(poly([(7, 1.5), (12, 7), (7, 12.5), (2, 7)]),
           fill=s.radial(6, 5.5, 6, [(0, "#ffffff"), (1, "#35d0ff", 0.8)]), stroke=P_RIM, width=1.5, opacity=0.9)
    s.circle(7, 6.5, 1.8, fill="#ffffff", stroke=None)
    return s


def player_missile():
    s = Svg(14, 30)
    flame(s, 7, 23, 6, 7, soft=False)
    for side in (-1, 1):
        s.path(poly([(7 + side * 3, 15), (7 + side * 6.5, 22), (7 + side * 6.5, 25), (7 + side * 3, 23)]),
               fill="#3aa0ff", stroke=OUTLINE, width=1.5)
    s.path("M4 24 L4 8 Q4 2 7 1 Q10 2 10 8 L10 24 Z", fill=s.linear(0, 1, 0, 24, [(0, HULL_TOP), (1, HULL_BOTTOM)]),
           stroke=OUTLINE, width=1.8)
    s.path("M4 7 Q4 2 7 1 Q10 2 10 7 Z", fill="#35d0ff", stroke=None)
    s.path("M4 24 L4 8 Q4 2 7 1 Q10 2 10 8 L10 24 Z", stroke=OUTLINE, width=1.8)
    s.rect(4, 13, 6, 2, fill="#3aa0ff", stroke=None)
    return s


def player_laser():
    """Beam segment: every row is the same, so copies stack without seams."""
    s = Svg(20, 32)
    s.rect(0, 0, 20, 32, fill=s.linear(0, 0, 20, 0, [(0, "#3aa0ff", 0.3), (0.5, "#7fe8ff", 0.55), (1, "#3aa0ff", 0.3)]),
           stroke=None, opacity=0.6)
    s.rect(4, 0, 12, 32, fill=s.linear(4, 0, 16, 0, [(0, "#35d0ff"), (0.5, "#bff6ff"), (1, "#35d0ff")]),
           stroke=None, opacity=0.8)
    s.rect(7.5, 0, 5, 32, fill="#ffffff", stroke=None, opacity=0.95)
    s.rect(3.5, 0, 1.2, 32, fill=P_RIM, stroke=None, opacity=0.6)
    s.rect(15.3, 0, 1.2, 32, fill=P_RIM, stroke=None, opacity=0.6)
    return s


def player_plasma():
    s = Svg(24, 24)
    s.circle(12, 12, 11.5, fill="#9a8bff", stroke=None, opacity=0.25)
    s.circle(12, 12, 9.5, fill="#b6a8ff", stroke=None, opacity=0.35)
    s.circle(12, 12, 7.5, fill=s.radial(10.5, 10, 8, [(0, "#ffffff"), (0.45, "#d4f4ff"), (1, "#7f8cff", 0.8)]),
             stroke=P_RIM, width=1.5, opacity=0.9)
    s.path("M7 12 Q9 7 13 8 Q9 10 9 14 Z", fill="#ffffff", stroke=None, opacity=0.7)
    s.path("M17 12 Q15 17 11 16 Q15 14 15 10 Z", fill="#ffffff", stroke=None, opacity=0.5)
    return s


def player_wave():
    """A crescent front that travels up, horns trailing."""
    s = Svg(30, 16)
    d_out = "M1.5 13 Q15 -3 28.5 13 Q15 7 1.5 13 Z"
    s.path("M0.5 14.5 Q15 -5 29.5 14.5 Q15 10 0.5 14.5 Z", fill="#8fe6ff", stroke="#8fe6ff", width=1.5, opacity=0.4)
    s.path(d_out, fill=s.linear(0, 2, 0, 13, [(0, "#ffffff"), (1, "#7fe4ff", 0.8)]), stroke=P_RIM, width=1.3,
           opacity=0.9)
    s.path("M6 9 Q15 2 24 9 Q15 6 6 9 Z", fill="#ffffff", stroke=None, opacity=0.85)
    return s


def player_lightning():
    s = Svg(16, 30)
    bolt = [(11, 1), (2.5, 16), (7.5, 16), (4, 29), (14, 12), (9, 12), (14.5, 1)]
    s.path(poly(bolt), fill="#bfe4ff", stroke="#bfe4ff", width=4, opacity=0.35)
    s.path(poly(bolt), fill=s.linear(0, 1, 0, 29, [(0, "#ffffff"), (1, "#9fd8ff", 0.85)]), stroke=P_RIM, width=1.4,
           opacity=0.92)
    s.path("M11.8 3 L5.5 14.5 L7.5 14.5", stroke="#ffffff", width=1.2, opacity=0.9)
    return s


# ---- enemy bullets (bright core, dark rim, warm or toxic glow) --------------------------------

def enemy_round():
    s = Svg(22, 22)
    s.circle(11, 11, 10.5, fill="#ff4a2a", stroke=None, opacity=0.35)
    s.circle(11, 11, 8, fill=s.radial(10, 9.5, 8, [(0, "#fff6c8"), (0.45, "#ffb13a"), (1, "#ff3a1e")]),
             stroke="#3a0608", width=2.5)
    s.circle(10, 10, 3, fill="#ffffff", stroke=None, opacity=0.9)
    return s


def enemy_long():
    s = Svg(14, 30)
    s.path(capsule(0.5, 0.5, 13, 29), fill="#ff3a9a", stroke=None, opacity=0.35)
    s.path(capsule(2.5, 2.5, 9, 25), fill=s.linear(0, 2, 0, 28, [(0, "#ffe0f2"), (0.5, "#ff5ab4"), (1, "#c0136e")]),
           stroke="#33051c", width=2.2)
    s.path(capsule(5, 5, 4, 14), fill="#ffffff", stroke=None, opacity=0.9)
    return s


def enemy_big():
    s = Svg(34, 34)
    s.circle(17, 17, 16.5, fill="#ff5a1e", stroke=None, opacity=0.25)
    s.circle(17, 17, 14.5, fill="#ff7a2a", stroke=None, opacity=0.35)
    s.circle(17, 17, 12, fill=s.radial(15, 14.5, 12.5, [(0, "#ffffff"), (0.3, "#ffe27a"), (0.7, "#ff8a1e"), (1, "#d9300e")]),
             stroke="#3a0a04", width=3)
    s.circle(17, 17, 8.5, stroke="#fff2b0", width=1.2, opacity=0.6)
    s.ellipse(13.5, 12.5, 3.5, 2.2, fill="#ffffff", stroke=None, opacity=0.85, transform="rotate(-35 13.5 12.5)")
    return s


def enemy_star():
    s = Svg(26, 26)
    s.circle(13, 13, 12.5, fill="#9cff3a", stroke=None, opacity=0.28)
    s.path(poly(star(13, 13, 11, 5.2, 5)), fill=s.radial(12.5, 12, 10, [(0, "#f8ffd0"), (0.45, "#b6ff3a"), (1, "#4fc814")]),
           stroke="#102a04", width=2.2)
    s.circle(13, 13, 2.8, fill="#ffffff", stroke=None, opacity=0.95)
    return s


def enemy_laser():
    """Beam segment: every row is the same, so copies stack without seams."""
    s = Svg(20, 32)
    s.rect(0, 0, 20, 32, fill=s.linear(0, 0, 20, 0, [(0, "#ff2a5a", 0.3), (0.5, "#ff5a7a", 0.6), (1, "#ff2a5a", 0.3)]),
           stroke=None, opacity=0.7)
    s.rect(3.5, 0, 13, 32, fill="#3a0612", stroke=None)
    s.rect(5.5, 0, 9, 32, fill=s.linear(5.5, 0, 14.5, 0, [(0, "#ff3a4a"), (0.5, "#ffd0a0"), (1, "#ff3a4a")]), stroke=None)
    s.rect(8, 0, 4, 32, fill="#fffbe8", stroke=None)
    return s


# ---- effects -----------------------------------------------------------------------------------

def soft_disc(s, cx, cy, r, colour, layers=5, peak=1.0):
    """A round blob whose edge fades out: nested discs, each shaded from full at its centre to 30 % at
    its rim, so the small steps at the rims blur into one smooth falloff."""
    for k in range(layers):
        rk = r * (1 - 0.78 * k / layers)
        g = s.radial(cx, cy, rk, [(0, colour), (1, colour, 0.3)])
        s.circle(cx, cy, rk, fill=g, stroke=None, opacity=round(min(1.0, peak * 1.5 / layers), 2))


def puff(s, lumps, rim, grow, rim_opacity, stops, opacity=None):
    """Round lumps (x, y, r) over a rim of the same lumps grown by `grow`, each lump shaded from its
    upper left by `stops`: smoke, fire."""
    for x, y, r in lumps:
        s.circle(x, y, r + grow, fill=rim, stroke=None, opacity=rim_opacity)
    for x, y, r in lumps:
        s.circle(x, y, r, fill=s.radial(x - r * 0.3, y - r * 0.4, r * 1.3, stops), stroke=None, opacity=opacity)


def spark():
    """A soft round particle, white so that the emitter can tint it."""
    s = Svg(16, 16)
    soft_disc(s, 8, 8, 8, "#ffffff", layers=6, peak=1.2)
    s.circle(8, 8, 3.5, fill=s.radial(8, 8, 3.5, [(0, "#ffffff"), (1, "#ffffff", 0.5)]), stroke=None)
    return s


def glow():
    """A large soft white light for additive blending (muzzle flashes, pickups, explosions)."""
    s = Svg(64, 64)
    soft_disc(s, 32, 32, 32, "#ffffff", layers=12, peak=0.9)
    s.circle(32, 32, 13, fill=s.radial(32, 32, 13, [(0, "#ffffff"), (1, "#ffffff", 0.3)]), stroke=None, opacity=0.6)
    s.circle(32, 32, 8, fill=s.radial(32, 32, 8, [(0, "#ffffff"), (1, "#ffffff", 0.3)]), stroke=None, opacity=0.7)
    return s


def smoke():
    """A lumpy grey puff; tint and fade it per particle."""
    s = Svg(48, 48)
    puff(s, [(24, 24, 16), (15, 27, 10), (33, 26, 11), (22, 15, 10), (30, 34, 9), (17, 34, 8)], "#8a93a6", 4, 0.18,
         [(0, "#d8dde6"), (1, "#7a8397", 0.7)], opacity=0.55)
    s.circle(20, 17, 4, fill="#ffffff", stroke=None, opacity=0.25)
    return s


def shield():
    """A bubble drawn around the ship: see-through body, bright rim, one glint."""
    s = Svg(160, 160)
    s.circle(80, 80, 77, stroke="#6fe8ff", width=5, opacity=0.3)
    s.circle(80, 80, 72, fill=s.radial(80, 80, 72, [(0, "#35d0ff", 0.3), (0.7, "#5fd8ff", 0.45), (1, "#bff6ff", 0.9)]),
             stroke=None, opacity=0.5)
    s.circle(80, 80, 72, stroke="#dffbff", width=3, opacity=0.85)
    s.circle(80, 80, 66, stroke="#7fe8ff", width=2, opacity=0.4)
    s.path("M30 58 Q40 30 70 22", stroke="#ffffff", width=6, opacity=0.55)
    s.circle(28, 70, 3, fill="#ffffff", stroke=None, opacity=0.5)
    s.path("M128 110 Q118 126 100 134", stroke="#ffffff", width=3, opacity=0.3)
    return s


def engine_flame():
    """The flame behind an engine, pointing down; its top edge sits at the nozzle."""
    s = Svg(24, 48)
    s.path("M2 2 Q0 24 12 47 Q24 24 22 2 Z", fill=FLAME_OUT, stroke=None, opacity=0.35)
    s.path("M4 2 Q3 20 12 42 Q21 20 20 2 Z", fill=s.linear(0, 2, 0, 42, [(0, "#ffb347"), (1, FLAME_OUT, 0.6)]),
           stroke=None, opacity=0.9)
    s.path("M7 2 Q6 15 12 32 Q18 15 17 2 Z", fill=s.linear(0, 2, 0, 32, [(0, "#fff2c4"), (1, "#ffc24a", 0.8)]),
           stroke=None)
    s.path("M9.5 2 Q9 9 12 20 Q15 9 14.5 2 Z", fill="#ffffff", stroke=None, opacity=0.9)
    return s



# ---- rank trims ---------------------------------------------------------------------------------
# The colour of each rank, D to S.
RANK_COLOURS = ["#9aa3b5", "#5fe08a", "#4aa8ff", "#c07bff", "#ffc83a"]


def rank_trim(rank):
    """The trim a ship or drone wears for its rank: a chevron under the body in the rank's colour,
    with one diamond for each rank above D."""
    colour = RANK_COLOURS[rank]
    s = Svg(80, 40)
    s.path("M6 6 L40 30 L74 6", stroke=OUTLINE, width=11)
    s.path("M6 6 L40 30 L74 6", stroke=s.linear(0, 0, 0, 30, [(0, light(colour, 0.35)), (1, colour)]), width=6)
    s.path("M14 9 L40 27", stroke="#ffffff", width=2, opacity=0.45)
    for k in range(rank):
        cx = 40 + (k - (rank - 1) / 2) * 12
        s.path(f"M{f(cx)} 31 L{f(cx + 5)} 36 L{f(cx)} 41 L{f(cx - 5)} 36 Z".replace(" 41", " 39.5"),
               fill=light(colour, 0.2), stroke=OUTLINE, width=1.5)
    return s


# ---- output ------------------------------------------------------------------------------------

def sprites():
    out = {}
    ships = [ship_01, ship_02, ship_03, ship_04, ship_05, ship_06, ship_07, ship_08]
    drones = [drone_01, drone_02, drone_03, drone_04, drone_05, drone_06, drone_07, drone_08]
    for n, draw in enumerate(ships, 1):
        s = out[f"Ships/Ship_{n:02d}"] = Svg(120, 120)
        draw(s, SHIP_ACCENTS[n - 1], 60)
    for n, draw in enumerate(drones, 1):
        s = out[f"Drones/Drone_{n:02d}"] = Svg(60, 60)
        draw(s, DRONE_ACCENTS[n - 1])
    bullets = {
        "Player_Basic": player_basic, "Player_Heavy": player_heavy, "Player_Spread": player_spread,
        "Player_Missile": player_missile, "Player_Laser": player_laser, "Player_Plasma": player_plasma,
        "Player_Wave": player_wave, "Player_Lightning": player_lightning,
        "Enemy_Round": enemy_round, "Enemy_Long": enemy_long, "Enemy_Big": enemy_big, "Enemy_Star": enemy_star,
        "Enemy_Laser": enemy_laser,
    }
    for name, make in bullets.items():
        out[f"Bullets/{name}"] = make()
    effects = {"Spark": spark, "Glow": glow, "Smoke": smoke, "Shield": shield, "EngineFlame": engine_flame}
    for name, make in effects.items():
        out[f"Effects/{name}"] = make()
    for rank in range(5):
        out[f"Ranks/Trim_Lv{rank}"] = rank_trim(rank)
    return out


def write_sprites(out):
    """Writes each sprite of the name -> Svg map under assets/Sprites."""
    for name, sprite in out.items():
        genlib.write_text(os.path.join(ROOT, name + ".svg"), sprite.text())


def main():
    write_sprites(sprites())


if __name__ == "__main__":
    main()
