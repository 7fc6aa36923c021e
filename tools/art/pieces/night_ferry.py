"""Ochre - Night Ferry: a car ferry crossing a black river past a sleeping town.

The palette is brown, yellow and dark blue on black, nothing else.
"""
import math

from pixels import BLACK, Picture, cell_middle, distance, hash01, ramp, shade, solid

FILE = '5-night-ferry.ans'

BANK = 21                    # pixel row of the far bank's edge
MOON_X, MOON_Y, MOON_R = 63, 7, 4.2
WATER_AT_HULL = 31           # the ferry's waterline

NIGHT = [BLACK, shade(1, 0, 1), shade(1, 0, 2)]

# The town, left to right: (first column, width, roof row, kind). Kinds: a
# plain house, a tall mill, the church with its spire.
TOWN = [(0, 6, 15, 'house'), (6, 4, 13, 'house'), (10, 7, 16, 'house'), (17, 3, 9, 'spire'),
        (20, 6, 12, 'church'), (26, 5, 15, 'house'), (31, 8, 17, 'house'), (39, 4, 10, 'mill'),
        (43, 6, 14, 'house'), (49, 7, 16, 'house'), (56, 4, 13, 'house'), (60, 8, 15, 'house'),
        (68, 5, 12, 'house'), (73, 6, 16, 'house')]
# The few windows still lit: (column, row), and the lamp at the landing.
LIT = [(8, 15), (33, 19), (51, 18), (70, 14)]
LAMP = (46, 12)

# The ferry, one character per pixel: 'h' the hull, 'd' the deck's edge,
# 'c' cars on the deck, 'w' the wheelhouse, 'y' a lit window or lamp.
FERRY = [
    '...................y..........',
    '...................w..........',
    '................wwwwwww.......',
    '................wywywyw.......',
    '..c.ccc..cc.ccc.wwwwwww.cc....',
    'ydcdcccdycdcccdydddddddycdy...',
    'hhhhhhhhhhhhhhhhhhhhhhhhhhhhhh',
    '.hhhhhhhhhhhhhhhhhhhhhhhhhhhh.',
    '...hhhhhhhhhhhhhhhhhhhhhhhhh..',
]
FERRY_X = 18
FERRY_TOP = WATER_AT_HULL - len(FERRY) + 1


def sky(x, y):
    if distance(x - MOON_X, y - MOON_Y) <= moon_radius(x, y):
        return None
    return ramp(NIGHT, max(0.0, (cell_middle(y) - 3) / (BANK - 6)) * 1.2, dither=False)


def moon_radius(x, y):
    """Not quite round: Ochre's moon has a lump or two."""
    angle = math.atan2(y - MOON_Y, (x - MOON_X) * 1.125)
    return MOON_R + 0.45 * math.sin(3 * angle + 0.8) + 0.25 * math.sin(5 * angle)


def moon(x, y):
    if distance(x - MOON_X, y - MOON_Y) > moon_radius(x, y):
        return None
    # Its shadowed lower right in brown.
    return solid(6) if (x - MOON_X) * 1.125 + (y - MOON_Y) > 2.4 else solid(14)


def building_at(x):
    for left, width, roof, kind in TOWN:
        if left <= x < left + width:
            return left, width, roof, kind
    return None


def town(x, y):
    if y >= BANK:
        return None
    found = building_at(x)
    if found is None:
        return None
    left, width, roof, kind = found
    # Pitched roofs; the spire comes to a point, the mill is flat-topped.
    middle = left + width / 2 - 0.5
    pitch = {'spire': 1.6, 'church': 0.7, 'house': 0.5, 'mill': 0.0}[kind]
    top = roof + abs(x - middle) * pitch
    if y < top:
        return None
    if (x, y) in LIT:
        return solid(14)
    if (x, y - 1) in LIT:
        return solid(6)
    return BLACK


def lamp(x, y):
    lx, ly = LAMP
    if x == lx and y == ly:
        return solid(14)
    if x == lx and ly < y < BANK:
        return solid(6) if y == ly + 1 else BLACK
    return None


def bank(x, y):
    if y == BANK:
        return solid(6)
    return None


def ferry(x, y):
    row, col = y - FERRY_TOP, x - FERRY_X
    if not (0 <= row < len(FERRY) and 0 <= col < len(FERRY[0])):
        return None
    mark = FERRY[row][col]
    return {'h': solid(6), 'd': solid(6), 'c': shade(6, 0, 2), 'w': solid(6), 'y': solid(14)}.get(mark)


def lights():
    """Every light over the water: the ferry's, the town's and the lamp's,
    with the row of the water line it is mirrored in."""
    found = []
    for row, line in enumerate(FERRY):
        for col, mark in enumerate(line):
            if mark == 'y':
                found.append((FERRY_X + col, FERRY_TOP + row, WATER_AT_HULL + 1))
    for x, y in LIT + [LAMP]:
        found.append((x, y, BANK + 1))
    return found


LIGHTS = lights()


def reflection(x, y):
    """The lights doubled in the river: a short broken streak under each,
    wobbling a column left or right from one ripple to the next."""
    for lx, ly, water in LIGHTS:
        d = y - water
        mirrored = water - ly
        if d < 0 or d > mirrored + 2:
            continue
        wobble = int(round((hash01(lx, y, 41) - 0.5) * 2.4))
        if x == lx + wobble and hash01(lx, y, 42) > 0.3:
            return solid(14) if d < mirrored * 0.5 else solid(6)
    return None


def moon_on_water(x, y):
    if y <= BANK:
        return None
    d = y - BANK
    wobble = math.sin(y * 2.1) * (1.5 + d * 0.15)
    if abs(x - MOON_X - wobble) <= 0.8 + d * 0.12 and hash01(x, y, 43) > 0.35 and y < BANK + 14:
        return solid(14) if d < 4 else solid(6)
    return None


def river(x, y):
    if y <= BANK:
        return None
    # Long low ripples in the dark blue, a few to a row.
    ripple = hash01(x // 8, y // 2, 31) > 0.88
    return shade(1, 0, 1) if ripple else BLACK


def near_bank(x, y):
    """Our side of the river, bottom right, in the dark browns."""
    edge = 38 - (x - 56) * 0.4 + math.sin(x * 0.7) * 0.6
    if x < 56 or y < edge:
        return None
    if y < edge + 1:
        return solid(6)
    depth = (cell_middle(y) - edge) / 6
    return ramp([shade(6, 0, 3), shade(6, 0, 2), shade(6, 0, 1)], depth, dither=False)


def draw():
    p = Picture()
    p.paint(lambda x, y: sky(x, y) if y < BANK else None)
    p.paint(moon)
    p.paint(town)
    p.paint(lamp)
    p.paint(bank)
    p.paint(river)
    p.paint(lambda x, y: (reflection(x, y) or moon_on_water(x, y)) if y > BANK else None)
    p.paint(ferry)
    p.paint(near_bank)
    cells = p.to_cells()
    cells.text(2, 20, 'n i g h t   f e r r y', 14)
    cells.text(2, 21, 'for the lowtide dispatch', 6)
    cells.text_keep_bg(70, 20, 'ochre', 14)
    return cells
