"""Vektra - Hollow Sun: a black sun with a burning rim over a field of ash."""
import math

import blockfont
from pixels import BLACK, Picture, cell_middle, distance, hash01, ramp, shade, solid

FILE = '1-hollow-sun.ans'

CX, CY, RADIUS = 39, 16, 8.5
HORIZON = 29        # the pixel row of the one bright line
LOGO_TOP = 36

# The rim, from the black sky in to the edge of the disc: four layers of
# shading, dark red, red, orange and a yellow at the very edge.
FIRE = [BLACK, shade(4, 0, 1), shade(4, 0, 2), shade(4, 0, 3), solid(4),
        shade(12, 4, 1), shade(12, 4, 2), shade(12, 4, 3), solid(12),
        shade(14, 4, 2), shade(14, 4, 3), solid(14)]
ASH = [BLACK, shade(8, 0, 1), shade(8, 0, 2)]
EMBER = [BLACK, shade(4, 0, 1), shade(4, 0, 2), shade(4, 0, 3), solid(4), shade(12, 4, 1)]

def rim_heat(x, y):
    """Heat of the rim's glow at a pixel outside the disc: 1 at the edge."""
    dx, dy = x - CX, cell_middle(y) - CY
    out = distance(dx, dy) - RADIUS
    if out < 1.2:
        return 1.0
    angle = math.atan2(dy, dx * 1.125)
    # Flames reach out further in some directions than in others.
    reach = 5.8 + 2.5 * max(0.0, math.cos(6 * angle + 0.5)) ** 2 + 1.2 * math.cos(11 * angle + 2.0)
    # Kept short upwards, so the flames die out before the top of the screen.
    reach *= 1.0 - 0.3 * max(0.0, -math.sin(angle))
    return max(0.0, 1.0 - (out - 1.2) / reach) ** 1.2 * 0.92


def haze(x, y):
    """The low red haze that the sun lays along the horizon."""
    height = (HORIZON - cell_middle(y)) / 4.0
    spread = 1.0 - abs(x - CX) / 40.0
    return max(0.0, 1.0 - height) * max(0.0, spread) ** 0.7 * 0.3


def sky(x, y):
    if distance(x - CX, y - CY) < RADIUS:
        return BLACK
    return ramp(FIRE, max(rim_heat(x, y), haze(x, y)), dither=False)


def horizon(x):
    d = abs(x - CX)
    for reach, colour in ((2, 15), (7, 14), (15, 12), (28, 4), (40, 8)):
        if d <= reach:
            return solid(colour)
    return BLACK


def ground(x, y):
    """Ash under the sun: its light lies on the field in a path that widens
    towards the viewer, and the rest fades from grey into the dark."""
    depth = cell_middle(y) - HORIZON
    lit = max(0.0, 1.0 - abs(x - CX) / (4.0 + depth * 3.2)) * (1.0 - depth / 15.0)
    if lit > 0.15:
        return ramp(EMBER, lit, dither=False)
    return ramp(ASH, max(0.0, 0.62 - depth * 0.09) * (1.0 - abs(x - CX) / 60.0), dither=False)


def ash_tufts(cells, logo_left, logo_right):
    """Dead grass in the ash, every blade bent away from the sun."""
    for y in range(15, 21):
        for x in range(cells.cols):
            ch, a = cells.get(x, y)
            in_logo = y >= 17 and logo_left <= x <= logo_right
            if ch != 32 or in_logo or hash01(x, y, 31) < 0.9:
                continue
            near = abs(x - CX) < 12
            cells.put(x, y, '\\' if x < CX else '/', 4 if near else 8)


def logo_colour(dx, dy):
    return solid([14, 14, 12, 12, 4, 4][dy])


def clear_behind(p, x0, y0, text):
    """Black behind the letters and a pixel round them, so they stand off the ash."""
    width = blockfont.width(text)
    for y in range(y0 - 1, y0 + blockfont.HEIGHT + 1):
        for x in range(x0 - 2, x0 + width + 2):
            p.set(x, y, BLACK)


def stars(cells):
    for y in range(0, 12):
        for x in range(cells.cols):
            if cells.get(x, y) == (32, 7) and hash01(x, y, 23) > 0.975 and abs(x - CX) > 14:
                cells.put(x, y, 250 if hash01(x, y, 24) > 0.25 else 249, 8 if hash01(x, y, 25) > 0.3 else 7)


def draw():
    p = Picture()
    p.paint(lambda x, y: sky(x, y) if y < HORIZON else None)
    p.paint(lambda x, y: horizon(x) if y == HORIZON else None)
    p.paint(lambda x, y: ground(x, y) if y > HORIZON else None)
    text = 'HOLLOW SUN'
    x0 = (p.w - blockfont.width(text)) // 2
    clear_behind(p, x0, LOGO_TOP, text)
    blockfont.draw(p, x0, LOGO_TOP, text, logo_colour)
    cells = p.to_cells()
    stars(cells)
    ash_tufts(cells, x0 - 2, x0 + blockfont.width(text) + 1)
    cells.text(1, 21, 'ashfall', 8)
    cells.text(75, 21, 'vk!', 12)
    return cells
