#!/usr/bin/env python3
"""Writes the object templates of bosses 10, 11, 13 and 14 (format in assets/Prefabs/Bosses/README.md)
with the bullets and minions they bring.

    python3 tools/prefabs/generate_boss_prefabs_10_14.py

Output (relative to assets/Prefabs/):
  Bosses/Boss10.json ... Boss14.json    the bosses (rows 17, 20, 24 and 28 of the enemy table)
  Bosses/Parts/Boss14Minion.json        the minion boss 14 sends out (row 49)
  Bullets/Boss10Homing.json             boss 10's homing bullet
  Bullets/Boss13Ball.json               boss 13's ball bullet (one of three sprites per shot)

The art comes from tools/art/generate_boss_art_10_14.py. The gun rows (47) and claw rows (48) are
generated with the enemy table (tools/tables/generate_tables.py, PART_ROWS).
"""
import json
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import genlib  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Prefabs")

ENEMY_LAYER = 9
ENEMY_BULLET_LAYER = 11
EXPLODE = "Prefabs/Effects/EnemyExplode"
BOSS_EXPLODE = "Prefabs/Effects/BossExplode"  # the bodies' own blast; parts and minions keep the small one
HIT = "Prefabs/Effects/EnemyHit"
ART = "Sprites/Bosses/"
GUN_ROW, CLAW_ROW, MINION_ROW = 47, 48, 49
MINION = "Prefabs/Bosses/Parts/Boss14Minion"
# The art is drawn at 100 px per unit for a boss about 3.5 units wide; the battle view is about 11
# units wide, so the bosses are shown this much larger.
SCALE = 1.7
SCALE_13 = 1.6


def sprite(path, order=0, layer="Enemy", **extra):
    c = {"type": "SpriteRenderer", "sprite": path, "sortingLayer": layer, "orderInLayer": order}
    c.update(extra)
    return c


def node(name, position=None, components=None, children=None, **extra):
    n = {"name": name}
    if position is not None:
        n["position"] = list(position)
    n.update(extra)
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def collider(radius, position=None):
    return node("Collider", position, [{"type": "CircleCollider2D", "radius": radius},
                                       {"type": "Rigidbody2D", "bodyType": "Dynamic"},
                                       {"type": "EnemyCollider2D"}, {"type": "DamagePerSecendsBase"}],
                layer=ENEMY_LAYER)


def skeleton(asset, order=5, scale=None):
    n = node("Skeleton", components=[{"type": "SkeletonAnimation", "skeleton": asset, "animation": "idle", "loop": True,
                                      "sortingLayer": "Enemy", "orderInLayer": order}])
    if scale:
        n["scale"] = [scale, scale, 1]
    return n


def hp_bar(y):
    """A part's small bar, the battle's own."""
    return {"template": "Prefabs/Effects/HpBarInGame", "name": "HpBar", "position": [0, y, 0]}


def laser(name, x, y, colour):
    return node(name, (x, y, 0), [{"type": "BulletLaser", "typeAttack": 1, "startWidth": 0.35, "fireRate": 0.25, "dame": 10},
                                  {"type": "LineRenderer", "width": 0.35, "worldSpace": True, "additive": True,
                                   "color": colour, "sortingLayer": "Bullet"}], rotation=180, layer=ENEMY_BULLET_LAYER)


def phase(kind, name, **fields):
    p = {"type": kind, "nameProcess": name, "startAnim": "", "liveAnim": "", "endAnim": ""}
    p.update(fields)
    return p


def scaled(n, k, positions=True):
    """The tree drawn k times larger: the skeleton and pictures by their scale, positions and collider
    radii by hand (a collider's radius ignores its object's scale). A part's bar keeps its size; a
    container given `k` as its scale (boss 13's guns, whose moves are fixed local positions) scales
    what it holds itself."""
    if positions and "position" in n:
        n["position"] = [round(v * k, 3) for v in n["position"][:2]] + n["position"][2:]
    for c in n.get("components", []):
        if c["type"] == "CircleCollider2D":
            c["radius"] = round(c["radius"] * k, 3)
    if n["name"] in ("Skeleton", "Picture", "Render") and positions:
        n["scale"] = [k, k, 1]
        return n
    if n["name"] == "HpBar":
        return n
    inner = positions and not n.pop("scaleContents", False)
    if not inner and positions:
        n["scale"] = [k, k, 1]
    for child in n.get("children", []):
        scaled(child, k, inner)
    return n


