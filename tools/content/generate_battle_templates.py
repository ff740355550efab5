#!/usr/bin/env python3
"""Writes the templates of the player's side of a battle: the eight ships and eight drones, the
attack component, the player's bullets, the protection shield, the hit and explosion effects and
the battle backgrounds. Run from the repository root; it rewrites the files it owns."""
import json
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import genlib  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
PREFABS = os.path.join(ROOT, "assets", "Prefabs")

# Enemy bullets deal 6: ten of them bring a ship down.
SHIP_HEALTH = 60

# The battle's physics layers (game/enemies/BattleLayers.h) and the enemy layer as a mask.
PLAYER_LAYER = 8
ENEMY_LAYER = 9
PLAYER_BULLET_LAYER = 10
ITEM_LAYER = 12
ENEMY_MASK = 1 << ENEMY_LAYER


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
    genlib.write_json(os.path.join(PREFABS, rel + ".json"), tree, indent=2)


def sprite(name, layer, order=0, additive=False, colour=None):
    c = {"type": "SpriteRenderer", "sprite": name, "sortingLayer": layer, "orderInLayer": order}
    if additive:
        c["additive"] = True
    if colour:
        c["color"] = colour
    return c


def shield(name, collider, radius, body, size, colour=None):
    """A bubble round the ship that takes the hits: its collider kind and body, its radius and the
    bubble's size (world units)."""
    return {
        "name": name,
        "layer": PLAYER_LAYER,
        "components": [{"type": "ShieldBase", "coll2D": "", "damagePerSecends": ""},
                       {"type": "ShipDamagePerSecends"},
                       {"type": collider},
                       {"type": "CircleCollider2D", "radius": radius},
                       {"type": "Rigidbody2D", "bodyType": body}],
        "children": [{"name": "Bubble", "scale": [size, size, 1],
                      "components": [sprite("Sprites/Effects/Shield", "Effect", 0, True, colour)]}],
    }


def engine_glow(y, size):
    """The engine flame behind a ship or a drone, y below its centre."""
    return {"name": "EngineGlow", "position": [0, y, 0], "scale": [size, size, 1],
            "components": [sprite("Sprites/Effects/EngineFlame", "Player", 1, True)]}


def skins(y, size):
    """The rank trims: one child per rank, named as the ship's skins; the ship shows its rank's."""
    return {"name": "Skins", "position": [0, y, 0], "scale": [size, size, 1],
            "children": [{"name": "Skin_Lv%d" % r, "active": r == 0,
                          "components": [sprite("Sprites/Ranks/Trim_Lv%d" % r, "Player", 3)]} for r in range(5)]}


# Golden sparks that rise round the ship for as long as the super lasts (the ship sets the cycle
# to its rank's super time).
SUPER_LOOP = {"duration": 5.0, "looping": True, "rateOverTime": 14, "maxParticles": 40, "lifetime": [0.5, 0.9],
              "startSpeed": [0.4, 1.0], "startSize": [0.08, 0.16], "startRotation": [0, 360],
              "shape": {"type": "circle", "radius": 0.35},
              "colorOverLifetime": [{"t": 0, "color": "#fff2b0ff"}, {"t": 1, "color": "#ffb04000"}],
              "sizeOverLifetime": [{"t": 0, "value": 1.0}, {"t": 1, "value": 0.3}],
              "space": "local", "blend": "additive", "sprite": "Sprites/Effects/Spark"}
GET_ITEM = {"duration": 0.3, "looping": False, "rateOverTime": 0, "maxParticles": 16,
            "bursts": [{"time": 0, "count": 16}], "lifetime": [0.3, 0.5], "startSpeed": [1.5, 3.0],
            "startSize": [0.12, 0.2], "startRotation": [0, 360], "shape": {"type": "circle", "radius": 0.2},
            "colorOverLifetime": [{"t": 0, "color": "#bfffe0ff"}, {"t": 1, "color": "#6fe3ff00"}],
            "sizeOverLifetime": [{"t": 0, "value": 1.0}, {"t": 1, "value": 0.2}],
            "space": "local", "blend": "additive", "sprite": "Sprites/Effects/Flare"}


