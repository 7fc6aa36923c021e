"""Null Saint - Verglas: a frozen lake at night, and what lies under it."""
import math

from pixels import BLACK, Picture, hash01, shade, smooth_noise, solid

FILE = '4-verglas.ans'

SHORE = 9          # pixel row of the far shore
IMPACT = (52, 14)  # cell where the cracks start

HAND = [
    '.........##.......',
    '......##.##.##....',
    '......##.##.##.##.',
    '..##..##.##.##.##.',
    '..##..##.##.##.##.',
    '..##..##.##.##.##.',
    '...##.##.##.##.##.',
    '...##############.',
    '....#############.',
    '....#############.',
    '.....###########..',
    '.....##########...',
    '......#########...',
    '......########....',
    '.......#######....',
    '.......#######....',
    '.......#######....',
    '.......#######....',
    '.......#######....',
]


def far_shore(x, y):
    """A low line of trees on the far bank, darker than the night."""
    top = SHORE - 1 - int(smooth_noise(x, 0, 3, 5) * 2.5) - (1 if hash01(x, 0, 6) > 0.85 else 0)
    if top <= y <= SHORE:
        return shade(8, 0, 2) if y > top else shade(8, 0, 1)
    if y == SHORE + 1:
        return shade(3, 0, 1)
    return None


def ice(x, y):
    if y <= SHORE + 1:
        return None
    # A faint sheen in thin streaks across the ice, thinning out nearby.
    streak = smooth_noise(x * 0.3, y * 2.0, 3, 9)
    if y % 4 == 0 and streak > 0.7 - (y - SHORE) * 0.004:
        return shade(1, 0, 1)
    return BLACK


def hand(p, x0, y0):
    for dy, row in enumerate(HAND):
        for dx, ch in enumerate(row):
            if ch == '#':
                edge = dx == 0 or row[dx - 1] == '.' or dx + 1 == len(row) or row[dx + 1] == '.'
                fade = dy > 13
                p.set(x0 + dx, y0 + dy, shade(1, 0, 1) if fade else
                      shade(1, 0, 3) if edge else shade(1, 0, 2))


def crack_char(dx, dy):
    """The character for a crack that stepped by (dx, dy) cells."""
    if dy == 0:
        return 196 if dx else None
    if dx == 0:
        return 179
    return '\\' if dx * dy > 0 else '/'


def crack_colour(d):
    if d < 4:
        return 15
    if d < 12:
        return 11
    if d < 24:
        return 3
    return 8


def cracks(cells):
    ix, iy = IMPACT
    cells.put(ix, iy, '*', 15)
    branches = [(a, 44 if i % 2 == 0 else 18) for i, a in
                enumerate([0.1, 1.0, 1.9, 2.9, 3.5, 4.4, 5.5])]
    for seed, (angle, length) in enumerate(branches):
        fork_at = 5 + int(hash01(seed, 1, 31) * 8) if seed % 2 == 0 else None
        walk(cells, ix, iy, angle, length, seed, fork_at)


def walk(cells, x, y, angle, length, seed, fork_at=None):
    # Cells are twice as tall as wide: a step moves one column or half a row.
    fx, fy = float(x), float(y)
    px, py = x, y
    for step in range(length):
        angle += (hash01(seed, step, 13) - 0.5) * 0.6
        fx += math.cos(angle)
        fy += math.sin(angle) * 0.5
        cx, cy = int(round(fx)), int(round(fy))
        if not (0 <= cx < cells.cols and 6 <= cy < cells.rows - 1):
            return
        ch = crack_char(cx - px, cy - py)
        if ch is not None:
            d = math.hypot(cx - IMPACT[0], (cy - IMPACT[1]) * 2)
            cells.put(cx, cy, ch, crack_colour(d))
        px, py = cx, cy
        if fork_at is not None and step == fork_at:
            walk(cells, cx, cy, angle + 0.8, length // 2, seed + 100)


def stars(cells):
    for y in range(0, 3):
        for x in range(cells.cols):
            if hash01(x, y, 71) > 0.965:
                cells.put(x, y, 250, 8 if hash01(x, y, 72) > 0.3 else 7)


def draw():
    p = Picture()
    p.paint(far_shore)
    p.paint(ice)
    hand(p, 14, 25)
    cells = p.to_cells()
    stars(cells)
    cracks(cells)
    cells.text(57, 1, 'v  e  r  g  l  a  s', 11)
    cells.text(57, 2, '- - - - - - - - - -', 3)
    cells.text(69, 21, 'null saint', 8)
    cells.text(1, 21, 'quiet static', 1)
    return cells
