#!/usr/bin/env python3
"""Fills the economy content of the configuration root and writes the small tables.

Edits assets/Data/ItemsData.json in place (keeping its layout, so only the economy rows change):
chest prices and reward slots, the daily-login calendar, shop entries and sale-pack queues, spin
packs, both wheels, and the root's mission, battle-pass, online-gift, endless, slot and squad
tables. Writes assets/Data/SmallsData.json (modes, rank colours and borders, tutorial talks,
levels per rank, daily victory videos) and the rank border sprites. Run it again after a change:

    python3 tools/economy/generate_economy.py
"""
import json
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import genlib  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
ITEMS = os.path.join(ROOT, "Data", "ItemsData.json")
SMALLS = os.path.join(ROOT, "Data", "SmallsData.json")
BORDERS = os.path.join(ROOT, "Sprites", "Ranks")
BOSS_EDIT = os.path.join(ROOT, "Data", "BossBattleEditData.json")

COIN, GEM, ENERGY, XP = 0, 1, 2, 7
CHEST_1, CHEST_2, CHEST_3, CHEST_ULT = 150, 151, 152, 199
RANDOM_SHIP_DEBRIS, RANDOM_DRONE_DEBRIS, RANDOM_SKILL_DEBRIS, RANDOM_BOOSTER = 800, 801, 802, 803
BOOSTERS = [250, 251, 252, 253]
RANK_COLOURS = {"D": "#9aa4b1", "C": "#4cd964", "B": "#3aa0ff", "A": "#b55cff", "S": "#ffc83a"}


def reward(item, amount, top=None):
    if top is None:
        return {"rewardType": 0, "idItem": item, "amountMin": amount, "amountMax": 0}
    return {"rewardType": 1, "idItem": item, "amountMin": amount, "amountMax": top}


def rewards(*entries):
    return {"datastage": list(entries)}


def item_price(item, amount, discount=0, countdown=0):
    return {"type": 0, "idItem": item, "amount": amount, "discount": discount, "timeCountdown": countdown}


def icons(rank, sprite):
    return {"datastage": [{"rank": rank, "icon": "Sprites/Icons/" + sprite}]}


def video_price(amount, countdown=0):
    return {"type": 2, "idItem": COIN, "amount": amount, "discount": 0, "timeCountdown": countdown}


OTHER_ITEMS = 2147483647  # the catalogue of XP, energy packs and in-battle boosters
ENERGY_PACKS = (850, 851, 853)


def catalogue(data, item_type):
    for c in data["itemDatastageBase"]:
        if c["itemType"] == item_type:
            return c
    raise SystemExit(f"no catalogue of type {item_type}")


def rows(data, item_type):
    return {r["id"]: r for r in catalogue(data, item_type)["datastage"]}


def chests(data):
    slots = {
        CHEST_1: [[reward(COIN, 200, 401)], [reward(RANDOM_BOOSTER, 1)], [reward(RANDOM_SHIP_DEBRIS, 2, 5)]],
        CHEST_2: [[reward(COIN, 600, 1201)], [reward(RANDOM_SHIP_DEBRIS, 4, 9)], [reward(RANDOM_DRONE_DEBRIS, 4, 9)],
                  [reward(GEM, 5, 11)]],
        CHEST_3: [[reward(COIN, 1500, 3001)], [reward(RANDOM_SHIP_DEBRIS, 8, 16)],
                  [reward(RANDOM_DRONE_DEBRIS, 8, 16)], [reward(RANDOM_SKILL_DEBRIS, 6, 12)], [reward(GEM, 15, 31)]],
        CHEST_ULT: [[reward(COIN, 5000, 8001)], [reward(RANDOM_SHIP_DEBRIS, 20, 31)],
                    [reward(RANDOM_DRONE_DEBRIS, 20, 31)], [reward(RANDOM_SKILL_DEBRIS, 15, 26)],
                    [reward(RANDOM_BOOSTER, 2, 4)], [reward(GEM, 40, 61)]],
    }
    prices = {CHEST_1: video_price(1, 1800), CHEST_2: item_price(COIN, 2500, 0, 0),
              CHEST_3: item_price(GEM, 120, 0, 0), CHEST_ULT: item_price(GEM, 450, 0, 0)}
    for cid, row in rows(data, 5).items():
        # The animated chests of the cards and the opening panel; the ultimate card shows a picture.
        row["skeletonData"] = "" if cid == CHEST_ULT else "Skeletons/Chest_%d" % (cid - CHEST_1 + 1)
        row["sprIconBg"] = row["iconsData"]["datastage"][0]["icon"]
        row["priceData"] = prices[cid]
        row["rewardsChange"] = {"slots": [{"datastage": s} for s in slots[cid]]}


