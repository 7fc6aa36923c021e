"""Writes the art pages of the magazine's second data file.

Usage: build_art.py [DATA_SRC_DIR]   (default: data/src beside this tool)
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import pieces  # noqa: E402


def main():
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, '..', '..', 'data', 'src')
    for piece in pieces.ALL:
        path = os.path.join(src, 'TARV2', piece.FILE)
        with open(path, 'wb') as f:
            f.write(piece.draw().to_ans())
        print(path)


if __name__ == '__main__':
    main()
