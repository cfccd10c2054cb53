"""Single sprites of the battle: the tower and what hangs on it, the wall, the trash area, the
buttons and their parts, icons and projectiles. Each maker returns (width, height, body, note)."""

import math

from svg import (INK, LINE, blob, circle, dark, ellipse, g, light, limb, line, path, poly, polar,
                 rect, star)

STONE = "#a7a2a0"
WOOD = "#a8743a"
GOLD = "#ffcf3a"
GREEN = "#5cb83a"


def _bricks(x0, y0, w, h, rows, color, seed=0):
    out = [rect(x0, y0, w, h, color)]
    rh = h / rows
    for r in range(rows):
        y = y0 + r * rh
        off = (r % 2) * 0.5
        n = 3
        bw = w / n
        for c in range(-1, n + 1):
            x = x0 + (c + off) * bw
            if x <= x0 + 2 or x >= x0 + w - 2:
                continue
            out.append(line(x, y + 1, x, y + rh - 1, dark(color, 0.6), 2.5))
        if r:
            out.append(line(x0 + 1, y, x0 + w - 1, y, dark(color, 0.6), 2.5))
        # One shaded brick per row, for texture.
        k = (r * 7 + seed) % n
        bx = x0 + (k + off) * bw
        bx0, bx1 = max(x0 + 2, bx + 2), min(x0 + w - 2, bx + bw - 2)
        if bx1 > bx0 + 4:
            out.append(rect(bx0, y + 2.5, bx1 - bx0, rh - 5, dark(color, 0.85), None))
    out.append(rect(x0, y0, w, h, None))
    return "".join(out)


def tower(damaged=False):
    # A stone floor of the column with a wooden ledge on the right where the hero stands.
    # Stacks edge to edge: the block fills the full height.
    w, h = 192, 192
    parts = [_bricks(20, 24, 132, 168, 7, STONE, 3 if damaged else 0)]
    # Merlons on top (hidden by the floor above when stacked).
    for i in range(4):
        parts.append(rect(20 + i * 36, 4, 24, 22, STONE))
    parts.append(rect(14, 22, 144, 12, dark(STONE, 0.85)))
    # Arrow slit window.
    parts.append(path("M74 70 Q86 54 98 70 L98 118 L74 118 Z", "#3a3040"))
    parts.append(path("M80 74 L92 74", None, "#5a5060", 2))
    # The ledge and its braces.
    parts.append(rect(104, 124, 84, 14, WOOD))
    parts.append(line(110, 131, 182, 131, dark(WOOD, 0.6), 2))
    for x in (118, 172):
        parts.append(limb(x, 138, x - 14 if x < 150 else x - 22, 170, 6, dark(WOOD, 0.85)))
    parts.append(rect(16, 182, 140, 10, dark(STONE, 0.7)))
    if damaged:
        parts.append(path("M40 24 L52 52 L44 70 L60 96 L52 118", None, INK, 3.5))
        parts.append(path("M132 40 L120 66 L134 80", None, INK, 3))
        parts.append(poly([(20, 140), (36, 150), (30, 176), (20, 176)], "#6e6866"))
        parts.append(poly([(56, 0), (68, 4), (72, 24), (56, 24)], "#8c8785", None))
        parts.append(circle(150, 190, 6, STONE))
        parts.append(circle(40, 190, 5, STONE))
    note = "Tower floor, damaged" if damaged else "Tower floor; hero slot on the ledge at (146, 124)"
    return w, h, "".join(parts), note


def scarecrow():
    w, h = 96, 128
    parts = [limb(48, 40, 48, 126, 6, dark(WOOD, 0.85)), limb(16, 58, 80, 58, 5, dark(WOOD, 0.85))]
    parts.append(path("M30 54 L66 54 L70 96 L26 96 Z", "#c0392b"))
    parts.append(path("M30 54 L26 96 M66 54 L70 96", None, dark("#c0392b"), 2))
    for x, y in ((14, 58), (82, 58), (40, 98), (56, 98)):
        parts.append(poly([(x - 6, y - 2), (x, y + 10), (x + 6, y - 2)], "#e8c35a", INK, 2.5))
    parts.append(circle(48, 38, 15, "#e8d7a0"))
    parts.append(line(41, 36, 45, 40, INK, 2.5) + line(45, 36, 41, 40, INK, 2.5))
    parts.append(line(52, 36, 56, 40, INK, 2.5) + line(56, 36, 52, 40, INK, 2.5))
    parts.append(path("M40 46 L44 44 L48 46 L52 44 L56 46", None, INK, 2))
    parts.append(ellipse(48, 26, 24, 5, "#7a5a3a"))
    parts.append(path("M36 26 Q38 4 50 8 Q60 10 60 26 Z", "#7a5a3a"))
    return w, h, "".join(parts), "Scarecrow on an empty tower"


