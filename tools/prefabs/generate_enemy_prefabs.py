#!/usr/bin/env python3
"""Writes the object templates of the hostile side: formation enemies, rocks, the gift box, the enemy
bullets and their hit and death effects.

    python3 tools/prefabs/generate_enemy_prefabs.py

Output goes to assets/Prefabs/{Enemies,Rocks,Gifts,Bullets,Effects}/. Enemy{n} reads row n - 1 of the
enemy table; its picture is the child "Render" (which dives and is nudged by hits) carrying the fire
points; its trigger collider is the child "Collider". Bullets fly by a dynamic rigid body with a
trigger circle; lasers ride on their fire point.
"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tables"))
from generate_tables import DESIGNS, ROWS, TINTS, formation_rows  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import genlib  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Prefabs")

HIT = "Prefabs/Effects/EnemyHit"
# Object layers of the hostile side (the battle layers, game/enemies/BattleLayers.h).
ENEMY_LAYER = 9
ENEMY_BULLET_LAYER = 11
EXPLODE = "Prefabs/Effects/EnemyExplode"
COIN = "Prefabs/Pickups/Coin"


def sprite(path, layer="Enemy", order=0, **extra):
    c = {"type": "SpriteRenderer", "sprite": path, "sortingLayer": layer, "orderInLayer": order}
    c.update(extra)
    return c


def collider(radius, extra=()):
    return {"name": "Collider", "layer": ENEMY_LAYER,
            "components": [{"type": "CircleCollider2D", "radius": radius},
                           {"type": "Rigidbody2D", "bodyType": "Dynamic"},
                           {"type": "EnemyCollider2D"}, {"type": "DamagePerSecendsBase"}, *extra]}


def gun(name, x, y):
    return {"name": name, "position": [x, y, 0]}


# Per design: fire component, fire points (children of Render) and collider radius.
ENEMIES = {
    1: ({"type": "EnemyAttackBase", "attackPoints": ["Render/Gun"], "bulletPre": "Prefabs/Bullets/EnemyRound",
         "bulletSpeed": 4}, [gun("Gun", 0, -0.3)], 0.36),
    2: ({"type": "EnemyAttackBase", "attackPoints": ["Render/Gun"], "bulletPre": "Prefabs/Bullets/EnemyLong",
         "bulletSpeed": 6, "rowBullet": 2, "timeRowDelay": 0.25}, [gun("Gun", 0, -0.45)], 0.34),
    3: ({"type": "EnemyAttackBase", "attackPoints": ["Render/Gun"], "bulletPre": "Prefabs/Bullets/EnemyRound",
         "bulletSpeed": 4, "styleBullet": "TARGET", "rowBullet": 2, "timeRowDelay": 0.3}, [gun("Gun", 0, -0.4)], 0.4),
    4: ({"type": "EnemyAttackBase", "attackPoints": ["Render/GunL", "Render/GunR"], "timePointDelay": 0.15,
         "bulletPre": "Prefabs/Bullets/EnemyRound", "bulletSpeed": 5, "colBullet": 3, "diffAngleCol": 15},
        [gun("GunL", -0.28, -0.1), gun("GunR", 0.28, -0.1)], 0.4),
    5: ({"type": "EnemyAttackBase", "attackPoints": ["Render/Gun"], "bulletPre": "Prefabs/Bullets/EnemySpin",
         "bulletSpeed": 3, "styleBullet": "RANDOM", "colBullet": 6}, [gun("Gun", 0, 0)], 0.38),
    6: ({"type": "E4Attack", "attackPoints": ["Render/Gun"], "bulletPre": "Prefabs/Bullets/EnemyLong",
         "numberBulletCol": 3, "diffTimeBulletCol": 0.2}, [gun("Gun", 0, -0.48)], 0.38),
    7: ({"type": "EnemyAttackBase", "attackPoints": ["Render/Gun"], "bulletPre": "Prefabs/Bullets/EnemyBig",
         "bulletSpeed": 4.5, "styleBullet": "DEFAUL_TARGET", "colBullet": 3, "diffAngleCol": 12}, [gun("Gun", 0, -0.45)], 0.42),
    8: ({"type": "EnemyAttackBase", "attackPoints": ["Render/GunL", "Render/GunR"], "timePointDelay": 0.3,
         "bulletPre": "Prefabs/Bullets/EnemyBurst", "bulletSpeed": 3, "colBullet": 2, "diffAngleCol": 30},
        [gun("GunL", -0.24, -0.5), gun("GunR", 0.24, -0.5)], 0.62),
    9: ({"type": "EnemyAttackBase", "attackPoints": ["Render/GunL", "Render/GunR"], "timePointDelay": 0.2,
         "bulletPre": "Prefabs/Bullets/EnemyTarget", "bulletSpeed": 4.5, "styleBullet": "TARGET"},
        [gun("GunL", -0.22, -0.3), gun("GunR", 0.22, -0.3)], 0.4),
    10: ({"type": "E4Attack", "attackPoints": ["Render/Gun"], "bulletPre": "Prefabs/Bullets/EnemyStar",
          "numberBulletCol": 4, "diffTimeBulletCol": 0.15}, [gun("Gun", 0, -0.42)], 0.36),
    11: ({"type": "EnemyAttackBase", "attackPoints": ["Render/Gun"], "bulletPre": "Prefabs/Bullets/EnemyHeld",
          "bulletSpeed": 4, "colBullet": 5, "diffAngleCol": 20}, [gun("Gun", 0, -0.4)], 0.4),
    12: ({"type": "EnemyAttackBase", "attackPoints": ["Render/Gun"], "bulletPre": "Prefabs/Bullets/EnemyBig",
          "bulletSpeed": 3.5, "styleBullet": "RANDOM", "colBullet": 4, "rowBullet": 2, "timeRowDelay": 0.4},
         [gun("Gun", 0, -0.45)], 0.46),
    13: ({"type": "EnemyAttackBase", "attackPoints": ["Render/GunL", "Render/GunR"], "timePointDelay": 0.1,
          "bulletPre": "Prefabs/Bullets/EnemyLong", "bulletSpeed": 6.5, "rowBullet": 3, "timeRowDelay": 0.15},
         [gun("GunL", -0.3, -0.2), gun("GunR", 0.3, -0.2)], 0.4),
    14: ({"type": "EnemyAttackBase", "attackPoints": ["Render/Gun"], "bulletPre": "Prefabs/Bullets/EnemyStrike",
          "bulletSpeed": 0}, [gun("Gun", 0, -0.48)], 0.4),
    15: ({"type": "EnemyAttackBase", "attackPoints": ["Render/Gun"], "bulletPre": "Prefabs/Bullets/EnemySpin",
          "bulletSpeed": 3.5, "styleBullet": "DEFAUL_TARGET", "colBullet": 2, "diffAngleCol": 25},
         [gun("Gun", 0, -0.3)], 0.34),
    16: ({"type": "EnemyAttackBase", "attackPoints": ["Render/GunL", "Render/Gun", "Render/GunR"], "timePointDelay": 0.25,
          "bulletPre": "Prefabs/Bullets/EnemyBurst", "bulletSpeed": 3, "colBullet": 3, "diffAngleCol": 25},
         [gun("GunL", -0.4, -0.4), gun("Gun", 0, -0.6), gun("GunR", 0.4, -0.4)], 0.68),
}


# Height of the small bar over the body of each mini-boss design.
MINI_BOSS_BAR_Y = {8: 0.95, 16: 1.0}
assert sorted(MINI_BOSS_BAR_Y) == sorted(d for d, row in DESIGNS.items() if row[1] == "MiniBoss")


def enemy(row, design, tint):
    """Enemy{row + 1}: the body of enemy-table row `row`, a design or a tougher tint of one (or a fiercer
    form of either, which looks the same)."""
    attack, guns, radius = ENEMIES[design]
    extra = {} if tint is None else {"color": TINTS[tint][0]}
    n = row + 1
    body = {"type": "EnemyNormal", "ID": row, "psDie": EXPLODE}
    children = [
        {"name": "Render", "components": [sprite(f"Sprites/Enemies/Enemy{design}", **extra)], "children": guns},
        collider(radius),
    ]
    # Mini-bosses carry a small bar of their own over the body.
    if design in MINI_BOSS_BAR_Y:
        body["hpBarInGame"] = "HpBarInGame"
        children.append({"template": "Prefabs/Effects/HpBarInGame", "name": "HpBarInGame", "position": [0, MINI_BOSS_BAR_Y[design], 0]})
    return {
        "name": f"Enemy{n}", "tag": "Enemy",
        "components": [body, {"type": "EnemyMoveBase", "_isMoveAttack": True}, attack],
        "children": children,
    }


def rock(n, radius):
    return {
        "name": f"Rock{n}", "tag": "Enemy",
        "components": [{"type": "RockBase", "ID": n, "psDie": EXPLODE, "render": "Render"}],
        "children": [{"name": "Render", "components": [sprite(f"Sprites/Rocks/Rock{n}")]}, collider(radius)],
    }


def gift():
    return {
        "name": "Gift0", "tag": "Enemy",
        "components": [{"type": "GiftBase", "ID": 0, "psDie": EXPLODE, "coinPref": COIN, "moveSpeed": 2.5,
                        "pfxTrain": "Trail"}],
        "children": [{"name": "Trail", "position": [0, 0.3, 0],
                      "components": [sprite("Sprites/Effects/Glow", order=-1, additive=True,
                                            color="#ffd94db3")]},
                     {"name": "Render", "components": [sprite("Sprites/Gifts/Gift0")]},
                     collider(0.42)],
    }


def bullet(name, kind, picture, radius, extra=None, children=None, rotate_picture=False):
    component = {"type": kind, "psRecycle": HIT}
    component.update(extra or {})
    picture_node = {"name": "Bullet" if rotate_picture else "Picture",
                    "components": [sprite(f"Sprites/Bullets/{picture}", layer="Bullet")]}
    return {
        "name": name, "tag": "Enemy", "layer": ENEMY_BULLET_LAYER,
        "components": [component, {"type": "Rigidbody2D", "bodyType": "Dynamic"},
                       {"type": "CircleCollider2D", "radius": radius}],
        "children": [picture_node] + (children or []),
    }


def strike():
    line_picture = "Sprites/Bullets/Enemy_Laser"
    return {
        "name": "EnemyStrike", "tag": "Enemy", "layer": ENEMY_BULLET_LAYER,
        "components": [{"type": "E7BulletLaser", "psRecycle": HIT, "typeAttack": 1, "timeWarning": 0.8,
                        "timeLaser": 0.5, "dame": 14},
                       {"type": "Rigidbody2D", "bodyType": "Dynamic"},
                       {"type": "BoxCollider2D", "size": [0.3, 12], "offset": [0, 6]}],
        "children": [
            {"name": "Warning", "position": [0, 6, 0], "scale": [0.3, 30, 1],
             "components": [sprite(line_picture, layer="Bullet", color="#ff4d4d59")]},
            {"name": "Laser", "position": [0, 6, 0], "scale": [1.2, 30, 1],
             "components": [sprite(line_picture, layer="Bullet", additive=True)]},
        ],
    }


def beam():
    return {
        "name": "EnemyBeam", "tag": "Enemy", "layer": ENEMY_BULLET_LAYER,
        "components": [{"type": "BulletLaser", "typeAttack": 1, "startWidth": 0.3, "fireRate": 0.25, "dame": 6},
                       {"type": "LineRenderer", "width": 0.3, "worldSpace": True, "additive": True,
                        "color": "#ff598cff", "sortingLayer": "Bullet"}],
    }


def effect(name, picture, seconds, scale):
    return {"name": name, "scale": [scale, scale, 1],
            "components": [sprite(picture, layer="Effect", additive=True), {"type": "AutoRecycle", "timeRecycle": seconds}]}


def templates():
    out = {f"Enemies/Enemy{row + 1}": enemy(row, design, tint) for row, design, tint in formation_rows()}
    out.update({"Rocks/Rock0": rock(0, 0.28), "Rocks/Rock1": rock(1, 0.42), "Rocks/Rock2": rock(2, 0.6)})
    out["Gifts/Gift0"] = gift()
    out["Bullets/EnemyRound"] = bullet("EnemyRound", "BulletBase", "Enemy_Round", 0.1, {"dame": 6})
    out["Bullets/EnemyLong"] = bullet("EnemyLong", "BulletBase", "Enemy_Long", 0.09, {"dame": 8, "speed": 6})
    out["Bullets/EnemyBig"] = bullet("EnemyBig", "BulletBase", "Enemy_Big", 0.18, {"dame": 12, "speed": 4})
    out["Bullets/EnemyStar"] = bullet("EnemyStar", "BulletBase", "Enemy_Star", 0.12, {"dame": 8, "speed": 4})
    out["Bullets/EnemyTarget"] = bullet("EnemyTarget", "E5BulletTarget", "Enemy_Round", 0.1, {"dame": 6})
    out["Bullets/EnemyHeld"] = bullet("EnemyHeld", "E6Bullet", "Enemy_Star", 0.12, {"dame": 8, "timeTaget": 0.6})
    out["Bullets/EnemySpin"] = bullet("EnemySpin", "E26BulletRotate", "Enemy_Round", 0.42,
                                      {"dame": 6, "speed": 3, "bullet": "Bullet", "speedRotatate": 7, "radius": 0.35},
                                      rotate_picture=True)
    out["Bullets/EnemyBurst"] = bullet("EnemyBurst", "E8Bullet5Laser", "Enemy_Big", 0.18,
                                       {"dame": 10, "speed": 3, "timeDrop": 1, "bulletLaser": "Prefabs/Bullets/EnemyStar"})
    out["Bullets/EnemyStrike"] = strike()
    out["Bullets/EnemyBeam"] = beam()
    out["Effects/EnemyHit"] = effect("EnemyHit", "Sprites/Effects/Spark", 0.2, 0.5)
    # Effects/EnemyExplode, the blast every enemy leaves, comes from tools/content/generate_battle_templates.py.
    return out


def main():
    out = templates()
    # Only rows with a formation body have a template (not the bosses' rows, nor rows an older table had):
    # drop any other left behind.
    folder = os.path.join(ROOT, "Enemies")
    for file in sorted(os.listdir(folder)) if os.path.isdir(folder) else []:
        if file.startswith("Enemy") and file.endswith(".json") and "Enemies/" + file[:-5] not in out:
            os.remove(os.path.join(folder, file))
    for name, tree in out.items():
        genlib.write_json(os.path.join(ROOT, name + ".json"), tree, indent=2)


if __name__ == "__main__":
    main()
