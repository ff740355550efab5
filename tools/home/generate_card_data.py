#!/usr/bin/env python3
"""Generates the card collection of Zentrix, assets/Database/CardData.json, from a few tuning
numbers: seven cards (one per kind a card can be, drones aside), each with ten levels of three
effect values, and one upgrade table per rarity with a row per card level.

An effect grows from its first to its last level along a gentle curve; its variance (how far a
card drawn at random may stray from the value either way) is a share of the value, and none for
counts (kills, missiles), which the texts show as whole numbers. Upgrades need about 15 % more
experience and coins each level, and rarer cards need more of both.

Run from the repository root:  python3 tools/home/generate_card_data.py [assets-folder]
"""
import json
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import genlib  # noqa: E402

ASSETS = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets")

LEVELS = 10
EFFECTS = 3
STARS = ["Common", "Rare", "Epic", "Heroic", "Legend"]

# kind, rarity, name, description, icon, in-battle icon, effects: (first, last, variance share)
# in the order the card's texts read them; a missing effect is 0.
CARDS = [
    ("CombatPower", "Common", "Iron Resolve", "Adds combat power to the whole squad.",
     "Sprites/Icons/StatPower", "Sprites/Icons/StatDamage", [(40, 400, 0.1)]),
    ("Shield", "Rare", "Aegis Weave", "A stronger, quicker shield: it lasts longer and comes back sooner.",
     "Sprites/Icons/Skill_Active_01", "Sprites/Icons/Skill_Active_01", [(3.0, 6.5, 0.08), (20.0, 11.0, 0.05)]),
    ("CooldownBomb", "Common", "Quick Fuse", "The bomb is ready again sooner.",
     "Sprites/Icons/Skill_Talent_09", "Sprites/Icons/Skill_Talent_09", [(0.5, 3.2, 0.1)]),
    ("POW", "Epic", "Nova Heart", "A power blast that hits harder, wider and downs more enemies.",
     "Sprites/Icons/Skill_Active_10", "Sprites/Icons/Skill_Active_10", [(120, 900, 0.1), (3, 12, 0), (1.5, 3.5, 0.05)]),
    ("Missiles", "Heroic", "Hunter Pack", "More and heavier missiles, firing for longer.",
     "Sprites/Icons/Skill_Active_04", "Sprites/Icons/Skill_Active_04", [(60, 480, 0.1), (4, 13, 0), (5, 14, 0)]),
    ("Life", "Legend", "Phoenix Tally", "Earn an extra life after downing this many enemies.",
     "Sprites/Icons/BoosterLife", "Sprites/Icons/BoosterLife", [(400, 130, 0)]),
    ("CoinBonus", "Rare", "Gold Magnet", "Battles pay out more coins.",
     "Sprites/Icons/Coin", "Sprites/Icons/CoinPile", [(2.0, 20.0, 0.1)]),
]

# Per rarity: experience the first level needs, experience a card of it gives when fed to
# another (at level 1), coins of the first step. Each level then costs UPGRADE_GROWTH more.
UPGRADES = {"Common": (20, 10, 200), "Rare": (40, 20, 500), "Epic": (80, 40, 1200), "Heroic": (160, 80, 2800),
            "Legend": (320, 160, 6000)}
UPGRADE_GROWTH = 0.15


def r2(x):
    return round(x, 2)


def along(first, last, level):
    """The value at level (0..LEVELS-1), along a curve that grows a little faster late."""
    t = level / (LEVELS - 1)
    return first + (last - first) * (t ** 1.2)


def is_count(first, last):
    return float(first).is_integer() and float(last).is_integer()


def card(kind, star, name, description, icon, icon_in_game, effects):
    levels = []
    for level in range(LEVELS):
        numeral = []
        for e in range(EFFECTS):
            if e < len(effects):
                first, last, share = effects[e]
                value = along(first, last, level)
                value = round(value) if is_count(first, last) and share == 0 else r2(value)
                numeral.append({"Effect": value, "VarianceEffect": r2(abs(value) * share)})
            else:
                numeral.append({"Effect": 0, "VarianceEffect": 0})
        levels.append({"Numeral": numeral})
    return {"Icon": icon, "IconInGame": icon_in_game, "Name": kind, "NameText": name, "Description": description,
            "Star": star, "Levels": levels, "IsNeedUpdated": False}


def upgrade(star):
    exp, exp_get, gold = UPGRADES[star]
    rows = []
    for level in range(LEVELS):
        grow = (1 + UPGRADE_GROWTH) ** level
        rows.append({"ExpNeeded": int(round(exp * grow)), "ExpGet": int(round(exp_get * grow)),
                     "GoldCost": int(round(gold * grow / 10.0)) * 10})
    return {"Star": star, "Levels": rows}


def write(rel, data, indent=1):
    genlib.write_json(os.path.join(ASSETS, rel), data, indent=indent, ensure_ascii=False, encoding="utf-8")


def main():
    data = {"Cards": [card(*c) for c in CARDS], "CardUpgradeData": [upgrade(s) for s in STARS]}
    write("Database/CardData.json", data)


if __name__ == "__main__":
    main()
