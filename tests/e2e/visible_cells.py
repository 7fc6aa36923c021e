"""Reads a tmux capture with colours (capture-pane -e) on standard input and
prints what each cell looks like, one cell a line: row, column, character,
foreground and background. A blank shows no foreground, so none is printed
for it: two screens that look the same print the same."""
import sys

from sgr_at import cells, show


def main():
    sys.stdin.reconfigure(encoding="utf-8", errors="replace")
    for row, column, character, fg, bg in cells(sys.stdin.read().split("\n")):
        shown = "" if character == " " else show(fg)
        print(row, column, character, shown, show(bg))


main()
