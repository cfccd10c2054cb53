"""The nine heroes: three lines (melee knights, middle mages, ranged archers) of three stages
each, side view facing right (towards the enemies). A stage shows in its armour, colours and
weapon: plain cloth and wood, then steel and a colour, then gold trim, a cape and a glow."""

import math

from rig import Character, Clip, turn
from svg import (INK, LINE, blob, circle, dark, ellipse, g, light, limb, path, poly, polar, rect,
                 star)

SKIN = "#f2c49b"
HAIR = "#6b4226"
GOLD = "#ffcf3a"

LOOKS = {
    "melee_1": dict(body="#8b5a2b", trim="#6b4420", legs="#5b4a3a", helm="cap", metal="#9aa3ad",
                    shield=("round", "#a8743a", "#8a8f96"), blade=(17, "#cdd3da")),
    "melee_2": dict(body="#a9b1bb", trim="#3d6fb6", legs="#4a5563", helm="nasal", metal="#b8c0ca",
                    shield=("kite", "#3d6fb6", "#e8edf2"), blade=(22, "#e3e8ee")),
    "melee_3": dict(body="#e3e8ee", trim=GOLD, legs="#8e98a4", helm="crest", metal="#eef2f6", cape="#c0392b",
                    shield=("kite", GOLD, "#c0392b"), blade=(27, "#c8f4ff"), glow="#8fe9ff"),
    "middle_1": dict(body="#7a6a4a", trim="#5c4f36", legs="#5c4f36", helm="hood", staff=("#8a5a2b", "#6fcf4a", 5)),
    "middle_2": dict(body="#3f64b5", trim="#ffcf3a", legs="#2f4c8a", helm="hat", hat="#3f64b5",
                     staff=("#7a4c22", "#5fb8ff", 6.5)),
    "middle_3": dict(body="#6b3fa0", trim=GOLD, legs="#4e2d78", helm="grand", hat="#6b3fa0", cape="#2b2f6b",
                     staff=(GOLD, "#ff7ae0", 8), glow="#ffc2f1"),
    "ranged_1": dict(body="#5f8f3a", trim="#4a6f2c", legs="#5b4a3a", helm="hood", bow=("#a8743a", 26)),
    "ranged_2": dict(body="#8b5a2b", trim="#3f6f2e", legs="#4a3b2c", helm="hood", hood="#3f6f2e", bow=("#7a4c22", 31),
                     quiver=True),
    "ranged_3": dict(body="#eef0e8", trim=GOLD, legs="#2f8f8a", helm="circlet", hood="#2f8f8a", cape="#2f8f8a",
                     bow=(GOLD, 35), quiver=True, glow="#fff3a8"),
}

GROUND = 120


