"""Renders .ANS files to PNG pictures for a quick look while drawing.

Usage: ans_preview.py FILE.ANS [OUT.PNG]

The drawing follows the magazine's ANSI engine on an 80 x 25 screen (SGR
0/1/5/7/30-37/40-47, cursor moves, erase to end of line, and a line that
wraps at once after its 80th column). Needs the Python imaging library and
the VGA font of Debian's fonts-pc package.
"""
import re
import sys

from PIL import Image, ImageDraw, ImageFont

FONT = '/usr/share/fonts/pc/Px_IBM_VGA9.ttf'
COLS, ROWS = 80, 25
PALETTE = [
    (0, 0, 0), (0, 0, 170), (0, 170, 0), (0, 170, 170),
    (170, 0, 0), (170, 0, 170), (170, 85, 0), (170, 170, 170),
    (85, 85, 85), (85, 85, 255), (85, 255, 85), (85, 255, 255),
    (255, 85, 85), (255, 85, 255), (255, 255, 85), (255, 255, 255),
]
COLOUR_MAP = [0, 4, 2, 6, 1, 5, 3, 7]


class Screen:
    def __init__(self):
        self.cells = [[(32, 7)] * COLS for _ in range(ROWS)]
        self.row = self.col = 0
        self.attr = 7

    def scroll(self):
        self.cells.pop(0)
        self.cells.append([(32, self.attr)] * COLS)

    def next_row(self):
        self.row += 1
        if self.row >= ROWS:
            self.row = ROWS - 1
            self.scroll()

    def draw(self, ch):
        self.cells[self.row][self.col] = (ch, self.attr)
        self.col += 1
        if self.col >= COLS:
            self.col = 0
            self.next_row()

    def sgr(self, params):
        for p in params or [0]:
            if p == 0:
                self.attr = 7
            elif p == 1:
                self.attr |= 8
            elif p == 5:
                self.attr |= 128
            elif p == 7:
                a = self.attr
                self.attr = (a & 0x88) | ((a & 7) << 4) | ((a & 0x70) >> 4)
            elif 30 <= p <= 37:
                self.attr = (self.attr & 0xF8) | COLOUR_MAP[p - 30]
            elif 40 <= p <= 47:
                self.attr = (self.attr & 0x8F) | (COLOUR_MAP[p - 40] << 4)

    def feed(self, data):
        for m in re.finditer(rb'\x1b\[([0-9;]*)([A-Za-z])|(.)', data, re.S):
            if m.group(3) is not None:
                self.byte(m.group(3)[0])
                continue
            params = [int(p) for p in m.group(1).split(b';') if p]
            n = max(params[0], 1) if params else 1
            final = m.group(2)
            if final == b'm':
                self.sgr(params)
            elif final == b'C':
                self.col = min(self.col + n, COLS - 1)
            elif final == b'D':
                self.col = max(self.col - n, 0)
            elif final == b'A':
                self.row = max(self.row - n, 0)
            elif final == b'B':
                self.row = min(self.row + n, ROWS - 1)
            elif final in (b'H', b'f'):
                c = params[1] if len(params) > 1 and params[1] else 1
                self.row, self.col = min(n, ROWS) - 1, min(c, COLS) - 1
            elif final == b'K':
                for x in range(self.col, COLS):
                    self.cells[self.row][x] = (32, self.attr)

    def byte(self, b):
        if b == 13:
            self.col = 0
        elif b == 10:
            self.next_row()
        elif b == 26:
            raise StopIteration
        else:
            self.draw(b)


def render(cells, path):
    font = ImageFont.truetype(FONT, 16)
    image = Image.new('RGB', (COLS * 9, ROWS * 16))
    pen = ImageDraw.Draw(image)
    for y, row in enumerate(cells):
        for x, (ch, a) in enumerate(row):
            box = (x * 9, y * 16, x * 9 + 8, y * 16 + 15)
            pen.rectangle(box, fill=PALETTE[(a >> 4) & 7])
            pen.text((x * 9, y * 16), bytes([ch]).decode('cp437'),
                     font=font, fill=PALETTE[a & 15])
    image.save(path)


def main():
    source = sys.argv[1]
    target = sys.argv[2] if len(sys.argv) > 2 else re.sub(r'\.[^.]*$', '', source) + '.png'
    screen = Screen()
    with open(source, 'rb') as f:
        data = f.read()
    try:
        screen.feed(data)
    except StopIteration:
        pass
    render(screen.cells, target)


if __name__ == '__main__':
    main()
