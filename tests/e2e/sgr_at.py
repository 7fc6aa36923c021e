"""Reads a tmux capture with colours (capture-pane -e) on standard input and
prints the foreground and background colours of one cell as #rrggbb, or
"default" for the terminal's own colour. Arguments: row and column, 1-based."""
import re
import sys

BASIC = ["000000", "aa0000", "00aa00", "aa5500", "0000aa", "aa00aa", "00aaaa", "aaaaaa",
         "555555", "ff5555", "55ff55", "ffff55", "5555ff", "ff55ff", "55ffff", "ffffff"]
CUBE = [0, 95, 135, 175, 215, 255]


def indexed(n):
    if n < 16:
        return BASIC[n]
    if n >= 232:
        level = 8 + 10 * (n - 232)
        return "%02x%02x%02x" % (level, level, level)
    n -= 16
    return "%02x%02x%02x" % (CUBE[n // 36], CUBE[(n // 6) % 6], CUBE[n % 6])


def apply(parameters, pen):
    values = [int(p) if p else 0 for p in parameters.split(";")] if parameters else [0]
    i = 0
    while i < len(values):
        v = values[i]
        if v == 0:
            pen.update(fg="default", bg="default")
        elif 30 <= v <= 37 or 90 <= v <= 97:
            pen["fg"] = BASIC[v - 30 if v < 90 else v - 82]
        elif 40 <= v <= 47 or 100 <= v <= 107:
            pen["bg"] = BASIC[v - 40 if v < 100 else v - 92]
        elif v == 39:
            pen["fg"] = "default"
        elif v == 49:
            pen["bg"] = "default"
        elif v in (38, 48) and i + 1 < len(values):
            key = "fg" if v == 38 else "bg"
            if values[i + 1] == 5 and i + 2 < len(values):
                pen[key] = indexed(values[i + 2])
                i += 2
            elif values[i + 1] == 2 and i + 4 < len(values):
                pen[key] = "%02x%02x%02x" % tuple(values[i + 2:i + 5])
                i += 4
        i += 1


TOKENS = re.compile(r"\x1b\[([0-9;]*)m|\x1b[^a-zA-Z]*[a-zA-Z]|(.)", re.S)


def cells(lines):
    """Yields (row, column, character, fg, bg) for every cell drawn, 1-based."""
    pen = {"fg": "default", "bg": "default"}
    # tmux sends only changes, so the pen carries over from the rows above.
    for number, line in enumerate(lines, start=1):
        position = 0
        for token in TOKENS.finditer(line):
            if token.group(1) is not None:
                apply(token.group(1), pen)
            elif token.group(2) is not None and token.group(2) != "\ufe0e":
                position += 1
                yield number, position, token.group(2), pen["fg"], pen["bg"]


def show(colour):
    return colour if colour == "default" else "#" + colour


def main():
    row, column = int(sys.argv[1]), int(sys.argv[2])
    sys.stdin.reconfigure(encoding="utf-8", errors="replace")
    lines = sys.stdin.read().split("\n")
    pen = ("default", "default")
    for number, position, _, fg, bg in cells(lines[:row]):
        pen = (fg, bg)
        if number == row and position == column:
            break
    print(show(pen[0]), show(pen[1]))


if __name__ == "__main__":
    main()
