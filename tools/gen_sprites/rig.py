"""Characters as drawing functions of a pose, and the clips that list their poses. A character
is drawn afresh for every frame from a few pose numbers (cycle phase, wind-up, strike, death),
so every frame of a kind shares its canvas, anchor and proportions."""

import json
import math
import os

from svg import INK, circle, document, g, rot

TAU = 2.0 * math.pi


class Clip:
    """poses: one dict per frame. hit: index of the frame where the strike lands (or the shot
    leaves), None for clips without a strike."""

    def __init__(self, fps, loop, poses, hit=None):
        self.fps, self.loop, self.poses, self.hit = fps, loop, poses, hit


class Character:
    def __init__(self, name, folder, size, anchor, draw, clips, note, info=None):
        self.name, self.folder, self.size, self.anchor = name, folder, size, anchor
        self.draw, self.clips, self.note, self.info = draw, clips, note, info or {}


def cycle(n, **extra):
    """n poses evenly spaced over one loop of phase t in [0, 1)."""
    return [dict(t=i / n, **extra) for i in range(n)]


def puff(cx, cy, k, color="#e9e4dc"):
    """A dust puff that grows with k in [0, 1]: the leftover of a death."""
    out = []
    for i in range(6):
        a = i * 60 + 15
        r = 6 + 12 * k
        x, y = cx + math.cos(math.radians(a)) * r * 1.6, cy + math.sin(math.radians(a)) * r * 0.7
        out.append(circle(x, y, 5 + 7 * k, color, INK, 2.5))
    return g(out, opacity=1.0 - 0.55 * k)


def death_frames(draw, base, anchor, flier=False, size=1.0):
    """Four frames shared by every kind: recoil, fall over, squash with a puff, puff fading.
    The body is drawn by the kind with x-ed out eyes; only the framing is common."""
    ax, ay = anchor
    frames = []
    for i in range(4):
        p = dict(base, dead=True, t=0.0)
        if flier:
            angle = [15, 30, 50, 65][i]
            drop = [0, 6, 14, 18][i] * size
            squash = [1.0, 0.95, 0.8, 0.6][i]
        else:
            angle = [10, 18, 8, 0][i]
            drop = 0
            squash = [1.0, 0.8, 0.5, 0.3][i]
        body = draw(p)
        t = (f"translate({ax} {ay + drop}) rotate({angle}) scale({1.0 + (1 - squash) * 0.3} {squash}) "
             f"translate({-ax} {-ay})")
        opacity = [1.0, 1.0, 0.85, 0.45][i]
        layer = [g(body, t, opacity)]
        if i >= 2:
            py = ay + drop - 10 * size
            layer.append(g(puff(ax, py, (i - 1) / 2), f"translate({ax} {py}) scale({size}) translate({-ax} {-py})"))
        frames.append("".join(layer))
    return frames


def write_character(ch, content_root):
    """Writes <folder>/<clip>_<i>.svg and <folder>/clips.json; returns the written paths."""
    out_dir = os.path.join(content_root, ch.folder)
    os.makedirs(out_dir, exist_ok=True)
    w, h = ch.size
    written = []
    meta = {"kind": ch.name, "size": [w, h], "anchor": list(ch.anchor), **ch.info, "clips": {}}
    for clip_name, clip in ch.clips.items():
        frames = []
        bodies = clip.poses if isinstance(clip.poses[0], str) else [ch.draw(p) for p in clip.poses]
        for i, body in enumerate(bodies):
            file = f"{clip_name}_{i}.svg"
            with open(os.path.join(out_dir, file), "w") as fh:
                fh.write(document(w, h, body, f"{ch.note}: {clip_name} frame {i}"))
            frames.append(f"{ch.folder}/{file}")
            written.append(os.path.join(out_dir, file))
        entry = {"frames": frames, "fps": clip.fps, "loop": clip.loop,
                 "length": round(len(frames) / clip.fps, 4)}
        if clip.hit is not None:
            entry["hitFrame"] = clip.hit
            entry["hitTime"] = round(clip.hit / clip.fps, 4)
        meta["clips"][clip_name] = entry
    path = os.path.join(out_dir, "clips.json")
    with open(path, "w") as fh:
        json.dump(meta, fh, indent=2)
        fh.write("\n")
    written.append(path)
    return written


def turn(a, x, y, parts):
    return g(parts, rot(a, x, y)) if a else "".join(parts)
