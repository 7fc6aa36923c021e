"""Null Saint - Verglas: a frozen lake at night, and what lies under it."""
import math

from cells import Cells
from pixels import hash01, smooth_noise

FILE = '4-verglas.ans'

SHORE_ROW = 4        # the row where the far shore meets the ice
IMPACT = (41, 9)     # the cell where the ice broke

# The drowned face under the ice, one character per cell: '.' nothing,
# '-' the faintest trace, 'o' a little paler, '=' the cheekbones and brow
# where it is palest, ' ' the hollows of the eyes and the open mouth.
FACE = [
    '.......------.......',
    '....---oooooo---....',
    '...-oooooooooooo-...',
    '..-oooooooooooooo-..',
    '.-ooo==oooooo==ooo-.',
    '.-oo    oooo    oo-.',
    '.-ooo  =oooo=  ooo-.',
    '.-oooooooo=ooooooo-.',
    '..-oooooo==oooooo-..',
    '..-ooooo    ooooo-..',
    '...-oooo    oooo-...',
    '....-oooooooooo-....',
    '.....---oooo---.....',
    '........----........',
]
FACE_AT = (30, 7)
# Hair drifting out round it in the water.
HAIR = [(28, 8), (27, 10), (26, 12), (27, 15), (28, 18), (51, 8), (52, 10), (53, 12),
        (52, 15), (51, 18), (30, 6), (48, 6), (25, 14), (54, 14)]


def far_shore(cells):
    """The forest on the far shore, a dim mass of shading, and the line of
    snow where it meets the ice."""
    for x in range(cells.cols):
        crown = smooth_noise(x, 0, 5, 5) + 0.4 * hash01(x, 0, 6)
        if crown > 0.75:
            cells.put(x, SHORE_ROW - 2, 176, 1)
        cells.put(x, SHORE_ROW - 1, 177 if crown > 0.35 else 176, 1)
        cells.put(x, SHORE_ROW, 196, 7 if hash01(x // 3, 0, 7) > 0.75 else 8)


def face(cells):
    fx, fy = FACE_AT
    for dy, row in enumerate(FACE):
        for dx, mark in enumerate(row):
            if mark in '-o=':
                cells.put(fx + dx, fy + dy, {'-': 176, 'o': 177, '=': 178}[mark], 1)
    for x, y in HAIR:
        cells.put(x, y, '~' if hash01(x, y, 8) > 0.5 else 247, 1)


def sheen(cells):
    """Faint lines across the ice, closer together towards the far shore."""
    y = SHORE_ROW + 1.0
    gap = 0.8
    while y < 12:
        row = int(y)
        for x in range(cells.cols):
            if cells.get(x, row) == (32, 7) and hash01(x // 5, row, 9) > 0.7:
                cells.put(x, row, 196, 8)
        y += gap
        gap *= 1.45


def crack_char(dx, dy):
    if dy == 0:
        return 196
    if dx == 0:
        return 179
    return '\\\\' if dx * dy > 0 else '/'


def crack_colour(d):
    if d < 3:
        return 15
    if d < 14:
        return 11
    return 3


def walk(cells, x, y, angle, length, seed, branches):
    """One crack: a walk from (x, y) that bends a little at every step.
    Steps are half as tall as wide, since the lake is seen from low down."""
    fx, fy = float(x), float(y)
    px, py = x, y
    for step in range(length):
        angle += (hash01(seed, step, 13) - 0.5) * 0.5
        fx += math.cos(angle)
        fy += math.sin(angle) * 0.45
        cx, cy = int(round(fx)), int(round(fy))
        if not (0 <= cx < cells.cols and SHORE_ROW + 1 < cy < cells.rows - 1):
            return
        if (cx, cy) == (px, py):
            continue
        ch = crack_char(cx - px, cy - py)
        d = math.hypot(cx - IMPACT[0], (cy - IMPACT[1]) * 2)
        cells.put(cx, cy, ch, crack_colour(d))
        px, py = cx, cy
        if branches and step in branches:
            walk(cells, cx, cy, angle + (0.7 if step % 2 else -0.7), length // 2, seed * 7 + step, ())


def cracks(cells):
    ix, iy = IMPACT
    cells.put(ix, iy, '*', 15)
    for i, angle in enumerate([0.1, 0.65, 1.1, 2.05, 2.6, 3.15, 3.85, 5.5]):
        length = 40 if i % 2 == 0 else 16
        walk(cells, ix, iy, angle, length, i + 1, (6, 14) if i % 2 == 0 else ())


def draw():
    cells = Cells(22)
    far_shore(cells)
    stars = [(x, y) for y in range(0, 2) for x in range(cells.cols) if hash01(x, y, 71) > 0.955]
    for x, y in stars:
        cells.put(x, y, 250, 8 if hash01(x, y, 72) > 0.3 else 7)
    sheen(cells)
    face(cells)
    cracks(cells)
    cells.text(58, 1, 'v  e  r  g  l  a  s', 11)
    cells.text(69, 21, 'null saint', 8)
    cells.text(1, 21, 'quiet static', 8)
    return cells
