"""Small SVG writer for the sprite generator: shapes as strings in the house style (bold dark
outline, flat fill, one shade), groups with transforms, colour helpers. Only what the game's
SVG reader draws reliably: paths, circles, ellipses, rects, polygons, solid fills, strokes,
group transforms and opacity; no text, clipping, masks or gradients."""

import math

INK = "#241a2e"  # the one outline colour of every sprite
LINE = 3.5  # outline width on a 128-px character canvas


def _hex(c):
    c = c.lstrip("#")
    return [int(c[i:i + 2], 16) for i in (0, 2, 4)]


def _rgb(v):
    return "#" + "".join(f"{max(0, min(255, int(round(x)))):02x}" for x in v)


def dark(c, k=0.72):
    """The shade of a fill: the same hue, darker."""
    return _rgb([x * k for x in _hex(c)])


def light(c, k=0.35):
    """A highlight of a fill: the colour moved towards white."""
    return _rgb([x + (255 - x) * k for x in _hex(c)])


def mixc(a, b, t):
    return _rgb([x + (y - x) * t for x, y in zip(_hex(a), _hex(b))])


def f(v):
    # Short, stable number text: the same input always writes the same bytes.
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def _style(fill, stroke, sw, extra):
    out = f' fill="{fill}"' if fill else ' fill="none"'
    if stroke:
        out += f' stroke="{stroke}" stroke-width="{f(sw)}" stroke-linejoin="round" stroke-linecap="round"'
    return out + extra


def _op(opacity):
    return f' opacity="{f(opacity)}"' if opacity is not None and opacity < 1 else ""


def path(d, fill, stroke=INK, sw=LINE, opacity=None):
    return f'<path d="{d}"{_style(fill, stroke, sw, _op(opacity))}/>'


def circle(cx, cy, r, fill, stroke=INK, sw=LINE, opacity=None):
    return f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}"{_style(fill, stroke, sw, _op(opacity))}/>'


def ellipse(cx, cy, rx, ry, fill, stroke=INK, sw=LINE, rot=0.0, opacity=None):
    t = f' transform="rotate({f(rot)} {f(cx)} {f(cy)})"' if rot else ""
    return (f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}"'
            f'{_style(fill, stroke, sw, _op(opacity) + t)}/>')


def rect(x, y, w, h, fill, stroke=INK, sw=LINE, r=0.0, opacity=None):
    rr = f' rx="{f(r)}" ry="{f(r)}"' if r else ""
    return (f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}"{rr}'
            f'{_style(fill, stroke, sw, _op(opacity))}/>')


def poly(points, fill, stroke=INK, sw=LINE, opacity=None):
    pts = " ".join(f"{f(x)},{f(y)}" for x, y in points)
    return f'<polygon points="{pts}"{_style(fill, stroke, sw, _op(opacity))}/>'


def line(x1, y1, x2, y2, stroke=INK, sw=LINE, opacity=None):
    return path(f"M{f(x1)} {f(y1)} L{f(x2)} {f(y2)}", None, stroke, sw, opacity)


def g(children, transform=None, opacity=None):
    t = f' transform="{transform}"' if transform else ""
    body = "".join(children) if isinstance(children, (list, tuple)) else children
    return f"<g{t}{_op(opacity)}>{body}</g>"


def rot(a, cx, cy):
    return f"rotate({f(a)} {f(cx)} {f(cy)})"


def tr(x, y):
    return f"translate({f(x)} {f(y)})"


def blob(cx, cy, rx, ry, color, a=0.0, sw=LINE):
    """An outlined ellipse lit from the upper left: shade underneath, the fill inset on top."""
    inner = ellipse(cx - rx * 0.08, cy - ry * 0.14, rx * 0.8, ry * 0.74, color, None)
    parts = [ellipse(cx, cy, rx, ry, dark(color), None), inner,
             ellipse(cx, cy, rx, ry, None, INK, sw)]
    return g(parts, rot(a, cx, cy)) if a else "".join(parts)


def eye(cx, cy, r, look=(-1, 0), closed=False, x_eyes=False):
    """A big round eye that reads at small size; look is the pupil's direction."""
    if x_eyes:
        k = r * 0.7
        return (line(cx - k, cy - k, cx + k, cy + k, INK, LINE * 0.8)
                + line(cx - k, cy + k, cx + k, cy - k, INK, LINE * 0.8))
    if closed:
        return path(f"M{f(cx - r)} {f(cy)} Q{f(cx)} {f(cy + r * 0.8)} {f(cx + r)} {f(cy)}",
                    None, INK, LINE * 0.8)
    px, py = cx + look[0] * r * 0.35, cy + look[1] * r * 0.35
    return (circle(cx, cy, r, "#ffffff", INK, LINE * 0.7) + circle(px, py, r * 0.5, INK, None)
            + circle(px - r * 0.18, py - r * 0.2, r * 0.16, "#ffffff", None))


def pts_path(points, closed=True):
    d = "M" + " L".join(f"{f(x)} {f(y)}" for x, y in points)
    return d + (" Z" if closed else "")


def smooth_path(points, closed=True):
    """A closed curve through the points (Catmull-Rom turned into cubic Beziers)."""
    n = len(points)
    if n < 3:
        return pts_path(points, closed)
    d = f"M{f(points[0][0])} {f(points[0][1])}"
    last = n if closed else n - 1
    for i in range(last):
        p0 = points[(i - 1) % n] if closed or i > 0 else points[0]
        p1, p2 = points[i], points[(i + 1) % n]
        p3 = points[(i + 2) % n] if closed or i + 2 < n else p2
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += f" C{f(c1[0])} {f(c1[1])} {f(c2[0])} {f(c2[1])} {f(p2[0])} {f(p2[1])}"
    return d + (" Z" if closed else "")


def limb(x1, y1, x2, y2, width, color, sw=LINE):
    """A thick rounded segment: outline stroke under a narrower coloured stroke."""
    d = f"M{f(x1)} {f(y1)} L{f(x2)} {f(y2)}"
    return (f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="{f(width + sw * 2)}" stroke-linecap="round"/>'
            f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{f(width)}" stroke-linecap="round"/>')


def bent_limb(x1, y1, x2, y2, x3, y3, width, color, sw=LINE):
    d = f"M{f(x1)} {f(y1)} L{f(x2)} {f(y2)} L{f(x3)} {f(y3)}"
    return (f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="{f(width + sw * 2)}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{f(width)}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>')


def polar(cx, cy, r, deg):
    a = math.radians(deg)
    return cx + r * math.cos(a), cy + r * math.sin(a)


def star(cx, cy, r1, r2, n=5, a0=-90.0):
    pts = []
    for i in range(n * 2):
        r = r1 if i % 2 == 0 else r2
        pts.append(polar(cx, cy, r, a0 + i * 180.0 / n))
    return pts


def document(w, h, body, note):
    # One comment line says what the sprite is; the generator's header says how they are made.
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n  <!-- {note} -->\n  {body}\n</svg>\n')