def selected_glow():
    w, h = 208, 208
    body = (rect(8, 8, 192, 192, "#ffe27a", None, r=24, opacity=0.25)
            + rect(10, 10, 188, 188, None, "#ffe27a", 8, r=22, opacity=0.9)
            + rect(10, 10, 188, 188, None, "#fff8d0", 3, r=22))
    return w, h, body, "Highlight behind a dragged tower"


def empty_glow():
    w, h = 192, 192
    parts = [rect(6, 6, 180, 180, "#ffffff", None, r=18, opacity=0.18)]
    # A dashed frame drawn as short bars (no dash patterns needed).
    for i in range(6):
        x = 22 + i * 28
        parts.append(rect(x, 4, 16, 6, "#ffffff", None, r=3, opacity=0.85))
        parts.append(rect(x, 182, 16, 6, "#ffffff", None, r=3, opacity=0.85))
        parts.append(rect(4, x, 6, 16, "#ffffff", None, r=3, opacity=0.85))
        parts.append(rect(182, x, 6, 16, "#ffffff", None, r=3, opacity=0.85))
    return w, h, "".join(parts), "Marker of the slot a dragged tower would take"


def shield_effect():
    w, h = 224, 224
    parts = [circle(112, 112, 104, "#7fd6ff", None, opacity=0.28),
             circle(112, 112, 104, None, "#bdeeff", 6, opacity=0.9),
             circle(112, 112, 104, None, INK, 2.5, opacity=0.6),
             path("M52 70 Q76 34 122 28", None, "#ffffff", 8, opacity=0.7)]
    return w, h, "".join(parts), "Shield bubble over a tower"


def wall():
    # A palisade of sharpened stakes with two bindings: the line the enemies must not pass.
    w, h = 96, 480
    parts = []
    for i, x in enumerate((8, 36, 64)):
        top = 18 if i % 2 == 0 else 4
        col = WOOD if i != 1 else dark(WOOD, 0.88)
        parts.append(path(f"M{x} {top + 22} L{x + 12} {top} L{x + 24} {top + 22} L{x + 24} {h - 4} L{x} {h - 4} Z", col))
        parts.append(line(x + 8, top + 34, x + 8, h - 20, dark(col, 0.7), 2.5))
    for y in (120, 360):
        parts.append(rect(2, y, 92, 18, "#7a5a3a", r=4))
        parts.append(line(8, y + 9, 88, y + 9, dark("#7a5a3a", 0.6), 2.5))
    return w, h, "".join(parts), "Wall: a palisade"


def coin_body(cx, cy, r):
    return (circle(cx, cy + r * 0.08, r, dark(GOLD, 0.65)) + circle(cx - r * 0.06, cy - r * 0.04, r * 0.8, GOLD, None)
            + circle(cx, cy + r * 0.08, r, None, INK, max(2.0, r * 0.14))
            + poly(star(cx, cy, r * 0.5, r * 0.22), "#f0a81c", INK, max(1.5, r * 0.08))
            + ellipse(cx - r * 0.4, cy - r * 0.45, r * 0.22, r * 0.12, "#fff4b8", None, rot=-35))


def coin():
    return 48, 48, coin_body(24, 23, 20), "Gold coin icon"


