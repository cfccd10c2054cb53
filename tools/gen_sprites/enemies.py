"""The eleven enemy kinds, side view facing left (they come in from the right). Walkers stand
on the ground line of their canvas, fliers hover around its centre."""

import math

from rig import TAU, Character, Clip, cycle, death_frames, turn
from svg import (INK, LINE, bent_limb, blob, circle, dark, ellipse, eye, g, light, limb, path,
                 poly, rot, smooth_path, star)

# ---------------------------------------------------------------- shared parts


def crown(x, y, w, h, a=0.0):
    """A small gold crown, base centre at (x, y): what marks a queen."""
    gold = "#ffcf3a"
    pts = [(x - w / 2, y), (x - w / 2, y - h * 0.55), (x - w / 4, y - h * 0.3), (x, y - h),
           (x + w / 4, y - h * 0.3), (x + w / 2, y - h * 0.55), (x + w / 2, y)]
    parts = [poly(pts, gold), path(f"M{x - w / 2} {y - h * 0.12} L{x + w / 2} {y - h * 0.12}", None, dark(gold), 2.5),
             circle(x, y - h * 0.42, h * 0.13, "#e23b5a", INK, 2.0),
             circle(x - w / 2, y - h * 0.6, h * 0.1, gold, INK, 2.0),
             circle(x + w / 2, y - h * 0.6, h * 0.1, gold, INK, 2.0),
             circle(x, y - h * 1.02, h * 0.1, gold, INK, 2.0)]
    return turn(a, x, y, parts)


def mandibles(x, y, size, open_, color="#5b3a24"):
    # Two curved pincers at the front of a head; open_ from 0 (shut) to 1 (wide).
    s = size
    sp = 0.25 + 0.75 * open_
    up = path(f"M{x + s * 0.2} {y - s * 0.15} Q{x - s * 0.6} {y - s * (0.35 + 0.5 * sp)} {x - s * 0.9} {y - s * 0.05 * sp} "
              f"Q{x - s * 0.4} {y - s * 0.2 * sp} {x + s * 0.1} {y}", color, INK, LINE * 0.8)
    dn = path(f"M{x + s * 0.2} {y + s * 0.15} Q{x - s * 0.6} {y + s * (0.35 + 0.5 * sp)} {x - s * 0.9} {y + s * 0.05 * sp} "
              f"Q{x - s * 0.4} {y + s * 0.2 * sp} {x + s * 0.1} {y}", color, INK, LINE * 0.8)
    return dn + up


def antenna(x, y, length, a, color=INK):
    tx, ty = x + math.cos(math.radians(a)) * length, y + math.sin(math.radians(a)) * length
    mx, my = x + math.cos(math.radians(a + 25)) * length * 0.55, y + math.sin(math.radians(a + 25)) * length * 0.55
    return path(f"M{x} {y} Q{mx} {my} {tx} {ty}", None, INK, 2.5) + circle(tx, ty, 3, color, INK, 2)


# ---------------------------------------------------------------- grubs and caterpillars

