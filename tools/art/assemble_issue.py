"""Assembles data/TARV1.DAT and data/TARV2.DAT from data/src/MANIFEST.

Usage: assemble_issue.py [DATA_DIR]   (default: data of this tree)

Articles are three header items (title, author, date) and body lines;
interviews and art pages are copied line by line after their kind item.
Art lines must already be safe to read as items: no comma, no leading
blank or double quote, no trailing blank.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))


def lines_of(path):
    with open(path, 'rb') as f:
        data = f.read()
    return data.replace(b'\r\n', b'\n').split(b'\n')[:-1] if data.endswith(b'\n') \
        else data.replace(b'\r\n', b'\n').split(b'\n')


def header_item(text, path):
    if b',' in text or text.startswith(b'"'):
        if b'"' in text:
            raise SystemExit('%s: header item holds a quote and a comma: %r' % (path, text))
        return b'"' + text + b'"'
    if text != text.strip(b' \t') or not text:
        raise SystemExit('%s: header item is empty or padded: %r' % (path, text))
    return text


def section(key, kind, path):
    marker = b'~@~' + key
    lines = lines_of(path)
    if kind == 'article':
        head = [header_item(t, path) for t in lines[:3]]
        body = lines[3:]
    elif kind == 'interview':
        head, body = [b'@INTERVIEW@'], lines
    else:
        head, body = [b'@ANSI@'], lines
        for line in body:
            if b',' in line or line[:1] in (b' ', b'"', b'\t') or line.endswith(b' '):
                raise SystemExit('%s: line is not safe as an item: %r' % (path, line))
    for line in body:
        if line == marker or b'\r' in line or b'\x1a' in line:
            raise SystemExit('%s: forbidden line %r' % (path, line))
    return [marker] + head + body + [marker]


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, '..', '..', 'data')
    files = {}
    with open(os.path.join(data, 'src', 'MANIFEST')) as f:
        for row in f:
            row = row.split('#')[0].split()
            if not row:
                continue
            name, key, kind, source = row
            files.setdefault(name, []).extend(
                section(key.encode(), kind, os.path.join(data, 'src', source)))
    for name, lines in files.items():
        with open(os.path.join(data, name), 'wb') as f:
            f.write(b''.join(line + b'\r\n' for line in lines))
        print(name, len(lines), 'lines')


if __name__ == '__main__':
    main()
