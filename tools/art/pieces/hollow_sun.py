"""Vektra - Hollow Sun: a black sun with a burning rim over a field of ash."""
import math

import blockfont
from pixels import BLACK, Picture, ramp, shade, smooth_noise, solid, hash01

FILE = '1-hollow-sun.ans'

CX, CY, RADIUS = 39, 13, 7
HORIZON = 28

FIRE = [BLACK, shade(4, 0, 1), shade(4, 0, 2), shade(4, 0, 3), solid(4),
        shade(12, 4, 1), shade(12, 4, 2), shade(12, 4, 3), solid(12),
        shade(14, 4, 2), shade(14, 4, 3), solid(14), shade(15, 6, 3), solid(15)]
ASH = [BLACK, shade(8, 0, 1), shade(8, 0, 2), shade(8, 0, 3), solid(8)]
EMBER = [BLACK, shade(4, 0, 1), shade(4, 0, 2), shade(12, 0, 1), shade(12, 4, 1)]


def corona(x, y):
    dx, dy = x - CX, y - CY
    r = math.hypot(dx, dy)
    if r < RADIUS:
        return None
    angle = math.atan2(dy, dx)
    spike = max(0.0, math.cos(9 * angle + 0.4)) ** 3 + 0.6 * max(0.0, math.cos(13 * angle + 2.1)) ** 4
    reach = 7.0 + 7.0 * spike
    t = (r - RADIUS) / reach
    return max(0.0, 1.0 - t) ** 1.3


def sky(x, y):
    v = corona(x, y)
    if v is None:
        return BLACK
    band = max(0.0, (y - (HORIZON - 6)) / 6.0)
    band *= max(0.0, 1.0 - abs(x - CX) / 50.0) * 0.5
    return ramp(FIRE, max(v, band), x, y, dither=False)


def horizon(x):
    d = abs(x - CX) / 40.0
    for limit, colour in ((0.08, 15), (0.22, 14), (0.45, 12), (0.75, 4)):
        if d < limit:
            return solid(colour)
    return solid(8) if hash01(x, 3) > 0.4 else BLACK


def ground(x, y):
    d = y - HORIZON
    depth = d / (44.0 - HORIZON)
    dx = x - CX
    # The sun's light laid on the ash, narrowing towards the viewer.
    light = max(0.0, 1.0 - abs(dx) / (2.0 + d * 0.9)) * (1.0 - depth) ** 1.5
    if light > 0.05:
        return ramp(EMBER, 0.25 + light, x, y, dither=False)
    # Furrows that all run towards the sun.
    u = dx / (d + 1.5) * 1.6
    furrow = abs(u - round(u)) < 0.16 and abs(u) > 0.5
    v = 0.3 * smooth_noise(x, y, 3, 7) ** 3 + (0.4 if furrow else 0.0)
    return ramp(ASH, v, x, y, dither=False)


def logo_colour(dx, dy):
    return solid([14, 14, 12, 12, 4, 4][dy])


def draw():
    p = Picture()
    p.paint(lambda x, y: sky(x, y) if y < HORIZON else None)
    p.paint(lambda x, y: horizon(x) if y == HORIZON else None)
    p.paint(lambda x, y: ground(x, y) if y > HORIZON else None)
    text = 'HOLLOW SUN'
    x0 = (p.w - blockfont.width(text)) // 2
    for y in range(36, 44):
        for x in range(x0 - 2, x0 + blockfont.width(text) + 3):
            p.set(x, y, BLACK)
    blockfont.draw(p, x0, 37, text, logo_colour, shadow=solid(8))
    cells = p.to_cells()
    cells.text(71, 21, 'vk!', 12)
    cells.text(2, 21, 'ashfall', 8)
    return cells
