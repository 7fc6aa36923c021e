"""Morrow - Tidewalker: a giant wades out of the sea under a full moon."""
import math

import blockfont
from pixels import BLACK, Picture, hash01, ramp, shade, smooth_noise, solid

FILE = '2-tidewalker.ans'

SEA = 27
MOON_X, MOON_Y, MOON_R = 14, 15, 5
GIANT_X = 50

NIGHT = [BLACK, shade(1, 0, 1), shade(1, 0, 2), shade(1, 0, 3), solid(1)]
WATER = [BLACK, shade(1, 0, 1), shade(1, 0, 2), shade(1, 0, 3), solid(1),
         shade(9, 1, 1), shade(9, 1, 2), shade(3, 1, 2), shade(11, 1, 1),
         shade(11, 1, 2), shade(11, 3, 3), solid(11), solid(15)]


def sky(x, y):
    d = math.hypot(x - MOON_X, y - MOON_Y)
    if d <= MOON_R:
        crater = smooth_noise(x, y, 2.0, 3) > 0.66
        return solid(7) if crater or (x - MOON_X) + (y - MOON_Y) * 0.3 > 3.2 else solid(15)
    v = max(0.0, (y - 12) / (SEA - 12)) ** 1.5 * 0.7
    v = max(v, max(0.0, 1.0 - (d - MOON_R) / 2.5) * 0.45)
    return ramp(NIGHT, v, x, y, dither=False)


def in_giant(x, y):
    """The wader's silhouette, from the crown of the head to the waterline."""
    dx = x - GIANT_X
    if y > SEA:
        return False
    if math.hypot(dx, (y - 9) * 1.1) <= 3.2:
        return True
    if 12 <= y <= 13 and abs(dx) <= 1.5:
        return True
    if y >= 13:
        half = 6.0 + (y - 13) * 1.6 if y < 15 else 9.2 - (y - 15) * 0.22
        if abs(dx) <= half:
            return True
    # Arms hang down along the body, a little away from it.
    for side in (-1, 1):
        ax = GIANT_X + side * (9.4 + (y - 15) * 0.2)
        if 15 <= y <= 30 and abs(x - ax) <= 1.5:
            return True
    return False


def giant(x, y):
    if not in_giant(x, y):
        return None
    # Moonlight from the left: the edges facing it are lit.
    if not in_giant(x - 1, y):
        return solid(11) if y < 20 else solid(3)
    if not in_giant(x - 2, y):
        return shade(3, 1, 2)
    # Sea water still pouring off the shoulders and arms.
    if y >= 15 and hash01(x, 0, 5) > 0.78 and (y + x * 3) % 9 < 5:
        return shade(9, 1, 1)
    if not in_giant(x + 1, y):
        return shade(1, 0, 2)
    return solid(1)


def sea(x, y):
    d = y - SEA
    depth = d / (44.0 - SEA)
    v = 0.35 + depth * 0.45
    base = ramp(NIGHT, v, x, y, dither=False)
    # Wave crests: dashes that get longer towards the viewer.
    length = 3 + int(depth * 9)
    period = length + 4 + int(hash01(y, 1, 9) * 6)
    phase = int(hash01(y, 2, 9) * period)
    on_crest = (x + phase) % period < length
    path = max(0.0, 1.0 - abs(x - MOON_X) / (2.0 + d * 0.45))
    r = math.hypot((x - GIANT_X) / 2.4, y - SEA)
    ring = y > SEA and 3 < r < 15 and abs(math.sin(r * 1.1)) > 0.9
    if path > 0.2 and on_crest:
        return solid(15) if path > 0.7 else solid(11)
    if ring:
        return solid(3) if r > 8 else solid(11)
    if on_crest:
        return solid(9) if depth > 0.75 and hash01(x // 4, y, 3) > 0.5 else solid(1)
    return base


def logo_colour(dx, dy):
    return solid([15, 15, 11, 11, 3, 3][dy])


def stars(cells):
    for y in range(3, 12):
        for x in range(cells.cols):
            if cells.get(x, y)[0] == 32 and hash01(x, y, 41) > 0.955:
                cells.put(x, y, 250 if hash01(x, y, 42) > 0.3 else '*', 7 if y < 7 else 8)


def draw():
    p = Picture()
    p.paint(lambda x, y: sky(x, y) if y < SEA else sea(x, y))
    p.paint(giant)
    text = 'TIDEWALKER'
    blockfont.draw(p, 2, 0, text, logo_colour, shadow=solid(1))
    cells = p.to_cells()
    stars(cells)
    cells.text_keep_bg(2, 21, 'glasswork', 9)
    cells.text_keep_bg(71, 21, 'morrow', 11)
    return cells
