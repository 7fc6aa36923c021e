#!/usr/bin/env python3
"""Checks that a window shows a 720 x 400 picture at 4:3, letterboxed and
scaled by nearest neighbour: the pixel at the centre of every picture pixel's
footprint in the window must be that pixel, and the bars must be black.

Usage: window_matches.py WINDOW.rgb WIDTH HEIGHT PICTURE.rgb (raw 8-bit RGB)
"""
import sys

PICTURE_WIDTH, PICTURE_HEIGHT = 720, 400
ASPECT_WIDTH, ASPECT_HEIGHT = 4, 3


def main():
    window_path, width, height, picture_path = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
    window = open(window_path, 'rb').read()
    picture = open(picture_path, 'rb').read()
    if len(window) != width * height * 3 or len(picture) != PICTURE_WIDTH * PICTURE_HEIGHT * 3:
        print(f'sizes: window {len(window)} bytes for {width} x {height}, picture {len(picture)}')
        return 1
    # The largest 4:3 area that fits, centred.
    scale = min(width / ASPECT_WIDTH, height / ASPECT_HEIGHT)
    shown_width, shown_height = ASPECT_WIDTH * scale, ASPECT_HEIGHT * scale
    left, top = (width - shown_width) / 2, (height - shown_height) / 2
    x_step, y_step = shown_width / PICTURE_WIDTH, shown_height / PICTURE_HEIGHT
    columns = [int(left + (x + 0.5) * x_step) for x in range(PICTURE_WIDTH)]
    wrong = 0
    for y in range(PICTURE_HEIGHT):
        row = int(top + (y + 0.5) * y_step) * width
        for x in range(PICTURE_WIDTH):
            at = (row + columns[x]) * 3
            expected = picture[(y * PICTURE_WIDTH + x) * 3:(y * PICTURE_WIDTH + x) * 3 + 3]
            if window[at:at + 3] != expected:
                if wrong < 5:
                    print(f'picture pixel {x},{y}: window shows {window[at:at + 3].hex()}, wanted {expected.hex()}')
                wrong += 1
    for x, y in ((0, 0), (width - 1, height - 1)):
        inside = left <= x < left + shown_width and top <= y < top + shown_height
        if not inside and window[(y * width + x) * 3:(y * width + x) * 3 + 3] != b'\0\0\0':
            print(f'bar pixel {x},{y} is not black')
            wrong += 1
    if wrong:
        print(f'{wrong} pixels differ')
    return 1 if wrong else 0


if __name__ == '__main__':
    sys.exit(main())