class Grub:
    """A segmented body: larvae, caterpillars and the moss queen. Segment 0 is the head (left)."""

    def __init__(self, segs, r, spacing, body, head, ground, x0, legs=True, spots=None,
                 spikes=False, moss=False, queen=False, glow=None, hump=0.35, scale=1.0):
        self.segs, self.r, self.spacing = segs, r, spacing
        self.body, self.head, self.ground, self.x0 = body, head, ground, x0
        self.legs, self.spots, self.spikes, self.moss = legs, spots, spikes, moss
        self.queen, self.glow, self.hump, self.k = queen, glow, hump, scale

    def centres(self, p):
        t = p.get("t", 0.0)
        rear = p.get("rear", 0.0)
        lunge = p.get("lunge", 0.0)
        out = []
        for i in range(self.segs):
            # The hump travels from tail to head: an inching walk.
            wave = max(0.0, math.sin(TAU * (t + i / self.segs)))
            squeeze = self.spacing * (1.0 - 0.18 * wave)
            x = self.x0 + i * squeeze - lunge * self.r * 1.1 * max(0.0, 1 - i / 3)
            r = self.r * (1.2 if i == 0 else 1.0 - 0.35 * (i / self.segs) ** 2)
            y = self.ground - r - wave * r * self.hump
            lift = rear * self.r * 2.2 * max(0.0, 1.0 - i / 3.0)
            out.append((x, y - lift, r))
        return out

    def __call__(self, p):
        segs = self.centres(p)
        parts = []
        k = self.k
        # Tail first, so the head draws on top.
        for i in reversed(range(1, self.segs)):
            x, y, r = segs[i]
            if self.legs and self.ground - (y + r * 0.6) < r * 0.9:
                step = math.sin(TAU * (p.get("t", 0) + i / self.segs)) * 3 * k
                parts.append(limb(x - r * 0.2 + step, y + r * 0.6, x - r * 0.35 + step, self.ground - 1, 4 * k,
                                  dark(self.body)))
            if self.spikes:
                parts.append(poly([(x - r * 0.35, y - r * 0.8), (x + r * 0.1, y - r * 1.75),
                                   (x + r * 0.35, y - r * 0.75)], "#2c2c3a", INK, 2.5))
            parts.append(blob(x, y, r * 1.05, r, self.body))
            if self.spots:
                parts.append(circle(x + r * 0.15, y - r * 0.2, r * 0.3, self.spots, INK, 2.2))
            if self.glow:
                parts.append(circle(x + r * 0.15, y - r * 0.2, r * 0.5, self.glow, None, opacity=0.35))
            if self.moss:
                parts.append(self._moss(x, y - r * 0.75, r, i))
            if self.queen and i == 1:
                parts.append(self._mantle(x, y, r))
        x, y, r = segs[0]
        parts.append(self._head(x, y, r, p))
        return "".join(parts)

    def _moss(self, x, y, r, i):
        tufts = []
        for j, (dx, sz) in enumerate([(-0.55, 0.45), (0.0, 0.6), (0.55, 0.42)]):
            tufts.append(circle(x + dx * r, y - sz * r * 0.15, sz * r * 0.55, "#4f9a2f" if j % 2 else "#74c043", INK, 2.5))
        if i % 2 == 0:
            tufts.append(circle(x + r * 0.25, y - r * 0.4, r * 0.16, "#f06c9b", INK, 2))
        else:
            tufts.append(path(f"M{x - r * 0.2} {y - r * 0.1} L{x - r * 0.2} {y - r * 0.55}", None, INK, 4))
            tufts.append(ellipse(x - r * 0.2, y - r * 0.6, r * 0.28, r * 0.16, "#e8d7b0", INK, 2.5))
        return "".join(tufts)

    def _mantle(self, x, y, r):
        # A royal red mantle with an ermine hem over the neck segment.
        d = (f"M{x - r * 1.1} {y - r * 0.9} Q{x} {y - r * 1.4} {x + r * 1.2} {y - r * 0.8} "
             f"L{x + r * 1.4} {y + r * 0.5} Q{x} {y + r * 0.8} {x - r * 1.0} {y + r * 0.4} Z")
        out = [path(d, "#b8283f")]
        out.append(path(f"M{x - r * 1.0} {y + r * 0.4} Q{x} {y + r * 0.8} {x + r * 1.4} {y + r * 0.5}", None, "#f6f0e6", 9))
        out.append(path(f"M{x - r * 1.0} {y + r * 0.4} Q{x} {y + r * 0.8} {x + r * 1.4} {y + r * 0.5}", None, INK, 2, 0.0))
        for k in range(4):
            out.append(circle(x - r * 0.7 + k * r * 0.65, y + r * 0.55 + (0.1 if k % 2 else 0) * r, 2.2, INK, None))
        out.append(path(f"M{x - r * 0.6} {y - r * 0.95} Q{x + r * 0.2} {y - r * 0.3} {x + r * 0.6} {y - r * 1.0}", None, "#ffcf3a", 3))
        return "".join(out)

    def _head(self, x, y, r, p):
        mouth = p.get("mouth", 0.0)
        dead = p.get("dead", False)
        k = self.k
        parts = []
        parts.append(antenna(x + r * 0.1, y - r * 0.8, r * 0.9, -120, self.head))
        parts.append(mandibles(x - r * 0.75, y + r * 0.35, r * 0.55, mouth))
        parts.append(blob(x, y, r * 1.02, r, self.head))
        if mouth > 0.3:
            parts.append(ellipse(x - r * 0.72, y + r * 0.35, r * 0.22, r * 0.22 * mouth, "#5a1f2e", INK, 2.2))
        parts.append(eye(x - r * 0.35, y - r * 0.2, r * 0.36, (-1, 0.1), x_eyes=dead))
        parts.append(antenna(x - r * 0.3, y - r * 0.85, r * 0.95, -140, self.head))
        if self.queen:
            parts.append(crown(x + r * 0.05, y - r * 0.85, r * 1.3, r * 1.1, -12))
        return "".join(parts)


def grub_clips(draw, anchor, walk_n=6, spit=False, flier=False, size=1.0):
    walk = Clip(8, True, cycle(walk_n))
    if spit:
        attack = Clip(10, False, [dict(rear=0.4, mouth=0.2), dict(rear=0.9, mouth=0.5),
                                  dict(rear=0.6, lunge=0.4, mouth=1.0), dict(rear=0.3, mouth=0.3)], hit=2)
    else:
        attack = Clip(10, False, [dict(rear=0.5, mouth=0.3), dict(rear=0.8, mouth=0.9),
                                  dict(rear=0.2, lunge=1.0, mouth=0.2), dict(rear=0.1, lunge=0.3)], hit=2)
    death = Clip(8, False, death_frames(draw, {}, anchor, flier, size))
    return {"walk": walk, "attack": attack, "death": death}


