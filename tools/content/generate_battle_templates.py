#!/usr/bin/env python3
"""Writes the templates of the player's side of a battle: the eight ships and eight drones, the
attack component, the player's bullets, the protection shield, the hit and explosion effects and
the battle backgrounds. Run from the repository root; it rewrites the files it owns."""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
PREFABS = os.path.join(ROOT, "assets", "Prefabs")

# Enemy bullets deal 6: ten of them bring a ship down.
SHIP_HEALTH = 60


# Item ids of the ships and drones (they alternate from 50) and the bullet kinds' numbers.
def ship_id(n):
    return 48 + 2 * n


def drone_id(n):
    return 49 + 2 * n


BULLET_IDS = ["Bullet_None_1", "Bullet_None_1b", "Bullet_None_2", "Bullet_None_2b", "Bullet_None_3", "Bullet_None_3b",
              "Bullet_None_4", "Bullet_None_4b", "Bullet_None_5", "Bullet_None_5b", "Bullet_None_6", "Bullet_None_6b",
              "Bullet_None_7", "Bullet_None_7b", "Bullet_None_8", "Bullet_None_8b", "Bullet_Laser_1", "Bullet_Laser_2",
              "Bullet_Laser_3", "Drone_3_Bullet", "Drone_4_Bullet", "Drone_5_Bullet_laser", "Drone_6_Bullet"]