def ship(n):
    ident = "Ship_%02d" % n
    return genlib.node(ident, [
            {"type": "ShipBehaviorBase", "idShip": ship_id(n), "skeAnimation": "Body",
             "psFire": "Prefabs/Effects/PlayerFire", "efExplosion": "Prefabs/Effects/PlayerExplode",
             "shipStats": "", "shipMovement": "", "shipCollider": "Hit", "goSuperEf": "SuperEffect",
             "psSuperLoopEf": "SuperEffect/Loop", "psGetItem": "GetItem", "boosterItems": "Boosters", "skins": "Skins"},
            {"type": "ShipStatsBase", "healthBase": SHIP_HEALTH},
            {"type": "ShipMovementBase"},
        ], [
            {"name": "Body", "components": [sprite("Sprites/Ships/" + ident, "Player", 2)]},
            engine_glow(-0.55, 0.8),
            {"name": "SuperEffect", "active": False, "scale": [2.2, 2.2, 1],
             "components": [sprite("Sprites/Effects/Glow", "Player", 0, True, "#ffd75aff")],
             "children": [{"name": "Loop", "components": [{"type": "ParticleSystem", "sortingLayer": "Effect",
                                                           "orderInLayer": 1, "settings": SUPER_LOOP}]}]},
            # The sparkle of a pickup taken; played by the ship, not on its own.
            {"name": "GetItem", "components": [{"type": "ParticleSystem", "sortingLayer": "Effect", "orderInLayer": 3,
                                                "playOnStart": False, "settings": GET_ITEM}]},
            skins(-0.5, 0.9),
            {"name": "Boosters"},
            {"name": "Hit", "tag": "Player", "layer": PLAYER_LAYER,
             "components": [{"type": "CircleCollider2D", "radius": 0.3},
                            {"type": "Rigidbody2D", "bodyType": "Dynamic"},
                            {"type": "ShipColliderBase"}]},
        ])


def drone(n):
    ident = "Drone_%02d" % n
    return genlib.node(ident, [
            {"type": "DroneBehaviorBase", "idShip": drone_id(n), "skeAnimation": "Body",
             "droneMovement": "", "psBottom": "EngineGlow", "skins": "Skins"},
            {"type": "DroneMovementBase", "distancePlayer": 1.0, "speed": 8.0},
        ], [
            {"name": "Body", "scale": [0.8, 0.8, 1], "components": [sprite("Sprites/Drones/" + ident, "Player", 2)]},
            engine_glow(-0.35, 0.5),
            skins(-0.3, 0.5),
        ])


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
    "Drone_3_Bullet": ("Drone3Bullet", "Player_Plasma"),
    "Drone_4_Bullet": ("ShipBulletNormal", "Player_Basic"),
    "Drone_6_Bullet": ("ShipBulletNormal", "Player_Spread"),
}