# ---------------------------------------------------------------- beetles

class Beetle:
    """A domed shell on legs: crawlers and scarabs. Head at the left."""

    def __init__(self, shell, legs, ground, cx, length, height, horn=None, pairs=3, pincers=False,
                 spots=None, rider=None, shine=True, belly=None):
        self.shell, self.leg, self.ground, self.cx = shell, legs, ground, cx
        self.length, self.height, self.horn, self.pairs = length, height, horn, pairs
        self.pincers, self.spots, self.rider, self.shine = pincers, spots, rider, shine
        self.belly = belly or dark(shell, 0.55)

    def __call__(self, p):
        t = p.get("t", 0.0)
        rear = p.get("rear", 0.0)
        lunge = p.get("lunge", 0.0)
        dead = p.get("dead", False)
        L, H = self.length, self.height
        body_y = self.ground - H * 0.72 - abs(math.sin(TAU * t)) * 1.5
        cx = self.cx - lunge * L * 0.08
        tilt = rear * 10 - lunge * 5
        parts = []
        # Legs: far side darker and behind, near side in front; tripod gait in two phases.
        for side in (0, 1):
            for j in range(self.pairs):
                phase = t + (j % 2) * 0.5 + side * 0.5
                swing = math.sin(TAU * phase) * L * 0.07
                lift = max(0.0, math.cos(TAU * phase)) * 4
                hx = cx - L * 0.3 + j * (L * 0.6 / max(1, self.pairs - 1))
                hy = body_y + H * 0.2
                kx = hx + (-10 if j < self.pairs / 2 else 8) + swing * 0.5
                ky = hy - 9 + (0 if side else 2)
                fx = hx + (-L * 0.12 if j < self.pairs / 2 else L * 0.1) + swing
                fy = self.ground - lift
                color = dark(self.leg, 0.7) if side == 0 else self.leg
                if side == 0:
                    fx += 6
                parts.append(bent_limb(hx, hy, kx, ky, fx, fy, 4.2, color))
        body = []
        if self.pincers:
            tx, ty = cx + L * 0.5, body_y + H * 0.05
            o = 1.0 + 0.3 * math.sin(TAU * t)
            for sgn in (-1, 1):
                d = f"M{tx} {ty + sgn * 3} Q{tx + 16} {ty + sgn * 14 * o} {tx + 26} {ty + sgn * 4}"
                body.append(path(d, None, INK, 8.5))
                body.append(path(d, None, self.leg, 3.5))
        # Belly, then the shell dome over it.
        body.append(ellipse(cx, body_y + H * 0.22, L * 0.48, H * 0.26, self.belly))
        dome = (f"M{cx - L * 0.5} {body_y + H * 0.2} C{cx - L * 0.5} {body_y - H * 0.75} {cx + L * 0.5} {body_y - H * 0.75} "
                f"{cx + L * 0.55} {body_y + H * 0.2} Z")
        body.append(path(dome, dark(self.shell), None))
        inner = (f"M{cx - L * 0.42} {body_y + H * 0.1} C{cx - L * 0.42} {body_y - H * 0.62} {cx + L * 0.4} {body_y - H * 0.62} "
                 f"{cx + L * 0.44} {body_y + H * 0.05} Z")
        body.append(path(inner, self.shell, None))
        body.append(path(dome, None, INK, LINE))
        body.append(path(f"M{cx - L * 0.05} {body_y - H * 0.52} Q{cx + L * 0.05} {body_y - H * 0.1} {cx - L * 0.02} {body_y + H * 0.18}",
                         None, dark(self.shell, 0.5), 2.5))
        if self.shine:
            body.append(ellipse(cx - L * 0.22, body_y - H * 0.3, L * 0.1, H * 0.08, light(self.shell, 0.6), None, rot=-25))
        if self.spots:
            for dx, dy, r in [(0.15, -0.25, 0.09), (0.3, 0.0, 0.07), (-0.1, -0.05, 0.06)]:
                body.append(circle(cx + L * dx, body_y + H * dy, L * r, self.spots, INK, 2))
        # Head.
        hx, hy = cx - L * 0.52, body_y + H * 0.02
        hr = H * 0.34
        head = []
        if self.horn == "horn":
            head.append(path(f"M{hx - hr * 0.2} {hy - hr * 0.4} Q{hx - hr * 1.6} {hy - hr * 0.6} {hx - hr * 1.9} {hy - hr * 2.0} "
                             f"Q{hx - hr * 1.0} {hy - hr * 1.2} {hx + hr * 0.2} {hy - hr * 0.9} Z", light(self.shell, 0.15)))
        else:
            head.append(mandibles(hx - hr * 0.7, hy + hr * 0.3, hr * 0.9, p.get("mouth", 0.2)))
        head.append(blob(hx, hy, hr * 1.05, hr, dark(self.shell, 0.8)))
        head.append(eye(hx - hr * 0.3, hy - hr * 0.15, hr * 0.42, (-1, 0), x_eyes=dead))
        head.append(antenna(hx, hy - hr * 0.8, hr * 1.2, -150, self.leg))
        body.append(turn(tilt, cx + L * 0.3, self.ground, head))
        parts.append(turn(tilt, cx + L * 0.3, self.ground, body))
        if self.rider:
            parts.append(turn(tilt, cx + L * 0.3, self.ground, [self.rider(cx + L * 0.08, body_y - H * 0.55, p)]))
        return "".join(parts)