def trash():
    w, h = 160, 160
    parts = [circle(80, 80, 74, "#b8283f"), circle(80, 76, 64, "#d63a52", None), circle(80, 80, 74, None, INK, 5)]
    parts.append(path("M52 64 L108 64 L102 124 L58 124 Z", "#e8edf2"))
    for x in (68, 80, 92):
        parts.append(line(x, 74, x - (x - 80) * 0.1, 116, "#8e98a4", 4))
    parts.append(rect(46, 50, 68, 12, "#e8edf2", r=4))
    parts.append(rect(70, 42, 20, 10, "#e8edf2", r=3))
    parts.append(coin_body(112, 116, 16))
    return w, h, "".join(parts), "Trash area: drop a tower here to sell it"


def _button(w, h, color, r=20):
    return (rect(4, 8, w - 8, h - 10, dark(color, 0.6), None, r=r)
            + rect(4, 4, w - 8, h - 12, color, None, r=r)
            + rect(12, 8, w - 24, (h - 12) * 0.35, light(color, 0.3), None, r=r * 0.6, opacity=0.8)
            + rect(4, 4, w - 8, h - 6, None, INK, 4.5, r=r))


def build_button(maxed=False):
    w, h = 160, 112
    color = "#8e98a4" if maxed else GREEN
    parts = [_button(w, h, color)]
    # A little tower with a plus badge.
    parts.append(rect(34, 30, 44, 56, STONE))
    for i in range(3):
        parts.append(rect(32 + i * 17, 20, 12, 12, STONE))
    parts.append(path("M50 56 Q56 46 62 56 L62 70 L50 70 Z", "#3a3040"))
    if maxed:
        parts.append(poly(star(112, 54, 24, 10), GOLD))
    else:
        parts.append(circle(112, 54, 22, "#ffffff"))
        parts.append(path("M112 42 L112 66 M100 54 L124 54", None, GREEN, 7))
    note = "Build button at its maximum" if maxed else "Build-a-tower button; its price shows on a price plate"
    return w, h, "".join(parts), note


def buy_button():
    w, h = 128, 160
    parts = [_button(w, h, "#e9d2a0", 18)]
    parts.append(circle(64, 62, 44, "#c9ab72", None))
    parts.append(circle(64, 62, 44, None, dark("#c9ab72", 0.8), 3))
    return w, h, "".join(parts), "Hero buy button: the hero icon sits in the circle, the price plate below"


def upgrade_button():
    w, h = 224, 144
    parts = [_button(w, h, "#e9d2a0", 18)]
    parts.append(circle(40, 50, 24, GREEN))
    parts.append(poly([(40, 32), (56, 52), (46, 52), (46, 66), (34, 66), (34, 52), (24, 52)], "#ffffff", INK, 3))
    parts.append(rect(16, 94, 192, 34, "#c9ab72", None, r=10))
    return w, h, "".join(parts), "Hero upgrade button: level line, stats and pips on top, price plate below"


def price_plate():
    w, h = 120, 40
    parts = [rect(3, 5, w - 6, h - 7, "#c9963a", None, r=12), rect(3, 3, w - 6, h - 9, "#f6e3b0", None, r=12),
             rect(3, 3, w - 6, h - 5, None, INK, 3.5, r=12), coin_body(22, 20, 13)]
    return w, h, "".join(parts), "Price plate: the price text goes right of the coin"


def pip():
    # Drawn light so that the tint shows it lit (white) or unlit (black).
    w, h = 28, 28
    body = (poly(star(14, 14, 12, 6, 4, -90), "#fff2b0", INK, 2.5)
            + poly(star(12, 12, 5, 2.5, 4, -90), "#ffffff", None))
    return w, h, body, "Stage pip; tinted white when reached, black when not"


def pip_socket():
    return 28, 28, circle(14, 14, 11, "#5a4a3a", INK, 2.5), "Socket behind a stage pip"


def max_panel():
    w, h = 120, 44
    parts = [path(f"M4 10 L{w - 4} 10 L{w - 14} 24 L{w - 4} 38 L4 38 L14 24 Z", "#c0392b"),
             rect(18, 6, w - 36, 32, GOLD, r=8), poly(star(w / 2, 22, 12, 5), "#ffffff", INK, 2.5)]
    return w, h, "".join(parts), "Maximum reached badge; its text is set by the interface"


