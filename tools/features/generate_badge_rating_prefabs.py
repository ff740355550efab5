#!/usr/bin/env python3
"""Writes the rating prompt's template, assets/Prefabs/Features/RatePopup.json, from the existing
UI sprites: a panel with five star buttons (an empty star lit by its Icon child) and a later
button.

    python3 tools/features/generate_badge_rating_prefabs.py

The popup stack lists the prompt (assets/Prefabs/UI/HUDPopup.json). The red dots of the home
tabs and buttons are part of the home templates (tools/home/generate_home_prefabs.py, BADGES).
"""
import importlib.util
import os

HERE = os.path.dirname(__file__)
module_spec = importlib.util.spec_from_file_location("home", os.path.join(HERE, "..", "home", "generate_home_prefabs.py"))
home = importlib.util.module_from_spec(module_spec)
module_spec.loader.exec_module(home)
node, pinned, img, txt, label, button, stretch, panel, write = (
    home.node, home.pinned, home.img, home.txt, home.label, home.button, home.stretch, home.panel, home.write)

F = "Prefabs/Features/"
STARS = 5
STAR_SIZE = 150
STAR_STEP = 165


def star(i):
    x = (i - (STARS - 1) / 2) * STAR_STEP
    return node("Star%d" % (i + 1), [pinned(round(x), 0, STAR_SIZE, STAR_SIZE), img(home.HOME + "StarEmpty", aspect=True),
                                     {"type": "ButtonRate", "imgIcon": "Icon"}],
                [node("Icon", [stretch(), img(home.HOME + "Star", raycast=False, aspect=True)], active=False)])


def rate_popup():
    p = panel(960, 700, 0, "Title", "RATE US")
    p["children"] += [
        label("Question", "ENJOYING ZENTRIX?", 0, -200, 880, 80, 56, ay=1, color="#ffe27aff"),
        label("Content", "Tap a star to tell us how you like the game.", 0, -300, 860, 120, 40, ay=1, bold=False, outline=None),
        node("Stars", [pinned(0, -110, 900, STAR_SIZE)], [star(i) for i in range(STARS)]),
        button("ButtonGrey", "BtnLater", "MAYBE LATER", 0, 90, 420, 100, ay=0, size=40),
    ]
    return node("RatePopup", [stretch(), img(color="#040614cc"),
                              {"type": "RatePopup", "isInitStart": False, "rectPopup": "Panel",
                               "lstBtnStart": ["Panel/Stars/Star%d" % (i + 1) for i in range(STARS)],
                               "txtMaybeLate": "Panel/BtnLater"}],
                [p], active=False)


def main():
    write(F + "RatePopup", rate_popup())


if __name__ == "__main__":
    main()
