"""A picture at half-block resolution, turned into text-mode cells.

Every cell of the screen holds two square "pixels", one above the other.
A pixel holds a material: a solid colour, or a shade of one colour over
another (the light, medium and dark shade characters). Solid pixels that
meet inside a cell become a half block; shaded pixels keep their shade.
"""
import math

from cells import Cells

SHADE_CHARS = {1: 176, 2: 177, 3: 178}
UPPER_HALF, LOWER_HALF, FULL_BLOCK, BLANK = 223, 220, 219, 32

BAYER4 = [[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]

# A pixel is half a 9 x 16 character cell: 9 dots wide and 8 tall. Horizontal
# distances are scaled by this to draw round things round.
ASPECT = 9 / 8


def distance(dx, dy):
    """Distance on the screen, in pixel heights, of a step of (dx, dy) pixels."""
    return math.hypot(dx * ASPECT, dy)


def cell_middle(y):
    """The pixel row halfway down the cell that holds pixel row y.

    Shading characters fill a whole cell, so a smooth field sampled here
    changes from cell to cell instead of splitting cells into two shades.
    """
    return (y // 2) * 2 + 0.5


def solid(c):
    return (c, 0, 4)


def shade(fg, bg, level):
    """fg shown over bg: level 0 is all bg, 1-3 the shade characters, 4 all fg."""
    if level <= 0:
        return solid(bg)
    if level >= 4:
        return solid(fg)
    return (fg, bg, level)


BLACK = solid(0)


def is_solid(m):
    return m[2] == 4


def ramp(materials, v, x=0, y=0, dither=True):
    """Picks from a dark-to-bright list of materials for v in 0..1.

    With dither, the step between two neighbours is spread with an ordered
    pattern over whole cells (x is a column, y a pixel row), so a gradient
    shows no hard band.
    """
    v = min(max(v, 0.0), 1.0)
    pos = v * (len(materials) - 1)
    i = int(pos)
    frac = pos - i
    if dither and i + 1 < len(materials):
        if frac > (BAYER4[(y // 2) % 4][x % 4] + 0.5) / 16:
            i += 1
    elif frac >= 0.5 and i + 1 < len(materials):
        i += 1
    return materials[i]


def hash01(x, y, seed=0):
    h = (x * 374761393 + y * 668265263 + seed * 2147483647) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((h ^ (h >> 16)) & 0xFFFF) / 65536.0


def smooth_noise(x, y, scale, seed=0):
    """Value noise in 0..1 that changes smoothly over about `scale` pixels."""
    fx, fy = x / scale, y / scale
    x0, y0 = math.floor(fx), math.floor(fy)
    tx, ty = fx - x0, fy - y0
    tx, ty = tx * tx * (3 - 2 * tx), ty * ty * (3 - 2 * ty)
    a = hash01(x0, y0, seed)
    b = hash01(x0 + 1, y0, seed)
    c = hash01(x0, y0 + 1, seed)
    d = hash01(x0 + 1, y0 + 1, seed)
    return (a * (1 - tx) + b * tx) * (1 - ty) + (c * (1 - tx) + d * tx) * ty


class Picture:
    def __init__(self, rows=22, cols=79):
        self.rows, self.cols = rows, cols
        self.w, self.h = cols, rows * 2
        self.px = [[BLACK] * self.w for _ in range(self.h)]

    def set(self, x, y, m):
        if m is not None and 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = m

    def get(self, x, y):
        return self.px[y][x]

    def paint(self, fn):
        """Calls fn(x, y) for every pixel; a material it returns is set."""
        for y in range(self.h):
            for x in range(self.w):
                self.set(x, y, fn(x, y))

    def bitmap(self, x0, y0, rows, colour_of):
        """Sets the '#' pixels of a list of strings; colour_of(dx, dy) gives each material."""
        for dy, line in enumerate(rows):
            for dx, ch in enumerate(line):
                if ch == '#':
                    self.set(x0 + dx, y0 + dy, colour_of(dx, dy))

    def to_cells(self):
        out = Cells(self.rows, self.cols)
        for row in range(self.rows):
            for x in range(self.w):
                ch, fg, bg = cell_for(self.px[2 * row][x], self.px[2 * row + 1][x])
                out.put(x, row, ch, fg, bg)
        return out


def dominant(m):
    """The one colour that stands for a material in a half block."""
    fg, bg, level = m
    if level == 4:
        return fg
    return fg if level >= 3 or (level == 2 and fg < 8) else bg


def cell_for(top, bottom):
    if not is_solid(top) and not is_solid(bottom):
        return shade_cell(top)
    if is_solid(top) != is_solid(bottom):
        s, m = (top, bottom) if is_solid(top) else (bottom, top)
        if s[0] == 0 or s[0] == m[1]:
            return shade_cell(m)
        top, bottom = solid(dominant(top)), solid(dominant(bottom))
    t, b = top[0], bottom[0]
    if t == b:
        return (BLANK, 7, 0) if t == 0 else (FULL_BLOCK, t, 0)
    if b < 8:
        return UPPER_HALF, t, b
    if t < 8:
        return LOWER_HALF, b, t
    return UPPER_HALF, t, b & 7


def shade_cell(m):
    fg, bg, level = m
    if bg >= 8 and fg < 8:
        fg, bg, level = bg, fg, 4 - level
    return SHADE_CHARS[level], fg, bg & 7