def start_button():
    w, h = 320, 112
    parts = [_button(w, h, "#f0a81c", 28)]
    parts.append(circle(62, 54, 34, "#ffffff"))
    parts.append(poly([(52, 36), (82, 54), (52, 72)], "#f0a81c", INK, 3.5))
    return w, h, "".join(parts), "Start button of the menu; its text goes right of the arrow"


def icon_health():
    body = path("M20 34 C2 22 4 6 14 6 C18 6 20 10 20 12 C20 10 22 6 26 6 C36 6 38 22 20 34 Z", "#e23b5a")
    body += ellipse(13, 13, 4, 2.5, "#ffb3c1", None, rot=-30)
    return 40, 40, body, "Health icon"


def icon_damage():
    body = (poly([(30, 4), (36, 4), (36, 10), (16, 30), (10, 24)], "#e3e8ee")
            + line(8, 20, 20, 32, INK, 7) + line(8, 20, 20, 32, "#7a5a3a", 3.5)
            + limb(6, 34, 12, 28, 4, "#7a5a3a"))
    return 40, 40, body, "Damage icon"


def icon_cooldown():
    body = (path("M10 4 L30 4 L30 8 L22 20 L30 32 L30 36 L10 36 L10 32 L18 20 L10 8 Z", "#bdeeff")
            + path("M13 32 L20 25 L27 32 Z", "#f0a81c", None) + rect(8, 2, 24, 5, WOOD, r=2) + rect(8, 33, 24, 5, WOOD, r=2))
    return 40, 40, body, "Cooldown icon"


def speed_button(lit=False):
    # Drawn without its "x2": the interface writes that on top (lit or dim).
    w, h = 112, 112
    color = "#f0a81c" if lit else "#6f8fd9"
    parts = [_button(w, h, color, 24)]
    if lit:
        parts.append(rect(10, 8, w - 20, h - 20, None, "#fff4b8", 4, r=20, opacity=0.9))
    note = "Speed button, double speed on" if lit else "Speed button, double speed off"
    return w, h, "".join(parts), note


def icon_ad():
    w, h = 44, 36
    body = (rect(3, 3, w - 6, h - 10, "#3a3040", r=6) + rect(8, 7, w - 16, h - 18, "#5fb8ff", None, r=3)
            + poly([(18, 10), (29, 16), (18, 22)], "#ffffff", INK, 2.5) + rect(14, h - 6, 16, 4, "#3a3040", None, r=2))
    return w, h, body, "Watch-an-ad icon: a little screen with a play sign"


def ad_button():
    w, h = 280, 96
    parts = [_button(w, h, GREEN, 24)]
    parts.append(circle(52, 46, 28, "#ffffff"))
    parts.append(poly([(44, 32), (68, 46), (44, 60)], GREEN, INK, 3.5))
    return w, h, "".join(parts), "Rewarded-ad button; its reward text goes right of the play sign"


def ad_card():
    w, h = 760, 480
    parts = [rect(6, 14, w - 12, h - 18, "#c9963a", None, r=36), rect(6, 6, w - 12, h - 16, "#f6e3b0", None, r=36),
             rect(22, 22, w - 44, 40, "#fff4d6", None, r=20, opacity=0.8),
             rect(6, 6, w - 12, h - 10, None, INK, 5, r=36),
             circle(168, 240, 132, "#e9d2a0", None), circle(168, 240, 132, None, dark("#e9d2a0", 0.75), 5)]
    return w, h, "".join(parts), "House-ad card: the picture sits in the circle, title and text to its right"


def close_button():
    w, h = 64, 64
    body = (circle(32, 34, 27, dark("#c0392b", 0.6), None) + circle(32, 31, 27, "#e25a4a")
            + path("M22 21 L42 41 M42 21 L22 41", None, "#ffffff", 7))
    return w, h, body, "Close button of a full-screen panel"


# ---------------------------------------------------------------- projectiles (pointing up)

def arrow():
    w, h = 24, 96
    body = (line(12, 16, 12, 84, INK, 6) + line(12, 16, 12, 84, "#c58a4a", 2.5)
            + poly([(12, 2), (19, 20), (12, 16), (5, 20)], "#cdd3da", INK, 2)
            + poly([(10, 72), (3, 88), (3, 94), (10, 84)], "#d8473b", INK, 1.8)
            + poly([(14, 72), (21, 88), (21, 94), (14, 84)], "#f06a5c", INK, 1.8))
    return w, h, body, "Hero arrow, pointing up along its flight"