def boss(name, body, move, controller, programme, phases, children, k=1.0):
    programme = dict(programme)
    programme["processAttacks"] = [f"[{i}]" for i in range(len(phases))]
    return {"name": name, "tag": "Enemy", "components": [body, move, controller, programme, *phases],
            "children": [scaled(c, k) for c in children]}


def move(under, speed, rng):
    # `under`: how far below the top the boss rests, low enough that its body stays below the boss bar.
    return {"type": "BossMoveBase", "unDerMaxScene": under, "speed": speed, "rangeMove": rng, "canMove": True}


def controller(idle="idle", hello="hello"):
    return {"type": "AnimationController", "skeleton": "Skeleton", "idel": idle, "hello": hello}


def programme(style="ORDER", pause=1.2, kind="BossAttackBase"):
    return {"type": kind, "styleAttack": style, "timeNextProcess": pause}


# ---- boss 10 ---------------------------------------------------------------------------------

def boss10():
    phases = [
        phase("ProcessAttack", "homing swarm", liveAnim="launch", numberTurn=2, firerate=1.6,
              attackPoints=["Guns/PodL", "Guns/PodR"], colBullet=3, diffAngleCol=40, rowBullet=2, timeRowDelay=0.4,
              bulletPre="Prefabs/Bullets/Boss10Homing", bulletSpeed=3.2),
        phase("B10ProcessAttack3", "curling rows", startAnim="curl", canMove=False, numberTurn=4, firerate=0.5,
              attackPoints=["Guns/Core"], colBullet=8, diffAngleCol=45, rowBullet=7, timeRowDelay=0.1, angleRotate=6,
              bulletPre="Prefabs/Bullets/EnemyRound"),
        phase("E8ProcessAttack", "void spray", liveAnim="curl", numberTurn=2, firerate=1.0, attackPoints=["Guns/Core"],
              colBullet=30, timeRowDelay=0.04, bulletPre="Prefabs/Bullets/EnemyStar"),
        phase("B10ProcessAttack3", "hooked volley", liveAnim="launch", numberTurn=2, firerate=1.0,
              attackPoints=["Guns/PodL", "Guns/PodR"], timePointDelay=0.2, colBullet=3, diffAngleCol=20, rowBullet=5,
              timeRowDelay=0.12, angleRotate=12, styleBullet="DEFAUL_TARGET", bulletPre="Prefabs/Bullets/EnemyLong"),
        phase("ProcessAttackLaser", "twin rails", startAnim="beam", canMove=False, numberTurn=1, firerate=1,
              lstBulletLaser=["Lasers/LaserL", "Lasers/LaserR"]),
    ]
    children = [
        skeleton("Skeletons/Boss10"),
        collider(1.3),
        node("Guns", children=[node("Core", (0, 0.05, 0)), node("PodL", (-1.35, -0.75, 0)), node("PodR", (1.35, -0.75, 0))]),
        node("Lasers", children=[laser("LaserL", -1.35, -0.8, "#b64dffff"), laser("LaserR", 1.35, -0.8, "#b64dffff")]),
    ]
    return boss("Boss10", {"type": "BossBase", "ID": 17, "psDie": BOSS_EXPLODE}, move(5.85, 1.3, 1.2), controller(),
                programme(), phases, children, SCALE)


def homing():
    return {"name": "Boss10Homing", "tag": "Enemy", "layer": ENEMY_BULLET_LAYER,
            "components": [{"type": "B10BulletFollow", "psRecycle": HIT, "dame": 10, "speed": 3.2, "timeFollow": 2.5,
                            "delayFollow": 0.2},
                           {"type": "Rigidbody2D", "bodyType": "Dynamic"}, {"type": "CircleCollider2D", "radius": 0.14}],
            "children": [node("Picture", components=[sprite(ART + "Boss10/Homing", 0, "Bullet")])]}


# ---- boss 11 ---------------------------------------------------------------------------------

PIECES = [("PlateL", (-1.25, 0.3), 0.8, (-0.25, -1), (1.2, 1.5), 0.55),
          ("PlateR", (1.25, 0.3), 0.6, (0.25, -1), (1.2, 1.5), 0.55),
          ("HornL", (-0.7, -0.95), 0.4, (-0.1, -1), (0.7, 1.2), 0.35),
          ("HornR", (0.7, -0.95), 0.2, (0.1, -1), (0.7, 1.2), 0.35)]