def rider(x, y, p):
    """The small larva riding a scarab, with a sling for spit globs."""
    throw = p.get("throw", 0.0)
    dead = p.get("dead", False)
    parts = [path(f"M{x - 20} {y + 6} Q{x} {y - 8} {x + 22} {y + 6} Z", "#b5462f", INK, 3),  # saddle
             blob(x + 6, y - 4, 11, 10, "#f1dfaa"), blob(x - 4, y - 16, 12, 11, "#f1dfaa")]
    # Sling arm: back (throw 0) to forward (throw 1).
    a = -150 + throw * 150
    ax, ay = x + 2, y - 14
    hx, hy = ax + math.cos(math.radians(a)) * 18, ay + math.sin(math.radians(a)) * 18
    parts.append(limb(ax, ay, hx, hy, 4, "#e3c98a"))
    if throw < 0.9:
        parts.append(circle(hx, hy, 6, "#8fd14f", INK, 2.5))
    parts.append(eye(x - 9, y - 19, 5, (-1, 0), x_eyes=dead))
    parts.append(path(f"M{x - 17} {y - 24} Q{x - 4} {y - 36} {x + 8} {y - 24} Z", "#9aa3ad", INK, 2.5))  # helmet
    return "".join(parts)


def beetle_clips(draw, anchor, ranged=False):
    walk = Clip(10, True, cycle(6))
    if ranged:
        attack = Clip(10, False, [dict(throw=0.2, rear=0.2), dict(throw=0.0, rear=0.5),
                                  dict(throw=1.0, lunge=0.3), dict(throw=0.6)], hit=2)
    else:
        attack = Clip(10, False, [dict(rear=0.6, mouth=0.5), dict(rear=1.0, mouth=1.0),
                                  dict(lunge=1.0, mouth=0.1), dict(lunge=0.4, mouth=0.3)], hit=2)
    return {"walk": walk, "attack": attack, "death": Clip(8, False, death_frames(draw, {}, anchor))}


# ---------------------------------------------------------------- the meat bug (a hopper)

class Hopper:
    """A fleshy flea on big folded hind legs; it moves in hops."""

    def __init__(self, body, legs, ground, cx):
        self.body, self.leg, self.ground, self.cx = body, legs, ground, cx

    def __call__(self, p):
        crouch = p.get("crouch", 0.0)  # 0 standing, 1 deep crouch
        air = p.get("air", 0.0)  # height off the ground
        stretch = p.get("stretch", 0.0)  # legs thrown out behind
        lunge = p.get("lunge", 0.0)
        mouth = p.get("mouth", 0.2)
        dead = p.get("dead", False)
        tilt = p.get("tilt", 0.0)
        cx = self.cx - lunge * 14
        by = self.ground - 34 + crouch * 12 - air
        parts = []
        # Hind leg: hip at the back of the body, knee high, foot behind on the ground.
        hip = (cx + 14, by + 6)
        if stretch > 0:
            knee = (hip[0] + 14 + 8 * stretch, hip[1] + 10 + 6 * stretch)
            foot = (hip[0] + 24 + 18 * stretch, hip[1] + 22 + 8 * stretch)
        else:
            knee = (hip[0] + 10 - crouch * 2, hip[1] - 14 + crouch * 8)
            foot = (hip[0] + 20 + crouch * 4, self.ground - air - 1)
        back = dark(self.leg, 0.7)
        parts.append(bent_limb(hip[0] - 4, hip[1], knee[0] - 6, knee[1], foot[0] - 8, foot[1], 5, back))
        # Front legs.
        for dx, col in ((-14, back), (-4, self.leg)):
            fy = self.ground - air - 1 if air < 4 else by + 26
            parts.append(bent_limb(cx + dx, by + 10, cx + dx - 6, by + 18 - crouch * 3, cx + dx - 10, fy, 3.6, col))
        body = [blob(cx, by, 27, 21, self.body, -12 + tilt)]
        for i in range(3):
            body.append(path(f"M{cx - 2 + i * 10} {by - 19 + i * 2} Q{cx + 4 + i * 10} {by} {cx - 2 + i * 10} {by + 17}",
                             None, dark(self.body, 0.6), 2.2))
        body.append(ellipse(cx - 8, by - 9, 7, 4, light(self.body, 0.5), None, rot=-30))
        # Head with a mouth of hooks.
        hx, hy = cx - 26, by - 2
        body.append(mandibles(hx - 10, hy + 6, 10, mouth, "#6b1f1c"))
        body.append(blob(hx, hy, 13, 12, dark(self.body, 0.85)))
        body.append(eye(hx - 4, hy - 3, 6, (-1, 0), x_eyes=dead))
        body.append(antenna(hx + 2, hy - 10, 14, -130, self.leg))
        parts.append(turn(tilt, cx, by, body))
        # The near hind leg: a fat thigh and a thin shin with a hooked foot.
        parts.append(limb(knee[0], knee[1], foot[0], foot[1], 4.5, self.leg))
        parts.append(path(f"M{foot[0]} {foot[1]} L{foot[0] - 7} {foot[1] + 1}", None, INK, 4))
        mx, my = (hip[0] + knee[0]) / 2, (hip[1] + knee[1]) / 2
        ang = math.degrees(math.atan2(knee[1] - hip[1], knee[0] - hip[0]))
        length = math.hypot(knee[0] - hip[0], knee[1] - hip[1])
        parts.append(blob(mx, my, length * 0.62, 8, self.leg, ang))
        return "".join(parts)


