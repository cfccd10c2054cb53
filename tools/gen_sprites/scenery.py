"""Sceneries: three parallax layers each (far, middle, near), 1280 x 720, tileable left to right.
Ridges are sums of sines with whole periods over the width, and every prop is drawn again one
width to the left and right, so the right edge meets the left. Far layers are opaque and pale
with thin outlines; middle and near layers are transparent above their shapes and outlined
more boldly the nearer they are."""

import math
import random

from svg import INK, circle, dark, ellipse, g, light, line, path, poly, rect, smooth_path, star

W, H = 1280, 720


def ridge(base, waves, top=True, step=16, bottom=H):
    """A closed shape under (or above) a periodic curve. waves: [(amplitude, periods, phase)]."""
    pts = []
    for x in range(0, W + step, step):
        y = base + sum(a * math.sin(2 * math.pi * k * x / W + ph) for a, k, ph in waves)
        pts.append((x, y))
    edge = bottom if top else 0
    d = "M0 " + str(edge) + " " + " ".join(f"L{x} {y:.1f}" for x, y in pts) + f" L{W} {edge} Z"
    return d


def wave_line(base, waves, step=16):
    """The periodic curve of ridge() alone, as an open line."""
    pts = [(x, base + sum(a * math.sin(2 * math.pi * k * x / W + ph) for a, k, ph in waves))
           for x in range(0, W + step, step)]
    return "M" + " L".join(f"{x} {y:.1f}" for x, y in pts)


def tiled(draw, x, *args):
    return "".join(draw(x + dx, *args) for dx in (-W, 0, W))


def cloud(x, y, s, col="#ffffff"):
    parts = [circle(x + dx * s, y + dy * s, r * s, col, INK, 2) for dx, dy, r in
             [(-40, 6, 22), (-14, -10, 30), (18, -4, 26), (42, 8, 18)]]
    parts.append(rect(x - 58 * s, y + 4 * s, 112 * s, 22 * s, col, None, r=11 * s))
    parts.append(path(f"M{x - 58 * s} {y + 26 * s} L{x + 58 * s} {y + 26 * s}", None, INK, 2))
    return "".join(parts)


def round_tree(x, ground, s, leaf, sw):
    return (rect(x - 8 * s, ground - 60 * s, 16 * s, 62 * s, "#7a5a3a", INK, sw)
            + circle(x, ground - 84 * s, 40 * s, dark(leaf, 0.85), INK, sw)
            + circle(x - 12 * s, ground - 92 * s, 26 * s, leaf, None)
            + circle(x - 18 * s, ground - 100 * s, 8 * s, light(leaf, 0.3), None))


def pine(x, ground, s, leaf, sw):
    parts = [rect(x - 7 * s, ground - 30 * s, 14 * s, 32 * s, "#6b4a30", INK, sw)]
    for i, (wd, y) in enumerate([(54, 30), (44, 70), (32, 106)]):
        parts.append(poly([(x - wd * s, ground - y * s), (x, ground - (y + 62) * s), (x + wd * s, ground - y * s)],
                          leaf if i % 2 == 0 else dark(leaf, 0.9), INK, sw))
    return "".join(parts)


def tuft(x, ground, s, col, sw):
    return poly([(x - 12 * s, ground), (x - 8 * s, ground - 18 * s), (x - 3 * s, ground - 6 * s), (x, ground - 24 * s),
                 (x + 4 * s, ground - 6 * s), (x + 9 * s, ground - 16 * s), (x + 12 * s, ground)], col, INK, sw)


def flower(x, ground, col, sw):
    return (line(x, ground, x, ground - 22, "#3f7a2a", 3)
            + "".join(circle(x + dx, ground - 26 + dy, 5, col, INK, 2) for dx, dy in ((-5, 0), (5, 0), (0, -5), (0, 5)))
            + circle(x, ground - 26, 3.5, "#ffe27a", INK, 1.5))


def rock(x, ground, s, col, sw):
    return (path(f"M{x - 30 * s} {ground + 2} Q{x - 26 * s} {ground - 26 * s} {x} {ground - 30 * s} "
                 f"Q{x + 28 * s} {ground - 24 * s} {x + 32 * s} {ground + 2} Z", col, INK, sw)
            + ellipse(x - 8 * s, ground - 18 * s, 9 * s, 4 * s, light(col, 0.3), None, rot=-15))


def mushroom(x, ground, s, cap, sw):
    return (rect(x - 6 * s, ground - 22 * s, 12 * s, 24 * s, "#f1e6cc", INK, sw)
            + path(f"M{x - 22 * s} {ground - 20 * s} Q{x} {ground - 52 * s} {x + 22 * s} {ground - 20 * s} Z", cap, INK, sw)
            + circle(x - 6 * s, ground - 32 * s, 4 * s, "#ffffff", None) + circle(x + 8 * s, ground - 28 * s, 3 * s, "#ffffff", None))


