"""Morrow - Tidewalker: a giant walks out of the sea under a full moon."""
import math

import blockfont
from pixels import BLACK, Picture, cell_middle, distance, hash01, ramp, shade, solid

FILE = '2-tidewalker.ans'

LOGO_TOP = 0
HORIZON = 28                 # first pixel row of the sea
MOON_X, MOON_Y, MOON_R = 39, 21.4, 13.0
GIANT_X = 39
WATERLINE = 37               # the sea stands at the giant's waist here

# The wader, one character per pixel: head bowed, shoulders wider than the
# moon behind it, arms hanging, the sea at its waist.
GIANT = [
    '...............###...............',
    '..............#####..............',
    '.............#######.............',
    '.............#######.............',
    '.............#######.............',
    '.............#######.............',
    '..............#####..............',
    '...............###...............',
    '...............###...............',
    '............#########............',
    '.........###############.........',
    '......#####################......',
    '.....#######################.....',
    '....#########################....',
    '....#########################....',
    '....#########################....',
    '....####..#############..####....',
    '....####..#############..####....',
    '....####...###########...####....',
    '.....###...###########...###.....',
    '.....###...###########...###.....',
    '.....###....#########....###.....',
    '......##....#########....##......',
    '......##....#########....##......',
    '......##....#########....##......',
    '......##....#########....##......',
]
GIANT_TOP = WATERLINE - len(GIANT) + 1
GIANT_LEFT = GIANT_X - len(GIANT[0]) // 2

NIGHT = [BLACK, shade(1, 0, 1), shade(1, 0, 2), shade(1, 0, 3), solid(1)]


def in_giant(x, y):
    row, col = y - GIANT_TOP, x - GIANT_LEFT
    return 0 <= row < len(GIANT) and 0 <= col < len(GIANT[0]) and GIANT[row][col] == '#'


def giant(x, y):
    if not in_giant(x, y):
        return None
    # Outside the moon only the outer edges catch a little of its light.
    edge = not in_giant(x - 1, y) or not in_giant(x + 1, y)
    if edge and abs(x - GIANT_X) > 12 and distance(x - MOON_X, y - MOON_Y) > MOON_R:
        return solid(1)
    return BLACK


def moon(x, y):
    d = distance(x - MOON_X, y - MOON_Y)
    if d >= MOON_R:
        return None
    if d > MOON_R - 1.0:
        return solid(7)
    return solid(15)


def sky(x, y):
    low = max(0.0, (cell_middle(y) - 22) / (HORIZON - 22)) * 0.45
    return ramp(NIGHT, low, dither=False)


def falling_water(cells):
    """Streams off the shoulders and elbows, thinning as they fall."""
    for offset, start in ((16, GIANT_TOP + 12), (15, GIANT_TOP + 19)):
        for side in (-1, 1):
            x = GIANT_X + side * offset
            for y in range(start // 2, WATERLINE // 2 + 1):
                fallen = y - start // 2
                ch = (179, 58, 179, 58, 250, 58, 250)[min(6, fallen)]
                cells.put(x, y, ch, 11 if fallen < 2 else 3, cells.get(x, y)[1] >> 4)


# Each row of the sea is one swell drawn in its own pair of blues, light
# over dark, from the horizon to the viewer.
SWELLS = [(9, 1), (1, 0), (3, 1), (9, 1), (1, 0), (3, 0), (9, 0), (1, 0)]
RAMP = [32, 176, 177, 178]


def moon_path_half_width(row):
    return 3.5 + (row - HORIZON // 2) * 1.3


def waves(cells, covered):
    """Swells that rise and fall along each row in steps of shading, longer
    towards the viewer; under the moon they are lit."""
    for row in range(HORIZON // 2, cells.rows):
        k = row - HORIZON // 2
        fore, back = SWELLS[k % len(SWELLS)]
        length = 5.0 + k * 2.2
        phase = hash01(row, 0, 61) * 6.3
        wobble = (hash01(row, 1, 62) - 0.5) * 3
        for x in range(cells.cols):
            if covered(x, row):
                continue
            swell = 0.5 + 0.5 * math.sin(x * 2 * math.pi / length + phase)
            swell *= 0.65 + 0.35 * math.sin(x / 9.0 + row * 1.7)
            f, b = fore, back
            if abs(x - MOON_X - wobble) <= moon_path_half_width(row):
                f, b = (15, 3) if k < 2 else (11, 1) if k < 5 else (3, 1)
                swell = min(1.0, swell + 0.25)
            ch = RAMP[int(round(swell * (len(RAMP) - 1)))]
            cells.put(x, row, ch, 7 if ch == 32 else f, b)


def tide_lines(cells, covered):
    """The tide pulled out round its feet in long pale lines."""
    for ring, colour in ((1, 15), (2, 7), (3, 8)):
        rx, ry = 16 + ring * 7, 1.0 + ring * 2.2
        for x in range(cells.cols):
            u = (x - GIANT_X) / rx
            if abs(u) >= 1:
                continue
            y = int((WATERLINE + ry * math.sqrt(1 - u * u)) // 2)
            if y < cells.rows and not covered(x, y) and hash01(x // 4, ring, 21) > 0.3:
                bg = cells.get(x, y)[1] >> 4
                cells.put(x, y, 196, colour, bg)


def logo_colour(dx, dy):
    return solid([15, 15, 11, 11, 3, 3][dy])


def stars(cells):
    for y in range(0, 11):
        for x in range(cells.cols):
            behind = in_giant(x, 2 * y) or in_giant(x, 2 * y + 1)
            if cells.get(x, y) == (32, 7) and not behind and hash01(x, y, 41) > 0.96:
                cells.put(x, y, 250 if hash01(x, y, 42) > 0.3 else '*', 7 if y < 5 else 8)


def draw():
    p = Picture()
    p.paint(lambda x, y: sky(x, y) if y < HORIZON else None)
    p.paint(lambda x, y: moon(x, y) if y < HORIZON else None)
    p.paint(giant)
    text = 'TIDEWALKER'
    x0 = (p.w - blockfont.width(text)) // 2
    blockfont.draw(p, x0, LOGO_TOP, text, logo_colour, shadow=solid(1))
    cells = p.to_cells()

    def covered(x, y):
        return in_giant(x, 2 * y) or in_giant(x, 2 * y + 1)

    waves(cells, covered)
    falling_water(cells)
    tide_lines(cells, covered)
    stars(cells)
    for x in list(range(0, 11)) + list(range(70, 79)):
        cells.put(x, 21, ' ', 7)
    cells.text(1, 21, 'glasswork', 9)
    cells.text(72, 21, 'morrow', 11)
    return cells
