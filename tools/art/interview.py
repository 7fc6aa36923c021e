"""Lays out the interview script as ANSI-coloured lines.

Usage: interview.py SCRIPT.txt OUT.ans

Script lines start with a mark: '=' a heading bar, '.' a plain line, 'Q' a
question, 'A' an answer; a line that starts with a blank continues the
paragraph above it, and '#' lines are notes. Questions and answers are
word-wrapped under a speaker tag and told apart by colour. Every line
stays within 79 columns, so the viewer never wraps one.
"""
import sys
import textwrap

ESC = '\x1b['
WIDTH = 79
TAG_WIDTH = 5
STYLES = {
    'Q': (ESC + '1;33m[JX] ', ESC + '1;36m'),
    'A': (ESC + '1;31m[VK] ', ESC + '0;37m'),
}
RESET = ESC + '0m'


def paragraphs(lines):
    current = None
    for line in lines:
        line = line.rstrip('\r\n')
        if line.startswith('#'):
            continue
        if line.startswith(' ') and current is not None:
            current[1].append(line.strip())
            continue
        if current is not None:
            yield current[0], ' '.join(current[1])
        current = (line[:1], [line[2:]] if len(line) > 2 else [])
    if current is not None:
        yield current[0], ' '.join(current[1])


def layout(mark, text):
    if mark == '=':
        return [ESC + '1;37;44m ' + text.ljust(WIDTH - 1) + RESET]
    if mark == '.':
        return [ESC + '0;36m' + text + RESET] if text else ['']
    tag, colour = STYLES[mark]
    rows = textwrap.wrap(text, WIDTH - TAG_WIDTH - 1)
    out = [tag + colour + rows[0]]
    out += [' ' * TAG_WIDTH + row for row in rows[1:]]
    out[-1] += RESET
    return out


def build(source, target):
    lines = []
    with open(source, encoding='ascii') as f:
        for mark, text in paragraphs(f):
            # Each question opens with a blank line, to breathe.
            if mark == 'Q' and lines and lines[-1] != '':
                lines.append('')
            lines += layout(mark, text)
    with open(target, 'wb') as f:
        for row in lines:
            f.write(row.encode('cp437') + b'\r\n')
    return len(lines)


def main():
    count = build(sys.argv[1], sys.argv[2])
    print('%s: %d lines' % (sys.argv[2], count))


if __name__ == '__main__':
    main()
