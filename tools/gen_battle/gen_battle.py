#!/usr/bin/env python3
"""The battle's authored content, written from the tables below (standard library only):

  content/data/anim/{enemies,heroes}/<kind>/<clip>.json   clips, from each sprite folder's clips.json
  content/templates/enemies/<kind>.json                   the eleven enemy templates
  content/templates/bullets/<id>.json                     enemy projectiles and magic bolts
  content/data/heroes/<id>.json                           hero levels (price, five stages, promotion)
  content/templates/heroes/<id>.json, heroes/icons/<id>.json   hero templates and shop icons
  content/data/levels/level_<n>.json, data/waves/level_<n>_wave_<i>.json   the twenty levels

    python3 tools/gen_battle/gen_battle.py

Tuning happens here: change a table, run the script, commit the tables and what they wrote.
World units are metres; the ground line is y = -2.6 and an enemy's origin is its feet (a
flier's origin is its body's centre).
"""

import json
import os
import re

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
CONTENT = os.path.join(ROOT, "content")


def write(rel, data):
    path = os.path.join(CONTENT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    text = json.dumps(data, indent=2, ensure_ascii=False)
    # Arrays of plain values on one line: vectors and layer lists read better that way.
    text = re.sub(r"\[\s*([^\[\]{}]*?)\s*\]", lambda m: "[" + re.sub(r"\s*\n\s*", " ", m.group(1)) + "]", text)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text + "\n")


def read(rel):
    with open(os.path.join(CONTENT, rel), encoding="utf-8") as f:
        return json.load(f)


def r(x, n=4):
    return round(x, n)


# ---------------------------------------------------------------------------------------------
# Clips

def clip(name, spec, after=None):
    frames = spec["frames"]
    step = spec["length"] / len(frames)
    out = {"type": "AnimationClip", "name": name, "length": spec["length"], "loop": spec["loop"],
           "sprites": [{"time": r(i * step), "sprite": f} for i, f in enumerate(frames)]}
    if "hitTime" in spec:
        out["events"] = [{"time": spec["hitTime"], "method": "OnAttack"}]
    return out


def write_clips(group, kind):
    info = read(f"sprites/{group}/{kind}/clips.json")
    paths = {}
    for name, spec in info["clips"].items():
        rel = f"data/anim/{group}/{kind}/{name}.json"
        write(rel, clip(name, spec))
        paths[name] = rel
    return info, paths


def animator_components(info, paths, move, root, ppu, blink):
    """The model object's components: sprite, animator with its states, relay (and hit flash)."""
    states = []
    for name, rel in paths.items():
        state = {"clip": rel}
        if name == "attack":
            state["next"] = move
        states.append(state)
    props = {"AttackClip": paths["attack"]}
    if move == "idle":
        props["IdleClip"] = paths["idle"]
    else:
        props["WalkClip"] = paths[move]
    if "death" in paths:
        props["DeathClip"] = paths["death"]
    first = info["clips"][move]["frames"][0]
    comps = [
        {"type": "SpriteRenderer", "sprite": first, "sortingLayerName": "Characters", "pixelsPerUnit": ppu},
        {"type": "Animator", "speed": 1, "defaultState": move, "states": states},
        {"type": "AnimatorComponent", "animator": f"{root}/Model", "properties": props},
    ]
    if blink:
        comps.append({"type": "BlinkComponent"})
    return comps


def model_offset(info, ppu):
    """Local position of the model that puts the sprite's anchor on the object's origin."""
    w, h = info["size"]
    ax, ay = info["anchor"]
    return [r((w / 2 - ax) / ppu), r((ay - h / 2) / ppu), 0]


# ---------------------------------------------------------------------------------------------
# Enemies
#
# hp, damage, rate: health, damage per strike, strikes per second
# speed: (min, max) metres per second; reward: (min, max) gold, max excluded
# ppu: sprite pixels per metre; body: collider (width, height) or flier radius
# range: melee reach or the ranged walker's stopping distance; bullet: its projectile id

