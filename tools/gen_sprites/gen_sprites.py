#!/usr/bin/env python3
"""Writes the battle's sprites into content/sprites/ as SVG, all drawn here (standard library
only). Deterministic: a rerun rewrites the same bytes.

    python3 tools/gen_sprites/gen_sprites.py [--out CONTENT_DIR]

Style, the same for every sprite:
  - one dark outline colour (svg.INK) at a bold width (3.5 px on a 128-px character canvas,
    thinner on far scenery); flat fills, each with one darker shade underneath and at most a
    small highlight, lit from the upper left; big round eyes so a kind reads at 64 px;
  - only paths, circles, ellipses, rects and polygons with solid fills, strokes, group
    transforms and opacity: no gradients, text, clipping or masks (the game's SVG reader draws
    those poorly or not at all);
  - enemies face left (they come from the right), heroes face right.

Layout (content paths):
  sprites/enemies/<kind>/<clip>_<i>.svg   kind = EnemyType in lower snake case; clips walk (fly
                                          for fliers), attack and death
  sprites/heroes/<hero>/<clip>_<i>.svg    hero = melee_1..3, middle_1..3, ranged_1..3; clips
                                          idle and attack
  .../clips.json                          next to the frames: canvas size, anchor (the point on
                                          the ground line, or a flier's centre), family or hero
                                          id, and per clip its frame files, fps, loop, length
                                          in seconds and, for attacks, hitFrame (index of the
                                          frame where the strike lands or the shot leaves) and
                                          hitTime (hitFrame / fps)
  sprites/heroes/icons/<hero>.svg         shop icons of the three heroes the shop sells
  sprites/towers/, sprites/buttons/       tower floor, scarecrow, glows, shield, wall, trash
                                          area; build, buy, upgrade, start, speed and ad
                                          buttons, price plate, stage pip, icons, house-ad
                                          card and close button
  sprites/projectiles/                    hero arrow and mage bolts, enemy spit, sting, spore
                                          (all pointing up, the way projectiles turn)
  sprites/sceneries/<name>/<layer>.svg    far, middle, near; 1280 x 720, tile left to right

Hit flashes need no frames: the sprite's "_BlinkStrength" material flash whitens any frame.
Preview what was written with preview.py (a contact sheet through the game's image library).
"""

import argparse
import os
import sys

sys.dont_write_bytecode = True  # keep the tree free of __pycache__
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import enemies  # noqa: E402
import heroes  # noqa: E402
import props  # noqa: E402
import scenery  # noqa: E402
from rig import write_character  # noqa: E402
from svg import document  # noqa: E402

SHOP_HEROES = ("melee_1", "middle_1", "ranged_1")


def put(root, rel, w, h, body, note):
    path = os.path.join(root, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as fh:
        fh.write(document(w, h, body, note))
    return path


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(here, "..", "..", "content"))
    args = parser.parse_args()
    written = []
    for ch in enemies.characters() + heroes.characters():
        written += write_character(ch, args.out)
    for rel, make in props.SPRITES.items():
        written.append(put(args.out, rel, *make()))
    for name in SHOP_HEROES:
        written.append(put(args.out, f"sprites/heroes/icons/{name}.svg", 128, 128, heroes.icon(name),
                           f"Shop icon of {name}"))
    for rel, w, h, body, note in scenery.layers():
        written.append(put(args.out, rel, w, h, body, note))
    print(f"wrote {len(written)} files under {os.path.normpath(args.out)}")


if __name__ == "__main__":
    main()