def boss11():
    pieces = [node(name, (x, y, 0), [{"type": "E11BodyBullet", "speed": 7, "direction": list(d), "dame": 25,
                                      "timeLife": 5, "psRecycle": EXPLODE},
                                     {"type": "CircleCollider2D", "radius": r}],
                   [node("Picture", components=[sprite(ART + "Boss11/" + name, 8)])], layer=ENEMY_BULLET_LAYER)
              for name, (x, y), _, d, _, r in PIECES]
    phases = [
        phase("E11ProcessAttack", "ember lattice", startAnim="roar", numberTurn=3, firerate=1.0,
              attackPoints=["Guns/Mouth"], spacing=0.55, bulletPre="Prefabs/Bullets/EnemyBig"),
        phase("ProcessAttack", "brood fan", liveAnim="spit", numberTurn=3, firerate=0.9, attackPoints=["Guns/Mouth"],
              colBullet=7, diffAngleCol=12, rowBullet=3, timeRowDelay=0.18, styleBullet="DEFAUL_TARGET",
              bulletPre="Prefabs/Bullets/EnemyRound", bulletSpeed=5.5),
        phase("E8ProcessAttack", "cinder spray", liveAnim="spit", numberTurn=2, firerate=1.2, attackPoints=["Guns/Core"],
              colBullet=36, timeRowDelay=0.03, bulletPre="Prefabs/Bullets/EnemyStar"),
        phase("ProcessAttack", "twin streams", startAnim="roar", numberTurn=2, firerate=0.8,
              attackPoints=["Guns/JawL", "Guns/JawR"], rowBullet=6, timeRowDelay=0.12, styleBullet="TARGET",
              bulletPre="Prefabs/Bullets/EnemyLong", bulletSpeed=7),
    ]
    children = [
        skeleton("Skeletons/Boss11"),
        collider(1.25),
        node("Guns", children=[node("Core", (0, -0.15, 0)), node("Mouth", (0, -1.2, 0)), node("JawL", (-0.6, -1.5, 0)),
                               node("JawR", (0.6, -1.5, 0))]),
        node("Pieces", children=pieces),
    ]
    body = {"type": "Boss11", "ID": 20, "psDie": BOSS_EXPLODE, "preHealthDrop": 0.9,
            "Paths": [{"path": "Pieces/" + name, "health": h} for name, _, h, _, _, _ in PIECES]}
    return boss("Boss11", body, move(5.75, 1.1, 1.1), controller(), programme(), phases, children, SCALE)


# ---- boss 13 ---------------------------------------------------------------------------------

def gun(name):
    return node(name, (0, 2, 1), [{"type": "GunBoss13", "ID": GUN_ROW, "psDie": EXPLODE, "findPlayer": "Barrel",
                                   "skele": "Barrel/Skeleton", "fire": "fire", "idel": "idle", "hpBarInGame": "HpBar"}],
                [collider(0.45),
                 node("Barrel", components=[{"type": "FindPlayer", "speed": 10}], rotation=180,
                      children=[node("Skeleton", components=[{"type": "SkeletonAnimation", "skeleton": "Skeletons/Boss13Gun",
                                                              "animation": "idle", "loop": False, "sortingLayer": "Enemy",
                                                              "orderInLayer": 7}]),
                                node("Muzzle", (0, 0.75, 0))]),
                 hp_bar(0.8)], active=False)


def boss13():
    phases = [
        phase("B13ProcessAttack", "scarab guns", startAnim="open", endAnim="close", canMove=False, firerate=0.9,
              gunLeft="Guns/Left", gunRight="Guns/Right", shield="Shield", enemyCollider2D="Collider",
              attackPoints=["Guns/Left/Barrel/Muzzle", "Guns/Right/Barrel/Muzzle"], rowBullet=3, timeRowDelay=0.12,
              bulletPre="Prefabs/Bullets/Boss13Ball"),
        phase("ProcessAttack", "ball fan", liveAnim="bite", numberTurn=3, firerate=1.0, attackPoints=["Guns/Mouth"],
              colBullet=9, diffAngleCol=14, rowBullet=2, timeRowDelay=0.3, bulletPre="Prefabs/Bullets/Boss13Ball",
              bulletSpeed=5),
        phase("E8ProcessAttack", "scatter", liveAnim="bite", numberTurn=2, firerate=1.0, attackPoints=["Guns/Core"],
              colBullet=28, timeRowDelay=0.04, bulletPre="Prefabs/Bullets/Boss13Ball"),
        phase("E11ProcessAttack", "carapace lattice", startAnim="open", numberTurn=2, firerate=1.1,
              attackPoints=["Guns/Mouth"], spacing=0.6, bulletPre="Prefabs/Bullets/EnemyBig"),
    ]
    children = [
        skeleton("Skeletons/Boss13"),
        collider(1.3),
        node("Shield", (0, 0.1, 0), [sprite(ART + "Boss13/Shield", 9, additive=True)], active=False),
        node("Guns", children=[gun("Left"), gun("Right"), node("Core", (0, 0.1, 0)), node("Mouth", (0, -1.5, 0))],
             scaleContents=True),
    ]
    body = {"type": "Boss13", "ID": 24, "psDie": BOSS_EXPLODE, "gunLeft": "Guns/Left", "gunRight": "Guns/Right"}
    # Low enough that the body and the bars of both guns stay clear of the boss bar at the top.
    return boss("Boss13", body, move(5.7, 1.2, 1.1), controller(), programme(), phases, children, SCALE_13)


