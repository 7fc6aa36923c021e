"""Kestrel - Iron Bloom: a flower of riveted iron before a stained-glass arch."""
import math

from pixels import BLACK, Picture, cell_middle, distance, hash01, ramp, shade, smooth_noise, solid

FILE = '3-iron-bloom.ans'

FX, FY = 39, 17              # the middle of the flower head, in pixels
PETALS = 6
PETAL_LENGTH, PETAL_WIDTH = 14.0, 4.6
STRETCH = 0.95               # a little wider than round: the screen is wide
HUB = 4.2
STEM_TOP, STEM_BOTTOM = 24, 41
PIPE_FROM = 32               # halfway down, the stem turns into a pipe

# Steel from its shadow to the glint. The iron is drawn in solid colours
# only: a shade character would swallow the dark seam in the other half of
# its cell, and the seams are what make the petals read as plates.
STEEL = [BLACK, solid(8), solid(7), solid(15)]

# Panes of the window in deep blues and violets, each a gradient from a
# glint in one corner to its deep colour.
PANE_COLOURS = [(9, 1), (13, 5), (9, 1), (13, 5), (11, 1), (9, 5)]
ARCH_LEFT, ARCH_RIGHT, ARCH_TOP, ARCH_BOTTOM = 12, 66, 1, 43
ARCH_RADIUS = (ARCH_RIGHT - ARCH_LEFT) * 1.125 * 0.62


def petal_at(x, y):
    """(across, along, petal, depth) for the petal over (x, y), the topmost
    one that covers it: across runs -1..1 over its width, along 0..1 from the
    hub, and depth is 1 for the petals that lie behind the others."""
    best = None
    for k in range(PETALS):
        a = k * 2 * math.pi / PETALS
        dx, dy = (x - FX) * STRETCH, y - FY
        along = dx * math.cos(a) + dy * math.sin(a)
        across = -dx * math.sin(a) + dy * math.cos(a)
        t = along / PETAL_LENGTH
        if not 0.1 < t < 1.0:
            continue
        # Widest well out along it, pointed at the tip.
        half = PETAL_WIDTH * math.sin(math.pi * t ** 0.8) ** 0.6
        if abs(across) < half:
            depth = k % 2            # alternate petals lie behind the others
            if best is None or depth < best[3]:
                best = (across / half, t, k, depth)
    return best


def petal(x, y):
    found = petal_at(x, y)
    if found is None:
        return None
    across, along, k, depth = found
    # The edge of every petal is a dark seam, so they read as plates.
    if abs(across) > 0.8 or along > 0.95:
        return BLACK
    # Each plate is folded down its middle: a bright crease, one half facing
    # the light and the other falling away. The plates behind sit a step
    # darker. Solid colours only, so the seams stay crisp half blocks.
    behind = depth == 1
    rusted = along < 0.26 + 0.08 * math.sin(across * 4 + k * 1.9) + 0.06 * (k % 3)
    if rusted:
        return solid(6) if across < 0 and not behind else solid(4)
    if abs(across) < 0.14:
        return solid(7) if behind else solid(15)
    if across < 0:
        return solid(8) if behind else solid(7)
    return solid(8)


def hub(x, y):
    d = distance(x - FX, y - FY)
    if d > HUB:
        return None
    if d > HUB - 1.0:
        return BLACK
    # A domed bolt head, lit from the upper left.
    glint = 1.0 - distance(x - FX + 1.2, y - FY + 1.2) / HUB
    return ramp(STEEL, 0.2 + glint, dither=False)


def stem_x(y):
    return FX + math.sin((y - STEM_TOP) / 9.0) * 1.5


def stem(x, y):
    if not STEM_TOP <= y <= STEM_BOTTOM:
        return None
    cx = stem_x(y)
    pipe = y >= PIPE_FROM
    half = 3.2 if pipe else 1.6
    flange = pipe and (y - PIPE_FROM) % 4 == 0
    if flange:
        half += 1.2
    across = (x - cx) / half
    if abs(across) > 1.0:
        return None
    # Round in section: a glint left of the middle, the right side in shadow.
    if pipe and not flange and smooth_noise(x, y, 2.0, 5) > 0.62:
        return solid(6) if across < 0.2 else solid(4)
    if flange:
        return solid(15) if across < -0.3 else solid(7)
    if -0.6 < across < -0.1:
        return solid(15)
    return solid(7) if across < 0.4 else solid(8)


