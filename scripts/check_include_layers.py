#!/usr/bin/env python3
"""Fails when a source file includes a header from a layer above its own.

The layer map below is the one place that says which folder may include
which; the build's per-library include roots enforce the same thing at
compile time. Usage: check_include_layers.py ROOT [FILE...]; without files,
every .cpp and .h tracked under ROOT (or found there) is checked.
"""
import os
import re
import subprocess
import sys

# Each folder and the folders directly below it; what those may include,
# it may include too.
LAYERS = {
    'platform': [],                             # the emulated PC
    'screen': ['platform'],                     # screen services
    'windman': ['screen'],                      # text primitives and windows
    'tpal': ['platform'],                       # palette library
    'ansi': ['platform'],                       # ANSI display engine
    'issue': ['ansi', 'screen'],                # issue files, loader, article reader, viewers
    'reader': ['issue', 'windman', 'tpal'],     # the reader program and its session API
    'pixels': ['platform'],                     # text screen to pixels
    'virtual_host': ['platform'],               # a host on a virtual clock
    'replay': ['term'],                         # terminal output replayed into libvterm
    'pacing': ['platform'],                     # the emulated clock in step with the wall clock
    'term': ['pacing'],                         # the terminal front-end
    'window': ['pixels', 'pacing'],             # the window front-end
    'web': ['reader', 'pixels', 'pacing'],      # the web edition
    'app': ['reader', 'term', 'window'],        # the taravelle program
    'tools': ['reader', 'pixels', 'term', 'virtual_host'],
    'bench': ['reader', 'pixels', 'replay', 'virtual_host', 'tests'],
    'tests': ['reader', 'pixels', 'replay', 'window', 'virtual_host', 'tools', 'app', 'web'],
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+)/')


def reachable(folder):
    seen = set()
    stack = [folder]
    while stack:
        for below in LAYERS[stack.pop()]:
            if below not in seen:
                seen.add(below)
                stack.append(below)
    return seen


def source_files(root):
    try:
        listed = subprocess.run(['git', '-C', root, 'ls-files', '*.cpp', '*.h'],
                                capture_output=True, text=True, check=True).stdout.split()
        if listed:
            return listed
    except (OSError, subprocess.CalledProcessError):
        pass
    found = []
    for directory, _, names in os.walk(root):
        for name in names:
            if name.endswith(('.cpp', '.h')):
                found.append(os.path.relpath(os.path.join(directory, name), root))
    return found


def check(root, files):
    faults = []
    for path in files:
        folder = path.split('/', 1)[0]
        if '/' not in path:
            continue
        if folder not in LAYERS:
            faults.append(f'{path}: folder "{folder}" is not in the layer map of {__file__}')
            continue
        allowed = reachable(folder) | {folder}
        with open(os.path.join(root, path), encoding='utf-8', errors='replace') as source:
            for number, line in enumerate(source, 1):
                match = INCLUDE.match(line)
                if match and match.group(1) in LAYERS and match.group(1) not in allowed:
                    faults.append(f'{path}:{number}: includes "{match.group(1)}/", '
                                  f'which "{folder}" may not reach')
    return faults


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    root = sys.argv[1]
    faults = check(root, sys.argv[2:] or source_files(root))
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