ENEMIES = {
    "larva":            dict(hp=26, damage=5, rate=0.8, speed=(0.55, 0.75), reward=(5, 8), ppu=150,
                             body=(0.6, 0.36), sound="enemy_bite"),
    "crawler":          dict(hp=30, damage=6, rate=1.0, speed=(0.85, 1.05), reward=(6, 9), ppu=145,
                             body=(0.62, 0.4), sound="enemy_bite"),
    "caterpillar":      dict(hp=70, damage=9, rate=0.7, speed=(0.5, 0.65), reward=(10, 14), ppu=130,
                             body=(0.75, 0.45), sound="enemy_bite"),
    "cave_caterpillar": dict(hp=55, damage=8, rate=0.6, speed=(0.5, 0.65), reward=(12, 16), ppu=130,
                             body=(0.75, 0.45), range=5.0, bullet="spit", sound="enemy_spit"),
    "meat_bug":         dict(hp=130, damage=15, rate=0.6, speed=(0.45, 0.6), reward=(16, 22), ppu=120,
                             body=(0.8, 0.55), sound="enemy_bite"),
    "scorpion":         dict(hp=95, damage=11, rate=0.7, speed=(0.7, 0.9), reward=(18, 24), ppu=120,
                             body=(0.8, 0.5), range=4.5, bullet="stinger", sound="enemy_sting"),
    "bug_queen":        dict(hp=950, damage=32, rate=0.5, speed=(0.45, 0.55), reward=(150, 200), ppu=110,
                             body=0.75, sound="enemy_bite", boss=True),
    "moss_queen":       dict(hp=1300, damage=36, rate=0.4, speed=(0.3, 0.4), reward=(200, 260), ppu=110,
                             body=(1.6, 1.0), range=6.0, bullet="spore", sound="enemy_spit", boss=True),
    "scarab_mounted":   dict(hp=190, damage=17, rate=0.6, speed=(0.5, 0.65), reward=(25, 32), ppu=120,
                             body=(0.9, 0.75), range=5.5, bullet="spit", sound="enemy_spit"),
    "purple_scarab":    dict(hp=260, damage=21, rate=0.6, speed=(0.55, 0.7), reward=(28, 36), ppu=120,
                             body=(0.85, 0.55), sound="enemy_bite"),
    "bat":              dict(hp=40, damage=6, rate=1.0, speed=(1.1, 1.4), reward=(8, 12), ppu=150,
                             body=0.3, sound="enemy_bite"),
}

# Enemy projectiles: sprite, speed (m/s), collider radius, sprite turn (degrees) so it points left.
ENEMY_BULLETS = {
    "spit": ("sprites/projectiles/spit.svg", 6.0, 0.14, 0),
    "spore": ("sprites/projectiles/spore.svg", 4.5, 0.2, 0),
    "stinger": ("sprites/projectiles/stinger.svg", 8.0, 0.12, 90),
}


def health_bar(root, y, scale=0.006):
    base = f"{root}/HealthBar"

    def layer(name, sprite, inset, fill):
        image = {"type": "Image", "sprite": sprite, "raycastTarget": False}
        if fill:
            image.update({"fillMethod": "FromLeft", "fillAmount": 1})
        return {"name": name, "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [inset, inset]},
            image]}

    return {"name": "HealthBar", "position": [0, r(y)], "scale": [scale, scale, 1], "components": [
        {"type": "Canvas", "renderMode": "WorldSpace", "sortingLayerName": "Effects"},
        {"type": "RectTransform", "sizeDelta": [128, 20]},
        {"type": "HealthBarComponent", "health": root, "fillImage": f"{base}/Content/Fill",
         "fillAnimationImage": f"{base}/Content/Trail", "content": f"{base}/Content", "fillDuration": 0.5,
         "isShield": False}],
        "children": [{"name": "Content", "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
            "children": [layer("Back", "sprites/ui/health_bar_back.svg", 0, False),
                         layer("Trail", "sprites/ui/health_bar_trail.svg", -8, True),
                         layer("Fill", "sprites/ui/health_bar_fill.svg", -8, True)]}]}


