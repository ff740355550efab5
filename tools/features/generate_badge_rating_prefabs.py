#!/usr/bin/env python3
"""Writes the rating prompt's template, assets/Prefabs/Features/RatePopup.json, from the existing
UI sprites: a panel with five star buttons (an empty star lit by its Icon child) and a later
button.

    python3 tools/features/generate_badge_rating_prefabs.py

The popup stack lists the prompt (assets/Prefabs/UI/HUDPopup.json). The red dots of the home
tabs and buttons are part of the home templates (tools/home/generate_home_prefabs.py, BADGES).
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import genlib  # noqa: E402
from genlib import button, img, label, node, panel, pinned, stretch, txt  # noqa: E402

home = genlib.tool("home/generate_home_prefabs.py")
write = home.write

F = "Prefabs/Features/"


def star(name, x, size):
    return node(name, [pinned(x, 0, size, size), img(home.HOME + "StarEmpty", aspect=True),
                       {"type": "ButtonRate", "imgIcon": "Icon"}],
                [node("Icon", [stretch(), img(home.HOME + "Star", raycast=False, aspect=True)], active=False)])


def rate_popup():
    p = panel(960, 700, 0, "Title", "RATE US")
    p["children"] += [
        label("Question", "ENJOYING ZENTRIX?", 0, -200, 880, 80, 56, ay=1, color="#ffe27aff"),
        label("Content", "Tap a star to tell us how you like the game.", 0, -300, 860, 120, 40, ay=1, bold=False, outline=None),
        genlib.star_row(-110, star),
        button("ButtonGrey", "BtnLater", "MAYBE LATER", 0, 90, 420, 100, ay=0, size=40),
    ]
    return node("RatePopup", [stretch(), img(color="#040614cc"),
                              {"type": "RatePopup", "isInitStart": False, "rectPopup": "Panel",
                               "lstBtnStart": genlib.star_paths(),
                               "txtMaybeLate": "Panel/BtnLater"}],
                [p], active=False)


def main():
    write(F + "RatePopup", rate_popup())


if __name__ == "__main__":
    main()