def hopper_clips(draw, anchor):
    # The walk is a hop: land, crouch, push off, fly, fall, touch down.
    hop = [dict(crouch=0.5), dict(crouch=1.0), dict(crouch=0.2, air=8, stretch=0.6, tilt=-14),
           dict(air=20, stretch=1.0, tilt=-8), dict(air=12, tilt=6), dict(crouch=0.2, air=2, tilt=4)]
    attack = [dict(crouch=1.0, mouth=0.4), dict(crouch=0.8, mouth=1.0, tilt=-6),
              dict(lunge=1.0, air=6, stretch=0.8, mouth=0.1, tilt=8), dict(crouch=0.4, lunge=0.4)]
    return {"walk": Clip(10, True, hop), "attack": Clip(10, False, attack, hit=2),
            "death": Clip(8, False, death_frames(draw, {}, anchor))}


# ---------------------------------------------------------------- the scorpion

class Scorpion:
    def __init__(self, body, dark_part, ground, cx):
        self.body, self.part, self.ground, self.cx = body, dark_part, ground, cx

    def __call__(self, p):
        t = p.get("t", 0.0)
        cock = p.get("cock", 0.0)  # tail pulled back
        strike = p.get("strike", 0.0)  # tail whipped forward
        dead = p.get("dead", False)
        cx, by = self.cx, self.ground - 20
        parts = []
        for side in (0, 1):
            for j in range(4):
                ph = t + (j % 2) * 0.5 + side * 0.5
                sw = math.sin(TAU * ph) * 4
                lift = max(0.0, math.cos(TAU * ph)) * 3
                hx = cx - 12 + j * 9 + (5 if side == 0 else 0)
                col = dark(self.part, 0.75) if side == 0 else self.part
                parts.append(bent_limb(hx, by + 2, hx + 4 + sw * 0.4, by - 8, hx + 8 + sw, self.ground - lift, 3.4, col))
        # Tail: five segments curling over the back; cock curls it further back, strike throws
        # the sting forward over the head.
        base_a = -80 + cock * 25 - strike * 48 + math.sin(TAU * t) * 4
        x, y = cx + 24, by - 2
        segs = []
        a = base_a + 60
        for i in range(5):
            r = 8.5 - i * 0.8
            segs.append((x, y, r))
            step = 11 - i * 0.5
            a -= 28 + cock * 4 - strike * 6
            x += math.cos(math.radians(a)) * step
            y += math.sin(math.radians(a)) * step
        for sx, sy, r in segs:
            parts.append(blob(sx, sy, r * 1.1, r, self.body))
        # Sting bulb and barb.
        ba = math.radians(a - 40)
        parts.append(blob(x, y, 8, 7, self.part))
        tip = (x + math.cos(ba) * 13, y + math.sin(ba) * 13)
        parts.append(poly([(x + math.cos(ba + 1.2) * 5, y + math.sin(ba + 1.2) * 5), tip,
                           (x + math.cos(ba - 1.2) * 5, y + math.sin(ba - 1.2) * 5)], "#3b2a22", INK, 2.5))
        if strike > 0.8:
            parts.append(circle(tip[0], tip[1], 4, "#b8f05a", INK, 2))
        # Body.
        parts.append(blob(cx + 8, by - 2, 24, 12, self.body))
        for i in range(3):
            parts.append(path(f"M{cx + 2 + i * 8} {by - 13} L{cx + 2 + i * 8} {by + 9}", None, dark(self.body, 0.6), 2.2))
        # Claws, forward (left).
        snap = p.get("snap", math.sin(TAU * t) * 0.3)
        for col, dy, dx in ((dark(self.part, 0.75), -4, 4), (self.part, 2, 0)):
            ax, ay = cx - 14 + dx, by + dy
            ex, ey = ax - 14, ay - 8
            parts.append(limb(ax, ay, ex, ey, 4.5, col))
            parts.append(blob(ex - 6, ey - 2, 9, 6, col, -15))
            o = 0.4 + snap
            parts.append(path(f"M{ex - 12} {ey - 4} L{ex - 22} {ey - 8 - 5 * o} L{ex - 16} {ey - 1} Z", col, INK, 2.5))
            parts.append(path(f"M{ex - 12} {ey + 1} L{ex - 22} {ey + 4 + 3 * o} L{ex - 15} {ey + 3} Z", col, INK, 2.5))
        parts.append(blob(cx - 14, by - 4, 11, 9, dark(self.body, 0.85)))
        parts.append(eye(cx - 17, by - 8, 4.5, (-1, 0), x_eyes=dead))
        parts.append(eye(cx - 9, by - 10, 4, (-1, 0), x_eyes=dead))
        return "".join(parts)