def ball():
    return {"name": "Boss13Ball", "tag": "Enemy", "layer": ENEMY_BULLET_LAYER,
            "components": [{"type": "Boss13BulletBall", "psRecycle": HIT, "dame": 10, "speed": 5.5,
                            "sprites": [ART + "Boss13/BallA", ART + "Boss13/BallB", ART + "Boss13/BallC"],
                            "spriteRenderer": "Picture"},
                           {"type": "Rigidbody2D", "bodyType": "Dynamic"}, {"type": "CircleCollider2D", "radius": 0.13}],
            "children": [node("Picture", components=[sprite(ART + "Boss13/BallA", 0, "Bullet")])]}


# ---- boss 14 ---------------------------------------------------------------------------------

def claw(name, x):
    return node(name, (x, -1.15, 0), [{"type": "B14Claws", "ID": CLAW_ROW, "psDie": EXPLODE, "hpBarInGame": "HpBar"}],
                [collider(0.55), node("Tip", (0, -0.6, 0)), hp_bar(0.95)])


def boss14():
    phases = [
        phase("ProcessAttack", "talon fan", liveAnim="slash", numberTurn=3, firerate=0.9,
              attackPoints=["ClawR/Tip", "ClawL/Tip"], colBullet=5, diffAngleCol=14, rowBullet=2, timeRowDelay=0.2,
              styleBullet="DEFAUL_TARGET", bulletPre="Prefabs/Bullets/EnemyLong", bulletSpeed=6),
        phase("B14ProcessAttack1", "lunge", liveAnim="dive", canMove=False, numberTurn=2, firerate=0.6, timeAttack=0.8,
              animMoveBack="back"),
        phase("E8ProcessAttack", "feather storm", liveAnim="slash", numberTurn=2, firerate=1.0, attackPoints=["Guns/Eye"],
              colBullet=24, timeRowDelay=0.05, bulletPre="Prefabs/Bullets/EnemyStar"),
        phase("B14ProcessAttack2", "the flock", liveAnim="call", endAnim="regrow", canMove=False, numberTurn=1,
              firerate=1, timePointDelay=0.7, prefEnemy=MINION, arrPathIndex=[3, 6, 9, 15], numberEnemy=5,
              minionSpeed=4),
    ]
    children = [
        skeleton("Skeletons/Boss14"),
        collider(1.0, (0, 0.2, 0)),
        claw("ClawR", 1.3),
        claw("ClawL", -1.3),
        node("Guns", children=[node("Eye", (0, 0.1, 0))]),
    ]
    body = {"type": "Boss14", "ID": 28, "psDie": BOSS_EXPLODE, "rightClaws": "ClawR", "leftClaws": "ClawL", "fullAlll": "full",
            "lostRight": "lostRight", "lostLeft": "lostLeft", "lostboth": "lostBoth"}
    return boss("Boss14", body, move(5.65, 1.5, 1.2), controller(), programme("RANDOM", 1.0, "B14AttackProcess"), phases,
                children, SCALE)


def minion():
    return {"name": "Boss14Minion", "tag": "Enemy",
            "components": [{"type": "B14EnemySp", "ID": MINION_ROW, "psDie": EXPLODE}],
            "children": [scaled(node("Render", components=[sprite(ART + "Boss14/Minion", 0)]), 1.3), collider(0.45)]}


def write(rel, data):
    genlib.write_json(os.path.join(ROOT, rel + ".json"), data, encoding="utf-8")


def main():
    write("Bosses/Boss10", boss10())
    write("Bosses/Boss11", boss11())
    write("Bosses/Boss13", boss13())
    write("Bosses/Boss14", boss14())
    write("Bosses/Parts/Boss14Minion", minion())
    write("Bullets/Boss10Homing", homing())
    write("Bullets/Boss13Ball", ball())


if __name__ == "__main__":
    main()