def arch_spring():
    """The row where the sides of the pointed arch start to curve in."""
    half_span = (ARCH_RIGHT - ARCH_LEFT) * 1.125 / 2
    return ARCH_TOP + math.sqrt(ARCH_RADIUS ** 2 - (ARCH_RADIUS - half_span) ** 2)


ARCH_SPRING = arch_spring()


def in_arch(x, y):
    if not ARCH_LEFT <= x <= ARCH_RIGHT or y > ARCH_BOTTOM or y < ARCH_TOP:
        return False
    if y >= ARCH_SPRING:
        return True
    # Two circles, each centred on the far side, meeting in a point at the top.
    left, right = ARCH_LEFT * 1.125, ARCH_RIGHT * 1.125
    return (math.hypot(x * 1.125 - (left + ARCH_RADIUS), y - ARCH_SPRING) <= ARCH_RADIUS and
            math.hypot(x * 1.125 - (right - ARCH_RADIUS), y - ARCH_SPRING) <= ARCH_RADIUS)


def glass(x, y):
    if not in_arch(x, y):
        return None
    if not (in_arch(x - 1, y) and in_arch(x + 1, y) and in_arch(x, y - 1)):
        return solid(13)         # the window's hot magenta edge
    if not (in_arch(x - 2, y) and in_arch(x + 2, y) and in_arch(x, y - 2)):
        return BLACK
    # Leaded panes: the nearest of a few seeds picks the pane, and the thin
    # band where two panes meet is the lead.
    near = sorted((distance(x - sx, y - sy), i) for i, (sx, sy) in enumerate(PANE_SEEDS))
    gap = near[1][0] - near[0][0]
    if gap < 1.1:
        return BLACK
    pane = near[0][1]
    glint, deep = PANE_COLOURS[int(hash01(pane, 3, 77) * len(PANE_COLOURS))]
    if gap < 3.0:
        # Solid next to the lead, so the lead stays a crisp line.
        return solid(deep)
    sx, sy = PANE_SEEDS[pane]
    lit = 0.5 - (x - sx) * 0.08 - (cell_middle(y) - sy) * 0.12
    return ramp([solid(deep), shade(glint, deep, 1), shade(glint, deep, 2)], lit, dither=False)


PANE_SEEDS = [(ARCH_LEFT + hash01(i, 1, 71) * (ARCH_RIGHT - ARCH_LEFT),
               hash01(i, 2, 71) * ARCH_BOTTOM) for i in range(30)]


def flower(x, y):
    return hub(x, y) or petal(x, y) or stem(x, y)


def rivets(cells):
    """Two rivets on the lit half of every plate, each weeping a streak of
    rust down the steel below it."""
    for k in range(PETALS):
        a = k * 2 * math.pi / PETALS
        for t in (0.45, 0.75):
            along, across = PETAL_LENGTH * t, -PETAL_WIDTH * 0.45
            x = FX + (math.cos(a) * along - math.sin(a) * across) / STRETCH
            y = FY + math.sin(a) * along + math.cos(a) * across
            cx, cy = int(round(x)), int(y // 2)
            if not is_light_steel(cells, cx, cy):
                continue
            cells.put(cx, cy, 249, 8, 7)
            for run, ch in enumerate((177, 176)):
                if is_light_steel(cells, cx, cy + 1 + run):
                    cells.put(cx, cy + 1 + run, ch, 6, 7)


def is_light_steel(cells, x, y):
    ch, a = cells.get(x, y)
    return (ch == 219 and a & 15 == 7) or (ch == 32 and a >> 4 == 7)


def draw():
    p = Picture()
    p.paint(glass)
    p.paint(flower)
    cells = p.to_cells()
    rivets(cells)
    for x in range(cells.cols):
        cells.put(x, 21, ' ', 7)
    cells.text(23, 21, 'i r o n   b l o o m', 7)
    cells.text(43, 21, '.', 13)
    cells.text(45, 21, 'kst', 13)
    cells.text(1, 21, 'neon cathedral', 5)
    return cells
