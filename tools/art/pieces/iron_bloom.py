"""Kestrel - Iron Bloom: a flower of riveted iron before leaded glass."""
import math

import blockfont
from pixels import BLACK, Picture, hash01, ramp, shade, smooth_noise, solid

FILE = '3-iron-bloom.ans'

FX, FY = 22, 17
PETALS = 7

STEEL = [BLACK, shade(8, 0, 2), solid(8), shade(8, 7, 2), shade(8, 7, 1), solid(7),
         shade(15, 7, 1), shade(15, 7, 2), solid(15)]
RUST = [shade(4, 0, 2), solid(4), shade(6, 4, 2), solid(6), shade(12, 6, 1)]
HEAT = [solid(4), shade(12, 4, 2), solid(12), shade(14, 4, 2), solid(14), solid(15)]
GLASS = [shade(1, 0, 1), shade(1, 0, 2), shade(5, 0, 1), shade(5, 0, 2),
         shade(1, 0, 1), shade(5, 0, 1), shade(3, 0, 1), shade(1, 0, 2)]


def petal(x, y):
    """(brightness, edge closeness, petal number, seam) under (x, y), or None."""
    found = []
    for k in range(PETALS):
        a = k * 2 * math.pi / PETALS + 0.2
        cx, cy = FX + math.cos(a) * 10.0, FY + math.sin(a) * 10.0
        u = (x - cx) * math.cos(a) + (y - cy) * math.sin(a)
        w = -(x - cx) * math.sin(a) + (y - cy) * math.cos(a)
        e = (u / 8.0) ** 2 + (w / 3.8) ** 2
        if e <= 1.0:
            # Light falls from the upper left; each petal is curved across.
            facing = 0.5 - 0.35 * (math.cos(a) * 0.6 + math.sin(a) * 0.8)
            across = 1.0 - abs(w) / 3.8
            found.append((e, facing * 0.8 + across * 0.35 - u / 40, k))
    if not found:
        return None
    found.sort()
    e, v, k = found[0]
    seam = len(found) > 1 and found[1][0] - e < 0.3
    return v, e, k, seam


def flower(x, y):
    r = math.hypot(x - FX, y - FY)
    if r <= 4.2:
        return ramp(HEAT, 1.0 - r / 4.6, x, y, dither=False)
    p = petal(x, y)
    if p is None:
        return None
    v, e, k, seam = p
    if seam:
        return BLACK
    if e > 0.78:
        # The rim, riveted.
        if (x + y + k) % 4 == 0:
            return solid(15)
        return shade(8, 0, 2)
    if smooth_noise(x, y, 3, 20 + k) > 0.7:
        return ramp(RUST, v, x, y, dither=False)
    return ramp(STEEL, v, x, y, dither=False)


def stem(x, y):
    if y < FY + 4:
        return None
    bend = (y - FY - 4) * 0.18
    cx = FX + bend
    d = x - cx
    if abs(d) <= 2.0:
        if (y - FY) % 6 == 0:
            return solid(15) if d < 0 else solid(7)
        return [solid(7), solid(7), solid(8), shade(8, 0, 2), shade(8, 0, 1)][int(d + 2)]
    # A leaf of plate iron off to the right.
    ly = y - 33
    if 0 <= ly <= 5 and cx + 2 < x < cx + 14 - ly * 1.5 - abs(ly - 2) * 0.5:
        return solid(7) if ly < 2 else solid(8)
    return None


def glass(x, y):
    # Leaded panes: the nearest of a few seeds picks the pane, and the
    # narrow band where two panes meet is the lead.
    cells = []
    for i in range(34):
        sx, sy = hash01(i, 1, 77) * 79, hash01(i, 2, 77) * 44
        cells.append((math.hypot(x - sx, (y - sy) * 1.1), i))
    cells.sort()
    if cells[1][0] - cells[0][0] < 1.8:
        return BLACK
    pane = cells[0][1]
    return GLASS[int(hash01(pane, 3, 77) * len(GLASS))]


def logo_colour(dx, dy):
    return solid([15, 7, 7, 7, 8, 8][dy])


def draw():
    p = Picture()
    p.paint(glass)
    for y in range(4, 25):
        for x in range(41, 79):
            p.set(x, y, BLACK)
    p.paint(stem)
    p.paint(flower)
    blockfont.draw(p, 49, 6, 'IRON', logo_colour, shadow=solid(5))
    blockfont.draw(p, 43, 15, 'BLOOM', logo_colour, shadow=solid(5))
    cells = p.to_cells()
    cells.text(43, 11, 'neon cathedral', 5)
    cells.text(74, 11, 'kst', 13)
    return cells
