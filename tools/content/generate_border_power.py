#!/usr/bin/env python3
"""Writes the super-mode frame looks of each ship on the battle overlay.

- Data/BorderPowerData: one PowerShip per ship (Ship_01 .. Ship_08): the sprite of the frame's
  sides and of its top band, the template of the piece that sits in the bottom band, and the
  colour of the glow over the whole screen.
- Prefabs/UI/PowerBot/Ship_NN: that bottom piece, the ship's icon between two wings in the
  ship's colour.

    python3 tools/content/generate_border_power.py
"""
import json
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import genlib  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")

SHIP_IDS = {n: 48 + 2 * n for n in range(1, 9)}  # Ship_01 is 50, Ship_02 52, ...
# Per ship: the top band's ribbon and the colour of the frame's glow.
LOOKS = {
    1: ("Blue", "#6fd0ff40"),
    2: ("Purple", "#c07bff40"),
    3: ("Gold", "#ffd75a40"),
    4: ("Green", "#7cf09a40"),
    5: ("Gold", "#ff9b5a40"),
    6: ("Blue", "#5ae8ff40"),
    7: ("Purple", "#ff6fd840"),
    8: ("Green", "#c8ff6f40"),
}
SIDES = {"Blue": "Sprites/UI/ProgressFill", "Purple": "Sprites/UI/ProgressFill", "Gold": "Sprites/UI/Overlay/HazardLine",
         "Green": "Sprites/UI/ProgressFill"}


def write(rel, data):
    genlib.write_json(os.path.join(ASSETS, rel + ".json"), data)


def image(name, rect, sprite, colour=None):
    comp = {"type": "Image", "sprite": sprite, "raycastTarget": False}
    if colour:
        comp["color"] = colour
    return {"name": name, "components": [dict({"type": "RectTransform"}, **rect), comp]}


def bottom_piece(n, ribbon, glow):
    solid = glow[:7] + "ff"
    centre = {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [110, 110], "anchoredPosition": [0, 10]}
    return {
        "name": "PowerBot_Ship_%02d" % n,
        "components": [{"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
                        "sizeDelta": [420, 110], "anchoredPosition": [0, 0]}],
        "children": [
            image("WingLeft", {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [150, 40],
                               "anchoredPosition": [-120, 0]}, "Sprites/UI/Overlay/Ribbon" + ribbon, solid),
            image("WingRight", {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [150, 40],
                                "anchoredPosition": [120, 0]}, "Sprites/UI/Overlay/Ribbon" + ribbon, solid),
            image("Glow", centre, "Sprites/UI/Overlay/SuperGlow", solid),
            image("Ship", centre, "Sprites/Icons/Ship_%02d" % n),
        ],
    }


def main():
    ships = []
    for n, (ribbon, glow) in LOOKS.items():
        write("Prefabs/UI/PowerBot/Ship_%02d" % n, bottom_piece(n, ribbon, glow))
        ships.append({"id": SHIP_IDS[n], "spriteBorder": SIDES[ribbon], "spriteTop": "Sprites/UI/Overlay/Ribbon" + ribbon,
                      "objBot": "Prefabs/UI/PowerBot/Ship_%02d" % n, "colorPlusBorder": glow})
    write("Data/BorderPowerData", {"PowerShips": ships})


if __name__ == "__main__":
    main()
