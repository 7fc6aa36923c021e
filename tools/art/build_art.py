"""Writes the ANSI sources of the issue: the interview and the five art pages.

Usage: build_art.py [DATA_SRC_DIR]   (default: data/src of this tree)

The results are committed beside their scripts, so building the data files
needs no Python; run this again after changing a piece or the script.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import interview  # noqa: E402
import pieces  # noqa: E402


def main():
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, '..', '..', 'data', 'src')
    script = os.path.join(src, 'TARV1', '7-interview.txt')
    target = os.path.join(src, 'TARV1', '7-interview.ans')
    print('%s: %d lines' % (target, interview.build(script, target)))
    for piece in pieces.ALL:
        path = os.path.join(src, 'TARV2', piece.FILE)
        with open(path, 'wb') as f:
            f.write(piece.draw().to_ans())
        print(path)


if __name__ == '__main__':
    main()