def camel(kind):
    return "".join(p.capitalize() for p in kind.split("_"))


def enemy_template(kind, e):
    info, paths = write_clips("enemies", kind)
    family = info["family"]
    root = camel(kind)
    flier = family == "FlyingEnemy"
    move = "fly" if flier else "walk"
    ppu = e["ppu"]
    enemy_type = {0: "Larva", 1: "Crawler", 2: "Caterpillar", 3: "CaveCaterpillar", 4: "MeatBug", 5: "Scorpion",
                  6: "BugQueen", 7: "MossQueen", 8: "ScarabMounted", 9: "PurpleScarab", 10: "Bat"}[info["enemyType"]]
    comp = {"type": family, "Type": enemy_type, "animatorComponent": f"{root}/Model",
            "rigidbodyComponent": root, "weaponComponent": root, "healthComponent": root,
            "minSpeed": e["speed"][0], "maxSpeed": e["speed"][1],
            "obstagleLayer": ["Enemy"], "targetLayer": ["Tower"],
            "weaponProps": {"Rate": e["rate"], "Damage": e["damage"]},
            "minRewardCount": e["reward"][0], "maxRewardCount": e["reward"][1]}
    if flier:
        radius = e["body"]
        top = radius
        # Hovers right of its tower, level with it: in reach of the tower, clear of the wall.
        comp["offset"] = [1.2, 0.2, 0]
        body = [{"type": "Rigidbody2D", "bodyType": "Dynamic", "gravityScale": 0, "constraints": "FreezeRotation"},
                {"type": "CircleCollider2D", "radius": radius}]
        weapon = {"type": "MeleeWeapon", "Range": 1.3, "RangeOffset": [-0.6, 0, 0],
                  "shootSoundID": e["sound"], "takeDamageSoundID": "tower_hit"}
        layer = 12
    else:
        w, h = e["body"]
        top = h
        body = [{"type": "Rigidbody2D", "bodyType": "Dynamic", "gravityScale": 1, "constraints": "FreezeRotation"},
                {"type": "BoxCollider2D", "size": [w, h], "offset": [0, r(h / 2)]}]
        layer = 11
        if family == "RangedEnemy":
            comp["attackRange"] = e["range"]
            weapon = {"type": "RangedWeapon", "Range": e["range"] + 0.5, "RangeOffset": [0, 0, 0],
                      "shootSoundID": e["sound"], "bulletID": e["bullet"], "firePoint": f"{root}/FirePoint"}
        else:
            # The jump ray looks down just above the height of a walker in front; the back-off
            # ray just below the feet finds a walker underneath.
            comp.update({"jumpSpeed": 4.2 if not e.get("boss") else 3.0, "backMovementSpeed": 1.2,
                         "offset": [r(-(w / 2 + 0.15)), r(h + 0.05), 0], "slipperOffset": [0, -0.04, 0],
                         "groundLayer": ["Ground"]})
            # Reaches the bottom tower's centre from the wall: (0.9, up to 0.6) away, plus 0.3 slack.
            weapon = {"type": "MeleeWeapon", "Range": 0.8, "RangeOffset": [r(-(w / 2 + 0.2)), r(h / 2), 0],
                      "shootSoundID": e["sound"], "takeDamageSoundID": "tower_hit"}
    children = [{"name": "Model", "position": model_offset(info, ppu),
                 "components": animator_components(info, paths, move, root, ppu, blink=True)},
                health_bar(root, top + 0.25, 0.008 if e.get("boss") else 0.005)]
    if family == "RangedEnemy":
        w, h = e["body"]
        children.append({"name": "FirePoint", "position": [r(-w / 2), r(h * 0.6), 0]})
    return {"name": root, "layer": layer, "components": [comp] + body + [
        {"type": "HealthComponent", "startHealth": e["hp"], "hasShield": False, "startShieldHealth": 0,
         "onTakedDamage": [{"target": f"{root}/Model", "method": "Play", "arg": 0.12}]},
        weapon], "children": children}