def crystal(x, ground, s, col, sw):
    out = []
    for dx, hgt, a in ((-10, 40, -14), (0, 62, 0), (12, 34, 16)):
        bx = x + dx * s
        tip = (bx + math.sin(math.radians(a)) * hgt * s, ground - hgt * s)
        out.append(poly([(bx - 7 * s, ground + 2), (tip[0] - 6 * s, tip[1] + 10 * s), tip, (tip[0] + 6 * s, tip[1] + 10 * s),
                         (bx + 7 * s, ground + 2)], col, INK, sw))
    out.append(circle(x, ground - 30 * s, 34 * s, light(col, 0.5), None, opacity=0.18))
    return "".join(out)


def stalactite(x, top, s, col, sw, up=False):
    k = -1 if up else 1
    return poly([(x - 18 * s, top), (x, top + k * 90 * s), (x + 18 * s, top)], col, INK, sw)


def cactus(x, ground, s, col, sw):
    return (rect(x - 10 * s, ground - 90 * s, 20 * s, 92 * s, col, INK, sw, r=10 * s)
            + path(f"M{x - 10 * s} {ground - 46 * s} L{x - 26 * s} {ground - 46 * s} L{x - 26 * s} {ground - 70 * s}",
                   None, INK, 14 * s + 2 * sw)
            + path(f"M{x - 10 * s} {ground - 46 * s} L{x - 26 * s} {ground - 46 * s} L{x - 26 * s} {ground - 70 * s}",
                   None, col, 14 * s)
            + path(f"M{x + 10 * s} {ground - 56 * s} L{x + 24 * s} {ground - 56 * s} L{x + 24 * s} {ground - 76 * s}",
                   None, INK, 12 * s + 2 * sw)
            + path(f"M{x + 10 * s} {ground - 56 * s} L{x + 24 * s} {ground - 56 * s} L{x + 24 * s} {ground - 76 * s}",
                   None, col, 12 * s))


def scatter(rng, n, lo=0, hi=W):
    return sorted(rng.uniform(lo, hi) for _ in range(n))


# ---------------------------------------------------------------- the four sceneries

def meadow(layer, rng):
    if layer == "far":
        out = [rect(0, 0, W, H, "#9fd4f0", None), rect(0, 0, W, 260, "#8cc8ec", None),
               circle(1040, 130, 58, "#fff1a8", INK, 2)]
        for x, y, s in ((160, 120, 1.0), (520, 80, 0.8), (820, 160, 1.1)):
            out.append(tiled(cloud, x, y, s))
        out.append(path(ridge(430, [(40, 2, 0.3), (22, 5, 1.2)]), "#a9cfa0", INK, 2))
        out.append(path(ridge(480, [(28, 3, 2.0), (14, 7, 0.4)]), "#93c284", INK, 2))
        return "".join(out)
    if layer == "middle":
        out = [path(ridge(520, [(36, 2, 1.0), (16, 4, 2.2)]), "#79b95a", INK, 3)]
        for x in scatter(rng, 5):
            out.append(tiled(round_tree, x, 520 + 36 * math.sin(2 * math.pi * 2 * x / W + 1.0)
                             + 16 * math.sin(2 * math.pi * 4 * x / W + 2.2) + 8, rng.uniform(1.0, 1.25), "#5fa844", 3))
        return "".join(out)
    out = [path(ridge(610, [(6, 3, 0.0), (4, 8, 1.0)]), "#6aa84a", INK, 4),
           path(ridge(640, [(5, 4, 0.5)]), "#5a9440", None)]
    for x in scatter(rng, 14):
        out.append(tiled(tuft, x, 614, rng.uniform(0.9, 1.4), "#7cc444", 3))
    for x in scatter(rng, 6):
        out.append(tiled(flower, x, 618, rng.choice(["#f06c9b", "#ffffff", "#8a6ad9"]), 3))
    for x in scatter(rng, 3):
        out.append(tiled(rock, x, 660, rng.uniform(0.7, 1.0), "#a7a2a0", 4))
    return "".join(out)


def forest(layer, rng):
    if layer == "far":
        out = [rect(0, 0, W, H, "#c8e3cf", None), rect(0, 0, W, 200, "#b6dcc4", None)]
        for x in scatter(rng, 16):
            out.append(tiled(pine, x, 470 + rng.uniform(-10, 10), rng.uniform(1.1, 1.6), "#93b8a0", 2))
        out.append(path(ridge(470, [(10, 3, 0.0), (6, 7, 1.3)]), "#86ab92", INK, 2))
        return "".join(out)
    if layer == "middle":
        out = []
        for x in scatter(rng, 7):
            s = rng.uniform(1.6, 2.2)
            out.append(tiled(pine, x, 560, s, "#3f7f4f", 3))
        out.append(path(ridge(550, [(12, 2, 0.7), (6, 5, 0.1)]), "#4f7f3e", INK, 3))
        return "".join(out)
    out = [path(ridge(610, [(6, 3, 0.9), (4, 9, 0.2)]), "#6b5a3a", INK, 4),
           path(ridge(612, [(4, 5, 0.2)], bottom=626), "#4f8a3a", None)]
    for x in scatter(rng, 10):
        out.append(tiled(tuft, x, 616, rng.uniform(1.0, 1.5), "#4f9a3a", 3))
    for x in scatter(rng, 4):
        out.append(tiled(mushroom, x, 620, rng.uniform(0.8, 1.2), rng.choice(["#d63a3a", "#e58f3a"]), 3))
    for x in scatter(rng, 2):
        out.append(tiled(rock, x, 680, 0.9, "#8c8785", 4))
    return "".join(out)


