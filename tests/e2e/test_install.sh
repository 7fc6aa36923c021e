#!/usr/bin/env bash
# cmake --install into a prefix of its own, as a user installs into
# ~/.local: the binary, the issue, the manual page and the package's notes
# land where they belong; the installed program, typed in a folder holding
# no issue, opens the installed issue and ends cleanly; the manual page
# renders without a warning and documents every option --help lists.
# Arguments: the taravelle binary (in the build folder) and the source directory.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1" "$2"

BUILD=$(dirname "$E2E_BINARY")
PREFIX="$E2E_DIR/prefix with blank"
[ -f "$BUILD/cmake_install.cmake" ] || { echo "SKIP: $BUILD is not a build folder"; exit 0; }

cmake --install "$BUILD" --prefix "$PREFIX" > "$E2E_DIR/install.log" 2>&1
e2e_check "cmake --install succeeds" e2e_equal "$?" 0

# The window edition is a desktop program too: its menu entry and icon.
WINDOW=$("$E2E_BINARY" --help | grep -q -- '--window' && echo yes)
expected="./bin/taravelle "
[ -n "$WINDOW" ] && expected+="./share/applications/taravelle.desktop "
expected+="./share/doc/taravelle/changelog.gz ./share/doc/taravelle/copyright "
[ -n "$WINDOW" ] && expected+="./share/icons/hicolor/256x256/apps/taravelle.png "
expected+="./share/man/man1/taravelle.1.gz ./share/taravelle/TARV1.DAT ./share/taravelle/TARV2.DAT "
installed_files() { (cd "$PREFIX" && find . -type f | LC_ALL=C sort | tr '\n' ' '); }
e2e_check "the installed files" e2e_equal "$(installed_files)" "$expected"
if [ -n "$WINDOW" ]; then
    e2e_check "the icon is a 256 x 256 PNG" bash -c \
        "file '$PREFIX/share/icons/hicolor/256x256/apps/taravelle.png' | grep -qF 'PNG image data, 256 x 256'"
    e2e_check "the menu entry opens the window" \
        grep -qx "Exec=taravelle --window" "$PREFIX/share/applications/taravelle.desktop"
    if command -v desktop-file-validate >/dev/null; then
        e2e_check "the menu entry is valid" \
            desktop-file-validate "$PREFIX/share/applications/taravelle.desktop"
    fi
fi
e2e_check "the issue is the bundled one" cmp -s "$PREFIX/share/taravelle/TARV1.DAT" "$E2E_SOURCE/data/TARV1.DAT"
e2e_check "the binary is executable" test -x "$PREFIX/bin/taravelle"
e2e_check "the issue is readable by all" \
    e2e_equal "$(stat -c %a "$PREFIX/share/taravelle/TARV1.DAT" "$PREFIX/share/taravelle/TARV2.DAT" | tr '\n' ' ')" "644 644 "

# The installed binary finds the issue beside its own prefix, not the
# prefix the build was configured for.
e2e_check "--help names the installed issue" \
    bash -c "cd / && '$PREFIX/bin/taravelle' --help | tr '\n' ' ' | grep -qF '$PREFIX/share/taravelle.'"

# Typed by name in a folder that holds no issue.
rm -f "$E2E_DIR"/*.DAT
E2E_BINARY=taravelle
e2e_start 80 25 xterm-256color truecolor "export PATH='$PREFIX/bin':\$PATH"
e2e_check "the installed program shows the main menu" e2e_wait_for "Introduction"
e2e_keys Down Down Enter
e2e_check "the installed issue's Top 5 opens" e2e_wait_for "Hollow Sun"
# The pop-up's screen save file exists now, and not in the issue's folder,
# which a user cannot write to.
e2e_check "with a pop-up open, nothing is written in the issue's folder" \
    e2e_equal "$(ls "$PREFIX/share/taravelle" | tr '\n' ' ')" "TARV1.DAT TARV2.DAT "
e2e_keys Escape
sleep 0.3
e2e_keys Escape
e2e_check "the program ends" e2e_wait_for_exit
e2e_check "the closing line stays on the terminal" e2e_wait_for "Thanks for Reading Taravelle Issue #2"
e2e_check "exit status 0" e2e_equal "$(e2e_exit_status)" 0
e2e_check "the terminal modes are as they were" e2e_stty_unchanged
e2e_check "the installed issue's folder is as installed" \
    e2e_equal "$(ls "$PREFIX/share/taravelle" | tr '\n' ' ')" "TARV1.DAT TARV2.DAT "
e2e_stop

# The manual page: found by man under the prefix, free of groff warnings,
# and naming every option that --help lists.
PAGE="$PREFIX/share/man/man1/taravelle.1.gz"
e2e_check "man finds the page under the prefix" \
    e2e_equal "$(MANPATH="$PREFIX/share/man" man -w taravelle 2>&1)" "$PAGE"
if command -v groff >/dev/null; then
    e2e_check "groff -ww reads the page without a warning" \
        e2e_equal "$(zcat "$PAGE" | groff -ww -z -man 2>&1)" ""
    MANWIDTH=80 man -l "$PAGE" > "$E2E_DIR/page.txt" 2> "$E2E_DIR/page.err"
    e2e_check "man -l renders the page without a warning" e2e_equal "$(cat "$E2E_DIR/page.err")" ""
    for section in NAME SYNOPSIS DESCRIPTION OPTIONS KEYS ENVIRONMENT FILES "EXIT STATUS" EXAMPLES; do
        e2e_check "the page has its $section section" grep -q "^$section\$" "$E2E_DIR/page.txt"
    done
    for option in $("$PREFIX/bin/taravelle" --help | grep -oE -- '--[a-z0-9]+' | sort -u); do
        e2e_check "the page documents $option" grep -qF -- "$option" "$E2E_DIR/page.txt"
    done
    e2e_check "the page carries the program's version" \
        grep -qF "taravelle $("$PREFIX/bin/taravelle" --version | cut -d' ' -f2)" "$E2E_DIR/page.txt"
fi

e2e_done