def scorpion_clips(draw, anchor):
    attack = [dict(cock=0.5), dict(cock=1.0), dict(strike=1.0, snap=0.6), dict(strike=0.4)]
    return {"walk": Clip(10, True, cycle(6)), "attack": Clip(10, False, attack, hit=2),
            "death": Clip(8, False, death_frames(draw, {}, anchor))}


# ---------------------------------------------------------------- the bat (a flier)

class Bat:
    """Seen from the front-left: two wings spread to both sides, the head turned to the left."""

    def __init__(self, body, wing, cx, cy):
        self.body, self.wing, self.cx, self.cy = body, wing, cx, cy

    def wing_shape(self, sx, sy, side, flap, far):
        # side -1 spreads left, +1 right; flap 1 is up, -1 down.
        span = 46 if not far else 40
        a = (-15 - flap * 45) if side > 0 else (195 + flap * 45)
        def at(r, da):
            ang = math.radians(a + side * da)
            return sx + math.cos(ang) * r, sy + math.sin(ang) * r
        elbow = at(span * 0.42, -18)
        tips = [at(span, 0), at(span * 0.86, 32), at(span * 0.62, 62)]
        root = at(14, 90)
        pts = [(sx, sy), elbow, tips[0]]
        for i in range(1, 3):
            prev = tips[i - 1]
            pts.append(((prev[0] + tips[i][0]) / 2 - side * 2, (prev[1] + tips[i][1]) / 2 + 6))
            pts.append(tips[i])
        pts.append(((tips[2][0] + root[0]) / 2, (tips[2][1] + root[1]) / 2 + 6))
        pts.append(root)
        col = dark(self.wing, 0.8) if far else self.wing
        out = [poly(pts, col)]
        for tip in tips:
            out.append(path(f"M{elbow[0]} {elbow[1]} L{tip[0]} {tip[1]}", None, INK, 2.2))
        out.append(path(f"M{sx} {sy} L{elbow[0]} {elbow[1]}", None, INK, 3))
        return "".join(out)

    def __call__(self, p):
        t = p.get("t", 0.0)
        flap = p.get("flap", math.cos(TAU * t))
        dive = p.get("dive", 0.0)
        mouth = p.get("mouth", 0.0)
        dead = p.get("dead", False)
        cx = self.cx - dive * 12
        cy = self.cy - flap * 5 + dive * 8
        parts = [self.wing_shape(cx + 6, cy - 4, 1, flap, True)]
        parts.append(limb(cx - 2, cy + 16, cx - 3, cy + 24, 3, dark(self.body)))
        parts.append(limb(cx + 6, cy + 16, cx + 7, cy + 24, 3, dark(self.body)))
        parts.append(blob(cx + 2, cy + 4, 15, 16, self.body))
        parts.append(ellipse(cx + 1, cy + 8, 8, 9, light(self.body, 0.3), None))
        hx, hy = cx - 4, cy - 12
        for ex in (-9, 7):
            parts.append(poly([(hx + ex - 5, hy - 4), (hx + ex - 1, hy - 22), (hx + ex + 6, hy - 4)], self.body))
            parts.append(poly([(hx + ex - 2, hy - 6), (hx + ex - 1, hy - 16), (hx + ex + 3, hy - 6)], "#e58fa6", None))
        parts.append(blob(hx, hy, 14, 12, self.body))
        parts.append(eye(hx - 7, hy - 2, 4.5, (-1, 0.2), x_eyes=dead))
        parts.append(eye(hx + 3, hy - 2, 4.5, (-1, 0.2), x_eyes=dead))
        m = 1 + mouth * 6
        parts.append(path(f"M{hx - 9} {hy + 5} Q{hx - 3} {hy + 7 + m} {hx + 3} {hy + 5} Z", "#5a1f2e", INK, 2.2))
        parts.append(poly([(hx - 7, hy + 5), (hx - 5.5, hy + 10 + mouth * 2), (hx - 4, hy + 5)], "#ffffff", INK, 1.4))
        parts.append(poly([(hx, hy + 5), (hx + 1.5, hy + 10 + mouth * 2), (hx + 3, hy + 5)], "#ffffff", INK, 1.4))
        parts.append(self.wing_shape(cx - 6, cy - 4, -1, flap, False))
        return "".join(parts)