def bullet(ident, kind, art):
    return {
        "name": ident,
        "layer": PLAYER_BULLET_LAYER,
        "components": [
            dict({"type": kind, "idBullet": BULLET_IDS.index(ident), "efExplosion": "Prefabs/Effects/PlayerBulletHit"},
                 **({"layerCheck": ENEMY_MASK} if kind == "Drone3Bullet" else {})),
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


# ---- explosions ----------------------------------------------------------------------------
# A blast is a few short particle bursts: a white-hot flash, a shock ring, rolling fire, sparks and
# hull shards. Local space, so the template's scale sizes the whole blast.
def burst(art, count, life, speed, size, blend="additive", colours=("#ffffffff", "#ffffff00"), grow=(1.0, 1.0),
          spin=(0, 0), drag=0.0, radius=0.0, start_colour=None):
    settings = {"duration": 0.2, "looping": False, "rateOverTime": 0, "maxParticles": count,
                "bursts": [{"time": 0, "count": count}], "lifetime": life, "startSpeed": speed, "startSize": size,
                "startRotation": [0, 360], "angularVelocity": list(spin), "drag": drag,
                "shape": {"type": "circle", "radius": radius} if radius else {"type": "point"},
                "colorOverLifetime": [{"t": 0, "color": colours[0]}] +
                                     ([{"t": 0.5, "color": colours[1]}, {"t": 1, "color": colours[2]}]
                                      if len(colours) > 2 else [{"t": 1, "color": colours[1]}]),
                "sizeOverLifetime": [{"t": 0, "value": grow[0]}, {"t": 1, "value": grow[1]}],
                "space": "local", "blend": blend, "sprite": "Sprites/Effects/" + art}
    if start_colour:
        settings["startColor"] = start_colour
    return settings


def explosion(name, size, ring_tint, life=0.9):
    parts = [
        ("Fire", 1, burst("Fireball", 6, [0.35, 0.6], [0.4, 1.6], [0.35, 0.6], "alpha",
                          ("#ffffffff", "#ffffffc0", "#50505000"), (0.7, 1.5), (-90, 90), 2.0, 0.15)),
        ("Debris", 2, burst("Debris", 4, [0.4, 0.7], [1.5, 3.5], [0.12, 0.2], "alpha", ("#ffffffff", "#ffffff00"),
                            (1.0, 0.8), (-360, 360), 1.0)),
        ("Flash", 3, burst("ExplosionFlash", 1, [0.22, 0.22], [0, 0], [1.3, 1.3], grow=(0.6, 1.3))),
        ("Ring", 4, burst("ExplosionRing", 1, [0.35, 0.35], [0, 0], [0.5, 0.5], colours=(ring_tint, ring_tint[:7] + "00"),
                          grow=(0.6, 3.2))),
        ("Sparks", 5, burst("Spark", 10, [0.2, 0.5], [3, 7], [0.07, 0.14], colours=("#ffffffff", "#ffffff00"),
                            grow=(1.0, 0.3), drag=3.0, start_colour=["#fff2b0", "#ffa040"])),
    ]
    return {
        "name": name,
        "scale": [size, size, 1],
        "components": [{"type": "AutoRecycle", "timeRecycle": life}],
        "children": [{"name": part, "components": [{"type": "ParticleSystem", "sortingLayer": "Effect",
                                                    "orderInLayer": order, "settings": settings}]}
                     for part, order, settings in parts],
    }


def boss_explosion(k):
    """The enemies' explosion drawn k times larger: particles are sized in world units whatever
    their object's scale, so their sizes, speeds and spawn circle grow instead, with more of them."""
    blast = explosion("BossExplode", 1.0, "#ffb060ff", 1.4)
    for child in blast["children"]:
        settings = child["components"][0]["settings"]
        settings["startSize"] = [round(v * k, 3) for v in settings["startSize"]]
        settings["startSpeed"] = [round(v * k, 3) for v in settings["startSpeed"]]
        settings["lifetime"] = [round(v * 1.5, 3) for v in settings["lifetime"]]
        if "shape" in settings and "radius" in settings["shape"]:
            settings["shape"]["radius"] = round(settings["shape"]["radius"] * k, 3)
        settings["maxParticles"] = settings["maxParticles"] * 2
        for b in settings.get("bursts", []):
            b["count"] = b["count"] * 2
    return blast


# ---- backgrounds --------------------------------------------------------------------------
# Each battle background is a far backdrop of two leapfrogging tiles (BackGround) with a layered
# background over it: one parallax star layer that scrolls faster than the backdrop, far planets
# and rocks falling slower or faster than it, and decor ships flying the enemies' through-paths.
# Speeds are world units a second; the backdrop and the star layer rush in with the squad and
# settle. Draw orders inside the Background sorting layer: backdrop 0, dust veils and stars 1,
# planets and the satellite 2-3, ships 4, rocks 5.
BACKDROP_SPEED, BACKDROP_START, BACKDROP_RAMP = 0.6, 6, 2.5
STAR_SPEED, STAR_RUSH = 1.8, 3
# Paths that cross the whole view from top to bottom (Data/PathsData).
THROUGH_PATHS = [5, 13, 14]

# Per background: star layer art, decor as (name, sprite, position, scale, move type, speed, tint,
# order[, extra components, children]). Move types: 0 falls, 1 is flown along paths, 2 spins,
# 3 falls and spins. The third background keeps its last path object as a meteor.
SHIP_TINT = "#c8d2ecb0"
SCENERY = {
    1: ("Stars_01", "BackgroundIngame1", [
        ("Planet", "Backgrounds/Planet_01", (-2.8, 6.0), 1.6, 0, 0.35, "#ffffffc0", 2),
        ("Rock", "Rocks/Rock1", (3.2, 11.0), 0.5, 3, 2.4, "#8a93a6c0", 5),
        ("Freighter", "Backgrounds/DecorShip_01", (0, 30), 0.55, 1, 1.5, SHIP_TINT, 4),
        ("Escort", "Backgrounds/DecorShip_02", (0, 30), 0.5, 1, 2.2, SHIP_TINT, 4),
    ]),
    2: ("Stars_02", "BackgroundIngame1", [
        ("Planet", "Backgrounds/Planet_02", (3.0, 9.0), 1.2, 0, 0.3, "#ffffffb0", 2),
        ("Rock", "Rocks/Rock0", (-3.5, 4.0), 0.45, 3, 2.2, "#8a93a6c0", 5),
        ("Cruiser", "Backgrounds/DecorShip_03", (0, 30), 0.6, 1, 1.2, SHIP_TINT, 4),
        # An old relay satellite drifting down, its wings swinging edge on as it turns.
        ("Satellite", "Backgrounds/Satellite", (-2.4, 7.5), 0.8, 0, 0.4, "#dde4f4d0", 3, [{"type": "Rotate"}]),
    ]),
    3: ("Stars_03", "BackgroundIngame3", [
        ("Planet", "Backgrounds/Planet_01", (2.5, 3.0), 1.0, 0, 0.25, "#ffd8e8b0", 2),
        ("Rock", "Rocks/Rock2", (-2.0, 12.0), 0.55, 3, 2.6, "#8a93a6c0", 5),
        ("Escort", "Backgrounds/DecorShip_02", (0, 30), 0.5, 1, 2.0, SHIP_TINT, 4),
        ("Meteor", "Backgrounds/Meteor", (0, 30), 0.7, 1, 7.0, "#ffffffe0", 5),
    ]),
    4: ("Stars_01", "BackgroundIngame1", [
        ("Planet", "Backgrounds/Planet_03", (-2.2, 8.0), 1.4, 0, 0.3, "#ffffffc0", 2, [], [
            {"name": "Moon", "position": [1.5, 0.4, 0], "scale": [0.45, 0.45, 1],
             "components": [sprite("Sprites/Backgrounds/Moon_01", "Background", 3, False, "#ffffffc0"),
                            {"type": "RotatePointBase", "point": "..", "speedRotate": 0.4}]}]),
        ("Rock", "Rocks/Rock1", (3.0, -2.0), 0.4, 3, 2.3, "#8a93a6c0", 5),
        ("Freighter", "Backgrounds/DecorShip_01", (0, 30), 0.5, 1, 1.4, SHIP_TINT, 4),
    ]),
}
# Backdrop tints (the art carries its colours; None leaves it as drawn).
BACKDROP_TINT = {1: None, 2: None, 3: None, 4: None}
# Star-dust veils over the backdrop, (art, texture offset a second, tint): one sprite three times
# its size (10.8 x 24 units, a 9:20 view and more) that stays put while its texture runs down
# through it, a little faster than the backdrop. Drawn with the star layer's order.
DUST = {2: ("Dust_01", 0.035, "#ffffffb0")}


def decor(entry):
    name, art, (x, y), size, kind, speed, tint, order = entry[:8]
    extra = entry[8] if len(entry) > 8 else []
    children = entry[9] if len(entry) > 9 else []
    node = {"name": name, "position": [x, y, 5], "scale": [size, size, 1],
            "components": [sprite("Sprites/" + art, "Background", order, False, tint),
                           {"type": "BackgroundObject", "_moveType": kind, "_speed": speed, "_isChild": True}] + extra}
    if children:
        node["children"] = children
    return node


def layers(n):
    stars, kind, objs = SCENERY[n]
    # The star tile is 12 units tall: the first sits low enough to cover the bottom of a 9:20
    # view, and makes its follower above at once.
    star_tile = {"name": "Stars", "position": [0, -5.5, 8], "scale": [2, 2, 1],
                 "components": [sprite("Sprites/Backgrounds/" + stars, "Background", 1),
                                {"type": "BackgroundMoveLoopExtend", "loopType": 1}]}
    return {
        "name": "Layers",
        "components": [{"type": kind, "_layers": ["Stars"], "_layerInfors": [{"Speed": STAR_SPEED, "GameSpeed": STAR_RUSH}],
                        "_objs": [o[0] for o in objs], "_objSpeed": [o[5] for o in objs], "_pathId": THROUGH_PATHS}],
        "children": [star_tile] + [decor(o) for o in objs],
    }


def background(n):
    tint = BACKDROP_TINT[n]
    tile = lambda y: {"name": "Tile%d" % (1 if y == 0 else 2), "position": [0, y, 10],
                      "components": [sprite("Sprites/Backgrounds/Battle_%02d" % n, "Background", 0, False, tint)]}
    return {
        "name": "Background_%02d" % n,
        "components": [{"type": "BackGround", "speed": BACKDROP_SPEED, "speedStart": BACKDROP_START,
                        "timeChange": BACKDROP_RAMP, "layers": ["Tile1", "Tile2"]}],
        "children": [tile(0), tile(20)] + dust(n) + [layers(n)],
    }


def dust(n):
    if n not in DUST:
        return []
    art, speed, tint = DUST[n]
    return [{"name": "Dust", "position": [0, 0, 9], "scale": [3, 3, 1],
             "components": [sprite("Sprites/Backgrounds/" + art, "Background", 1, False, tint),
                            {"type": "BackgroundScroll", "_speed": speed}]}]


# ---- beams ------------------------------------------------------------------------------
# Straight beams of the laser ships by bullet id name: colour and spark tint.
LASERS = {
    "Bullet_Laser_1": ("#6fe3ffff", "#c8f6ffff"),
    "Bullet_Laser_2": ("#ff6fd8ff", "#ffd0f4ff"),
    "Bullet_Laser_3": ("#ffe16fff", "#fff4c8ff"),
}
# The beam art of each beam colour (the sprite carries the colour; the line only fades it).
BEAM_ART = {"#6fe3ffff": "Beam_Cyan", "#ff6fd8ff": "Beam_Magenta", "#ffe16fff": "Beam_Gold", "#b98cffff": "Beam_Violet",
            "#ff9b5aff": "Beam_Orange", "#7ff0ffff": "Beam_Cyan"}


def beam(ident, kind, colour, spark, fire_rate=None, extra=None):
    comp = {"type": kind, "idBullet": BULLET_IDS.index(ident) if ident in BULLET_IDS else 0,
            "layerDetect": ENEMY_MASK, "lineRenderer": "", "efHit": "HitFx",
            "laserEfxPref": "Prefabs/Effects/LaserSpark_" + ident if spark else "", "timeCreateLaserEfx": 0.12}
    if fire_rate is not None:
        comp["fireRate"] = fire_rate
    comp.update(extra or {})
    return {
        "name": ident,
        "layer": PLAYER_BULLET_LAYER,
        "components": [comp,
                       {"type": "LineRenderer", "width": 0.2, "worldSpace": True, "additive": True, "color": "#ffffffff",
                        "sprite": "Sprites/Bullets/" + BEAM_ART[colour], "sortingLayer": "Bullet"}],
        "children": [{"name": "HitFx", "scale": [0.9, 0.9, 1],
                      "components": [sprite("Sprites/Effects/Flare", "Effect", 1, True, colour),
                                     {"type": "AutoRotate", "_speedRotate": 240}]}],
    }


def spark(ident, tint):
    return effect("LaserSpark_" + ident, "Spark", 0.25, 0.12, tint)


# ---- skills -----------------------------------------------------------------------------
def skill(name, comp, children=None):
    tree = {"name": name, "components": [comp]}
    if children:
        tree["children"] = children
    return tree


def pow_object():
    return {
        "name": "Pow",
        "components": [{"type": "PowBase", "speedRadius": 3.0, "speedRotate": -120, "tf": "Hit",
                        "damagePerSecends": "Hit", "fxHit": "Prefabs/Effects/PlayerBulletHit"}],
        "children": [{"name": "Hit", "layer": PLAYER_BULLET_LAYER,
                      "components": [sprite("Sprites/Effects/Glow", "Bullet", 0, True, "#b98cffff"),
                                     {"type": "CircleCollider2D", "radius": 0.35},
                                     {"type": "Rigidbody2D", "bodyType": "Kinematic"},
                                     {"type": "ShipDamagePerSecends"}]}],
    }


def ball():
    return {
        "name": "BallAround",
        "layer": PLAYER_BULLET_LAYER,
        "components": [{"type": "BulletBallAround", "idBullet": 0, "efExplosion": "Prefabs/Effects/PlayerBulletHit"},
                       {"type": "CircleCollider2D", "radius": 0.3},
                       {"type": "Rigidbody2D", "bodyType": "Kinematic"},
                       {"type": "ShipDamagePerSecends"}],
        "children": [{"name": "Picture", "scale": [0.9, 0.9, 1],
                      "components": [sprite("Sprites/Bullets/Player_Plasma", "Bullet", 0, True, "#9effc8ff")]}],
    }


def bullet_rocket():
    # The rocket on the enemy bullet body: it flies by its rigid body's velocity.
    return {
        "name": "BulletRocket",
        "layer": PLAYER_BULLET_LAYER,
        "components": [{"type": "BulletRocket", "speed": 9.0, "direction": [0, 1], "dame": 3.0,
                        "psRecycle": "Prefabs/Effects/PlayerBulletHit"},
                       {"type": "CircleCollider2D", "radius": 0.2},
                       {"type": "Rigidbody2D", "bodyType": "Dynamic"}],
        "children": [{"name": "Picture", "scale": [1.2, 1.2, 1],
                      "components": [sprite("Sprites/Bullets/Player_Missile", "Bullet")]}],
    }


def flying(name, kind, art, speed, damage, extra=None, size=1.0, hits="ShipDamagePerSecends"):
    comp = {"type": kind, "idBullet": 0, "efExplosion": "Prefabs/Effects/PlayerBulletHit", "speedMovement": speed,
            "damage": damage}
    comp.update(extra or {})
    return {
        "name": name,
        "layer": PLAYER_BULLET_LAYER,
        "components": [comp, {"type": "CircleCollider2D", "radius": 0.18 * size},
                       {"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": hits}],
        "children": [{"name": "Picture", "scale": [size, size, 1],
                      "components": [sprite("Sprites/Bullets/" + art, "Bullet")]}],
    }


def globe():
    return {
        "name": "LaserGlobe",
        "layer": PLAYER_BULLET_LAYER,
        "components": [{"type": "ShipLaserGloble", "idBullet": 0, "speedMovement": 3.0, "radius": 1.2,
                        "lineRenderer": "", "ballOne": "BallOne", "ballTwo": "BallTwo", "render": "Spin"},
                       {"type": "LineRenderer", "width": 0.25, "worldSpace": True, "additive": True,
                        "color": "#ffffffff", "sprite": "Sprites/Bullets/Beam_Cyan", "sortingLayer": "Bullet"},
                       {"type": "BoxCollider2D", "size": [0.1, 2.4]},
                       {"type": "Rigidbody2D", "bodyType": "Kinematic"},
                       {"type": "ShipDamagePerSecends"}],
        "children": [{"name": "Spin", "scale": [1.4, 1.4, 1],
                      "components": [sprite("Sprites/Effects/Glow", "Bullet", 0, True, "#7ff0ffff")]},
                     {"name": "BallOne", "scale": [0.6, 0.6, 1],
                      "components": [sprite("Sprites/Bullets/Player_Plasma", "Bullet", 1, True)]},
                     {"name": "BallTwo", "scale": [0.6, 0.6, 1],
                      "components": [sprite("Sprites/Bullets/Player_Plasma", "Bullet", 1, True)]}],
    }


def gun():
    return {
        "name": "GunLaser",
        "components": [{"type": "GunLaser", "bulletPrefab": "Prefabs/Skills/SweepBeam", "offset": [0, 0.4, 0],
                        "withLaser": 0.35}],
        "children": [{"name": "Body", "scale": [0.7, 0.7, 1],
                      "components": [sprite("Sprites/Drones/Drone_05", "Player", 2)]}],
    }


def skill_templates():
    write("Skills/Pow", pow_object())
    write("Skills/BallAround", ball())
    write("Skills/SkillRocket", flying("SkillRocket", "ShipBulletNormal", "Player_Missile", 12.0, 6.0, size=1.4,
                                       hits="DamPerSeRocketInGame"))
    write("Skills/BulletRocket", bullet_rocket())
    write("Skills/ChaseRocket", flying("ChaseRocket", "RocketFollow", "Player_Missile", 10.0, 2.0, size=1.2))
    write("Skills/RingBullet", flying("RingBullet", "ShipBulletNormal", "Player_Heavy", 8.0, 2.0, size=1.5))
    write("Skills/LaserGlobe", globe())
    write("Skills/GunLaser", gun())
    write("Skills/SweepBeam", beam("SweepBeam", "ShipBulletLaserRotate", "#ff9b5aff", True, 0.25, {"speedAngle": 12}))
    write("Effects/LaserSpark_SweepBeam", spark("SweepBeam", "#ffd2b4ff"))
    write("Shields/ShieldSkill", shield("ShieldSkill", "Collider2DShield", 1.0, "Kinematic", 1.9, "#8fe9ffff"))
    write("Skills/ActiveSkillShield", skill("ActiveSkillShield", {"type": "ActiveSkillShield",
                                                                "shieldPrefab": "Prefabs/Shields/ShieldSkill"}))
    write("Skills/ActiveSkillPow", skill("ActiveSkillPow", {"type": "ActiveSkillPow", "powPrefab": "Prefabs/Skills/Pow"}))
    write("Skills/ActiveSkillDrone", skill("ActiveSkillDrone", {"type": "ActiveSkillDrone"}))
    write("Skills/ActiveSkillRocket", skill("ActiveSkillRocket", {"type": "ActiveSkillRocket",
                                                                "rocketPre": "Prefabs/Skills/SkillRocket"}))
    write("Skills/ActiveSkillRocketChase", skill("ActiveSkillRocketChase", {"type": "ActiveSkillRocketChase",
                                                                          "rocketPre": "Prefabs/Skills/ChaseRocket"}))
    write("Skills/ActiveSkillMultiDirection", skill("ActiveSkillMultiDirection", {
        "type": "ActiveSkillMultiDirection", "bigBullet": "Prefabs/Skills/RingBullet"}))
    # The charge shows as a growing glow over the ship; the countdown sits on the skill.
    write("Skills/ActiveSkillBallAround", {
        "name": "ActiveSkillBallAround",
        "components": [{"type": "ActiveSkillBallAround", "bulletPrefab": "Prefabs/Skills/BallAround",
                        "countDownTime": "", "percenload": "Charge", "timeNextProcess": 3.0},
                       {"type": "CountDownTime"}],
        "children": [{"name": "Charge", "active": False, "position": [0, 1.1, 0], "scale": [0.8, 0.8, 1],
                      "components": [sprite("Sprites/Effects/Glow", "Effect", 0, True, "#9effc8ff")]}],
    })
    write("Skills/ActiveSkillLaserBeam", skill("ActiveSkillLaserBeam", {"type": "ActiveSkillLaserBeam",
                                                                      "gunLaser": "Prefabs/Skills/GunLaser"}))
    write("Skills/ActiveSkillLaserGloble", skill("ActiveSkillLaserGloble", {"type": "ActiveSkillLaserGloble",
                                                                          "bullet": "Prefabs/Skills/LaserGlobe"}))
    write("Skills/ActiveSkillShoot", skill("ActiveSkillShoot", {"type": "ActiveSkillShoot"}))


SKILL_TEMPLATES = ["ActiveSkillShield", "ActiveSkillPow", "ActiveSkillDrone", "ActiveSkillRocket",
                   "ActiveSkillRocketChase", "ActiveSkillMultiDirection", "ActiveSkillBallAround",
                   "ActiveSkillLaserBeam", "ActiveSkillLaserGloble", "ActiveSkillShoot"]


# ---- boosters and pickups ------------------------------------------------------------------
def booster(kind):
    return {"name": kind, "components": [{"type": kind}]}


def pickup(name, kind, tint, item_type, extra=None):
    """A pickup: a glow, two tinted rings turning opposite ways round the kind's orb, all pulsing."""
    comp = {"type": kind, "itemType": item_type, "speed": 1.6, "speedRotate": 90, "inRotate": "Art/Inner",
            "outRotate": "Art/Outer", "fxTutorial": "Highlight"}
    comp.update(extra or {})
    return {
        "name": name,
        "layer": ITEM_LAYER,
        "components": [comp, {"type": "CircleCollider2D", "radius": 0.4},
                       {"type": "Rigidbody2D", "bodyType": "Kinematic"}],
        "children": [{"name": "Art",
                      "components": [{"type": "PulseScale", "amount": 0.1, "period": 0.9}],
                      "children": [
                          {"name": "Glow", "scale": [1.5, 1.5, 1],
                           "components": [sprite("Sprites/Effects/Glow", "Effect", 0, True, tint[:7] + "90")]},
                          {"name": "Outer", "scale": [0.95, 0.95, 1],
                           "components": [sprite("Sprites/Pickups/RingOuter", "Effect", 1, True, tint)]},
                          {"name": "Inner", "scale": [0.8, 0.8, 1],
                           "components": [sprite("Sprites/Pickups/RingInner", "Effect", 2, True, tint)]},
                          {"name": "Icon", "scale": [0.72, 0.72, 1],
                           "components": [sprite("Sprites/Pickups/" + name, "Effect", 3)]}]},
                     {"name": "Highlight", "active": False, "scale": [2.4, 2.4, 1],
                      "components": [sprite("Sprites/Effects/Glow", "Effect", -1, True, "#ffffffff")]}],
    }


# The battle's drop list, by index: 0 level-up, 1 rocket salvo, 2 maximum level, 3 power (the rarest).
PICKUPS = ["ItemLevelUp", "ItemRocket", "ItemMax", "ItemPower"]


def pickup_templates():
    for kind in ("BoosterPower3", "BoosterPower5", "BoosterSuper", "BoosterLife"):
        write("Boosters/" + kind, booster(kind))
    write("Pickups/ItemLevelUp", pickup("ItemLevelUp", "ItemLevelUp", "#6fff9bff", 1))
    write("Pickups/ItemRocket", pickup("ItemRocket", "ItemRocket", "#ff9b5aff", 4,
                                       {"rocket": "Prefabs/Skills/ChaseRocket"}))
    write("Pickups/ItemMax", pickup("ItemMax", "ItemMax", "#6fe3ffff", 5))
    write("Pickups/ItemPower", pickup("ItemPower", "ItemPower", "#ffd75aff", 0))
    write("Pickups/Coin", {
        "name": "Coin",
        "layer": ITEM_LAYER,
        "components": [{"type": "Coin", "speed": 4.0, "rg2D": "", "mass": 0.25, "gravity": 5.0,
                        "drag": 1.2},
                       {"type": "CircleCollider2D", "radius": 0.3},
                       {"type": "Rigidbody2D", "bodyType": "Kinematic"}],
        "children": [{"name": "Glow", "scale": [0.7, 0.7, 1],
                      "components": [sprite("Sprites/Effects/Glow", "Effect", 1, True, "#ffc83a70")]},
                     {"name": "Icon", "scale": [0.5, 0.5, 1], "components": [sprite("Sprites/Pickups/Coin", "Effect", 2)]}],
    })
    # The hand over the tutorial pickup, with its line above it (TextCollectItem).
    write("Effects/CollectHint", {
        "name": "CollectHint",
        "components": [{"type": "TextCollectItem", "txtCollectItem": "Text"}],
        "children": [{"name": "Hand", "scale": [1.6, 1.6, 1], "components": [sprite("Sprites/UI/MoveHand", "Effect", 3, False)]},
                     {"name": "Text", "position": [0, 1.5, 0],
                      "components": [{"type": "TextMesh", "text": "TAKE IT!", "fontSize": 60, "bold": True, "color": "#ffe27aff",
                                      "outlineColor": "#0b1030ff", "outlineWidth": 6, "sortingLayer": "Effect",
                                      "orderInLayer": 4}]}],
    })


def beam_templates():
    write("Attacks/ShipAttackLaser", {"name": "ShipAttackLaser", "components": [{"type": "ShipAttackLaserComponent"}]})
    for ident, (colour, tint) in LASERS.items():
        write("ShipBullets/" + ident, beam(ident, "ShipBulletLaser", colour, True))
        write("Effects/LaserSpark_" + ident, spark(ident, tint))
    write("ShipBullets/Drone_5_Bullet_laser", beam("Drone_5_Bullet_laser", "Drone5BulletLaser", "#b98cffff", False))


def main():
    for n in range(1, 9):
        write("Ship/Ship_%02d" % n, ship(n))
        write("Drone/Drone_%02d" % n, drone(n))
    for ident, (kind, art) in BULLETS.items():
        write("ShipBullets/" + ident, bullet(ident, kind, art))
    write("Attacks/ShipAttackNormal", {"name": "ShipAttackNormal", "components": [{"type": "ShipAttackNormalComponent"}]})
    write("Effects/PlayerBulletHit", effect("PlayerBulletHit", "Flare", 0.3, 0.12, "#9ee6ffff"))
    write("Effects/PlayerFire", effect("PlayerFire", "Glow", 0.3, 0.08, "#bfe8ffff"))
    write("Effects/PlayerExplode", explosion("PlayerExplode", 1.6, "#bfe8ffff", 1.0))
    write("Effects/EnemyExplode", explosion("EnemyExplode", 1.0, "#ffd27aff"))
    # A boss goes up in one big blast: the enemies' explosion three times over, its flash
    # filling the boss's place, lingering a little longer.
    write("Effects/BossExplode", boss_explosion(3.2))
    write("Shields/ShieldProtect", shield("ShieldProtect", "Collider2DBase", 0.9, "Dynamic", 1.6))
    beam_templates()
    skill_templates()
    pickup_templates()
    for n in SCENERY:
        write("Backgrounds/Background_%02d" % n, background(n))


if __name__ == "__main__":
    main()