class Hero:
    def __init__(self, name):
        self.name = name
        self.line = name.split("_")[0]
        self.stage = int(name.split("_")[1])
        self.look = LOOKS[name]

    # ------------------------------------------------------------ body parts

    def legs(self, bob):
        lk = self.look
        if self.line == "middle":
            return ""  # under the robe
        out = []
        for hx, fx, col in ((58, 54, dark(lk["legs"], 0.8)), (68, 72, lk["legs"])):
            out.append(limb(hx, 98 + bob, fx, GROUND - 4, 7, col))
            out.append(path(f"M{fx - 4} {GROUND - 3} L{fx + 6} {GROUND - 3}", None, INK, 9))
            out.append(path(f"M{fx - 4} {GROUND - 3} L{fx + 6} {GROUND - 3}", None, "#4a3426", 5))
        return "".join(out)

    def cape(self, bob, sway):
        c = self.look.get("cape")
        if not c:
            return ""
        return path(f"M60 {72 + bob} Q{40 - sway} {90 + bob} {38 - sway} {GROUND - 2} L62 {GROUND - 6} Z", c)

    def torso(self, bob):
        lk = self.look
        b = bob
        out = []
        if self.line == "middle":
            d = f"M54 {72 + b} L72 {72 + b} L80 {GROUND - 2} L46 {GROUND - 2} Z"
            out.append(path(d, dark(lk["body"], 0.75), None))
            out.append(path(f"M57 {74 + b} L70 {74 + b} L76 {GROUND - 6} L52 {GROUND - 6} Z", lk["body"], None))
            out.append(path(d, None))
            out.append(path(f"M63 {74 + b} L63 {GROUND - 3}", None, lk["trim"], 4))
            if self.stage >= 2:
                out.append(path(f"M47 {GROUND - 4} L79 {GROUND - 4}", None, lk["trim"], 4))
            if self.stage == 3:
                for k in range(3):
                    out.append(poly(star(56 + k * 8, 104 + b, 3.2, 1.4), GOLD, None))
        else:
            out.append(rect(52, 70 + b, 22, 30, lk["body"], r=7))
            out.append(rect(54, 89 + b, 18, 9, dark(lk["body"], 0.8), None, r=3))
            out.append(rect(52, 70 + b, 22, 30, None, r=7))
            out.append(path(f"M52 {92 + b} L74 {92 + b}", None, INK, 5.5))
            out.append(path(f"M52 {92 + b} L74 {92 + b}", None, lk["trim"], 2.5))
            if self.line == "melee" and self.stage >= 2:
                out.append(path(f"M57 {72 + b} L63 {84 + b} L69 {72 + b}", None, lk["trim"], 3.5))
            if self.stage == 3:
                out.append(circle(52, 74 + b, 7, lk.get("metal", lk["trim"]) if self.line == "melee" else GOLD))
        return "".join(out)

    def head(self, bob):
        lk = self.look
        x, y = 64, 54 + bob
        out = []
        helm = lk["helm"]
        if helm in ("hood",):
            hc = lk.get("hood", lk["body"])
            out.append(path(f"M{x - 17} {y + 14} Q{x - 20} {y - 18} {x + 2} {y - 19} Q{x + 18} {y - 16} {x + 16} {y + 6} Z", hc))
        out.append(circle(x, y, 14, SKIN))
        out.append(circle(x + 6, y - 1, 2.6, INK, None))
        out.append(path(f"M{x + 4} {y + 7} Q{x + 8} {y + 9} {x + 11} {y + 6}", None, INK, 2))
        if helm == "cap":
            out.append(path(f"M{x - 15} {y - 2} Q{x - 14} {y - 18} {x + 1} {y - 18} Q{x + 15} {y - 17} {x + 15} {y - 3} Z", lk["metal"]))
            out.append(path(f"M{x - 16} {y - 3} L{x + 16} {y - 3}", None, INK, 3))
        elif helm == "nasal":
            out.append(path(f"M{x - 16} {y + 4} Q{x - 16} {y - 20} {x + 1} {y - 19} Q{x + 16} {y - 18} {x + 15} {y - 2} "
                            f"L{x + 9} {y - 2} L{x + 9} {y + 6} L{x + 5} {y + 6} L{x + 5} {y - 4} L{x - 6} {y - 4} L{x - 6} {y + 6} Z",
                            lk["metal"]))
            out.append(circle(x + 6, y - 1, 2.4, INK, None))
        elif helm == "crest":
            out.append(path(f"M{x - 4} {y - 19} Q{x - 20} {y - 36} {x - 30} {y - 18} Q{x - 18} {y - 24} {x - 10} {y - 14} Z", "#d63a3a"))
            out.append(path(f"M{x - 16} {y + 6} Q{x - 17} {y - 21} {x + 1} {y - 20} Q{x + 17} {y - 19} {x + 16} {y - 1} "
                            f"L{x + 2} {y - 1} L{x + 2} {y + 6} Z", lk["metal"]))
            out.append(path(f"M{x + 3} {y - 5} L{x + 15} {y - 5}", None, INK, 3.5))
            out.append(path(f"M{x - 16} {y - 9} Q{x} {y - 14} {x + 16} {y - 9}", None, GOLD, 3))
        elif helm == "hood":
            hc = lk.get("hood", lk["body"])
            out.append(path(f"M{x - 16} {y + 2} Q{x - 14} {y - 17} {x + 2} {y - 17} Q{x + 15} {y - 15} {x + 14} {y - 4} "
                            f"Q{x + 2} {y - 9} {x - 6} {y + 4} Z", hc))
            if self.line == "ranged" and self.stage == 2:
                out.append(path(f"M{x - 12} {y - 12} Q{x - 22} {y - 26} {x - 28} {y - 22}", None, INK, 5))
                out.append(path(f"M{x - 12} {y - 12} Q{x - 22} {y - 26} {x - 28} {y - 22}", None, "#d63a3a", 2.5))
        elif helm == "hat":
            out.append(path(f"M{x - 12} {y - 12} Q{x - 2} {y - 44} {x - 18} {y - 48} Q{x + 8} {y - 42} {x + 12} {y - 12} Z", lk["hat"]))
            out.append(ellipse(x, y - 11, 19, 5, dark(lk["hat"], 0.8)))
            out.append(path(f"M{x - 10} {y - 16} L{x + 10} {y - 16}", None, lk["trim"], 3.5))
            out.append(path(f"M{x - 6} {y + 8} Q{x + 2} {y + 22} {x + 10} {y + 8}", "#e9e4dc", INK, 2.5))  # beard
        elif helm == "grand":
            out.append(path(f"M{x - 13} {y - 12} Q{x - 6} {y - 50} {x - 24} {y - 56} Q{x + 10} {y - 50} {x + 13} {y - 12} Z", lk["hat"]))
            out.append(ellipse(x, y - 11, 21, 5.5, dark(lk["hat"], 0.8)))
            out.append(path(f"M{x - 11} {y - 17} L{x + 11} {y - 17}", None, GOLD, 4))
            out.append(poly(star(x - 1, y - 30, 6, 2.6), GOLD, INK, 2))
            out.append(path(f"M{x - 8} {y + 6} Q{x + 2} {y + 30} {x + 12} {y + 6}", "#f4f2ee", INK, 2.5))
        elif helm == "circlet":
            out.append(path(f"M{x - 15} {y + 2} Q{x - 16} {y - 16} {x} {y - 16} Q{x + 10} {y - 16} {x + 13} {y - 9} "
                            f"Q{x - 2} {y - 8} {x - 6} {y + 4} Z", "#f3d27a"))  # fair hair
            out.append(path(f"M{x - 14} {y - 8} Q{x} {y - 13} {x + 14} {y - 9}", None, INK, 5))
            out.append(path(f"M{x - 14} {y - 8} Q{x} {y - 13} {x + 14} {y - 9}", None, GOLD, 2.5))
            out.append(circle(x + 8, y - 10.5, 2.5, "#4fd1c5", INK, 1.5))
        return "".join(out)

    # ------------------------------------------------------------ weapons

    def sword(self, hx, hy, a):
        length, col = self.look["blade"]
        out = []
        tip = polar(hx, hy, length + 6, a)
        base_l = polar(hx, hy, 5, a - 90)
        base_r = polar(hx, hy, 5, a + 90)
        b1 = polar(*polar(hx, hy, 4, a), 3, a - 90)
        b2 = polar(*polar(hx, hy, 4, a), 3, a + 90)
        t1 = polar(*polar(hx, hy, length, a), 3, a - 90)
        t2 = polar(*polar(hx, hy, length, a), 3, a + 90)
        glow = self.look.get("glow")
        if glow:
            w1, w2 = polar(*t1, 3, a - 90), polar(*t2, 3, a + 90)
            out.append(poly([polar(*b1, 3, a - 90), w1, polar(*tip, 5, a), w2, polar(*b2, 3, a + 90)], glow, None, opacity=0.55))
        out.append(poly([b1, t1, tip, t2, b2], col))
        out.append(path(f"M{base_l[0]} {base_l[1]} L{base_r[0]} {base_r[1]}", None, INK, 6.5))
        out.append(path(f"M{base_l[0]} {base_l[1]} L{base_r[0]} {base_r[1]}", None, GOLD if self.stage == 3 else "#7a5a3a", 3))
        return "".join(out)

    def shield(self, x, y):
        kind, face, rim = self.look["shield"]
        if kind == "round":
            return circle(x, y, 12, face) + circle(x, y, 12, None, rim, 3) + circle(x, y, 3.5, rim, INK, 2)
        d = f"M{x - 11} {y - 13} L{x + 11} {y - 13} L{x + 11} {y + 1} Q{x + 10} {y + 12} {x} {y + 18} Q{x - 10} {y + 12} {x - 11} {y + 1} Z"
        out = [path(d, face)]
        if self.stage == 2:
            out.append(path(f"M{x} {y - 11} L{x} {y + 14} M{x - 9} {y - 3} L{x + 9} {y - 3}", None, rim, 4))
        else:
            out.append(poly(star(x, y - 1, 7.5, 3.3), rim, INK, 2))
        out.append(path(d, None))
        return "".join(out)

    def staff(self, hx, hy, a, charge):
        wood, gem, size = self.look["staff"]
        top = polar(hx, hy, 30, a)
        bottom = polar(hx, hy, 26, a + 180)
        out = [limb(bottom[0], bottom[1], top[0], top[1], 4, wood)]
        glow = self.look.get("glow", light(gem, 0.5))
        if charge > 0:
            out.append(circle(top[0], top[1], size + 6 + charge * 10, glow, None, opacity=0.35 + 0.3 * charge))
        if self.stage >= 2:
            out.append(path(f"M{top[0] - size} {top[1] + 2} Q{top[0]} {top[1] - size * 2.2} {top[0] + size} {top[1] + 2}",
                            None, INK, 5.5))
            out.append(path(f"M{top[0] - size} {top[1] + 2} Q{top[0]} {top[1] - size * 2.2} {top[0] + size} {top[1] + 2}",
                            None, wood, 2.5))
        if self.stage == 3:
            out.append(poly([(top[0], top[1] - size * 1.4), (top[0] + size * 0.8, top[1]), (top[0], top[1] + size * 1.2),
                             (top[0] - size * 0.8, top[1])], gem))
            out.append(poly([(top[0], top[1] - size * 0.9), (top[0] + size * 0.35, top[1]), (top[0], top[1] + size * 0.5)],
                            light(gem, 0.6), None))
        else:
            out.append(circle(top[0], top[1], size, gem))
            out.append(circle(top[0] - size * 0.3, top[1] - size * 0.3, size * 0.3, light(gem, 0.7), None))
        if charge >= 1:
            for k in range(4):
                s = polar(top[0], top[1], size + 10, 45 + k * 90)
                e = polar(top[0], top[1], size + 18, 45 + k * 90)
                out.append(path(f"M{s[0]} {s[1]} L{e[0]} {e[1]}", None, glow, 3.5))
        return "".join(out)

    def bow(self, x, y, draw, release):
        wood, size = self.look["bow"]
        # The bow's grip at (x, y), limbs up and down, bending back as the string is drawn.
        bend = 8 + draw * 6
        top, bot = (x - bend * 0.6, y - size), (x - bend * 0.6, y + size)
        out = []
        string_x = x - bend - draw * 16
        if release:
            string_x = x - bend + 4
        d = f"M{top[0]} {top[1]} Q{x + bend} {y - size * 0.5} {x + 2} {y} Q{x + bend} {y + size * 0.5} {bot[0]} {bot[1]}"
        out.append(path(f"M{top[0]} {top[1]} L{string_x} {y} L{bot[0]} {bot[1]}", None, "#f4efe6", 1.8))
        out.append(path(d, None, INK, 8))
        out.append(path(d, None, wood, 4))
        if self.stage == 3:
            out.append(circle(x + 2, y, 3, "#4fd1c5", INK, 1.5))
        if 0 < draw and not release:
            ax = string_x
            out.append(path(f"M{ax} {y} L{x + 22} {y}", None, INK, 4.5))
            out.append(path(f"M{ax} {y} L{x + 22} {y}", None, "#c58a4a", 2))
            out.append(poly([(x + 20, y - 4), (x + 28, y), (x + 20, y + 4)], "#cdd3da", INK, 1.6))
            out.append(poly([(ax, y), (ax - 6, y - 5), (ax - 2, y)], "#d8473b", INK, 1.2))
        return "".join(out)

    # ------------------------------------------------------------ whole figure

    def __call__(self, p):
        bob = p.get("bob", 0.0)
        lk = self.look
        out = [self.cape(bob, p.get("sway", 0.0))]
        if lk.get("quiver"):
            out.append(g([rect(44, 66 + bob, 9, 26, "#6b4420", r=3),
                          path(f"M46 {66 + bob} L44 {58 + bob} M50 {66 + bob} L50 {57 + bob}", None, "#d8473b", 3)],
                         f"rotate(-20 48 {80 + bob})"))
        out.append(self.legs(bob))
        sx, sy = 63, 76 + bob  # shoulder
        if self.line == "melee":
            # Shield arm behind, then the body, then the sword arm in front.
            out.append(self.torso(bob))
            out.append(self.head(bob))
            out.append(self.shield(72 + p.get("guard", 0), 86 + bob))
            a = p.get("arm", 60)
            hx, hy = polar(sx, sy, 15, a)
            out.append(self.sword(hx, hy, p.get("blade", a - 70)))
            out.append(limb(sx, sy, hx, hy, 6, lk["body"] if self.stage > 1 else SKIN))
            out.append(circle(hx, hy, 4, SKIN, INK, 2.5))
            if p.get("swoosh"):
                out.append(path(f"M{sx + 6} {sy - 30} Q{sx + 40} {sy - 18} {sx + 36} {sy + 16}", None, "#ffffff", 5, opacity=0.8))
        elif self.line == "middle":
            out.append(self.torso(bob))
            out.append(self.head(bob))
            a = p.get("arm", 35)
            hx, hy = polar(sx, sy, 14, a)
            out.append(self.staff(hx, hy, p.get("tilt", -80), p.get("charge", 0.0)))
            out.append(limb(sx, sy, hx, hy, 6.5, lk["body"]))
            out.append(circle(hx, hy, 4, SKIN, INK, 2.5))
        else:
            out.append(self.torso(bob))
            draw = p.get("draw", 0.0)
            release = p.get("release", False)
            bx, by = 86 - (0 if draw else 6), 78 + bob + (0 if draw else 6)
            out.append(self.bow(bx, by, draw, release))
            out.append(limb(sx, sy, bx, by, 5.5, lk["body"] if self.stage > 1 else SKIN))
            out.append(circle(bx, by, 4, SKIN, INK, 2.5))
            out.append(self.head(bob))
            # String hand: at the bow when idle, back at the cheek when drawn, flung back on release.
            if release:
                px, py = 52, 70 + bob
            else:
                px, py = bx - 8 - draw * 18 - (0 if draw else -2), by
            out.append(limb(sx - 2, sy + 2, px, py, 5.5, lk["body"] if self.stage > 1 else SKIN))
            out.append(circle(px, py, 4, SKIN, INK, 2.5))
        return "".join(out)