def bat_clips(draw, anchor):
    fly = [dict(t=i / 6) for i in range(6)]
    attack = [dict(flap=1.0, mouth=0.3), dict(flap=0.6, dive=0.4, mouth=0.8),
              dict(flap=-1.0, dive=1.0, mouth=1.0), dict(flap=0.0, dive=0.4, mouth=0.2)]
    return {"fly": Clip(12, True, fly), "attack": Clip(10, False, attack, hit=2),
            "death": Clip(8, False, death_frames(draw, dict(flap=-0.6), anchor, flier=True))}


# ---------------------------------------------------------------- the bug queen (a flier)

class WaspQueen:
    def __init__(self, cx, cy):
        self.cx, self.cy = cx, cy

    def _wing(self, x, y, a, length, width, far):
        col = "#cfe9ff" if not far else "#a9c7e6"
        return ellipse(x + math.cos(math.radians(a)) * length * 0.5, y + math.sin(math.radians(a)) * length * 0.5,
                       length * 0.55, width, col, INK, 2.5, rot=a, opacity=0.85)

    def __call__(self, p):
        t = p.get("t", 0.0)
        sting = p.get("sting", 0.0)  # abdomen curled forward under her
        dead = p.get("dead", False)
        flap = p.get("flap", math.cos(TAU * t))
        cx, cy = self.cx, self.cy - flap * 6 + sting * 6
        parts = []
        # Far wings, behind everything.
        parts.append(self._wing(cx + 6, cy - 22, -60 - flap * 40, 78, 20, True))
        parts.append(self._wing(cx + 10, cy - 18, -30 - flap * 30, 58, 15, True))
        # Legs hanging.
        for i, col in enumerate(["#3a2450", "#4b2f66", "#3a2450"]):
            x = cx - 14 + i * 14
            parts.append(bent_limb(x, cy + 12, x - 4 + i * 2, cy + 34, x - 10 + i * 3, cy + 50, 4, col))
        # Abdomen: striped, stinger at the end; curls under and forward to sting.
        ax, ay = cx + 30, cy + 4
        a = 35 + sting * 75
        abdomen = [blob(ax + 30, ay, 36, 24, "#ffcc33")]
        for k in range(3):
            sx = ax + 14 + k * 16
            abdomen.append(path(f"M{sx} {ay - 21 + k * 2} Q{sx + 9} {ay} {sx} {ay + 21 - k * 2}", None, "#3a2450", 8))
        abdomen.append(poly([(ax + 62, ay - 6), (ax + 84, ay), (ax + 62, ay + 6)], "#3a2450", INK, 3))
        parts.append(turn(a, ax, ay, abdomen))
        # Thorax with a royal ruff, then the head.
        parts.append(blob(cx + 8, cy, 26, 22, "#7a3fa0"))
        parts.append(path(f"M{cx - 18} {cy - 10} Q{cx - 8} {cy - 30} {cx + 6} {cy - 20} Q{cx + 4} {cy - 2} {cx - 18} {cy + 10} Z",
                          "#f4f0ff", INK, 3))
        hx, hy = cx - 26, cy - 8
        parts.append(mandibles(hx - 16, hy + 10, 12, 0.3 + sting * 0.7, "#3a2450"))
        parts.append(blob(hx, hy, 21, 19, "#8d4bbb"))
        parts.append(ellipse(hx - 8, hy - 2, 9, 11, "#2b1a3a", INK, 2.5))
        if dead:
            parts.append(eye(hx - 8, hy - 2, 7, x_eyes=True))
        else:
            parts.append(circle(hx - 11, hy - 6, 3.5, "#ffffff", None))
        parts.append(antenna(hx + 4, hy - 16, 24, -115, "#ffcf3a"))
        parts.append(antenna(hx - 4, hy - 17, 26, -140, "#ffcf3a"))
        parts.append(crown(hx + 4, hy - 16, 28, 22, -10))
        # Near wings, in front.
        parts.append(self._wing(cx + 4, cy - 20, -75 - flap * 45, 84, 22, False))
        parts.append(self._wing(cx + 8, cy - 16, -40 - flap * 35, 62, 16, False))
        return "".join(parts)