def cave(layer, rng):
    if layer == "far":
        out = [rect(0, 0, W, H, "#3b3450", None), rect(0, 300, W, 420, "#443c5c", None)]
        for x in scatter(rng, 12):
            out.append(tiled(stalactite, x, 0, rng.uniform(0.8, 1.6), "#332c46", 2))
        for x in scatter(rng, 5):
            out.append(tiled(crystal, x, 500, rng.uniform(0.6, 0.9), "#6f7fd9", 2))
        out.append(path(ridge(500, [(30, 3, 0.4), (14, 6, 2.0)]), "#2f2940", INK, 2))
        return "".join(out)
    if layer == "middle":
        out = [path(ridge(110, [(26, 3, 1.1), (14, 7, 0.3)], top=False), "#2a2438", INK, 3)]
        for x in scatter(rng, 7):
            out.append(tiled(stalactite, x, 100, rng.uniform(1.0, 1.8), "#2a2438", 3))
        out.append(path(ridge(560, [(22, 2, 0.2), (12, 5, 1.4)]), "#4a4160", INK, 3))
        for x in scatter(rng, 5):
            out.append(tiled(stalactite, x, 570, rng.uniform(0.8, 1.3), "#4a4160", 3, True))
        for x in scatter(rng, 3):
            out.append(tiled(crystal, x, 566, rng.uniform(0.9, 1.2), "#4fd1c5", 3))
        return "".join(out)
    out = [path(ridge(612, [(6, 4, 0.3), (4, 9, 1.2)]), "#5a5070", INK, 4)]
    for x in scatter(rng, 8):
        out.append(tiled(rock, x, 640 + rng.uniform(0, 40), rng.uniform(0.4, 0.8), "#6e6488", 4))
    for x in scatter(rng, 3):
        out.append(tiled(crystal, x, 622, rng.uniform(0.7, 1.0), rng.choice(["#b87fe0", "#4fd1c5"]), 3))
    return "".join(out)


def dunes(layer, rng):
    if layer == "far":
        out = [rect(0, 0, W, H, "#f7d9a0", None), rect(0, 0, W, 240, "#f5c98a", None),
               circle(300, 170, 70, "#fff1c4", INK, 2)]
        mesa = lambda x, s: path(f"M{x - 120 * s} 470 L{x - 90 * s} {470 - 120 * s} L{x + 80 * s} {470 - 120 * s} "
                                 f"L{x + 110 * s} 470 Z", "#e0a672", INK, 2)
        for x in (200, 760, 1080):
            out.append(tiled(mesa, x, rng.uniform(0.8, 1.2)))
        out.append(path(ridge(470, [(14, 2, 0.5), (8, 5, 1.7)]), "#e8b87e", INK, 2))
        return "".join(out)
    if layer == "middle":
        out = [path(ridge(540, [(40, 2, 2.1), (18, 3, 0.4)]), "#f0c27a", INK, 3),
               path(ridge(560, [(30, 3, 1.0), (12, 5, 2.5)]), "#e6b064", INK, 3)]
        for x in scatter(rng, 3):
            out.append(tiled(cactus, x, 566 + 30 * math.sin(2 * math.pi * 3 * x / W + 1.0)
                             + 12 * math.sin(2 * math.pi * 5 * x / W + 2.5) + 8, rng.uniform(0.8, 1.1), "#5f9a4a", 3))
        return "".join(out)
    out = [path(ridge(610, [(5, 3, 0.6), (3, 8, 0.1)]), "#f2cf8e", INK, 4)]
    for i in range(4):
        out.append(path(wave_line(640 + i * 20, [(5, 4 + i, i * 0.9)]), None, "#d9ae6a", 3))
    for x in scatter(rng, 3):
        out.append(tiled(rock, x, 662, rng.uniform(0.5, 0.8), "#c08a5a", 4))
    return "".join(out)


SCENERIES = {"meadow": meadow, "forest": forest, "cave": cave, "dunes": dunes}
LAYERS = ("far", "middle", "near")


def layers():
    """(content path, width, height, body, note) for every layer of every scenery."""
    out = []
    for name, make in SCENERIES.items():
        for i, layer in enumerate(LAYERS):
            rng = random.Random(f"{name}/{layer}")
            out.append((f"sprites/sceneries/{name}/{layer}.svg", W, H, make(layer, rng),
                        f"Scenery {name}, {layer} layer ({i + 1} of 3), tiles left to right"))
    return out