def daily_login(data):
    for i, (did, row) in enumerate(sorted(rows(data, 6).items())):
        day = i + 1
        if day % 7 == 0:
            entry = reward(GEM, 10 * (day // 7) + 10)
        elif day % 7 == 3:
            entry = reward(RANDOM_BOOSTER, 1)
        elif day % 7 == 5:
            entry = reward(ENERGY, 10 + 5 * (day // 7))
        else:
            entry = reward(COIN, 200 + 100 * i)
        row["rewards"] = rewards(entry)


def shop(data):
    cat = catalogue(data, 7)
    by_id = {r["id"]: r for r in cat["datastage"]}
    coin_packs = {300: (10, 1000), 301: (45, 5000), 302: (85, 10000), 303: (200, 25000), 304: (380, 50000),
                  305: (700, 100000)}
    for sid, (gems, coins) in coin_packs.items():
        row = by_id[sid]
        row.update(typeShop=COIN, priceData=item_price(GEM, gems), rewardsData=rewards(reward(COIN, coins)))
    gem_packs = {350: (5000, 25), 351: (12000, 65), 352: (25000, 140), 353: (60000, 350), 354: (110000, 700),
                 355: (200000, 1400)}
    for sid, (coins, gems) in gem_packs.items():
        row = by_id[sid]
        row.update(typeShop=GEM, priceData=item_price(COIN, coins), rewardsData=rewards(reward(GEM, gems)))
    # The hot deals: energy and boosters at a discount (the video deal is free anyway).
    energy = {400: (item_price(GEM, 10, 0.2), 20, "EnergyPack_1"), 401: (item_price(GEM, 25, 0.4), 60, "EnergyPack_2"),
              402: (video_price(1, 3600), 10, "EnergyPack_3")}
    for sid, (price, amount, icon) in energy.items():
        by_id[sid].update(typeShop=ENERGY, priceData=price, rewardsData=rewards(reward(ENERGY, amount)),
                          iconsData=icons(by_id[sid]["rank"], icon))
    boosters = {403: (250, item_price(COIN, 900, 0.4), "BoosterPower"), 405: (251, item_price(COIN, 1400, 0.5), "BoosterSuper")}
    for sid, (booster, price, icon) in boosters.items():
        by_id[sid].update(typeShop=booster, priceData=price, rewardsData=rewards(reward(booster, 3)),
                          iconsData=icons(by_id[sid]["rank"], icon))
    by_id[420].update(typeShop=GEM, priceData=video_price(1, 14400), rewardsData=rewards(reward(GEM, 5)),
                      iconsData=icons(by_id[420]["rank"], "GemPile"))
    packs = {
        421: (item_price(GEM, 300, 0.5), 24, 1, [reward(COIN, 20000), reward(ENERGY, 50), reward(RANDOM_BOOSTER, 5)], None),
        422: (item_price(COIN, 90000, 0.4), 24, 0, [reward(GEM, 500)], None),
        423: (item_price(GEM, 600, 0.5), 48, 1, [reward(COIN, 10000), reward(CHEST_2, 2), reward(CHEST_3, 1)], None),
        424: (item_price(GEM, 200, 0.6), 48, 2, [reward(COIN, 15000), reward(GEM, 100), reward(54, 1)], 54),
        425: (item_price(GEM, 150), 24, 1, [reward(COIN, 8000), reward(RANDOM_SHIP_DEBRIS, 10)], None),
        426: (item_price(GEM, 350), 24, 1, [reward(COIN, 20000), reward(RANDOM_DRONE_DEBRIS, 20)], None),
        427: (item_price(GEM, 800), 24, 1, [reward(COIN, 50000), reward(RANDOM_SKILL_DEBRIS, 30)], None),
    }
    sections = {421: 4, 422: 4, 423: 4, 424: 4, 425: 5, 426: 5, 427: 5}
    for sid, (price, hours, special, contents, ship) in packs.items():
        row = by_id[sid]
        # The shop's own row of a sale pack carries the pack's sale fields too, so both agree.
        row.update(typeShop=sections[sid], priceData=price, rewardsData=rewards(*contents), saleTime=hours,
                   specialRewardIndex=special, showReward=True)
        if ship is not None:
            row["condition"] = {"ship": ship}
            # A ship pack's picture is its icon of rank C: the ship itself.
            row["iconsData"] = {"datastage": [{"rank": 1, "icon": "Sprites/Icons/Ship_03"},
                                              {"rank": row["rank"], "icon": "Sprites/Icons/SalePack"}]}
    for sid in (4, 5):
        by_id[sid].update(typeShop=sid, priceData=item_price(GEM, 0), rewardsData=rewards())

    def sale(sid):
        price, hours, special, contents, ship = packs[sid]
        return json.loads(json.dumps(by_id[sid]))

    cat["weekQueues"] = [
        {"queues": [sale(424), sale(421)], "queueDay": 3},
        {"queues": [sale(423), sale(422)], "queueDay": 4},
        {"queues": [sale(421), sale(423), sale(422)], "queueDay": 5},
    ]


def energy_packs(data):
    # A catalogue row's amount is what a new player starts with: the packs restore what their
    # descriptions say, and nobody owns one before buying or winning it.
    for row in catalogue(data, OTHER_ITEMS)["datastage"]:
        if row["id"] in ENERGY_PACKS:
            row["amount"] = 0


def spins(data):
    spec = {450: (video_price(0), 5, "Free spin of the lucky wheel", [reward(COIN, 0)]),
            451: (video_price(1), 5, "Coins and a booster", [reward(COIN, 1500), reward(RANDOM_BOOSTER, 1)]),
            452: (video_price(3), 5, "Gems and ship debris", [reward(GEM, 30), reward(RANDOM_SHIP_DEBRIS, 10)]),
            453: (video_price(2), 5, "Energy refill", [reward(ENERGY, 40)])}
    for sid, row in rows(data, 8).items():
        price, daily, contains, contents = spec[sid]
        row.update(priceData=price, rewardsData=rewards(*contents), maxWatchAdInDay=daily,
                   displayContains=contains, background=row["iconsData"]["datastage"][0]["icon"])


def wheels(data):
    lucky = [(20, reward(COIN, 500)), (15, reward(COIN, 1500)), (8, reward(GEM, 10)), (3, reward(GEM, 50)),
             (12, reward(ENERGY, 10)), (10, reward(RANDOM_BOOSTER, 1)), (10, reward(RANDOM_SHIP_DEBRIS, 5)),
             (10, reward(RANDOM_DRONE_DEBRIS, 5)), (8, reward(RANDOM_SKILL_DEBRIS, 3)), (4, reward(CHEST_2, 1))]
    for (wid, row), (rate, entry) in zip(sorted(rows(data, 13).items()), lucky):
        row.update(rate=rate, rewardsData=rewards(entry))
    catalogue(data, 13)["timeResetLuckyWheelAds"] = 300
    single = [(30, reward(COIN, 800)), (20, reward(COIN, 2000)), (15, reward(ENERGY, 15)), (15, reward(RANDOM_BOOSTER, 1)),
              (12, reward(GEM, 15)), (8, reward(CHEST_1, 1))]
    for (wid, row), (rate, entry) in zip(sorted(rows(data, 15).items()), single):
        row.update(rate=rate, rewardsData=rewards(entry))
    catalogue(data, 15).update(remainTime=10, timeReset=3600)


def missions():
    # (id, type 0 achievement / 1 daily, quest type, name, [(target, reward)])
    table = [
        (1, 1, 27, "Fly campaign battles", [(3, reward(COIN, 500)), (6, reward(XP, 20))]),
        (2, 1, 21, "Spend coins", [(2000, reward(GEM, 5)), (6000, reward(XP, 20))]),
        (3, 1, 28, "Open chests", [(1, reward(COIN, 400)), (3, reward(XP, 20))]),
        (4, 1, 26, "Check in", [(1, reward(XP, 10))]),
        (5, 1, 31, "Buy energy", [(1, reward(COIN, 300))]),
        (6, 0, 15, "Collect ships", [(2, reward(GEM, 20)), (4, reward(GEM, 50)), (8, reward(GEM, 150))]),
        (7, 0, 16, "Collect drones", [(2, reward(GEM, 20)), (4, reward(GEM, 50)), (8, reward(GEM, 150))]),
        (8, 0, 35, "Upgrade ships", [(5, reward(COIN, 2000)), (20, reward(COIN, 8000)), (50, reward(GEM, 100))]),
        (9, 0, 32, "Spend gems", [(100, reward(COIN, 3000)), (500, reward(COIN, 12000))]),
        (10, 0, 24, "Evolve ships", [(1, reward(GEM, 30)), (5, reward(GEM, 120))]),
    ]
    datastage = []
    for mid, mtype, quest, name, ladder in table:
        datastage.append({"id": mid, "missionType": mtype, "questType": quest, "displayName": name, "levelUnlock": 0,
                          "IsUnlockByLelvel": False,
                          "quests": [{"displayDescription": f"{name}: {target}", "targetValue": target,
                                      "rewardsData": rewards(prize)} for target, prize in ladder]})
    track = [{"id": i + 1, "require": req, "rewardsData": rewards(prize)}
             for i, (req, prize) in enumerate([(20, reward(COIN, 1000)), (50, reward(GEM, 10)),
                                               (90, reward(CHEST_1, 1)), (140, reward(GEM, 30))])]
    return {"idSheets": "", "nameSheet": "", "datastage": datastage, "dailyMissionRewards": {"datastage": track}}


def campaign_stars(data):
    """The stars the authored campaign gives: one per mode of every level (the tutorial gives none).
    Star targets are laid out over this total, so every one stays reachable as levels are added."""
    return 3 * sum(1 for level in data["levelData"]["datastage"] if level["id"] > 0)


def star_share(stars, part, whole):
    return max(1, round(stars * part / whole))


def battle_pass(stars):
    chapters = []
    for c in range(5):
        tiers = [{"id": t + 1, "require": star_share(stars, 60 * c + 5 + 5 * t, 300), "rewardsFree": rewards(reward(GEM, 50)),
                  "rewardsBattle": rewards(reward(GEM, 250))} for t in range(12)]
        chapters.append({"id": c + 1, "unlock": -1, "displayName": f"Chapter {c + 1}",
                         "sprBackground": "Sprites/Icons/HotDeal", "colorBattlePass": {"r": 1, "g": 1, "b": 1, "a": 1},
                         "priceData": item_price(GEM, 300), "passDatastage": {"datastage": tiers}})
    return {"idSheets": "", "nameSheet": "", "datastage": [
        {"id": 0, "displayName": "Campaign Pass", "displayDescription": "Stars of the campaign open its tiers.",
         "chapterpassDatastage": {"datastage": chapters}}]}


def online_rewards():
    gifts = [(60, reward(COIN, 300)), (300, reward(ENERGY, 5)), (600, reward(COIN, 800)), (1200, reward(GEM, 5)),
             (1800, reward(RANDOM_BOOSTER, 1)), (3600, reward(GEM, 15))]
    return {"idSheets": "", "nameSheet": "",
            "datastage": [{"id": i + 1, "time": t, "rewardsData": rewards(r)} for i, (t, r) in enumerate(gifts)]}


def endless():
    names = ["Rookie", "Airman", "Sergeant", "Lieutenant", "Captain", "Major", "Colonel", "General"]
    ranks = [{"id": i, "displayName": n, "sprIcon": "Sprites/Icons/XP", "scoreRequire": 0 if i == 0 else 2500 * i * i,
              "waveRequire": 5 * i, "rewardsData": rewards(reward(COIN, 1000 * (i + 1)), reward(GEM, 5 * i))}
             for i, n in enumerate(names)]
    rounds = [{"id": i + 1, "requireWave": 5 * (i + 1), "rewardsData": rewards(reward(COIN, 500 * (i + 1)))}
              for i in range(8)]
    return ({"idSheets": "", "nameSheet": "", "datastage": ranks},
            {"idSheets": "", "nameSheet": "", "datastage": rounds})


def squads(stars):
    # (id, starts filled, IDDirect, ItemType, item, campaign level). The ship at (Ship, Center),
    # the drones at (Ship, Left) and (Ship, Right), the active skill at (Skill, Left) and the
    # talent skill at (Skill, Right). Only the ship a new player owns starts in a slot. The left
    # drone and active-skill slots name the gifts of the equip tutorials (Spark Wisp and Missile
    # Swarm), the cards those tutorials select.
    center, left, right = 4, 2, 3
    ship, skill = 1, 3
    slots = [(0, True, center, ship, 50, 0), (1, False, left, ship, 51, 0), (2, False, right, ship, 53, 4),
             (3, False, left, skill, 607, 2), (4, False, right, skill, 600, 6)]
    equipment = {"idSheets": "", "nameSheet": "", "datastage": [
        {"id": i, "isEquiped": e, "idDirect": d, "itemType": t, "idItem": item, "levelUnlock": lvl}
        for i, e, d, t, item, lvl in slots]}
    design = {"idSheets": "", "nameSheet": "", "datastage": [
        {"id": 0, "displayName": "Alpha Wing", "level": 0, "starRequire": 0, "ariportRequire": 0,
         "priceGem": item_price(GEM, 0)},
        {"id": 1, "displayName": "Bravo Wing", "level": -1, "starRequire": star_share(stars, 1, 6), "ariportRequire": 0,
         "priceGem": item_price(GEM, 200)},
        {"id": 2, "displayName": "Comet Wing", "level": -1, "starRequire": star_share(stars, 1, 2), "ariportRequire": 1,
         "priceGem": item_price(GEM, 500)}]}
    return equipment, design


def smalls():
    modes = [(0, "EASY", "Sprites/Icons/Energy", 5), (1, "MEDIUM", "Sprites/Icons/Energy", 10),
             (2, "HARD", "Sprites/Icons/Energy", 15)]
    colours = {}
    for rank, hexcode in RANK_COLOURS.items():
        colours[rank] = {k: round(int(hexcode[i:i + 2], 16) / 255, 6) for k, i in (("r", 1), ("g", 3), ("b", 5))}
        colours[rank]["a"] = 1
    talks = {
        0: ["Welcome, pilot! Drag anywhere to steer your ship.", "Your guns fire on their own. Clear every wave!"],
        1: ["A drone flies beside your ship and fires with it. Equip one in the hangar."],
        2: ["Skills give your squad an edge. Equip a skill in the hangar."],
        3: ["Chests hold coins, debris and boosters. Open your Vanguard Chest."],
        4: ["The Master Vault holds the best rewards. Open it now."],
    }
    return {
        "modesPlay": {"datastage": [{"idMode": m, "name": n, "icon": i, "enegyRequire": e} for m, n, i, e in modes]},
        "colorRank": {"datastage": [{"rank": r, "color": colours[k]} for r, k in enumerate(RANK_COLOURS)]},
        "borderRank": {"datastage": [{"rank": r, "sprBorder": f"Sprites/Ranks/Border_{k}"}
                                     for r, k in enumerate(RANK_COLOURS)]},
        "tutorial": {"datastage": [{"rank": step, "talks": {"datastage": [{"id": 0, "talk": lines}]}}
                                   for step, lines in talks.items()]},
        "inscreaseLevelInRank": {"datastage": [{"id": r, "inscrease": 10} for r in range(5)]},
        "totalRewardVideoVictoria": 10,
        "sprButtonRed": "Sprites/UI/ButtonRed", "sprButtonGreen": "Sprites/UI/ButtonGreen",
        "sprButtonYellow": "Sprites/UI/ButtonYellow", "sprButtonBlue": "Sprites/UI/ButtonBlue",
        "sprButtonNocor": "Sprites/UI/ButtonGrey",
    }


def boss_edit_data():
    """Per-boss tuning of the boss battles: each boss fires a little faster and is a little tougher
    than the one before."""
    patterns = {
        "SpeedBullet": lambda n: {"SpeedOfBullet": round(4 + 0.25 * n, 2)},
        "FireRate": lambda n: {"SpeedOfBullet": round(4 + 0.25 * n, 2), "FireOfRate": round(1.2 - 0.04 * n, 2)},
    }

    def pattern(kind, n):
        base = patterns["FireRate"](n) if "FireRate" in kind or kind.startswith("Time") or kind.startswith("Circle") \
            else patterns["SpeedBullet"](n)
        extra = {}
        if "NumOfBullet" in kind or kind == "NumberOfBullet":
            extra["NumOfBullet"] = 6 + n
        if "Line" in kind:
            extra.update(NumOfLine=3 + n // 4, NumOfBulletInALine=4 + n // 3)
        if "Circle" in kind:
            extra.update(NumOfCircle=2 + n // 5, NumOfBulletInACircle=12 + n)
        if "TimeFire" in kind:
            extra["TimeOfFire"] = round(2 + 0.1 * n, 2)
        if "TimeLife" in kind:
            extra["TimeOfLife"] = round(3 + 0.1 * n, 2)
        if kind.endswith("Boss10"):
            extra.update(AngleFire=120, BulletTight=0.6)
        if kind.startswith("TimeFireAllow"):
            extra.update(TimeOfFireAllow=4, TimeOfFireReverse=2)
        return {**base, **extra}

    bosses = {
        1: [("Type1", "NumOfBulletAndFireRate"), ("Type2", "FireRate")],
        2: [("Type1", "TimeFireAndFireRate"), ("Type2TimeLifeLazer", None), ("Type3TimeLifeLazer", None)],
        3: [("Type1", "NumOfBulletAndFireRate"), ("Type2", "CircleTypeNumberCircleAndNumOfBulletInACircleAndFireRate"),
            ("Type3", "NumOfBulletAndFireRate")],
        4: [("Type1", "TimeFireAndFireRate"), ("Type2", "LineTypeNumberLineAndNumOfBulletInALineAndFireRate"),
            ("Type3", "TimeLifeAndFireRate")],
        5: [("Type1", "LineTypeNumberLineAndNumOfBulletInALineAndFireRate"),
            ("Type2", "LineTypeNumberLineAndNumOfBulletInALineAndFireRate"), ("Type3", "LineTypeNumberLineAndNumOfBulletInALine")],
        6: [("Type1", "TimeFireAndFireRate"), ("Type2", "NumOfLineTimeFireAndFireRate"), ("Type3", "TimeFireAndFireRate")],
        7: [("Type1", "NumOfBulletAndFireRate"), ("Type2", "NumberOfBullet"), ("Type3", "TimeFireAndFireRate"),
            ("Type4", "LineTypeNumberLineAndNumOfBulletInALineAndFireRateAndTimeFire")],
        8: [("Type1", "TimeFireAndFireRate"), ("Type2", "LineTypeNumberLineAndNumOfBulletInALine"), ("Type3", "TimeFireAndFireRate")],
        9: [("Type1", "TimeFireAndFireRate"), ("Type2", "LineTypeNumberLineAndNumOfBulletInALineAndFireRate"),
            ("Type3", "LineTypeNumberLineAndNumOfBulletInALineAndFireRate")],
        10: [("Type1", "NumOfBulletAndFireRate"), ("Type2", "LineTypeNumberLineAndNumOfBulletInALineAndFireRateBoss10"),
             ("Type3", "TimeFireAllowAndReverseClockAndFireRate")],
        11: [("Type1", "NumOfBulletAndFireRate")],
        13: [("GiftAtk", "NumOfBulletAndFireRate"), ("BallAoeAtk", "NumOfBulletAndFireRate"),
             ("SnowBallAndCandyAtk", "NumberOfBullet"), ("GunHp", None)],
    }
    out = {}
    for n, fields in bosses.items():
        record = {"Key": n, "NameBoss": f"Boss {n}", "FireRate": round(1.2 - 0.04 * n, 2),
                  "DecsRateShoot": round(0.02 * n, 2), "IncsHealthPoint": round(0.1 * n, 2)}
        for name, kind in fields:
            record[name] = round(3 + 0.2 * n, 2) if kind is None and name.endswith("Lazer") else \
                (500 + 100 * n if kind is None else pattern(kind, n))
        out[f"Boss{n}EData"] = record
    return out


def border_svg(colour):
    return (genlib.svg_open(128, 128) + "\n"
            f'  <rect x="6" y="6" width="116" height="116" rx="18" fill="none" stroke="#141833" stroke-width="10"/>\n'
            f'  <rect x="6" y="6" width="116" height="116" rx="18" fill="none" stroke="{colour}" stroke-width="6"/>\n'
            f'  <path d="M20 14 H60" stroke="#ffffff" stroke-opacity="0.6" stroke-width="4" stroke-linecap="round"/>\n'
            f'</svg>\n')


def main():
    with open(ITEMS, encoding="utf-8") as f:
        data = json.load(f)
    chests(data)
    daily_login(data)
    shop(data)
    spins(data)
    energy_packs(data)
    wheels(data)
    ranks, rounds = endless()
    stars = campaign_stars(data)
    equipment, design = squads(stars)
    tables = {"missionsData": missions(), "battlePassDatastage": battle_pass(stars),
              "onlineRewardsDatastage": online_rewards(), "endlessRankDatastage": ranks,
              "endlessRoundsDatastage": rounds, "equipmentDatastage": equipment,
              "designPositionShipDatastage": design}
    # The economy tables lead the file; the catalogues and the battle tables follow unchanged.
    ordered = dict(tables)
    for key, value in data.items():
        if key not in ordered:
            ordered[key] = value
    genlib.write_json(ITEMS, ordered, ensure_ascii=False, encoding="utf-8")
    genlib.write_json(SMALLS, smalls(), ensure_ascii=False, encoding="utf-8")
    genlib.write_json(BOSS_EDIT, boss_edit_data(), ensure_ascii=False, encoding="utf-8")
    for rank, colour in RANK_COLOURS.items():
        genlib.write_text(os.path.join(BORDERS, f"Border_{rank}.svg"), border_svg(colour), encoding="utf-8")


if __name__ == "__main__":
    main()
