#!/usr/bin/env python3
"""Generates the battle and hangar tables of Zentrix from a few tuning numbers, so that the
big tables stay consistent and their curves smooth.

Writes (relative to the assets folder):
  Data/ItemsData.json         the ship, drone and skill rows (levels, evolve steps) inside the
                              item catalogue, and the root's levelData, levelsRewardsData and
                              dataBossBattles (squads, slots, the endless tables and the one
                              difficulty-mode table, in Data/SmallsData.json, belong to
                              tools/economy/generate_economy.py)
  Data/RanksAttack/<id>.json  one attack table per ship and drone
  Data/ShipBulletsData.json   the player's bullet catalogue
  Data/PathsData.json         the waypoint path set of the battle
  Database/EnemiesData.json   the enemy, boss, rock and gift-box stats

Run from the repository root:  python3 tools/tables/generate_tables.py [assets-folder]
The rest of Data/ItemsData.json (other catalogues, names, icons) is kept as it is.
"""
import json
import math
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import genlib  # noqa: E402

ASSETS = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets")

RANKS = [0, 1, 2, 3, 4]  # D C B A S

# ---- enumerations (values as the game writes them) ------------------------------------------
ITEM = {"Coin": 0, "Gem": 1, "Energy": 2, "XP": 7, "Golden_Ship_Debris": 148, "Golden_Drone_Debris": 149,
        "Chest_1": 150, "Chest_2": 151, "Chest_3": 152, "Booster_01": 250, "Booster_02": 251, "Booster_03": 252,
        "Booster_04": 253, "Golden_Skill_Talent_Debris": 748, "Golden_Skill_Active_Debris": 749,
        "Random_Ship_Debris": 800, "Random_Drone_Debris": 801, "Random_Skill_Active_Debris": 802,
        "Random_Booster": 803, "Random_Skill_Talent_Debris": 804}
BULLETS = ["Bullet_None_1", "Bullet_None_1b", "Bullet_None_2", "Bullet_None_2b", "Bullet_None_3", "Bullet_None_3b",
           "Bullet_None_4", "Bullet_None_4b", "Bullet_None_5", "Bullet_None_5b", "Bullet_None_6", "Bullet_None_6b",
           "Bullet_None_7", "Bullet_None_7b", "Bullet_None_8", "Bullet_None_8b", "Bullet_Laser_1", "Bullet_Laser_2",
           "Bullet_Laser_3", "Drone_3_Bullet", "Drone_4_Bullet", "Drone_5_Bullet_laser", "Drone_6_Bullet"]
B = {name: i for i, name in enumerate(BULLETS)}
STATS = {"Power": 0, "Damage": 1, "Firerate": 2, "Speedbullet": 3}
PROP = {"NumberBullet": 0, "Damage": 1, "Speed": 2, "Firerate": 3, "Value": 4}
TYPE_ACTIVE = {"Ship": 0, "Dron": 1, "Coin": 2, "Skill": 3}
WAVE = {"Enemy": 0, "Rock": 1, "Boss": 2, "GiftBox": 3}
IDLE = {"NotMove": 0, "StayAndJump": 1, "TwoPartX": 2, "TwoPartY": 3, "WaveJump": 4, "Random": 5, "Switch": 6,
        "RandomSwitch": 7, "Around": 8, "MoveX": 9, "MoveXY": 10}
ENEMY_TYPE = {"Normal": 0, "MiniBoss": 1, "Boss": 2, "Rock": 3, "Gift": 4}
DIRECT = {"Up": 0, "Down": 1, "Left": 2, "Right": 3, "Center": 4, "LeftUp": 5, "RightUp": 6}
ITEM_TYPE_SHIP, ITEM_TYPE_SKILL = 1, 3


def ship_id(n):
    return 48 + 2 * n


def drone_id(n):
    return 49 + 2 * n


def r2(x):
    return round(x, 3)


def price(item, amount):
    return {"type": 0, "idItem": item, "amount": int(amount), "discount": 0, "timeCountdown": 0}


def reward(item, amount, magic_max=0):
    if magic_max:
        return {"rewardType": 1, "idItem": item, "amountMin": int(amount), "amountMax": int(magic_max)}
    return {"rewardType": 0, "idItem": item, "amountMin": int(amount), "amountMax": 0}


def vec3(x=0.0, y=0.0, z=0.0):
    return {"x": r2(x), "y": r2(y), "z": r2(z)}


# ---- ships and drones: levels and evolve steps -----------------------------------------------
LEVELS_PER_RANK = 10          # every rank adds ten levels: caps 10, 20, 30, 40, 50
UPGRADE_GROWTH = 0.15         # each level costs 15 % more than the one before
EVOLVE_GEMS = [40, 40, 80, 150, 250]     # step into D, C, B, A, S
EVOLVE_DEBRIS = [0, 12, 30, 60, 120]
# Each level multiplies the item's damage: the squad keeps up with the enemies' HP, which grows
# by HP_GROWTH a campaign level, as the coins and evolves come in.
DAMAGE_GROWTH = 1.12

# id number: (base upgrade coins, base power, purchase gems)
SHIP_TUNING = {1: (120, 100, 0), 2: (140, 115, 450), 3: (170, 140, 900), 4: (190, 150, 1100),
               5: (230, 185, 1800), 6: (250, 200, 2100), 7: (320, 250, 3600), 8: (400, 320, 6000)}
DRONE_TUNING = {1: (90, 40, 150), 2: (100, 45, 260), 3: (120, 55, 600), 4: (130, 60, 700),
                5: (160, 75, 1300), 6: (170, 80, 1500), 7: (220, 100, 2800), 8: (280, 125, 4500)}


def level_rows(base_coins, base_power, drone):
    rows = []
    total = LEVELS_PER_RANK * len(RANKS)
    for level in range(total):
        coins = 0 if level == 0 else round(base_coins * (1 + UPGRADE_GROWTH) ** (level - 1) / 5) * 5
        power = base_power * (1 + 0.08 * level + 0.002 * level * level)
        damage = (0.6 if drone else 1.0) * DAMAGE_GROWTH ** level
        firerate = 1 + 0.01 * level
        speed = 8 + 0.05 * level
        rows.append({"coinPrice": price(ITEM["Coin"], coins),
                     "statses": {"datastage": [{"id": STATS["Power"], "value": r2(power)},
                                               {"id": STATS["Damage"], "value": r2(damage)},
                                               {"id": STATS["Firerate"], "value": r2(firerate)},
                                               {"id": STATS["Speedbullet"], "value": r2(speed)}]}})
    return rows


def evolve_rows(start_rank, purchase_gems, debris_item, key="debrisPrice"):
    rows = []
    for rank in RANKS:
        if rank == start_rank:
            gems, debris = purchase_gems, 0
        else:
            gems, debris = EVOLVE_GEMS[rank], EVOLVE_DEBRIS[rank]
        rows.append({"rank": rank, "increaseLevel": LEVELS_PER_RANK, "gemPrice": price(ITEM["Gem"], gems),
                     key: price(debris_item, debris)})
    return rows


# ---- attack tables -------------------------------------------------------------------------
RANK_SCALE = [1.0, 1.15, 1.32, 1.52, 1.75]   # damage factor of the patterns by rank


def shot(bullet, x=0.0, y=0.3, angle=0.0, delay=0.0):
    return {"idBullet": B[bullet], "timeDelay": r2(delay), "offset": vec3(x, y), "eulerAngle": vec3(0, 0, angle)}


def pattern(shots, rate, scale, speed, laser=False, width=0.1):
    return {"rateAttack": r2(rate), "scaleDamage": r2(scale), "withBulletLaser": r2(width),
            "typeAttack": 1 if laser else 0, "speedBullet": r2(speed), "dataAttack": shots}


def row_of(spots, bullet, y=0.3):
    """Parallel guns at the given x offsets."""
    return [shot(bullet, x, y) for x in spots]


def spread(count, bullet, step):
    half = (count - 1) / 2
    return [shot(bullet, (i - half) * 0.08, 0.3, (i - half) * step) for i in range(count)]


def parallel(count, gap):
    half = (count - 1) / 2
    return [(i - half) * gap for i in range(count)]


