"""What the asset generators under tools/ share: where the assets are, writing a JSON or SVG file
in the game's format with the name of the generator that wrote it, the SVG opening tag and the
colour mixing of the art direction.

Every JSON file a generator writes opens with a "generator" field naming the script (the loaders
read their own fields and pass over this one); every SVG opens with a comment that does the same.
A file that one generator writes and a later one reads and writes again names both, "a + b".

    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    import genlib  # noqa: E402

    genlib.write_json(os.path.join(genlib.ASSETS, "Data", "PathsData.json"), data)
    genlib.write_text(os.path.join(genlib.ASSETS, "Sprites", "Icons", "Gem.svg"), svg_text)
"""
import json
import math
import os
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
ASSETS = os.path.join(ROOT, "assets")
STAMP = "generator"


def generator():
    """The running generator, as a path from the repository root: tools/art/generate_enemy_art.py."""
    main = getattr(sys.modules.get("__main__"), "__file__", None) or sys.argv[0]
    return os.path.relpath(os.path.abspath(main), ROOT).replace(os.sep, "/")


def stamped(data):
    """The object with the generator's field in front (naming an earlier writer too)."""
    if not isinstance(data, dict):
        return data
    writers = [w for w in str(data.get(STAMP) or "").split(" + ") if w]
    if generator() not in writers:
        writers.append(generator())
    out = {STAMP: " + ".join(writers)}
    out.update((k, v) for k, v in data.items() if k != STAMP)
    return out


def unstamped(data):
    """The object as a generator reads it back: without the generator's field."""
    if isinstance(data, dict) and STAMP in data:
        return {k: v for k, v in data.items() if k != STAMP}
    return data


def json_text(data, indent=1, ensure_ascii=True):
    return json.dumps(stamped(data), indent=indent, ensure_ascii=ensure_ascii) + "\n"


def svg_stamp(text):
    """The SVG text with the generator's comment ahead of its opening tag."""
    if text.startswith("<!-- written by "):
        return text
    return "<!-- written by %s -->\n%s" % (generator(), text)


def write_text(path, text, encoding=None):
    """Writes a file under the assets, making its folder; an SVG gets the generator's comment."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if path.endswith(".svg"):
        text = svg_stamp(text)
    with open(path, "w", encoding=encoding) as fh:
        fh.write(text)


def write_json(path, data, indent=1, ensure_ascii=True, encoding=None):
    write_text(path, json_text(data, indent=indent, ensure_ascii=ensure_ascii), encoding=encoding)


def svg_open(w, h):
    """The opening tag of a w by h picture, in pixels."""
    return '<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">' % (w, h, w, h)


# ---- colours ----------------------------------------------------------------------------------

def mix(hex_color, target, t):
    c = [int(hex_color[i:i + 2], 16) for i in (1, 3, 5)]
    g = [int(target[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(a + (b - a) * t):02x}" for a, b in zip(c, g))


def light(c, t=0.45):
    return mix(c, "#ffffff", t)


def dark(c, t=0.45):
    return mix(c, "#000000", t)


# ---- skeleton animation keys --------------------------------------------------------------------

EASE = [0.42, 0, 0.58, 1]


def eased_keys(what, values, times):
    """One bone timeline: a key per (time, value), each but the last eased; `what` "rotate" takes
    angles, "translate" and "scale" (x, y) pairs."""
    out = []
    for i, (t, v) in enumerate(zip(times, values)):
        k = {"time": t}
        if what == "rotate":
            k["angle"] = v
        else:
            k["x"], k["y"] = v
        if i + 1 < len(times):
            k["curve"] = EASE
        out.append(k)
    return out


# ---- the template skeleton of a page ----------------------------------------------------------
# The pieces every page template is made of: rect transforms, images, texts, objects, labels,
# buttons from the UI button templates, the backdrop and the panel with its header.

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


def stretch(**kw):
    return rt(stretch=True, **kw)


def background(sprite="Sprites/Backgrounds/Space", drift=False):
    """The page's backdrop; with drift, a veil of star dust runs slowly down over it for ever."""
    veil = [node("Drift", [stretch(), img("Sprites/Backgrounds/HomeDust", color="#ffffffc0", raycast=False),
                           {"type": "AutoMoveBackGround", "bgSpeed": 0.004}])] if drift else None
    return node("Background", [stretch(), img(sprite, raycast=False)], veil)


def panel(w, h, y=0, title=None, title_text=""):
    children = []
    if title:
        children.append(node("Header", [pinned(0, -10, 660, 130, 0.5, 1), img("Sprites/UI/PanelHeader", sliced=36, raycast=False)],
                             [node(title, [stretch(offsetMin=[20, 10], offsetMax=[-20, -6]), txt(title_text, 60, outline="#150a3aff", width=4)])]))
    return node("Panel", [pinned(0, y, w, h), img("Sprites/UI/Panel", sliced=44)], children)


def star_row(y, make, count=5, size=150, step=165):
    """The row "Stars" of a rating popup: count square buttons Star1, Star2, ... centred on the
    panel, step apart; make(name, x, size) builds one."""
    stars = [make("Star%d" % (i + 1), round((i - (count - 1) / 2) * step), size) for i in range(count)]
    return node("Stars", [pinned(0, y, 900, size)], stars)


def star_paths(count=5):
    """The star buttons' paths from the popup, in order, for its button list."""
    return ["Panel/Stars/Star%d" % (i + 1) for i in range(count)]


# ---- geometry -----------------------------------------------------------------------------------

def star(cx, cy, r_out, r_in, n=5, rot=-90):
    """The points of an n-pointed star, outer tip first."""
    out = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def rays(cx, cy, r, count, spread):
    """The path of a burst: `count` thin triangles from the centre, evenly turned, each
    `spread` degrees wide at its tip."""
    step = 360 / count
    out = []
    for i in range(count):
        a = math.radians(i * step)
        b = math.radians(i * step + spread)
        out.append("M%d %d L%.1f %.1f L%.1f %.1f Z" % (cx, cy, cx + r * math.cos(a), cy + r * math.sin(a),
                                                     cx + r * math.cos(b), cy + r * math.sin(b)))
    return " ".join(out)


def tool(rel):
    """Another generator under tools/, loaded as a module for its helpers and constants:

        home = genlib.tool("home/generate_home_prefabs.py")
    """
    import importlib.util
    name = os.path.splitext(os.path.basename(rel))[0]
    spec = importlib.util.spec_from_file_location(name, os.path.join(ROOT, "tools", rel))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module
