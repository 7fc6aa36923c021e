"""Hand-drawn pages written as text layers, and their encoding as .ANS files.

A page source has the layout of the stored pictures' sources
(screen/images/src): a `chars` layer of code page 437 glyphs written in
UTF-8, then `fore` and `back` layers of colour letters, one row per line
between bars. An art page has at most 22 rows of at most 80 cells; a row may
stop short of its bar, and its missing cells are blanks on black.

    k black  b blue  g green  c cyan  r red  m magenta  y brown  w light grey
    K grey   B       G        C       R      M          Y yellow W white

The encoder writes each row as one line that the magazine's ANSI viewer
draws exactly: SGR 0, 1, 30-37 and 40-47 only, blank runs on black skipped
with cursor-forward, and no comma, double quote or control byte. A row that
reaches column 80 gets no CR LF, because the cursor wraps to the next line
the moment column 80 is drawn; tools/section_builder turns every line into
an item the viewer draws the same way.
"""

LETTERS = 'kbgcrmywKBGCRMYW'
WIDTH = 80
BLANK = 32
FULL_BLOCK = 219
# ANSI colour number of each PC colour 0-7 (red and blue swap places).
ANSI_FROM_PC = [0, 4, 2, 6, 1, 5, 3, 7]
FORBIDDEN = {0, 7, 8, 9, 10, 12, 13, 26, 27, ord(','), ord('"')}
# The VGA font draws a symbol for codes 1-31 and 127, but Python's code page
# 437 codec maps those codes to control characters, so an artist's ▲ or ▬
# would not encode. The ones the viewer treats as controls are still refused
# when the row is encoded (FORBIDDEN).
LOW_SYMBOLS = '☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼'
SYMBOL_CODES = {glyph: code for code, glyph in enumerate(LOW_SYMBOLS, 1)}
SYMBOL_CODES['⌂'] = 127


class LayerError(ValueError):
    pass


def _rows(lines, name):
    rows = []
    for number, line in lines:
        if not line.startswith('|'):
            raise LayerError('line %d: a %s row starts with a bar' % (number, name))
        body = line[1:]
        if body.endswith('|'):
            body = body[:-1]
        if len(body) > WIDTH:
            raise LayerError('line %d: %d cells, more than %d' % (number, len(body), WIDTH))
        rows.append(body)
    return rows


def _code(ch):
    if ch in SYMBOL_CODES:
        return SYMBOL_CODES[ch]
    try:
        return ch.encode('cp437')[0]
    except UnicodeEncodeError:
        return None


def parse(text):
    """The cells of a page source: rows of (code, attribute)."""
    layers = {}
    current = None
    for number, line in enumerate(text.splitlines(), 1):
        if not line.strip() or line.startswith('#'):
            continue
        if line.strip() in ('chars', 'fore', 'back'):
            current = layers.setdefault(line.strip(), [])
            continue
        if current is None:
            raise LayerError('line %d: a row before any layer name' % number)
        current.append((number, line))
    if 'chars' not in layers:
        raise LayerError('no chars layer')
    chars = _rows(layers['chars'], 'chars')
    fore = _rows(layers.get('fore', []), 'fore')
    back = _rows(layers.get('back', []), 'back')
    cells = []
    for y, row in enumerate(chars):
        out = []
        for x in range(WIDTH):
            ch = row[x] if x < len(row) else ' '
            f = fore[y][x] if y < len(fore) and x < len(fore[y]) else 'w'
            b = back[y][x] if y < len(back) and x < len(back[y]) else 'k'
            if f not in LETTERS or b not in LETTERS[:8]:
                raise LayerError('row %d column %d: colours %r on %r' % (y + 1, x + 1, f, b))
            code = _code(ch)
            if code is None:
                raise LayerError('row %d column %d: %r is not in code page 437' % (y + 1, x + 1, ch))
            out.append((code, LETTERS.index(b) << 4 | LETTERS.index(f)))
        cells.append(out)
    return cells


def _blank_on_black(cell):
    return cell[0] in (BLANK, 255) and cell[1] >> 4 == 0


def _shows_same(cell, attribute):
    """Whether drawing the cell's character in this attribute looks the same."""
    code, want = cell
    if code in (BLANK, 255):
        return attribute >> 4 == want >> 4
    if code == FULL_BLOCK:
        return attribute & 15 == want & 15
    return attribute == want


def _sgr(current, want):
    params = []
    if current & 8 and not want & 8:
        params.append(0)
        current = 7
    if want & 8 and not current & 8:
        params.append(1)
    if current & 7 != want & 7:
        params.append(30 + ANSI_FROM_PC[want & 7])
    if current >> 4 != want >> 4:
        params.append(40 + ANSI_FROM_PC[want >> 4])
    if not params:
        return b''
    return b'\x1b[' + ';'.join(map(str, params)).encode() + b'm'


def encode_row(row):
    end = len(row)
    while end > 0 and _blank_on_black(row[end - 1]):
        end -= 1
    out = bytearray()
    current = 7
    x = 0
    while x < end:
        run = x
        while run < end and _blank_on_black(row[run]):
            run += 1
        if run - x >= 3 or (x == 0 and run > 0):
            out += b'\x1b[%dC' % (run - x)
            x = run
            continue
        code, want = row[x]
        if code in FORBIDDEN:
            raise LayerError('column %d: character %d cannot stand in an art line' % (x + 1, code))
        if not _shows_same(row[x], current):
            if code in (BLANK, 255):
                want = (current & 15) | (want & 0x70)
            elif code == FULL_BLOCK:
                want = (current & 0x70) | (want & 15)
            out += _sgr(current, want)
            current = want
        out.append(code)
        x += 1
    if current != 7:
        out += b'\x1b[0m'
    return bytes(out), end == WIDTH


def to_ans(cells):
    if len(cells) > 22:
        raise LayerError('%d rows: an art page has at most 22' % len(cells))
    out = bytearray()
    for y, row in enumerate(cells):
        line, full = encode_row(row)
        out += line
        if not full:
            out += b'\r\n'
    return bytes(out)
