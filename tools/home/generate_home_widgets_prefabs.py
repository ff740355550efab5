#!/usr/bin/env python3
"""Writes small home templates under assets/Prefabs/Home/: DecriptionPopup (an item's
description and the player's stock of it; the popup stack, assets/Prefabs/UI/HUDPopup.json,
lists it), NegativePopup (a floating minus-five energy, spawned from its pool), the campaign
map's path dot and level lock (PathDot, LevelLock: what its CreateDot and CreateLock lay out),
a sensitivity slider bound to the preference "Sensitive" (SensitiveSlider) and a move-mode
button marker (ButtonMove).

    python3 tools/home/generate_home_widgets_prefabs.py
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import genlib  # noqa: E402
from genlib import img, label, node, pinned, stretch, txt  # noqa: E402

home = genlib.tool("home/generate_home_prefabs.py")
write = home.write


def decription_popup():
    return node("DecriptionPopup", [pinned(0, 0, 460, 220), img("Sprites/UI/TalkBox", sliced=48, raycast=False),
                                    {"type": "DecriptionPopup", "isInitStart": False, "txtStock": "Stock",
                                     "txtDecription": "Decription"}],
                [label("Stock", "Your Stock: 0", 0, -20, 420, 60, 36, ay=1, color="#ffe27aff"),
                 node("Decription", [stretch(offsetMin=[24, 20], offsetMax=[-24, -86]),
                                     txt("", 32, bold=False, align="UpperLeft", outline=None)])],
                active=False)


def negative_popup():
    return node("NegativePopup", [pinned(0, 0, 260, 90), {"type": "NegativePopup", "txtInfo": "Info", "timeDisappear": 5}],
                [node("Info", [stretch(), txt("", 56)])])


def path_dot():
    return node("PathDot", [pinned(0, 0, 30, 30, 0.5, 0), img(home.HOME + "PathDot", raycast=False)])


def level_lock():
    return node("Lock", [pinned(0, 0, 110, 110), img(home.HOME + "Lock", raycast=False)])


def sensitive_slider():
    s = home.slider("SensitiveSlider", 0, 0, 700)
    s["components"].append({"type": "SensitiveScript"})
    return s


def button_move():
    return node("ButtonMove", [pinned(0, 0, 340, 120), img("Sprites/UI/ButtonBlue", sliced=36), {"type": "ButtonMove", "buttonMove": "Offset"}],
                [node("Selected", [pinned(0, 0, 360, 140), img(home.HOME + "ModeSelected", sliced=30, raycast=False)]),
                 node("Title", [stretch(offsetMin=[24, 18], offsetMax=[-24, -6]), txt("DRAG", 44)])])


def main():
    write("Prefabs/Home/DecriptionPopup", decription_popup())
    write("Prefabs/Home/NegativePopup", negative_popup())
    write("Prefabs/Home/PathDot", path_dot())
    write("Prefabs/Home/LevelLock", level_lock())
    write("Prefabs/Home/SensitiveSlider", sensitive_slider())
    write("Prefabs/Home/ButtonMove", button_move())


if __name__ == "__main__":
    main()
