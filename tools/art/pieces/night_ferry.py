"""Ochre - Night Ferry: a car ferry crossing a black river past a sleeping town."""
import math

from pixels import BLACK, Picture, hash01, ramp, shade, smooth_noise, solid

FILE = '5-night-ferry.ans'

BANK = 19                    # pixel row where the far bank meets the water
MOON_X, MOON_Y = 64, 5
HULL_TOP, HULL_BOTTOM = 29, 32
HULL_LEFT, HULL_RIGHT = 18, 50

NIGHT = [BLACK, shade(1, 0, 1), shade(1, 0, 2), shade(1, 0, 3)]


def sky(x, y):
    dx, dy = x - MOON_X, y - MOON_Y
    # A moon that is not quite round.
    r = 3.6 + 0.5 * math.sin(math.atan2(dy, dx) * 3 + 1)
    if math.hypot(dx, dy) <= r:
        return solid(14) if dx - dy < 2 else solid(6)
    v = max(0.0, (y - 2) / (BANK - 2)) ** 1.3
    return ramp(NIGHT, v, x, y, dither=False)


def building_top(x):
    """Roof height of the town at column x; towers stand out here and there."""
    block = x // 5
    h = 3 + int(hash01(block, 0, 3) * 4)
    if block in (4, 11):
        h += 4                      # the church and the grain tower
        if block == 4 and x % 5 == 2:
            h += 3                  # the spire
    return BANK - h


def lit_window(x, y):
    return (x % 2 == 1 and y % 2 == 0 and hash01(x, y, 19) > 0.78
            and y < BANK - 1)


def town(x, y):
    if y > BANK or y < building_top(x):
        return None
    if y == BANK:
        return solid(6)
    if lit_window(x, y):
        return solid(14) if hash01(x, y, 20) > 0.4 else solid(6)
    return BLACK


def reflection_of(x, y):
    """The town's lights and the moon, broken up on the water."""
    d = y - BANK
    wobble = int((hash01(y, 0, 23) - 0.5) * 3)
    sx, sy = x + wobble, BANK - d
    if sy >= 0 and sy < BANK and lit_window(sx, sy) and y < BANK + 12:
        return solid(6) if d > 5 else solid(14)
    if abs(x - MOON_X + wobble) <= 2 and d > 2 and (y + x) % 3 == 0:
        return solid(14) if d < 10 else solid(6)
    return None


def river(x, y):
    if y <= BANK:
        return None
    light = reflection_of(x, y)
    if light is not None:
        return light
    ripple = smooth_noise(x * 0.4, y * 1.5, 3, 31)
    if ripple > 0.68:
        return shade(1, 0, 1)
    return BLACK


def ferry(x, y):
    # Hull: a bow that rakes forward on the right.
    if HULL_TOP <= y <= HULL_BOTTOM:
        right = HULL_RIGHT + (HULL_TOP + 1 - y) * 1.2
        if HULL_LEFT + (y - HULL_TOP) * 0.5 <= x <= right:
            if y == HULL_TOP:
                return solid(7)
            if y == HULL_TOP + 1 and x % 3 == 0:
                return solid(14)
            return solid(6) if y < HULL_BOTTOM else shade(6, 0, 2)
    # The cabin, with its row of lit windows, and the wheelhouse above.
    if 24 <= y < HULL_TOP and 22 <= x <= 40:
        if y in (25, 26) and x % 3 != 0:
            return solid(14)
        return solid(7) if y == 24 else solid(8)
    if 21 <= y < 24 and 33 <= x <= 39:
        if y == 22 and x in (35, 36, 37):
            return solid(14)
        return solid(7)
    # Funnel, and the mast with its lamp.
    if 19 <= y < 24 and 26 <= x <= 28:
        return solid(4) if y == 19 else solid(6)
    if 16 <= y < 21 and x == 44:
        return solid(15) if y == 16 else solid(8)
    return None


def smoke(x, y):
    # Drifts back from the funnel, thinning out.
    t = 26 - x
    if 0 <= t <= 18:
        centre = 17 - t * 0.35
        if abs(y - centre) <= 1.2 + t * 0.1 and hash01(x, y, 55) > t / 24:
            return shade(7, 1, 1) if t > 6 else shade(7, 1, 2)
    return None


def ferry_lights(x, y):
    """The ferry's own lights, drawn long and broken beneath her."""
    if HULL_BOTTOM < y < HULL_BOTTOM + 10 and 22 <= x <= 44:
        if (x + (y * 7) % 5) % 4 == 0 and hash01(x, y, 61) > 0.35:
            return solid(14) if y < HULL_BOTTOM + 4 else solid(6)
    return None


def near_bank(x, y):
    edge = 39 - (x - 62) * 0.35
    if x >= 62 and y >= edge:
        if y < edge + 1:
            return solid(6)
        return shade(6, 0, 2) if hash01(x, y, 81) > 0.3 else shade(6, 0, 3)
    return None


def draw():
    p = Picture()
    p.paint(lambda x, y: sky(x, y) if y < BANK else None)
    p.paint(town)
    p.paint(river)
    p.paint(ferry_lights)
    p.paint(smoke)
    p.paint(ferry)
    p.paint(near_bank)
    cells = p.to_cells()
    cells.text(2, 20, 'n i g h t   f e r r y', 14)
    cells.text(2, 21, 'for the lowtide dispatch', 6)
    cells.text_keep_bg(72, 20, 'ochre', 14)
    return cells