def ship_patterns(n, rank, level):
    """The patterns of ship n at a rank and attack level (level 10 is the super attack)."""
    sup = level == 10
    lv = rank + 6 if sup else level           # the super attack fires one step past the top level
    scale = RANK_SCALE[rank] * (1 + 0.05 * lv) * (1.25 if sup else 1.0)
    upgraded = rank >= 2
    if n == 1:   # Dawnstrike: a steady twin cannon that grows more barrels
        b = "Bullet_None_1b" if upgraded else "Bullet_None_1"
        guns = min(2 + lv // 2, 7)
        return [pattern(row_of(parallel(guns, 0.18), b), 0.2 - 0.004 * lv, scale, 9 + 0.2 * lv)]
    if n == 2:   # Cobalt Lance: piercing lances, fewer but heavier, a second rank of lances later
        b = "Bullet_None_2b" if upgraded else "Bullet_None_2"
        guns = 1 + lv // 3
        pats = [pattern(row_of(parallel(guns, 0.22), b), 0.3 - 0.005 * lv, scale * 1.6, 11 + 0.2 * lv)]
        if lv >= 4:
            pats.append(pattern([shot(b, -0.35, 0.1, 4, 0.1), shot(b, 0.35, 0.1, -4, 0.1)], 0.45, scale, 10))
        return pats
    if n == 3:   # Starling: a fast needle stream that fans out a little
        b = "Bullet_None_3b" if upgraded else "Bullet_None_3"
        count = 1 + (lv + 1) // 2
        return [pattern(spread(count, b, 3.0), 0.1 - 0.0015 * lv, scale * 0.6, 12 + 0.25 * lv)]
    if n == 4:   # Tempest: a wide fan that clears formations
        b = "Bullet_None_4b" if upgraded else "Bullet_None_4"
        count = 3 + lv
        return [pattern(spread(count, b, 60.0 / (count + 1)), 0.28 - 0.004 * lv, scale * 0.8, 8 + 0.15 * lv)]
    if n == 5:   # Aegis Warden: a front gun and wing guns angled outwards
        b = "Bullet_None_5b" if upgraded else "Bullet_None_5"
        front = pattern(row_of(parallel(1 + lv // 3, 0.2), b), 0.22 - 0.003 * lv, scale, 9 + 0.2 * lv)
        wings = 1 + lv // 2
        side = [shot(b, -0.45, 0.0, 8 + 4 * i) for i in range(wings)] + \
               [shot(b, 0.45, 0.0, -8 - 4 * i) for i in range(wings)]
        return [front, pattern(side, 0.35 - 0.004 * lv, scale * 0.8, 8.5)]
    if n == 6:   # Nova Reaver: slow, heavy shells in a tight cluster
        b = "Bullet_None_6b" if upgraded else "Bullet_None_6"
        guns = 1 + lv // 2
        return [pattern(row_of(parallel(guns, 0.3), b), 0.45 - 0.008 * lv, scale * 2.6, 7 + 0.15 * lv)]
    if n == 7:   # Eclipse: a laser core, flanked by weaving shots from rank B
        beam = "Bullet_Laser_1" if rank < 3 else ("Bullet_Laser_2" if rank == 3 else "Bullet_Laser_3")
        beams = 1 + lv // 4
        pats = [pattern(row_of(parallel(beams, 0.35), beam, 0.5), 0.15, scale * 0.35, 8, laser=True,
                        width=0.12 + 0.015 * lv)]
        if upgraded or lv >= 3:
            wb = "Bullet_None_7b" if upgraded else "Bullet_None_7"
            pats.append(pattern([shot(wb, -0.4, 0.1), shot(wb, 0.4, 0.1)], 0.4 - 0.005 * lv, scale * 0.7, 8))
        return pats
    # n == 8, Solar Sovereign: bursts of three from every barrel, a sun beam at the super attack
    b = "Bullet_None_8b" if upgraded else "Bullet_None_8"
    guns = min(2 + lv // 2, 6)
    burst = []
    for k in range(3):
        burst += [shot(b, x, 0.3, 0, 0.06 * k) for x in parallel(guns, 0.2)]
    pats = [pattern(burst, 0.32 - 0.005 * lv, scale * 0.75, 10 + 0.2 * lv)]
    if sup or lv >= 8:
        pats.append(pattern([shot("Bullet_Laser_3", 0, 0.6)], 0.15, scale * 0.4, 8, laser=True, width=0.3))
    return pats


def drone_patterns(n, rank):
    scale = RANK_SCALE[rank]
    if n == 1:   # Spark Wisp: quick single sparks, a second spark later
        return [pattern(row_of(parallel(1 + rank // 2, 0.12), "Bullet_None_3b", 0.2), 0.3 - 0.02 * rank, scale, 9)]
    if n == 2:   # Twin Mote: two pods firing in turn
        shots = [shot("Bullet_None_2b", -0.1, 0.2, 0, 0.0), shot("Bullet_None_2b", 0.1, 0.2, 0, 0.15)]
        if rank >= 3:
            shots += [shot("Bullet_None_2b", -0.1, 0.2, 0, 0.3), shot("Bullet_None_2b", 0.1, 0.2, 0, 0.45)]
        return [pattern(shots, 0.6, scale, 9)]
    if n == 3:   # Halo Sentry: guards the flank with outward shots
        count = 2 + rank // 2
        return [pattern([shot("Bullet_None_5b", 0, 0.1, 20 + 15 * i) for i in range(count)] +
                        [shot("Bullet_None_5b", 0, 0.1, -20 - 15 * i) for i in range(count)], 0.5, scale * 0.8, 8)]
    if n == 4:   # Pulse Mite: rapid pulses
        return [pattern([shot("Drone_4_Bullet", 0, 0.2)], 0.12 - 0.01 * rank, scale * 0.5, 11)]
    if n == 5:   # Prism Eye: a beam that splits as it evolves
        beams = 1 + rank // 2
        return [pattern([shot("Drone_5_Bullet_laser", 0, 0.3, (i - (beams - 1) / 2) * 12) for i in range(beams)],
                        0.15, scale * 0.3, 8, laser=True, width=0.08 + 0.01 * rank)]
    if n == 6:   # Rift Hornet: homing stings
        return [pattern([shot("Drone_3_Bullet", -0.1, 0.2, 15), shot("Drone_3_Bullet", 0.1, 0.2, -15)][: 1 + (rank > 0)] +
                        ([shot("Drone_3_Bullet", 0, 0.2)] if rank >= 3 else []), 0.55 - 0.03 * rank, scale * 1.2, 7)]
    if n == 7:   # Orbit Warden: a wide sweeping cannon
        count = 5 + rank
        return [pattern([shot("Drone_6_Bullet", 0, 0.2, -40 + 80 * i / (count - 1), 0.04 * i) for i in range(count)],
                        0.7 - 0.03 * rank, scale * 0.9, 8)]
    # n == 8, Comet Seraph: comet bolts from above, weaving trails at high rank
    pats = [pattern([shot("Bullet_None_8b", -0.15, 0.3), shot("Bullet_None_8b", 0.15, 0.3)], 0.3 - 0.01 * rank,
                    scale * 1.1, 10)]
    if rank >= 2:
        pats.append(pattern([shot("Bullet_None_7b", 0, 0.2)], 0.5, scale * 0.7, 8))
    return pats


# Damage per second (shots x factor / wait) at rank D, attack level 0: the later ships hit harder.
SHIP_STRENGTH = {1: 10, 2: 11, 3: 12, 4: 12.5, 5: 14, 6: 15, 7: 17, 8: 20}
DRONE_STRENGTH = {1: 3, 2: 3.2, 3: 3.6, 4: 3.8, 5: 4.4, 6: 4.6, 7: 5.4, 8: 6.2}
LEVEL_GROWTH = 0.12   # each attack level adds 12 % of the level-0 strength
SUPER_BOOST = 1.35    # the super attack over the rank's top level


def strength(patterns):
    return sum(len(p["dataAttack"]) * p["scaleDamage"] / p["rateAttack"] for p in patterns)


def normalised(patterns, target):
    """Keeps each pattern's look (shots, waits, share) and scales the damage to the target strength."""
    factor = target / strength(patterns)
    for p in patterns:
        p["scaleDamage"] = r2(p["scaleDamage"] * factor)
    return patterns


def attack_table(n, drone):
    ranks = []
    for rank in RANKS:
        if drone:
            target = DRONE_STRENGTH[n] * RANK_SCALE[rank]
            levels = [{"level": 0, "attacks": normalised(drone_patterns(n, rank), target)}]
        else:
            base = SHIP_STRENGTH[n] * RANK_SCALE[rank]
            levels = [{"level": lv, "attacks": normalised(ship_patterns(n, rank, lv), base * (1 + LEVEL_GROWTH * lv))}
                      for lv in range(rank + 6)]
            top = base * (1 + LEVEL_GROWTH * (rank + 5))
            levels.append({"level": 10, "attacks": normalised(ship_patterns(n, rank, 10), top * SUPER_BOOST)})
        ranks.append({"rank": rank, "timeSuper": r2(5 + 0.5 * rank), "levels": levels})
    return {"idSheets": "", "nameSheet": "", "shipType": 2 if drone else 1, "ranks": ranks}


# ---- skills -------------------------------------------------------------------------------
SKILL_LEVELS = 25   # five per rank
SKILL_INCREASE = 5
SKILL_EVOLVE_GEMS = [60, 150, 400, 1000, 2400]
SKILL_EVOLVE_DEBRIS = [0, 10, 30, 80, 200]


def ramp(a, b, level, total=SKILL_LEVELS):
    return r2(a + (b - a) * level / (total - 1))


# number: (typeActive, [(property, start, end)], purchase gems)
TALENTS = {
    1: ("Ship", [("Value", 0.05, 0.35)], 120),                 # Hull Plating: extra hull
    2: ("Ship", [("Firerate", -0.02, -0.18)], 150),            # Overclock: shorter waits between volleys
    3: ("Coin", [("Value", 0.05, 0.4)], 150),                  # Salvager: more coins from enemies
    4: ("Dron", [("Damage", 0.05, 0.4)], 300),                 # Drone Link
    5: ("Ship", [("Damage", 0.04, 0.4)], 320),                 # Focus Lens
    6: ("Skill", [("Value", 0.03, 0.25)], 600),                # Quick Charge: shorter cool-downs
    7: ("Ship", [("Damage", 0.03, 0.25), ("Speed", 0.02, 0.2)], 650),   # Reactor Core
    8: ("Coin", [("Value", 0.05, 0.5)], 1100),                 # Gold Rush
    9: ("Skill", [("Value", 0.05, 0.3)], 1200),                # Cool Head
    10: ("Ship", [("Damage", 0.02, 0.22), ("Speed", 0.02, 0.2), ("Firerate", -0.01, -0.1)], 2500),  # Ace Instinct
}
# number: ([(property, start, end)], (duration start, end), (cool-down start, end), purchase gems). Each
# skill carries the properties its component reads (NumberBullet, Damage, Speed, Firerate).
ACTIVES = {
    1: ([("Value", 3, 6)], (3, 6), (20, 12), 120),                                   # shield: Value shows its duration
    2: ([("Damage", 1, 4), ("Firerate", 1, 0.6)], (4, 6), (25, 15), 150),            # spiralling pows
    3: ([("Damage", 1, 1.6)], (6, 10), (30, 18), 160),                               # extra drones (damage factor)
    4: ([("NumberBullet", 6, 16)], (3, 3), (25, 15), 320),                           # rockets from below
    5: ([("NumberBullet", 2, 4), ("Damage", 1, 4), ("Speed", 8, 11), ("Firerate", 1, 0.6)], (4, 6), (30, 20), 340),
    6: ([("Damage", 1.5, 5), ("Speed", 7, 10), ("Firerate", 1, 0.6)], (3, 5), (30, 18), 650),  # rings of eight
    7: ([("Damage", 1, 4.5)], (4, 4), (35, 20), 700),                                # orbiting balls
    8: ([("NumberBullet", 1, 3), ("Damage", 0.5, 2.2)], (4, 6), (25, 15), 1200),     # sweeping laser guns
    9: ([("Value", 1.5, 3), ("Damage", 0.5, 2)], (4, 7), (35, 22), 1300),           # Gravity Well (no component yet)
    10: ([("Damage", 0.3, 0.8)], (1, 1), (60, 35), 2600),                           # Star Breaker (no component yet)
}
# Names and descriptions of the active skills that play in battle.
ACTIVE_TEXTS = {
    1: ("Aegis Shield", "Wraps the ship in a shield that blocks every hit for a few seconds."),
    2: ("Nova Spiral", "Releases spiralling novas that sweep through nearby enemies."),
    3: ("Wingman Call", "Calls extra drones to the squad for a while."),
    4: ("Missile Swarm", "Launches a swarm of missiles from below the screen."),
    5: ("Hunter Salvo", "Fires fans of homing rockets at the enemy."),
    6: ("Star Burst", "Blasts rings of shots in eight directions."),
    7: ("Blade Orbit", "Charges two orbiting blades, then bursts them outwards."),
    8: ("Ion Lance", "Raises laser guns that sweep the screen with beams."),
}


def skill_rows(props, active, duration=(0, 0), countdown=(0, 0)):
    rows = []
    for level in range(SKILL_LEVELS):
        coins = 0 if level == 0 else round(150 * 1.14 ** (level - 1) / 5) * 5
        rows.append({
            "level": level, "coin": coins, "combatPower": int(40 + 18 * level + 0.6 * level * level),
            "timeDuration": ramp(*duration, level) if active else 0,
            "timeCountdown": ramp(*countdown, level) if active else 0,
            "lstPropertySkill": [{"type": PROP[p], "value": ramp(a, b, level)} for p, a, b in props],
            "priceData": price(ITEM["Coin"], coins),
            "statses": {"datastage": []}})
    return rows


def skill_evolves(start_rank, purchase_gems, debris_item):
    rows = []
    for rank in RANKS:
        gems, debris = (purchase_gems, 0) if rank == start_rank else (SKILL_EVOLVE_GEMS[rank], SKILL_EVOLVE_DEBRIS[rank])
        rows.append({"rank": rank, "increaseLevel": SKILL_INCREASE, "gemPrice": price(ITEM["Gem"], gems),
                     "debrisPrice": price(debris_item, debris)})
    return rows


# ---- enemies and paths -------------------------------------------------------------------
# Sixteen designs in four families (red drones, acid beetles, orange raptors, the magenta hive):
# (name, enemyType, MinHp, BodyDam, BulletDam, CanAttack). Design d wears Sprites/Enemies/Enemy{d}.
DESIGNS = {
    1: ("Scout Drone", "Normal", 3, 8, 4, False),
    2: ("Needle Fighter", "Normal", 4, 10, 5, True),
    3: ("Shell Beetle", "Normal", 6, 12, 5, False),
    4: ("Raptor Wing", "Normal", 5, 12, 6, True),
    5: ("Spiral Mine", "Normal", 4, 18, 0, False),
    6: ("Lancer", "Normal", 7, 12, 7, True),
    7: ("Carapace", "Normal", 10, 15, 6, True),
    8: ("Hive Guard", "MiniBoss", 20, 20, 8, True),
    9: ("Twin Saucer", "Normal", 5, 10, 5, True),
    10: ("Ember Wasp", "Normal", 6, 12, 5, True),
    11: ("Acid Spitter", "Normal", 8, 12, 6, False),
    12: ("Bloat Tick", "Normal", 12, 20, 6, True),
    13: ("Talon", "Normal", 7, 14, 6, True),
    14: ("Flare Striker", "Normal", 9, 14, 7, True),
    15: ("Hive Drone", "Normal", 6, 12, 5, True),
    16: ("Brood Queen", "MiniBoss", 30, 24, 9, True),
}
# The enemy table's boss rows: row -> boss number (the quest rows, and the first boss row 8).
BOSS_ROWS = {8: 5, 7: 6, 10: 7, 13: 9, 17: 10, 20: 11, 24: 13, 28: 14, 32: 15, 36: 16, 40: 17, 46: 18}
BOSS_ORDER = [5, 6, 7, 9, 10, 11, 13, 14, 15, 16, 17, 18]
BOSS_NAMES = {5: "Hive Tyrant", 6: "Crimson Warden", 7: "Acid Colossus", 9: "Talon Prime", 10: "Void Carrier",
              11: "Ember Matriarch", 13: "Iron Scarab", 14: "Storm Harrier", 15: "Brood Mother",
              16: "Solar Hydra", 17: "Abyss Lord", 18: "Starfall Titan"}
TABLE_ROWS = 47
# Rows after the designs and bosses, for the parts bosses bring along: (row, name, enemyType, Hp, MinHp,
# BodyDam, BulletDam, Score). A gun of boss 13 gets a tenth of its boss row's Hp and at least its own
# MinHp; a claw of boss 14 a tenth of the boss's scaled HP; a minion of boss 14 its MinHp.
PART_ROWS = [
    (47, "Scarab Gun", "Normal", 60, 60, 20, 12, 150),
    (48, "Harrier Claw", "Normal", 100, 1, 25, 0, 200),
    (49, "Harrier Drone", "Normal", 40, 40, 18, 12, 60),
]
# A boss row's Hp only sizes the parts it brings: the scarab's guns take a tenth of it.
# 2500: a pass of the guns takes a squad at the economy's pace about ten seconds, so the guns no longer keep
# the body shielded for most of the fight.
BOSS_ROW_HP = {13: 2500}
# Tougher tints of a design: (tint colour, stat factor), cycled over the designs for the rows left.
TINTS = [("#ffd0a0", 1.2), ("#b0e0ff", 1.4), ("#ffffff", 1.6)]


def enemy_rows():
    """Per row of the enemy table: ("boss", n) or (design, tint index or None)."""
    rows = {}
    free = [r for r in range(TABLE_ROWS) if r not in BOSS_ROWS]
    for r, n in BOSS_ROWS.items():
        rows[r] = ("boss", n)
    for i, r in enumerate(free):
        if i < len(DESIGNS):
            rows[r] = (i + 1, None)
        else:
            k = i - len(DESIGNS)
            rows[r] = (k % len(DESIGNS) + 1, k // len(DESIGNS))
    return [rows[r] for r in range(TABLE_ROWS)]


ROWS = enemy_rows()
# The row of each design's plain (untinted) form, and of each tint.
ROW_OF = {(d, t): r for r, (d, t) in enumerate(ROWS) if d != "boss"}
BOSS_ROW_OF = {n: r for r, n in BOSS_ROWS.items()}


# Fiercer forms of the formation rows: the same body, art and HP, hitting harder (bullets and contact by
# the factor of the form). The campaign fields them more as it goes on, so the early levels play as they
# always did while a long fight later on (Medium's and Hard's extra HP) wears the squad down.
# Row FIERCE_FIRST_ROW + k * len(FORMATION_ROWS) + i is form k + 1 of formation row FORMATION_ROWS[i].
FIERCE = [1.5, 2.25, 3.4, 5.1]
# Contact hits grow slower: a diving body of a fierce form must not end a fresh ship in one touch.
FIERCE_BODY = [1.3, 1.6, 2.0, 2.4]
FIERCE_FIRST_ROW = 50
FIERCE_FIRE = True   # every fiercer form opens fire, also of the designs whose plain form only flies
FORMATION_ROWS = [r for r, (d, _) in enumerate(ROWS) if d != "boss"]
FIERCE_ROWS = [(base, k) for k in range(len(FIERCE)) for base in FORMATION_ROWS]
FIERCE_ROW_OF = {entry: FIERCE_FIRST_ROW + i for i, entry in enumerate(FIERCE_ROWS)}


def fierce_row(row, form):
    """Formation row `row` in its fierce form `form` (0: the row itself)."""
    return row if form <= 0 else FIERCE_ROW_OF[(row, form - 1)]


def formation_rows():
    """Every enemy-table row a formation template is made for: (row, design, tint)."""
    return ([(r, *ROWS[r]) for r in FORMATION_ROWS] +
            [(FIERCE_FIRST_ROW + i, *ROWS[base]) for i, (base, _) in enumerate(FIERCE_ROWS)])


def row_stats(row):
    if row >= FIERCE_FIRST_ROW:
        base, k = FIERCE_ROWS[row - FIERCE_FIRST_ROW]
        name, kind, min_hp, body, bullet, can_attack = row_stats(base)
        return name, kind, min_hp, round(body * FIERCE_BODY[k]), round(bullet * FIERCE[k]), can_attack or FIERCE_FIRE
    design, tint = ROWS[row]
    name, kind, min_hp, body, bullet, can_attack = DESIGNS[design]
    if tint is None:
        return name, kind, min_hp, body, bullet, can_attack
    factor = TINTS[tint][1]
    return (f"{name} {'II III IV'.split()[tint]}", kind, round(min_hp * factor, 1), round(body * factor),
            round(bullet * factor), can_attack)


PATHS = [
    # 0: from the top left, curving into the middle
    [(-4, 7), (-3, 4.5), (-1.2, 3.2), (0.5, 4)],
    # 1: a wide sweep in from the left side
    [(-5, 3), (-2.5, 1.5), (0, 2), (1.8, 3.5)],
    # 2: an S down from the top
    [(1.5, 7.5), (-1.5, 5.5), (1.5, 3.5), (0, 2.5)],
    # 3: a loop in the lower half before climbing to the formation
    [(-4.5, 1), (-1.5, -1.5), (1, -0.5), (0.5, 1.5), (-0.5, 3)],
    # 4: straight down the middle
    [(0, 7.5), (0, 5), (0, 3)],
    # 5: a zigzag across and off the bottom (for waves that leave)
    [(-4, 6.5), (2.5, 4), (-2.5, 1), (2.5, -2), (0, -7)],
    # 6: an oval around the middle of the screen (for waves that loop)
    [(0, 6.5), (2.2, 3), (1.5, -0.5), (-1.5, -0.5), (-2.2, 3), (0, 6.5)],
    # 7: dives in from the top right corner, low across the screen
    [(4.5, 7), (2, 2), (-1, 0.5), (-2.5, 2.5)],
    # 8: a spiral in from the top right
    [(4, 7.5), (2.5, 5), (0, 4.5), (-1.5, 3), (0, 2), (1.2, 3)],
    # 9: a figure eight over the grid
    [(-3.5, 7), (1.5, 4.5), (-1.5, 2.5), (1.5, 0.5), (-1, 1.5), (0, 3.5)],
    # 10: a low hook from the right side
    [(5, 0), (2.5, -1.5), (0, -0.5), (-1.5, 1.5), (-0.5, 3.2)],
    # 11: a staircase down from the top left
    [(-3, 7.5), (-3, 5.5), (-1.5, 5.5), (-1.5, 4), (0, 4), (0, 2.8)],
    # 12: a wide arc over the top from the right
    [(5, 5), (2.5, 6.5), (-1, 6.5), (-2.5, 5), (-1, 3.5)],
    # 13: a sweep from the top right off the bottom left (for waves that leave)
    [(4, 7), (1.5, 3), (-1.5, 1.5), (-2.5, -2), (-3, -7)],
    # 14: straight down the side and off the bottom (for waves that leave)
    [(-2.2, 7.5), (-2.2, 2), (-1, -2), (-1.5, -7.5)],
    # 15: a double loop in the middle of the screen
    [(0, 7), (1.8, 4), (0, 2), (-1.8, 4), (0, 5.5), (1.2, 2.5), (0, 3)],
]
# Path families the later levels mix: entries that settle into the grid, loops and fly-throughs.
ENTRY_PATHS = [0, 1, 2, 4, 7, 8, 11, 12]
LOOP_PATHS = [3, 6, 9, 10, 15]
LEAVE_PATHS = [5, 13, 14]


def enemies_table():
    datas = []
    for row, (design, _) in enumerate(ROWS):
        if design == "boss":
            # A boss's least HP stays well below what its Easy battle gives it, so Easy is easier.
            n = BOSS_ROWS[row]
            hp = BOSS_ROW_HP.get(n, 400 + 60 * BOSS_ORDER.index(n))
            datas.append({"Index": row, "EnemyName": BOSS_NAMES[n], "enemyType": ENEMY_TYPE["Boss"], "Hp": hp,
                          "MinHp": 100, "NumberBarHp": 3, "BodyDam": 30, "BulletDam": 10, "Score": 1000,
                          "CanAttack": True})
            continue
        name, kind, min_hp, body, bullet, can_attack = row_stats(row)
        datas.append({"Index": row, "EnemyName": name, "enemyType": ENEMY_TYPE[kind], "Hp": round(min_hp * 10),
                      "MinHp": min_hp, "NumberBarHp": 1, "BodyDam": body, "BulletDam": bullet,
                      "Score": int(10 * min_hp), "CanAttack": can_attack})
    for row, name, kind, hp, min_hp, body, bullet, score in PART_ROWS:
        datas.append({"Index": row, "EnemyName": name, "enemyType": ENEMY_TYPE[kind], "Hp": hp, "MinHp": min_hp,
                      "NumberBarHp": 1, "BodyDam": body, "BulletDam": bullet, "Score": score, "CanAttack": False})
    assert len(datas) == FIERCE_FIRST_ROW
    for row in range(FIERCE_FIRST_ROW, FIERCE_FIRST_ROW + len(FIERCE_ROWS)):
        name, kind, min_hp, body, bullet, can_attack = row_stats(row)
        datas.append({"Index": row, "EnemyName": name, "enemyType": ENEMY_TYPE[kind], "Hp": round(min_hp * 10),
                      "MinHp": min_hp, "NumberBarHp": 1, "BodyDam": body, "BulletDam": bullet,
                      "Score": int(10 * min_hp), "CanAttack": can_attack})
    rocks = [{"Index": i, "EnemyName": n, "enemyType": ENEMY_TYPE["Rock"], "Hp": hp, "MinHp": hp, "NumberBarHp": 1,
              "BodyDam": dam, "BulletDam": 0, "Score": 5 * (i + 1), "CanAttack": False}
             for i, (n, hp, dam) in enumerate([("Pebble", 3, 8), ("Boulder", 8, 14), ("Meteor", 20, 22)])]
    gifts = [{"Index": 0, "EnemyName": "Supply Crate", "enemyType": ENEMY_TYPE["Gift"], "Hp": 4, "MinHp": 4,
              "NumberBarHp": 1, "BodyDam": 0, "BulletDam": 0, "Score": 20, "CanAttack": False}]
    return {"Datas": datas, "Rocks": rocks, "Gifts": gifts}


BOSS_ROW = BOSS_ROW_OF[5]  # the first boss's row in Datas


# ---- levels -------------------------------------------------------------------------------
def empty_grid():
    return [{"Rows": [{"EnemyId": -1, "PathId": 0, "HP": 1} for _ in range(7)]} for _ in range(7)]


def base_wave(kind):
    return {"WaveType": WAVE[kind], "FireRate": 1, "TimeDelay": 5, "MinTimeNextAttack": 3, "MaxTimeNextAttack": 5,
            "Hp": 1, "Items": {"List": [], "NumEnemiesCanHaveItem": 0}, "HasPower": False, "NoDam": False,
            "IsTeam": True, "DestroyOnFinish": False, "IdleType": 0, "TimeMove": 1, "Ease": 0, "Paths": [],
            "Enemies": empty_grid(), "GiftBox": {"NumGiftBox": 0, "Duration": 0, "Speed": 0}, "NumEnemyAttack": 0,
            "SpeedMoveAttack": 5, "DistanceTimeAttack": 0.3, "LoopTimeAttack": 2,
            "CombatDiff": {"TimeFireRate": 0, "FireRateDecrease": 0, "TimeEnemyAttack": 0, "EnemyAttackDecease": 0,
                           "IsIncreaseNumberFire": False, "TimeIncreaseNumberFire": 0},
            "Boss": {"BossIndex": 1, "Hps": []},
            "Rock": {"StartPosition": vec3(), "EndPosition": vec3(), "Range": 3, "Speed": 3, "NumSmall": 0,
                     "SmallHp": 1, "NumNormal": 0, "NormalHp": 1, "NumBig": 0, "BigHp": 1, "Duration": 5},
            "UseWarning": False, "WarningPositions": [], "IsShow": True}


def hp(x):
    """An HP as the game's float keeps it: three decimals, at most six digits."""
    return float("%.6g" % r2(x))


# How much enemy HP grows per campaign level. The pilot at the economy's pace (tools/pilot,
# docs/BALANCE.md) loses the middle levels on Easy at 8 %: a squad upgraded as the coins come in
# does not outgrow it.
HP_GROWTH = 1.06


# Formation HP factors of single levels, tuned with the pilot at the economy's pace (docs/BALANCE.md).
# The middle levels (14 to 39) whose waves that squad outguns get more: there a Hard fight (four times the
# HP) stayed short enough to end in a win with health to spare while Easy barely took a hit; longer waves
# let more enemies open fire and dive before they fall, which costs a Hard squad far more than an Easy one.
# Levels 55, 59 and 60 get less: the squad reaches them with its gems spent on evolves, so no revive, and
# a shorter fight keeps Easy a battle one life can win.
LEVEL_HP = {14: 1.5, 15: 1.5, 16: 2.0, 17: 1.5, 18: 1.3, 19: 1.3, 20: 2.5, 21: 1.5, 22: 1.5, 23: 1.5, 24: 1.5,
            25: 1.8, 27: 2.4, 28: 1.5, 29: 2.5, 30: 1.2, 31: 1.3, 33: 1.5, 35: 1.5, 36: 2.0, 37: 1.2, 38: 1.3,
            39: 1.8, 55: 0.75, 59: 0.75, 60: 0.75}


def hp_of(level_id, enemy):
    """Enemy HP grows about 6 % per level from the enemy's base (times the level's LEVEL_HP factor)."""
    return hp(row_stats(enemy)[2] * HP_GROWTH ** level_id * LEVEL_HP.get(level_id, 1.0))


def formation(level_id, idle, paths, fire=0.0, dives=0, team=True, leave=False, time_move=1.0, ease=0):
    """paths: list of (path index, flipX, offset (x, y), delay, distance, speed, [(row, coll, enemy), ...])."""
    wave = base_wave("Enemy")
    wave.update({"FireRate": fire, "IdleType": IDLE[idle], "IsTeam": team, "DestroyOnFinish": leave,
                 "TimeMove": time_move, "Ease": ease, "NumEnemyAttack": dives})
    for index, flip, offset, delay, distance, speed, cells in paths:
        path = {"DelayTime": delay, "Distance": distance, "MoveSpeed": speed, "Index": index,
                "Offset": {"x": offset[0], "y": offset[1]}, "FlipX": flip, "FlipY": False, "Cells": []}
        for row, coll, enemy in cells:
            wave["Enemies"][row]["Rows"][coll] = {"EnemyId": enemy, "PathId": index, "HP": hp_of(level_id, enemy)}
            path["Cells"].append({"Row": row, "Coll": coll})
        wave["Paths"].append(path)
    if dives:
        wave["DistanceTimeAttack"] = 0.4
        wave["LoopTimeAttack"] = 3.0
        wave["CombatDiff"]["TimeEnemyAttack"] = 12
    return wave


def cells(row, colls, enemy):
    return [(row, c, enemy) for c in colls]


def rock_wave(level_id, small, normal, big, start_x=0.0, end_x=0.0, duration=6.0, speed=3.0):
    wave = base_wave("Rock")
    scale = HP_GROWTH ** level_id
    wave["Rock"].update({"StartPosition": vec3(start_x, 6), "EndPosition": vec3(end_x, -6), "Range": 2.5,
                         "Speed": speed, "NumSmall": small, "SmallHp": hp(3 * scale), "NumNormal": normal,
                         "NormalHp": hp(8 * scale), "NumBig": big, "BigHp": hp(20 * scale), "Duration": duration})
    return wave


def gift_wave(count, duration, hp=4.0):
    wave = base_wave("GiftBox")
    wave["Hp"] = hp
    wave["GiftBox"] = {"NumGiftBox": count, "Duration": duration, "Speed": 2}
    wave["Items"] = {"List": [{"Type": 4, "Num": 1}], "NumEnemiesCanHaveItem": count}
    wave["HasPower"] = True
    return wave


# Easy HP of the boss waves whose bosses are tuned by play: about 45 s under the fire of a squad
# upgraded at the economy's pace (the squad grows slower than the 8 % a level of the formations).
BOSS_WAVE_HP = {5: 440, 6: 590, 7: 790, 9: 1050}


def boss_wave(level_id, boss_index, boss_hp):
    wave = base_wave("Boss")
    wave["Hp"] = hp(boss_hp * HP_GROWTH ** level_id)
    wave["Boss"] = {"BossIndex": boss_index, "Hps": [{"Hp": 60, "NumItem": 2}, {"Hp": 30, "NumItem": 3}]}
    wave["UseWarning"] = True
    wave["WarningPositions"] = [vec3(-1.5, 4), vec3(1.5, 4)]
    return wave


def level(level_id, waves, combat, ship_parts=0, drone_parts=0):
    return {"id": level_id, "FuelCost": 5, "CoinReward": 100 + 50 * level_id, "ReFightCoinReward": 10 + 5 * level_id,
            "CombatPower": combat, "EvolveShipNum": ship_parts, "EvolveShipId": 1 if ship_parts else 0,
            "EvolveDroneNum": drone_parts, "EvolveDroneId": 1 if drone_parts else 0, "Waves": waves}


def levels():
    L = []
    # 0: the first battle: few enemies, no fire, a generous gift shower
    L.append(level(0, [
        formation(0, "NotMove", [(0, False, (0, 0), 0, 0.4, 3.5, cells(4, [1, 2, 3], 0)),
                                 (0, True, (0, 0), 0.6, 0.4, 3.5, cells(4, [4, 5], 0))]),
        formation(0, "MoveX", [(4, False, (0, 0), 0, 0.35, 4, cells(3, [2, 3, 4], 0) + cells(5, [2, 4], 1)),
                               (1, False, (0, 0), 0.5, 0.35, 4, cells(4, [0, 1], 0)),
                               (1, True, (0, 0), 0.5, 0.35, 4, cells(4, [5, 6], 0))], fire=0.4, time_move=2),
        gift_wave(6, 6),
    ], 80))
    # 1: formations, a first dive, a fly-through and a light shower. The first campaign level: a new
    # player's ship (60 HP, no healing) must live through a fly-through and a shower it has not met
    # before, so both stay small and slow.
    L.append(level(1, [
        formation(1, "StayAndJump", [(0, False, (0, 0), 0, 0.3, 4, cells(3, [1, 2, 3], 0)),
                                     (0, True, (0, 0), 0, 0.3, 4, cells(3, [4, 5, 6], 0)),
                                     (4, False, (0, 0), 1, 0.3, 4, cells(4, [2, 3, 4], 1))], fire=0.5),
        formation(1, "TwoPartX", [(1, False, (0, 0.5), 0, 0.3, 4.5, cells(2, [0, 1, 2], 2) + cells(4, [1, 2], 0)),
                                  (1, True, (0, 0.5), 0, 0.3, 4.5, cells(2, [4, 5, 6], 2) + cells(4, [4, 5], 0))],
                  fire=0.6, dives=1),
        formation(1, "NotMove", [(5, False, (0, 0), 0, 0.45, 4, cells(0, [1, 2, 3, 4], 0)),
                                 (5, True, (0, 0), 1.5, 0.45, 4, cells(1, [1, 2, 3], 0))], team=False, leave=True),
        rock_wave(1, 5, 1, 0, start_x=-0.5, end_x=0.5, speed=2.5),
        formation(1, "TwoPartY", [(2, False, (0, 0), 0, 0.25, 4.5, cells(2, [2, 3, 4], 3) + cells(3, [2, 3, 4], 1)),
                                  (3, False, (0, 0), 0.8, 0.3, 4.5, cells(5, [0, 1, 2], 0)),
                                  (3, True, (0, 0), 0.8, 0.3, 4.5, cells(5, [4, 5, 6], 0))], fire=0.5),
    ], 240, ship_parts=2))
    # 2: heavier formations with dives, mixed rocks, a looping wave and a gift break
    L.append(level(2, [
        formation(2, "WaveJump", [(0, False, (-0.3, 0), 0, 0.25, 4.5, cells(2, [0, 1, 2, 3], 1)),
                                  (0, True, (0.3, 0), 0, 0.25, 4.5, cells(2, [4, 5, 6], 1) + cells(3, [3], 3))],
                  fire=0.8, time_move=1.5),
        rock_wave(2, 6, 4, 1, start_x=1.5, end_x=-1.0, duration=7, speed=3.5),
        formation(2, "MoveXY", [(7, False, (0, 0), 0, 0.3, 5, cells(1, [1, 2, 3, 4, 5], 2)),
                                (7, True, (0, 0), 0.4, 0.3, 5, cells(3, [1, 2, 4, 5], 3)),
                                (4, False, (0, 0), 1.2, 0.3, 4, cells(4, [3], 6))], fire=0.9, dives=2, time_move=2),
        gift_wave(4, 5),
        formation(2, "NotMove", [(6, False, (0, 0), 0, 0.6, 3.5, cells(0, [0, 1, 2, 3, 4], 3)),
                                 (6, True, (0, 0), 0.3, 0.6, 3.5, cells(1, [0, 1, 2], 5))], fire=0.6, team=False),
        formation(2, "Switch", [(2, False, (0, 0), 0, 0.25, 5, cells(2, [1, 3, 5], 5) + cells(3, [2, 4], 6)),
                                (3, False, (0, 0), 0.6, 0.25, 5, cells(5, [0, 1, 2, 3], 0)),
                                (3, True, (0, 0), 0.6, 0.25, 5, cells(5, [4, 5, 6], 0))], fire=1.0, dives=2,
                  ease=6),
    ], 420, drone_parts=2))
    # 3: every idle pattern left, fire that demands movement, and the Hive Tyrant at the end
    L.append(level(3, [
        formation(3, "Random", [(1, False, (0, 0), 0, 0.25, 5, cells(2, [0, 1, 2, 3], 3)),
                                (1, True, (0, 0), 0, 0.25, 5, cells(2, [4, 5, 6], 3) + cells(1, [3], 9))],
                  fire=1.0, dives=1),
        formation(3, "RandomSwitch", [(0, False, (0, 0), 0, 0.2, 5, cells(1, [0, 1, 2], 5) + cells(3, [1, 2], 6)),
                                      (0, True, (0, 0), 0, 0.2, 5, cells(1, [4, 5, 6], 5) + cells(3, [4, 5], 6))],
                  fire=1.1, dives=2),
        rock_wave(3, 5, 5, 3, start_x=-1.5, end_x=1.5, duration=8, speed=4),
        formation(3, "Around", [(3, False, (0, 0), 0, 0.3, 5, cells(2, [2, 3, 4], 9)),
                                (7, False, (0, 0.5), 0.5, 0.3, 5.5, cells(4, [0, 1, 2, 3], 1)),
                                (7, True, (0, 0.5), 0.5, 0.3, 5.5, cells(4, [4, 5, 6], 1))], fire=1.2, dives=2,
                  time_move=2.5),
        formation(3, "NotMove", [(5, False, (0.2, 0), 0, 0.35, 6, cells(0, [0, 1, 2, 3, 4, 5, 6], 2)),
                                 (5, True, (-0.2, 0), 1.2, 0.35, 6, cells(1, [0, 1, 2, 3, 4, 5, 6], 4))],
                  fire=0.8, team=False, leave=True),
        gift_wave(5, 5, hp=5),
    ], 650, ship_parts=3, drone_parts=3))
    for level_id in range(4, CAMPAIGN_LEVELS + 1):
        L.append(campaign_level(level_id))
    return L


CAMPAIGN_LEVELS = 60
IDLES = ["NotMove", "StayAndJump", "TwoPartX", "TwoPartY", "WaveJump", "Random", "Switch", "RandomSwitch",
         "Around", "MoveX", "MoveXY"]
# Grid shapes a formation fills: per path, a list of (row, columns).
SHAPES = [
    [[(2, [0, 1, 2])], [(2, [4, 5, 6])], [(3, [2, 3, 4])]],
    [[(1, [1, 2, 3, 4, 5])], [(3, [0, 1, 2, 3])], [(3, [4, 5, 6])]],
    [[(2, [0, 2, 4, 6])], [(3, [1, 3, 5])], [(4, [2, 3, 4])]],
    [[(1, [2, 3, 4]), (2, [1, 5])], [(3, [0, 1, 2]), (4, [1])], [(3, [4, 5, 6]), (4, [5])]],
    [[(0, [0, 1, 2, 3]), (1, [0, 1, 2])], [(0, [4, 5, 6]), (1, [3, 4, 5, 6])]],
    [[(2, [1, 2, 3, 4, 5])], [(4, [0, 1, 2])], [(4, [4, 5, 6])], [(5, [3])]],
]


DESIGN_PACE = 1.0


def designs_taught(level_id):
    """The plain designs a level may field: two at first, one more about every three levels, and from
    FIRE_FROM on one more about every DESIGN_PACE levels, until all sixteen fly."""
    if level_id < FIRE_FROM:
        return 2 + level_id // 3
    return min(16, 2 + FIRE_FROM // 3 + int((level_id - FIRE_FROM) / DESIGN_PACE))


def pick_enemy(rng, level_id):
    design = rng.randint(1, designs_taught(level_id))
    if DESIGNS[design][1] == "MiniBoss" and level_id < 12:
        design = rng.randint(1, 7)
    tier = None
    if level_id >= 20 and rng.random() < min(0.6, (level_id - 15) / 60):
        tier = min(len(TINTS) - 1, (level_id - 20) // 14)
    row = ROW_OF.get((design, tier))
    return row if row is not None else ROW_OF[(design, None)]


# From which campaign level the fiercer forms come in, and how many levels each further form takes until the
# fiercest: a level between two forms fields both, the nearer one more often.
FIERCE_FROM = 10
FIERCE_STEP = 1.5


# The designs whose volley is a spray of big bullets (Bloat Tick, Flare Striker, Brood Queen): their fire
# fills the screen, so a fiercer form of them hits the ship many times over. They come at most in form
# SPRAY_TOP, or one wave of them would end a ship whose squad holds few gems for a revive.
SPRAY_DESIGNS = (12, 14, 16)
SPRAY_TOP = 2
# A level's first OPENING_WAVES waves open gently: at most form OPENING_TOP, and the fire and dives at the
# pace of level FIRE_FROM. The squad meets them before its pickups have built up, with few gems to revive.
OPENING_WAVES = 2
OPENING_TOP = 0


def fierce_form(rng, level_id):
    x = min(len(FIERCE), max(0.0, (level_id - FIERCE_FROM) / FIERCE_STEP))
    return min(len(FIERCE), int(x) + (1 if rng.random() < x - int(x) else 0))


def fierce_enemy(rng, fierce_rng, level_id, wave):
    """A formation row for wave `wave` of the level in its fierce form (milder for the spray designs and
    in the level's opening waves)."""
    row = pick_enemy(rng, level_id)
    form = fierce_form(fierce_rng, level_id)
    if ROWS[row][0] in SPRAY_DESIGNS:
        form = min(form, SPRAY_TOP)
    if wave < OPENING_WAVES:
        form = min(form, OPENING_TOP)
    return fierce_row(row, form)


# A formation's FireRate is the wait between an enemy's volleys once it has opened fire, and a wave calls
# one more of its enemies to open fire every second or two: the longer a wave lives, the thicker its fire.
# Up to FIRE_FROM the waves keep the waits they always had; after it the waits shorten by FIRE_PACE a level.
FIRE_FROM = 10
FIRE_PACE = 0.9
FIRE_FLOOR = 0.5    # the waits shorten to this share of what they were, and no further


def fire_wait(level_id, t, roll):
    if level_id < FIRE_FROM:
        return r2(0.5 + 0.6 * t + 0.1 * roll)
    wait = 0.5 + 0.6 * (FIRE_FROM - 4) / (CAMPAIGN_LEVELS - 4) + 0.1 * roll
    return r2(wait * max(FIRE_FLOOR, FIRE_PACE ** (level_id - FIRE_FROM)))


# Dives: after FIRE_FROM a wave's diving turns come DIVE_PACE sooner a level, from one every three seconds.
# In the middle levels (MID_DIVES) they come MID_DIVE_PACE sooner a level, but no sooner than MID_DIVE_FLOOR:
# a dive turn picks among the wave's bodies, dead or alive, so quicker turns send many more divers at a
# squad whose fight lasts long than at one that clears the wave fast.
DIVE_PACE = 0.99
MID_DIVES = range(18, 40)
MID_DIVE_PACE = 0.96
MID_DIVE_FLOOR = 1.2


def dive_wait(pace):
    """Seconds between a formation's dive turns at the pace of level `pace` (from FIRE_FROM on)."""
    if pace in MID_DIVES:
        return r2(max(MID_DIVE_FLOOR, 3.0 * MID_DIVE_PACE ** (pace - FIRE_FROM)))
    return r2(3.0 * DIVE_PACE ** (pace - FIRE_FROM))


# Boss-wave HP before the level's growth (the factor HP_GROWTH ** level), where the default (300 + 40 per
# boss) is off. Levels 25 to 40: about 1.3 times the HP of the level's other waves, counting what the
# boss brings along (the scarab's guns, a fifth more in the harrier's claws). Levels 45 to 60: the last
# four bosses run long programmes (a super attack, hover-and-drop, returning shots), so their waves stay
# at about 1.45 to 1.55 times the level's recommended power instead of outgrowing it.
BOSS_WAVE_BASE_HP = {10: 290, 11: 470, 13: 545, 14: 260, 15: 330, 16: 250, 17: 290, 18: 220}


def campaign_level(level_id):
    """One campaign level: the early ones teach a new idle pattern, path or design at a time; the later
    ones mix every wave kind, idle pattern, path family, fire style and dives."""
    import random
    rng = random.Random(1000 + level_id)
    # The fiercer forms draw from a stream of their own, so the levels' layouts stay as they were.
    fierce_rng = random.Random(7000 + level_id)
    boss_level = level_id % 5 == 0
    count = min(10, 5 + level_id // 10)
    t = (level_id - 4) / (CAMPAIGN_LEVELS - 4)
    waves = []
    body_waves = count - 1 if boss_level else count
    for w in range(body_waves):
        roll = rng.random()
        if w > 0 and roll < 0.18:
            waves.append(rock_wave(level_id, 4 + rng.randint(0, 4), 1 + int(4 * t), int(3 * t * rng.random() + 0.5),
                                   start_x=rng.uniform(-1.5, 1.5), end_x=rng.uniform(-1.5, 1.5),
                                   duration=r2(6 + 3 * t), speed=r2(3 + 1.5 * t)))
            continue
        if w > 0 and roll < 0.25 and not any(x["WaveType"] == WAVE["GiftBox"] for x in waves):
            waves.append(gift_wave(3 + rng.randint(0, 3), 5))
            continue
        # The level's pace of fire and dives (the opening waves keep the pace of FIRE_FROM).
        pace = level_id if w >= OPENING_WAVES else min(level_id, FIRE_FROM)
        fire = fire_wait(pace, t, rng.random())
        if w > 0 and roll < 0.35:
            index = rng.choice(LEAVE_PATHS)
            enemy = fierce_enemy(rng, fierce_rng, level_id, w)
            waves.append(formation(level_id, "NotMove",
                                   [(index, False, (0, 0), 0, 0.4, r2(5 + t), cells(0, list(range(5 + rng.randint(0, 2))), enemy)),
                                    (index, True, (0, 0), 1.2, 0.4, r2(5 + t), cells(1, list(range(4 + rng.randint(0, 3))), enemy))],
                                   fire=r2(fire * 0.7), team=False, leave=True))
            continue
        # Early levels walk the idle patterns and paths in order; later ones draw them.
        idle = IDLES[(level_id + w) % len(IDLES)] if level_id < 15 else rng.choice(IDLES)
        family = ENTRY_PATHS if level_id < 10 or rng.random() < 0.6 else LOOP_PATHS
        shape = SHAPES[rng.randrange(len(SHAPES))]
        paths = []
        for k, part in enumerate(shape):
            enemy = fierce_enemy(rng, fierce_rng, level_id, w)
            index = family[(level_id + w + k) % len(family)]
            body = []
            for row, colls in part:
                body += cells(row, colls, enemy)
            paths.append((index, k % 2 == 1, (0, 0), r2(0.5 * k), 0.3, r2(4 + 1.5 * t), body))
        dives = 0 if level_id < 6 else min(3, 1 + int(3 * t * rng.random() + t))
        waves.append(formation(level_id, idle, paths, fire=fire, dives=dives, time_move=r2(1 + rng.random() * 1.5),
                               ease=rng.choice([0, 0, 6])))
        if dives and level_id >= FIRE_FROM:
            waves[-1]["LoopTimeAttack"] = dive_wait(pace)
    if boss_level:
        boss = BOSS_ORDER[level_id // 5 - 1]
        base = BOSS_WAVE_BASE_HP.get(boss, 300 + 40 * BOSS_ORDER.index(boss))
        if boss in BOSS_WAVE_HP:
            base = BOSS_WAVE_HP[boss] / HP_GROWTH ** level_id
        waves.append(boss_wave(level_id, boss, base))
    parts = 2 + level_id // 10 if level_id % 5 == 0 else 0
    return level(level_id, waves, int(650 * 1.075 ** (level_id - 3)), ship_parts=parts,
                 drone_parts=parts if level_id % 10 == 0 else 0)


def level_rewards(level_id):
    coins = 100 + 60 * level_id
    easy = [reward(ITEM["Coin"], coins)]
    medium = [reward(ITEM["Coin"], int(coins * 1.5)), reward(ITEM["Random_Ship_Debris"], 2)]
    hard = [reward(ITEM["Coin"], coins * 2), reward(ITEM["Gem"], 5 + 5 * level_id),
            reward(ITEM["Random_Drone_Debris"], 3)]
    if level_id == 0:
        easy.append(reward(ITEM["Booster_01"], 1))
    if level_id % 5 == 0 and level_id > 0:
        # A boss beaten on Easy is a milestone: gems and golden debris enough that a player who
        # keeps to Easy can evolve the ship and the drone as their ranks fill up.
        easy += [reward(ITEM["Gem"], 30 + 2 * level_id), reward(ITEM["Golden_Ship_Debris"], 6 + level_id // 2),
                 reward(ITEM["Golden_Drone_Debris"], 6 + level_id // 2)]
    return {"id": level_id, "datastage": [{"id": 0, "rewardsData": {"datastage": easy}},
                                          {"id": 1, "rewardsData": {"datastage": medium}},
                                          {"id": 2, "rewardsData": {"datastage": hard}}]}


# ---- endless -------------------------------------------------------------------------------
ENDLESS_RANKS = ["Rookie", "Airman", "Sergeant", "Lieutenant", "Captain", "Major", "Colonel", "General",
                 "General I", "General II", "General III", "General IV", "General V", "General VI", "General VII",
                 "General VIII"]


def endless_ranks():
    rows = []
    for i, name in enumerate(ENDLESS_RANKS):
        rewards = [reward(ITEM["Coin"], 300 + 250 * i)]
        if i > 0:
            rewards.append(reward(ITEM["Gem"], 10 + 10 * i))
        if i % 4 == 3:
            rewards.append(reward(ITEM["Chest_1"] if i < 8 else ITEM["Chest_2"], 1))
        rows.append({"id": i, "displayName": name, "sprIcon": "", "scoreRequire": int(2000 * i * (1 + 0.35 * i)),
                     "waveRequire": 5 * i, "rewardsData": {"datastage": rewards}})
    return {"idSheets": "", "nameSheet": "", "datastage": rows}


def endless_rounds():
    rows = []
    for i in range(12):
        wave = 5 * (i + 1)
        rewards = [reward(ITEM["Coin"], 150 + 100 * i)]
        if wave % 15 == 0:
            rewards.append(reward(ITEM["Gem"], 10 + 5 * i))
        if i % 4 == 1:
            rewards.append(reward(ITEM["Random_Booster"], 1))
        rows.append({"id": i + 1, "requireWave": wave, "rewardsData": {"datastage": rewards}})
    return {"idSheets": "", "nameSheet": "", "datastage": rows}


def boss_battles():
    """Row k replays campaign level 5 (k + 1), whose last wave is boss BOSS_ORDER[k]."""
    return {"lstDataBoss": [{"id": k, "indexData": BOSS_ROW_OF[n], "levelInGame": 5 * k + 4,
                             "renderBoss": f"Prefabs/BossPreview/Boss{n}",
                             "rewards": {"datastage": [reward(ITEM["Coin"], 1500 + 500 * k), reward(ITEM["Gem"], 30 + 10 * k),
                                                       reward(ITEM["Random_Ship_Debris"], 5 + k)]}}
                            for k, n in enumerate(BOSS_ORDER)]}


# Which drawn shot each bullet kind wears (assets/Sprites/Bullets).
SHIP_SHOT_SPRITES = {1: "Player_Basic", 2: "Player_Heavy", 3: "Player_Plasma", 4: "Player_Missile",
                     5: "Player_Spread", 6: "Player_Lightning", 7: "Player_Heavy", 8: "Player_Wave"}
DRONE_SHOT_SPRITES = {"Drone_3_Bullet": "Player_Basic", "Drone_4_Bullet": "Player_Missile",
                      "Drone_5_Bullet_laser": "Player_Laser", "Drone_6_Bullet": "Player_Plasma"}


def bullet_sprite(name):
    if name.startswith("Bullet_None_"):
        return SHIP_SHOT_SPRITES[int(name[len("Bullet_None_"):].rstrip("b"))]
    if name.startswith("Bullet_Laser_"):
        return "Player_Laser"
    return DRONE_SHOT_SPRITES[name]


def bullets():
    return {"bullets": [{"idBullet": i, "bulletPrefab": "Prefabs/ShipBullets/" + name,
                         "sprite": "Sprites/Bullets/" + bullet_sprite(name)}
                        for i, name in enumerate(BULLETS)]}


def paths():
    return {"Paths": [{"Positions": [vec3(x, y) for x, y in points]} for points in PATHS]}


# ---- writing -------------------------------------------------------------------------------
def write(rel, data, indent=1):
    genlib.write_json(os.path.join(ASSETS, rel), data, indent=indent, ensure_ascii=False, encoding="utf-8")


def main():
    items_path = os.path.join(ASSETS, "Data", "ItemsData.json")
    with open(items_path, encoding="utf-8") as f:
        root = json.load(f)

    for catalogue in root["itemDatastageBase"]:
        if catalogue["itemType"] == ITEM_TYPE_SHIP:
            catalogue["isGSUpgrade"] = True
            for row in catalogue["datastage"]:
                drone = row["shipType"] == 2
                n = (row["id"] - 49) // 2 if drone else (row["id"] - 48) // 2
                coins, power, gems = (DRONE_TUNING if drone else SHIP_TUNING)[n]
                name = ("Drone_%02d" if drone else "Ship_%02d") % n
                debris = row["id"] + 50
                row["BuyDescription"] = row["displayDescription"]
                row["shipPreview"] = "Prefabs/ShipPreview/" + name.replace("_", "-")
                row["skeletonDataAsset"] = ""
                row["Levels"] = level_rows(coins, power, drone)
                row["EvolveDatas"] = evolve_rows(row["rank"], gems, debris)
                write("Data/RanksAttack/%s.json" % name, attack_table(n, drone))
        elif catalogue["itemType"] == ITEM_TYPE_SKILL:
            for row in catalogue["datastage"]:
                number = (row["id"] - 600) // 2 + 1
                talent = row["id"] % 2 == 0
                row["typeSkill"] = 10 if talent else 20
                if talent:
                    active, props, gems = TALENTS[number]
                    row["typeActive"] = TYPE_ACTIVE[active]
                    row["levelsData"] = skill_rows(props, False)
                    debris = ITEM["Golden_Skill_Talent_Debris"]
                else:
                    props, duration, countdown, gems = ACTIVES[number]
                    if number in ACTIVE_TEXTS:
                        row["displayName"], row["displayDescription"] = ACTIVE_TEXTS[number]
                    row["typeActive"] = TYPE_ACTIVE["Ship"]
                    row["levelsData"] = skill_rows(props, True, duration, countdown)
                    debris = 700 + number if number <= 8 else ITEM["Golden_Skill_Active_Debris"]
                row["evolvesData"] = skill_evolves(row["rank"], gems, debris)
                row["itemDir"] = debris
                row["idSheets"] = ""
                row["nameSheet"] = ""

    level_list = levels()
    root["levelData"] = {"idSheets": "", "nameSheet": "", "datastage": level_list}
    root["levelsRewardsData"] = {"idSheets": "", "nameSheet": "",
                                 "datastage": [level_rewards(lv["id"]) for lv in level_list]}
    root["dataBossBattles"] = boss_battles()
    write("Data/ItemsData.json", root)

    write("Data/ShipBulletsData.json", bullets())
    write("Data/PathsData.json", paths())
    write("Database/EnemiesData.json", enemies_table())


if __name__ == "__main__":
    main()