def clips(hero):
    idle = [dict(bob=0), dict(bob=1), dict(bob=2, sway=1), dict(bob=1)]
    if hero.line == "melee":
        attack = Clip(12, False, [dict(arm=-40, blade=-120), dict(arm=-110, blade=-150, guard=-2),
                                  dict(arm=10, blade=0, swoosh=True), dict(arm=50, blade=40),
                                  dict(arm=60, blade=-10)], hit=2)
    elif hero.line == "middle":
        attack = Clip(12, False, [dict(arm=-20, tilt=-110, charge=0.3), dict(arm=-60, tilt=-120, charge=0.7),
                                  dict(arm=-5, tilt=-50, charge=1.0), dict(arm=20, tilt=-70, charge=0.4),
                                  dict(arm=35, tilt=-80)], hit=2)
    else:
        attack = Clip(12, False, [dict(draw=0.3), dict(draw=1.0), dict(draw=0.0, release=True),
                                  dict(draw=0.0)], hit=2)
    return {"idle": Clip(6, True, idle), "attack": attack}


def icon(name):
    """The shop icon: the stage-one hero on a round badge in its line's colour."""
    hero = Hero(name)
    badge = {"melee": "#d9a441", "middle": "#6f8fd9", "ranged": "#7cc444"}[hero.line]
    body = (circle(64, 64, 58, dark(badge, 0.7)) + circle(64, 60, 50, badge, None)
            + circle(64, 64, 58, None, INK, 5)
            + g(hero(dict(bob=0)), "translate(64 70) scale(0.9) translate(-64 -70)"))
    return body


def characters():
    out = []
    for name in LOOKS:
        hero = Hero(name)
        info = {"heroId": name, "facing": "right", "anchorIs": "feet on the ground line (the tower's slot point)"}
        out.append(Character(name, f"sprites/heroes/{name}", (128, 128), (64, GROUND), hero, clips(hero),
                             f"Hero {name}", info))
    return out
