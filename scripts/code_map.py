#!/usr/bin/env python3
"""Writes CODE-MAP.md: one line per tracked file, taken from the file's own
opening comment (or docstring), so the map stays as true as the comments.

Usage: scripts/code_map.py > CODE-MAP.md
"""
import os
import re
import subprocess

# Content and generated material that the map does not list file by file.
SKIP = re.compile(r'^(data/src/|docs/screens/|tests/e2e/fixtures/|tests/fuzz/corpus/|screen/images/src/)')

FIXED = {
    '.gitignore': 'build folders and screen save files left by a crashed run',
    'CMakePresets.json': 'the release build with all tests, the sanitizer build of the unit tests, and the web edition',
    'CODE-MAP.md': 'this map',
    'README.md': 'what the program is, how to run and test it, screens',
    'BENCHMARKS.md': 'measured speed, pace, memory and output figures',
    'data/TARV1.DAT': 'issue data file 1: editorial, contest, members, reviews, interview (built from data/src)',
    'data/TARV2.DAT': 'issue data file 2: the five ranked ANSI art pages (built from data/src)',
    'packaging/taravelle.1.in': 'the manual page (man macros); CMake fills in the version',
    'packaging/taravelle.desktop': 'the menu entry of the window edition, installed only where it is built',
    'packaging/copyright': 'the copyright notice the Debian package carries',
    'packaging/changelog.in': 'the changelog the Debian package carries; CMake fills in the version and maintainer',
    'screen/images/title.bin': 'the title picture, built from screen/images/src/title.txt',
    'screen/images/menu_background.bin': 'the main-menu background, built from screen/images/src/menu_background.txt',
    'screen/images/interview_frame.bin': 'the interview frame, built from screen/images/src/interview_frame.txt',
    'screen/images/reader_frame.bin': 'the article reader frame, built from screen/images/src/reader_frame.txt',
}


def opening_comment(path):
    try:
        with open(path, encoding='utf-8', errors='replace') as f:
            lines = f.read().splitlines()[:40]
    except OSError:
        return ''
    text = []
    for line in lines:
        s = line.strip()
        if not text and (s.startswith(('#pragma', '#!', '#include', 'import ', 'from ', '<!doctype'))
                         or not s):
            continue
        doc = re.match(r'^(?:"""|\'\'\')(.*?)(?:"""|\'\'\')?$', s)
        if not text and doc:
            text.append(doc.group(1))
            if s.endswith('"""') and len(s) > 3 or '.' in doc.group(1):
                break
            continue
        m = re.match(r'^(?://|#)\s?(.*)$', s) or re.match(r'^<!--\s?(.*?)\s*(?:-->)?$', s)
        if m and not re.match(r'#\s*(include|define|if|endif|pragma)', s):
            text.append(m.group(1))
            if m.group(1).rstrip().endswith('.'):
                break
        else:
            break
    first = ' '.join(text).strip()
    return re.split(r'(?<=\.)\s', first)[0] if first else ''


def main():
    files = subprocess.check_output(['git', 'ls-files'], text=True).split()
    found = {f: opening_comment(f) for f in files}
    print('# Code map\n')
    print('One line per file. Made by `scripts/code_map.py` from each file\'s opening comment;')
    print('content folders (data/src, screen/images/src, docs/screens, test fixtures and corpora) are listed as folders.\n')
    folder = None
    for f in files:
        if SKIP.match(f):
            top = SKIP.match(f).group(1)
            if top != folder:
                folder = top
                print(f'- `{top}`: sources and material, see the README of the part that uses them')
            continue
        d = FIXED.get(f) or found.get(f, '')
        base, ext = os.path.splitext(f)
        if not d and ext == '.cpp' and found.get(base + '.h'):
            d = 'implements ' + os.path.basename(base) + '.h'
        if not d and f.endswith('CMakeLists.txt'):
            d = 'build of ' + (os.path.dirname(f) or 'the project')
        if not d and f.startswith('tests/'):
            d = 'tests: ' + os.path.basename(base).replace('_test', '').replace('test_', '').replace('_', ' ')
        here = os.path.dirname(f) or '.'
        if here != folder:
            folder = here
            print(f'\n## {here}\n')
        print(f'- `{f}`: {d}')


if __name__ == '__main__':
    main()