def queen_fly_clips(draw, anchor):
    fly = [dict(t=i / 6) for i in range(6)]
    attack = [dict(flap=1.0, sting=0.3), dict(flap=0.2, sting=0.6), dict(flap=-1.0, sting=1.0),
              dict(flap=0.4, sting=0.5), dict(flap=0.8, sting=0.1)]
    return {"fly": Clip(14, True, fly), "attack": Clip(10, False, attack, hit=2),
            "death": Clip(8, False, death_frames(draw, dict(flap=-0.5), anchor, flier=True, size=1.6))}


# ---------------------------------------------------------------- the table

FAMILIES = {"melee": "MeleeEnemy", "ranged": "RangedEnemy", "flying": "FlyingEnemy"}


def characters():
    S = 128
    out = []

    def add(name, value, family, size, anchor, draw, clips, note, extra=None):
        info = {"enemyType": value, "family": FAMILIES[family], "facing": "left",
                "anchorIs": "feet on the ground line" if family != "flying" else "body centre"}
        if extra:
            info.update(extra)
        out.append(Character(name, f"sprites/enemies/{name}", size, anchor, draw, clips, note, info))

    larva = Grub(4, 14, 19, "#f3e2b3", "#e8b86a", 116, 40, hump=0.5)
    add("larva", 0, "melee", (S, S), (64, 116), larva, grub_clips(larva, (64, 116)), "Larva, a pale grub")

    crawler = Beetle("#9a6238", "#5b3a24", 116, 70, 76, 40, pairs=4, pincers=True, shine=True)
    add("crawler", 1, "melee", (S, S), (64, 116), crawler, beetle_clips(crawler, (64, 116)),
        "Crawler, a long many-legged beetle")

    cat = Grub(6, 12, 13.5, "#7cc444", "#4f8f2a", 116, 32, spots="#f5d33c", spikes=True)
    add("caterpillar", 2, "melee", (S, S), (64, 116), cat, grub_clips(cat, (64, 116)), "Caterpillar, green with spikes")

    cave = Grub(6, 12, 13.5, "#8fa7c9", "#61779f", 116, 32, spots="#7ff5e6", glow="#bffcf4")
    add("cave_caterpillar", 3, "ranged", (S, S), (64, 116), cave, grub_clips(cave, (64, 116), spit=True),
        "Cave caterpillar, pale with glowing spots; spits", {"projectile": "sprites/projectiles/spit.svg"})

    meat = Hopper("#e0645c", "#9c3430", 116, 60)
    add("meat_bug", 4, "melee", (S, S), (64, 116), meat, hopper_clips(meat, (64, 116)),
        "Meat bug, a fleshy hopper")

    scorp = Scorpion("#e0ac48", "#a8722a", 116, 58)
    add("scorpion", 5, "ranged", (S, S), (64, 116), scorp, scorpion_clips(scorp, (64, 116)),
        "Scorpion; throws its sting", {"projectile": "sprites/projectiles/stinger.svg"})

    bq = WaspQueen(104, 112)
    add("bug_queen", 6, "flying", (224, 224), (112, 112), bq, queen_fly_clips(bq, (112, 112)),
        "Bug queen, a crowned wasp; flies")

    moss = Grub(6, 24, 27, "#8d7f58", "#6d6242", 180, 50, moss=True, queen=True, hump=0.25, scale=1.8)
    add("moss_queen", 7, "ranged", (256, 192), (128, 180), moss, grub_clips(moss, (128, 180), spit=True, size=1.8),
        "Moss queen, a crowned mossy caterpillar; spits spores", {"projectile": "sprites/projectiles/spore.svg"})

    mounted = Beetle("#3f8f7a", "#24483e", 148, 82, 96, 52, horn="horn", rider=rider)
    add("scarab_mounted", 8, "ranged", (160, 160), (80, 148), mounted, beetle_clips(mounted, (80, 148), ranged=True),
        "Mounted scarab: a rider with a sling on a green scarab", {"projectile": "sprites/projectiles/spit.svg"})

    purple = Beetle("#8a4fc9", "#4b2a6e", 116, 74, 72, 44, horn="horn", spots="#d9b8ff")
    add("purple_scarab", 9, "melee", (S, S), (64, 116), purple, beetle_clips(purple, (64, 116)),
        "Purple scarab, horned")

    bat = Bat("#5b4a7a", "#7a5f9e", 62, 68)
    add("bat", 10, "flying", (S, S), (64, 64), bat, bat_clips(bat, (64, 64)), "Bat; flies")
    return out