def bullet_template(bid, cls, layer, sprite, speed, radius, turn, ppu, sound):
    name = camel(bid)
    return {"name": name, "layer": layer, "components": [
        {"type": cls, "ID": bid, "movementSpeed": speed, "destroyTime": 3, "hitSoundID": sound,
         "takeDamageSoundID": sound},
        {"type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 0},
        {"type": "CircleCollider2D", "radius": radius, "isTrigger": True}],
        "children": [{"name": "Sprite", "rotation": [0, 0, turn], "components": [
            {"type": "SpriteRenderer", "sprite": sprite, "sortingLayerName": "Effects", "pixelsPerUnit": ppu}]}]}


# ---------------------------------------------------------------------------------------------
# Heroes
#
# Per stage: (upgrade price, tower health, rate, damage); stage 0's price is never paid.

HEROES = {
    "melee": dict(weapon="melee", prices=[110, 0, 0], next_prices=[280, 620],
                  stages=[[(0, 200, 0.9, 14), (55, 245, 0.95, 17), (85, 295, 1.0, 21), (125, 350, 1.05, 25),
                           (175, 420, 1.1, 30)],
                          [(0, 500, 1.0, 36), (120, 580, 1.05, 42), (160, 670, 1.1, 49), (210, 770, 1.15, 57),
                           (270, 880, 1.2, 66)],
                          [(0, 1000, 1.2, 75), (230, 1130, 1.25, 86), (310, 1270, 1.3, 98), (410, 1420, 1.35, 112),
                           (530, 1600, 1.4, 128)]]),
    "middle": dict(weapon="magic", prices=[150, 0, 0], next_prices=[320, 700],
                   stages=[[(0, 140, 0.7, 20), (70, 170, 0.73, 24), (100, 205, 0.76, 29), (140, 245, 0.79, 35),
                            (190, 290, 0.82, 42)],
                           [(0, 340, 0.85, 50), (140, 395, 0.88, 58), (190, 455, 0.91, 67), (250, 525, 0.94, 77),
                            (320, 600, 0.97, 88)],
                           [(0, 680, 1.0, 100), (260, 770, 1.03, 115), (350, 870, 1.06, 131), (460, 980, 1.09, 149),
                            (590, 1100, 1.12, 170)]]),
    "ranged": dict(weapon="arrow", prices=[100, 0, 0], next_prices=[260, 600],
                   stages=[[(0, 120, 1.0, 9), (50, 150, 1.05, 11), (80, 185, 1.1, 13), (120, 225, 1.15, 16),
                            (170, 270, 1.2, 19)],
                           [(0, 320, 1.25, 23), (110, 370, 1.3, 27), (150, 430, 1.35, 31), (200, 500, 1.4, 36),
                            (260, 580, 1.5, 42)],
                           [(0, 650, 1.6, 48), (220, 740, 1.7, 55), (300, 840, 1.8, 63), (400, 950, 1.9, 72),
                            (520, 1080, 2.0, 82)]]),
}

# Reach of each hero kind: weapon range and the offset of its circle's centre from the hero.
WEAPONS = {
    "melee": {"type": "MeleeWeapon", "Range": 1.3, "RangeOffset": [1.0, -0.3, 0], "shootSoundID": "sword_swing",
              "takeDamageSoundID": "enemy_hit"},
    "magic": {"type": "RangedWeapon", "Range": 5.5, "RangeOffset": [2.0, -0.5, 0], "shootSoundID": "magic_shot"},
    "arrow": {"type": "RangedWeapon", "Range": 7.5, "RangeOffset": [3.0, -1.0, 0], "shootSoundID": "arrow_shot",
              "bulletID": "arrow"},
}

HERO_PPU = 160


def hero_files(line, n, h):
    hid = f"{line}_{n + 1}"
    stages = h["stages"][n]
    data = {"type": "HeroLevelData", "Level": n, "Price": h["prices"][n],
            "NextLevelPrice": h["next_prices"][n] if n < 2 else 0,
            "NextLevelHeroId": f"{line}_{n + 2}" if n < 2 else "",
            "Properties": [{"Stage": i, "Price": p, "Health": hp, "WeaponProps": {"Rate": rate, "Damage": dmg}}
                           for i, (p, hp, rate, dmg) in enumerate(stages)]}
    if n > 0:
        data["prevLevelData"] = f"data/heroes/{line}_{n}.json"
    write(f"data/heroes/{hid}.json", data)

    info, paths = write_clips("heroes", hid)
    root = camel(hid)
    weapon = dict(WEAPONS[h["weapon"]])
    children = [{"name": "Model", "position": model_offset(info, HERO_PPU),
                 "components": animator_components(info, paths, "idle", root, HERO_PPU, blink=False)}]
    if weapon["type"] == "RangedWeapon":
        weapon["firePoint"] = f"{root}/FirePoint"
        if h["weapon"] == "magic":
            weapon["bulletID"] = f"magic_bolt_{n + 1}"
        children.append({"name": "FirePoint", "position": [0.25, 0.45, 0]})
    write(f"templates/heroes/{hid}.json", {"name": root, "layer": 10, "components": [
        {"type": "Hero", "AttackComponent": root, "LevelData": f"data/heroes/{hid}.json", "ID": hid,
         "sortingGroup": root},
        {"type": "AttackComponent", "Weapon": root, "animatorComponent": f"{root}/Model",
         "targetMask": ["Enemy", "FlyingEnemy"]},
        weapon,
        {"type": "SortingGroup", "sortingLayerName": "Characters", "sortingOrder": 0}], "children": children})
    if n == 0:
        # The shop icon sits in the buy button's round slot (interface pixels).
        write(f"templates/heroes/icons/{hid}.json", {"name": f"{root}Icon", "components": [
            {"type": "RectTransform", "sizeDelta": [84, 84]},
            {"type": "Image", "sprite": f"sprites/heroes/icons/{hid}.svg", "raycastTarget": False}]})


# ---------------------------------------------------------------------------------------------
# Levels
#
# Each level: its waves as (mix {kind: weight}, wait, min count, max count
# (excluded unless equal), min pause, max pause). The kinds are EnemyType names.

def W(mix, wait, lo, hi, p0, p1):
    return dict(mix=mix, wait=wait, lo=lo, hi=hi, p0=p0, p1=p1)


LEVELS = [
    # 1-5: meadow. Larvae, then crawlers and bats; the bug queen closes the block.
    [W({"Larva": 100}, 3, 4, 6, 1.6, 2.4),
           W({"Larva": 80, "Crawler": 20}, 6, 6, 8, 1.2, 1.8),
           W({"Larva": 60, "Crawler": 40}, 6, 8, 10, 0.9, 1.4)],
    [W({"Larva": 100}, 3, 4, 6, 1.8, 2.6),
           W({"Larva": 70, "Crawler": 30}, 6, 5, 7, 1.6, 2.4),
           W({"Larva": 50, "Crawler": 50}, 6, 6, 8, 1.5, 2.2)],
    [W({"Larva": 70, "Crawler": 30}, 3, 5, 7, 1.6, 2.4),
           W({"Crawler": 60, "Bat": 40}, 6, 5, 7, 1.6, 2.2),
           W({"Larva": 40, "Crawler": 40, "Bat": 20}, 6, 7, 9, 1.4, 2.0),
           W({"Crawler": 50, "Bat": 50}, 6, 7, 9, 1.3, 1.9)],
    [W({"Larva": 50, "Caterpillar": 50}, 3, 5, 7, 1.6, 2.4),
           W({"Crawler": 50, "Caterpillar": 50}, 6, 6, 8, 1.5, 2.2),
           W({"Larva": 30, "Bat": 40, "Caterpillar": 30}, 6, 7, 9, 1.4, 2.0),
           W({"Crawler": 40, "Caterpillar": 40, "Bat": 20}, 6, 8, 10, 1.3, 1.9)],
    [W({"Larva": 50, "Crawler": 50}, 3, 6, 8, 1.5, 2.2),
           W({"Caterpillar": 60, "Bat": 40}, 6, 6, 8, 1.5, 2.2),
           W({"Crawler": 40, "Caterpillar": 40, "Bat": 20}, 6, 8, 10, 1.3, 1.9),
           W({"BugQueen": 100}, 8, 1, 1, 4.0, 4.0),
           W({"Larva": 50, "Crawler": 50}, 2, 6, 8, 1.0, 1.6)],
    # 6-10: forest. Spitting cave caterpillars, meat bugs, scorpions; the moss queen closes.
    [W({"Crawler": 50, "CaveCaterpillar": 50}, 3, 6, 8, 1.5, 2.2),
            W({"Caterpillar": 50, "CaveCaterpillar": 50}, 6, 7, 9, 1.4, 2.0),
            W({"Crawler": 40, "Bat": 30, "CaveCaterpillar": 30}, 6, 8, 10, 1.3, 1.9),
            W({"Caterpillar": 40, "CaveCaterpillar": 40, "Bat": 20}, 6, 9, 11, 1.2, 1.8),
            W({"Larva": 40, "Crawler": 30, "CaveCaterpillar": 30}, 6, 10, 12, 1.1, 1.6)],
    [W({"Caterpillar": 50, "MeatBug": 50}, 3, 5, 7, 1.6, 2.4),
            W({"Crawler": 50, "MeatBug": 30, "Bat": 20}, 6, 7, 9, 1.4, 2.0),
            W({"CaveCaterpillar": 50, "MeatBug": 50}, 6, 8, 10, 1.3, 1.9),
            W({"Caterpillar": 40, "MeatBug": 30, "Bat": 30}, 6, 9, 11, 1.2, 1.8),
            W({"Crawler": 40, "CaveCaterpillar": 30, "MeatBug": 30}, 6, 10, 12, 1.1, 1.6)],
    [W({"Crawler": 50, "Scorpion": 50}, 3, 6, 8, 1.5, 2.2),
            W({"MeatBug": 50, "Scorpion": 50}, 6, 7, 9, 1.4, 2.0),
            W({"Caterpillar": 40, "Scorpion": 30, "Bat": 30}, 6, 8, 10, 1.3, 1.9),
            W({"CaveCaterpillar": 40, "MeatBug": 30, "Scorpion": 30}, 6, 9, 11, 1.2, 1.8),
            W({"Crawler": 30, "MeatBug": 40, "Scorpion": 30}, 6, 10, 12, 1.1, 1.6),
            W({"Bat": 60, "Scorpion": 40}, 6, 10, 12, 1.0, 1.5)],
    [W({"Caterpillar": 40, "MeatBug": 30, "Scorpion": 30}, 3, 7, 9, 1.4, 2.0),
            W({"CaveCaterpillar": 50, "Bat": 50}, 6, 8, 10, 1.3, 1.9),
            W({"MeatBug": 50, "Scorpion": 50}, 6, 9, 11, 1.2, 1.8),
            W({"Crawler": 30, "CaveCaterpillar": 30, "Scorpion": 40}, 6, 10, 12, 1.1, 1.6),
            W({"MeatBug": 40, "Bat": 30, "Scorpion": 30}, 6, 11, 13, 1.0, 1.5),
            W({"Caterpillar": 30, "MeatBug": 40, "CaveCaterpillar": 30}, 6, 12, 14, 1.0, 1.4)],
    [W({"Crawler": 40, "MeatBug": 30, "Scorpion": 30}, 3, 7, 9, 1.4, 2.0),
            W({"CaveCaterpillar": 40, "Scorpion": 30, "Bat": 30}, 6, 8, 10, 1.3, 1.9),
            W({"MeatBug": 50, "Caterpillar": 50}, 6, 9, 11, 1.2, 1.8),
            W({"Scorpion": 50, "Bat": 50}, 6, 10, 12, 1.1, 1.6),
            W({"MossQueen": 100}, 8, 1, 1, 4.0, 4.0),
            W({"MeatBug": 40, "CaveCaterpillar": 30, "Scorpion": 30}, 2, 10, 12, 1.0, 1.4)],
]


# The gold a win sets the purse to for each level (level 1: the new profile's 250). Chosen with
# the balance bot (bench/balance_bot): the smallest amount, never below the level before, with
# which the bot keeps a share of its towers' health that shrinks from level to level.
COINS = [250, 300, 400, 550, 1000, 1050, 1100, 1550, 1600, 2050,
         2150, 2200, 2700, 2750, 2800, 3000, 3050, 3300, 3750, 3800]


def more_levels():
    """Levels 11-20: the cave brings purple scarabs and mounted scarabs, the dunes the queens
    together; each level adds enemies, shortens the pauses and adds a wave up to eight."""
    kinds = [["Crawler", "MeatBug", "Scorpion", "PurpleScarab", "Bat"],
             ["CaveCaterpillar", "MeatBug", "PurpleScarab", "Bat"],
             ["Scorpion", "PurpleScarab", "ScarabMounted", "Bat"],
             ["MeatBug", "ScarabMounted", "PurpleScarab", "CaveCaterpillar"]]
    levels = []
    for k in range(10):
        n = 11 + k
        waves = []
        count = min(8, 6 + (k + 1) // 3)
        for i in range(count):
            mix_kinds = kinds[(i + k) % len(kinds)]
            mix = {name: 100 - 15 * j for j, name in enumerate(mix_kinds)}
            lo = 8 + k + i // 2
            pause = max(0.7, 1.3 - 0.04 * k - 0.03 * i)
            waves.append(W(mix, 3 if i == 0 else 6, lo, lo + 3, r(pause, 2), r(pause + 0.5, 2)))
        if n % 5 == 0:
            boss = {"BugQueen": 100} if n == 15 else {"BugQueen": 50, "MossQueen": 50}
            waves.insert(count - 1, W(boss, 8, 1 if n == 15 else 2, 1 if n == 15 else 2, 5.0, 5.0))
            if len(waves) > 8:
                waves.pop(0)
        levels.append(waves)
    return levels


def write_levels():
    for n, (coins, waves) in enumerate(zip(COINS, LEVELS + more_levels()), start=1):
        refs = []
        # The hand-made first ten grow denser level by level (bosses stay single).
        grow = 1 + 0.08 * (n - 1) if n <= 10 else 1
        for i, w in enumerate(waves, start=1):
            if w["lo"] != w["hi"]:
                w = dict(w, lo=round(w["lo"] * grow), hi=round(w["hi"] * grow))
            rel = f"data/waves/level_{n}_wave_{i}.json"
            write(rel, {"type": "WaveLevelData",
                        "Enemies": [{"Enemy": k, "Probability": p} for k, p in w["mix"].items()],
                        "WaitTime": w["wait"], "MinEnemiesCount": w["lo"], "MaxEnemiesCount": w["hi"],
                        "MinSpawnTime": w["p0"], "MaxSpawnTime": w["p1"]})
            refs.append(rel)
        write(f"data/levels/level_{n}.json", {"type": "LevelData", "StartCoins": coins, "AmbientID": "ambient_forest",
                                              "MenuMusicID": "music_menu", "GameMusicID": "music_battle",
                                              "WavesProperties": refs, "AbilitiesProperties": []})


def main():
    for kind, e in ENEMIES.items():
        write(f"templates/enemies/{kind}.json", enemy_template(kind, e))
    for bid, (sprite, speed, radius, turn) in ENEMY_BULLETS.items():
        write(f"templates/bullets/{bid}.json",
              bullet_template(bid, "StraightBullet", 14, sprite, speed, radius, turn, 160, "tower_hit"))
    for n in range(3):
        write(f"templates/bullets/magic_bolt_{n + 1}.json",
              bullet_template(f"magic_bolt_{n + 1}", "StraightBullet", 13, f"sprites/projectiles/magic_bolt_{n + 1}.svg",
                              9.0, 0.16, 90, 140, "magic_hit"))
    for line, h in HEROES.items():
        for n in range(3):
            hero_files(line, n, h)
    write_levels()


if __name__ == "__main__":
    main()
