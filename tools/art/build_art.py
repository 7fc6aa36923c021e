"""Writes the ANSI sources of the issue: the interview and the five art pages.

Usage: build_art.py [DATA_SRC_DIR]   (default: data/src of this tree)

The art pages are drawn by hand as text layers in pages/*.txt; this script
only encodes them (layers.py) and lays out the interview script
(interview.py). The results are committed under data/src, so building the
data files needs no Python; run this again after changing a page or the
script.
"""
import glob
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import interview  # noqa: E402
import layers  # noqa: E402


def interview_paths(src):
    """The interview script and the lines laid out from it."""
    return (os.path.join(src, 'TARV1', '7-interview.txt'),
            os.path.join(src, 'TARV1', '7-interview.ans'))


def pages():
    """Each art page's layer file and the name of the .ANS page it encodes to."""
    return [(page, os.path.splitext(os.path.basename(page))[0] + '.ans')
            for page in sorted(glob.glob(os.path.join(HERE, 'pages', '*.txt')))]


def encode_page(page):
    """The .ANS bytes of a layer file, and its number of rows."""
    with open(page, encoding='utf-8') as f:
        cells = layers.parse(f.read())
    return layers.to_ans(cells), len(cells)


def main():
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, '..', '..', 'data', 'src')
    script, target = interview_paths(src)
    print('%s: %d lines' % (target, interview.build(script, target)))
    for page, name in pages():
        ans, rows = encode_page(page)
        path = os.path.join(src, 'TARV2', name)
        with open(path, 'wb') as f:
            f.write(ans)
        print('%s: %d rows' % (path, rows))


if __name__ == '__main__':
    main()