def magic_bolt(stage):
    col = ["#6fcf4a", "#5fb8ff", "#ff7ae0"][stage - 1]
    w, h = 40, 56
    body = (path("M20 6 Q32 26 26 44 Q20 54 14 44 Q8 26 20 6 Z", col, None, opacity=0.45)
            + circle(20, 36, 11, light(col, 0.25)) + circle(17, 33, 4, "#ffffff", None))
    if stage >= 2:
        body += poly(star(20, 36, 6, 2.5, 4), "#ffffff", None)
    return w, h, body, f"Magic bolt of a stage-{stage} mage, pointing up"


def spit():
    w, h = 40, 40
    body = (path("M20 4 Q30 14 30 24 Q30 36 20 36 Q10 36 10 24 Q10 14 20 4 Z", "#8fd14f")
            + circle(16, 22, 3.5, "#d6f5a8", None) + circle(30, 34, 3, "#8fd14f", INK, 1.5))
    return w, h, body, "Spit glob of a grub or a mounted scarab, pointing up"


def stinger():
    w, h = 20, 48
    body = (poly([(10, 2), (16, 30), (10, 44), (4, 30)], "#3b2a22")
            + path("M10 8 L10 30", None, "#b8f05a", 2.5))
    return w, h, body, "Scorpion sting, pointing up"


def spore():
    w, h = 48, 48
    spikes = [poly([polar(24, 24, 13, a - 14), polar(24, 24, 22, a), polar(24, 24, 13, a + 14)], "#4f9a2f", INK, 2)
              for a in range(0, 360, 45)]
    body = "".join(spikes) + blob(24, 24, 14, 14, "#74c043") + circle(20, 20, 3, "#f06c9b", INK, 1.5)
    return w, h, body, "Spore ball of the moss queen"


SPRITES = {
    "sprites/towers/tower.svg": tower,
    "sprites/towers/tower_damaged.svg": lambda: tower(True),
    "sprites/towers/scarecrow.svg": scarecrow,
    "sprites/towers/selected_glow.svg": selected_glow,
    "sprites/towers/empty_glow.svg": empty_glow,
    "sprites/towers/shield_effect.svg": shield_effect,
    "sprites/towers/wall.svg": wall,
    "sprites/towers/trash.svg": trash,
    "sprites/buttons/build_button.svg": build_button,
    "sprites/buttons/build_button_max.svg": lambda: build_button(True),
    "sprites/buttons/buy_button.svg": buy_button,
    "sprites/buttons/upgrade_button.svg": upgrade_button,
    "sprites/buttons/price_plate.svg": price_plate,
    "sprites/buttons/pip.svg": pip,
    "sprites/buttons/pip_socket.svg": pip_socket,
    "sprites/buttons/max_panel.svg": max_panel,
    "sprites/buttons/start_button.svg": start_button,
    "sprites/buttons/coin.svg": coin,
    "sprites/buttons/icon_health.svg": icon_health,
    "sprites/buttons/icon_damage.svg": icon_damage,
    "sprites/buttons/icon_cooldown.svg": icon_cooldown,
    "sprites/buttons/speed_button.svg": speed_button,
    "sprites/buttons/speed_button_lit.svg": lambda: speed_button(True),
    "sprites/buttons/icon_ad.svg": icon_ad,
    "sprites/buttons/ad_button.svg": ad_button,
    "sprites/buttons/ad_card.svg": ad_card,
    "sprites/buttons/close_button.svg": close_button,
    "sprites/projectiles/arrow.svg": arrow,
    "sprites/projectiles/magic_bolt_1.svg": lambda: magic_bolt(1),
    "sprites/projectiles/magic_bolt_2.svg": lambda: magic_bolt(2),
    "sprites/projectiles/magic_bolt_3.svg": lambda: magic_bolt(3),
    "sprites/projectiles/spit.svg": spit,
    "sprites/projectiles/stinger.svg": stinger,
    "sprites/projectiles/spore.svg": spore,
}