def write(rel, tree):
    path = os.path.join(PREFABS, rel + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as out:
        json.dump(tree, out, indent=2)
        out.write("\n")


def sprite(name, layer, order=0, additive=False, colour=None):
    c = {"type": "SpriteRenderer", "sprite": name, "sortingLayer": layer, "orderInLayer": order}
    if additive:
        c["additive"] = True
    if colour:
        c["color"] = colour
    return c


def ship(n):
    ident = "Ship_%02d" % n
    return {
        "name": ident,
        "components": [
            {"type": "ShipBehaviorBase", "idShip": ship_id(n), "skeAnimation": "Body",
             "psFire": "Prefabs/Effects/PlayerFire", "efExplosion": "Prefabs/Effects/PlayerExplode",
             "shipStats": "", "shipMovement": "", "shipCollider": "Hit", "goSuperEf": "SuperEffect"},
            {"type": "ShipStatsBase", "healthBase": SHIP_HEALTH},
            {"type": "ShipMovementBase"},
        ],
        "children": [
            {"name": "Body", "components": [sprite("Sprites/Ships/" + ident, "Player", 2)]},
            {"name": "EngineGlow", "position": [0, -0.55, 0], "scale": [0.8, 0.8, 1],
             "components": [sprite("Sprites/Effects/EngineFlame", "Player", 1, True)]},
            {"name": "SuperEffect", "active": False, "scale": [2.2, 2.2, 1],
             "components": [sprite("Sprites/Effects/Glow", "Player", 0, True, "#ffd75aff")]},
            {"name": "Hit", "tag": "Player",
             "components": [{"type": "CircleCollider2D", "radius": 0.3},
                            {"type": "Rigidbody2D", "bodyType": "Dynamic"},
                            {"type": "ShipColliderBase"}]},
        ],
    }


def drone(n):
    ident = "Drone_%02d" % n
    return {
        "name": ident,
        "components": [
            {"type": "DroneBehaviorBase", "idShip": drone_id(n), "skeAnimation": "Body",
             "droneMovement": "", "psBottom": "EngineGlow"},
            {"type": "DroneMovementBase", "distancePlayer": 1.0, "speed": 8.0},
        ],
        "children": [
            {"name": "Body", "scale": [0.8, 0.8, 1], "components": [sprite("Sprites/Drones/" + ident, "Player", 2)]},
            {"name": "EngineGlow", "position": [0, -0.35, 0], "scale": [0.5, 0.5, 1],
             "components": [sprite("Sprites/Effects/EngineFlame", "Player", 1, True)]},
        ],
    }


# Bullet kinds by id name: the component and the sprite.
BULLETS = {
    "Bullet_None_1": ("ShipBulletNormal", "Player_Basic"),
    "Bullet_None_1b": ("ShipBulletNormal", "Player_Basic"),
    "Bullet_None_2": ("ShipBulletNormal", "Player_Heavy"),
    "Bullet_None_2b": ("ShipBulletNormal", "Player_Heavy"),
    "Bullet_None_3": ("ShipBulletNormal", "Player_Plasma"),
    "Bullet_None_3b": ("ShipBulletNormal", "Player_Plasma"),
    "Bullet_None_4": ("RocketFollow", "Player_Missile"),
    "Bullet_None_4b": ("RocketFollow", "Player_Missile"),
    "Bullet_None_5": ("ShipBulletNormal", "Player_Spread"),
    "Bullet_None_5b": ("ShipBulletNormal", "Player_Spread"),
    "Bullet_None_6": ("BulletMuiltiDirection", "Player_Lightning"),
    "Bullet_None_6b": ("BulletMuiltiDirection", "Player_Lightning"),
    "Bullet_None_7": ("ShipBullet07", "Player_Wave"),
    "Bullet_None_7b": ("ShipBullet07", "Player_Wave"),
    "Bullet_None_8": ("ShipBulletNormal", "Player_Heavy"),
    "Bullet_None_8b": ("ShipBulletNormal", "Player_Heavy"),
    "Drone_3_Bullet": ("ShipBulletNormal", "Player_Plasma"),
    "Drone_4_Bullet": ("ShipBulletNormal", "Player_Basic"),
    "Drone_6_Bullet": ("ShipBulletNormal", "Player_Spread"),
}


def bullet(ident, kind, art):
    return {
        "name": ident,
        "components": [
            {"type": kind, "idBullet": BULLET_IDS.index(ident), "efExplosion": "Prefabs/Effects/PlayerBulletHit"},
            {"type": "CircleCollider2D", "radius": 0.12},
            {"type": "Rigidbody2D", "bodyType": "Dynamic"},
            {"type": "ShipDamagePerSecends"},
        ],
        "children": [{"name": "Picture", "components": [sprite("Sprites/Bullets/" + art, "Bullet")]}],
    }


def effect(name, art, size, life, colour=None):
    return {
        "name": name,
        "scale": [size, size, 1],
        "components": [sprite("Sprites/Effects/" + art, "Effect", 0, True, colour),
                       {"type": "AutoRecycle", "timeRecycle": life}],
    }


def background(n, tint):
    tile = lambda y: {"name": "Tile%d" % (1 if y == 0 else 2), "position": [0, y, 10],
                      "components": [sprite("Sprites/Backgrounds/Battle_%02d" % n, "Background", 0, False, tint)]}
    return {
        "name": "Background_%02d" % n,
        "components": [{"type": "BackGround", "speed": 1.2, "speedStart": 6, "timeChange": 2.5,
                        "layers": ["Tile1", "Tile2"]}],
        "children": [tile(0), tile(20)],
    }


def main():
    for n in range(1, 9):
        write("Ship/Ship_%02d" % n, ship(n))
        write("Drone/Drone_%02d" % n, drone(n))
    for ident, (kind, art) in BULLETS.items():
        write("ShipBullets/" + ident, bullet(ident, kind, art))
    write("Attacks/ShipAttackNormal", {"name": "ShipAttackNormal", "components": [{"type": "ShipAttackNormalComponent"}]})
    write("Effects/PlayerBulletHit", effect("PlayerBulletHit", "Spark", 0.35, 0.15, "#9ee6ffff"))
    write("Effects/PlayerFire", effect("PlayerFire", "Glow", 0.3, 0.08, "#bfe8ffff"))
    write("Effects/PlayerExplode", effect("PlayerExplode", "Glow", 2.0, 0.5, "#ffb45aff"))
    write("Shields/ShieldProtect", {
        "name": "ShieldProtect",
        "components": [{"type": "ShieldBase", "damagePerSecends": ""},
                       {"type": "ShipDamagePerSecends"},
                       {"type": "CircleCollider2D", "radius": 0.9},
                       {"type": "Rigidbody2D", "bodyType": "Dynamic"}],
        "children": [{"name": "Bubble", "scale": [1.6, 1.6, 1],
                      "components": [sprite("Sprites/Effects/Shield", "Effect", 0, True)]}],
    })
    for n, tint in ((1, None), (2, "#c8d8ffff"), (3, "#ffd8e8ff")):
        write("Backgrounds/Background_%02d" % n, background(n, tint))


if __name__ == "__main__":
    main()
