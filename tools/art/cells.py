"""A grid of text-mode cells and its encoding as an .ANS file.

A cell is a code page 437 character and a PC attribute byte (foreground in
bits 0-3, background in bits 4-6). The encoder writes each row as one line
that a simple ANSI terminal draws the same way the magazine's viewer does:
every line is safe to be read as one item of a section (it never starts
with a blank or a double quote, never ends with a blank, holds no comma),
attributes are set with SGR 0, 1, 30-37 and 40-47 only, and blank runs on
black are skipped with cursor-forward.
"""

BLANK = 32
FULL_BLOCK = 219

# ANSI colour number for each PC colour 0-7 (the terminal's order is
# black, red, green, yellow, blue, magenta, cyan, white).
ANSI_FROM_PC = [0, 4, 2, 6, 1, 5, 3, 7]

# Bytes that the viewer acts on instead of drawing, or that end a line,
# an item or the file.
FORBIDDEN = {0, 7, 8, 9, 10, 12, 13, 26, 27, ord(','), ord('"')}

WIDTH = 80


def attr(fg, bg=0):
    return (bg & 7) << 4 | (fg & 15)


class Cells:
    def __init__(self, rows, cols=WIDTH - 1):
        self.rows = rows
        self.cols = cols
        self.grid = [[(BLANK, 7) for _ in range(cols)] for _ in range(rows)]

    def put(self, x, y, ch, fg, bg=0):
        if 0 <= x < self.cols and 0 <= y < self.rows:
            code = ch if isinstance(ch, int) else ch.encode('cp437')[0]
            self.grid[y][x] = (code, attr(fg, bg))

    def text(self, x, y, s, fg, bg=0):
        for i, ch in enumerate(s):
            self.put(x + i, y, ch, fg, bg)

    def text_keep_bg(self, x, y, s, fg):
        """Writes letters over what is there, keeping each cell's background."""
        for i, ch in enumerate(s):
            if 0 <= x + i < self.cols and 0 <= y < self.rows:
                bg = self.grid[y][x + i][1] >> 4
                self.put(x + i, y, ch, fg, bg)

    def get(self, x, y):
        return self.grid[y][x]

    def to_ans(self):
        out = bytearray()
        current = 7
        for row in self.grid:
            line, current = encode_row(row, current)
            out += line + b'\r\n'
        return bytes(out)


def is_blank_on_black(cell):
    ch, a = cell
    return ch in (BLANK, 255) and (a >> 4) & 7 == 0


def looks_same(cell, a):
    """True when drawing cell's character in attribute a shows the same."""
    ch, want = cell
    if ch in (BLANK, 255):
        return (a >> 4) & 7 == (want >> 4) & 7
    if ch == FULL_BLOCK:
        return a & 15 == want & 15
    return a & 0x7F == want & 0x7F


def sgr(current, want):
    """The shortest SGR that turns attribute current into want."""
    params = []
    fg, bg = want & 7, (want >> 4) & 7
    if current & 8 and not want & 8:
        params.append(0)
        current = 7
    if want & 8 and not current & 8:
        params.append(1)
    if (current & 7) != fg:
        params.append(30 + ANSI_FROM_PC[fg])
    if ((current >> 4) & 7) != bg:
        params.append(40 + ANSI_FROM_PC[bg])
    if not params:
        return b''
    return b'\x1b[' + ';'.join(map(str, params)).encode() + b'm'


def encode_row(row, current):
    end = len(row)
    while end > 0 and is_blank_on_black(row[end - 1]):
        end -= 1
    out = bytearray()
    x = 0
    while x < end:
        run = x
        while run < end and is_blank_on_black(row[run]):
            run += 1
        if run - x >= 3 or (x == 0 and run > 0):
            out += b'\x1b[%dC' % (run - x)
            x = run
            continue
        cell = row[x]
        if cell[0] in FORBIDDEN:
            raise ValueError('character %d cannot stand in an art line' % cell[0])
        if not looks_same(cell, current):
            want = cell[1]
            if cell[0] in (BLANK, 255):
                want = (current & 15) | (want & 0x70)
            elif cell[0] == FULL_BLOCK:
                want = (current & 0x70) | (want & 15)
            out += sgr(current, want)
            current = want
        out.append(cell[0])
        x += 1
    if current != 7:
        out += b'\x1b[0m'
    return bytes(out), 7
