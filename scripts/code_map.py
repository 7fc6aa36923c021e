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
    '.clang-format': 'the C++ layout every source follows (clang-format -i)',
    '.gitignore': 'build folders and screen save files left by a crashed run',
    'CMakePresets.json': 'the release build with all tests, the sanitizer build of the unit tests, and the web edition',
    'CODE-MAP.md': 'this map',
    'docs/window.png': 'the window edition showing the main menu, for the README',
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


# What each folder is, in one line, printed above its files.
FOLDERS = {
    '.': 'the project: build, presets, the two commands, documents',
    '.ci': 'what CI runs: the README\'s test command',
    'platform': 'the emulated PC: memory, ports, video BIOS, keyboard, timer, speaker, DOS, console runtime',
    'screen': 'screen services every module uses: screen save files, pictures, scrolls, curtain, retrace wait, menu configuration',
    'screen/images': 'the four stored pictures, compiled into the program',
    'windman': 'the window manager: direct video text primitives and exploding framed windows',
    'tpal': 'the palette library: the VGA palette captured, fades, brightness levels, palette files',
    'ansi': 'the ANSI display engine: its state, window and cursor, and the escape interpreter; needs only the emulated PC',
    'issue': 'the issue: data files, section loader, article reader, the ANSI and interview viewers, copy and launch, score bar',
    'reader': 'the reader program: start-up, main menu, pop-ups, closing screen, and the one session API that runs it',
    'pixels': 'the pixel renderer: the text screen as the VGA\'s 720 x 400 picture, for every front-end that draws pixels',
    'pacing': 'the emulated clock kept in step with the wall clock, for the front-ends that run in real time',
    'replay': 'a real terminal emulator (libvterm) that terminal output is replayed into, for the tests and the benchmarks',
    'virtual_host': 'a host on a virtual clock with scripted keys, for the tests, the tools and the benchmarks',
    'term': 'the terminal front-end: the screen in a terminal, keys decoded, the terminal given back on every way out',
    'window': 'the window front-end: the pixel picture in an SDL window, keys, the speaker',
    'web': 'the web front-end: the reader compiled to WebAssembly, its picture in a canvas',
    'app': 'the taravelle program: command line, the issue folder, and main',
    'packaging': 'install rules, the manual page, the menu entry and the Debian package',
    'bench': 'benchmarks of speed, pace, output bytes and memory (bench/run.sh); never run as tests',
    'cmake': 'build helpers',
    'data': 'the issue itself: its two data files (built from data/src)',
    'docs': 'documents and screenshots',
    'scripts': 'project scripts: dependencies, this map, the layer check',
    'tests': 'the tests, one folder per layer or library; e2e drives the real programs',
    'tools': 'authoring tools: issue, section and picture builders, screenshots, PNGs, fonts, icon, art',
}


def main():
    files = subprocess.check_output(['git', 'ls-files'], text=True).split()
    found = {f: opening_comment(f) for f in files}
    print('# Code map\n')
    print('One line per folder saying what it is, then its files. Made by `scripts/code_map.py`')
    print('from each file\'s opening comment; a header and its source share one line; content')
    print('folders (data/src, screen/images/src, docs/screens, test fixtures and corpora) are listed as folders.')
    groups = {}
    for f in files:
        skipped = SKIP.match(f)
        if skipped:
            top = skipped.group(1).rstrip('/')
            groups.setdefault(os.path.dirname(top) or '.', {})[top + '/'] = (
                'sources and material, see the README of the part that uses them')
            continue
        base, ext = os.path.splitext(f)
        if ext == '.cpp' and base + '.h' in found:
            continue  # listed with its header
        d = FIXED.get(f) or found.get(f, '')
        name = f'`{f}`'
        if ext == '.h' and base + '.cpp' in found:
            name = f'`{f}`, `{os.path.basename(base)}.cpp`'
            d = d or found.get(base + '.cpp', '')
        if not d and f.endswith('CMakeLists.txt'):
            d = 'build of ' + (os.path.dirname(f) or 'the project')
        if not d and f.startswith('tests/'):
            d = 'tests: ' + os.path.basename(base).replace('_test', '').replace('_', ' ')
        groups.setdefault(os.path.dirname(f) or '.', {})[name] = d
    for folder in sorted(groups, key=lambda g: (g != '.', g)):
        about = FOLDERS.get(folder) or FOLDERS.get(folder.split('/')[0], '')
        print(f'\n## {folder}\n')
        if about and folder in FOLDERS:
            print(f'{about[0].upper()}{about[1:]}.\n')
        for name, d in groups[folder].items():
            print(f'- {name}: {d}' if not name.endswith('/`') else f'- {name}: {d}')


if __name__ == '__main__':
    main()
