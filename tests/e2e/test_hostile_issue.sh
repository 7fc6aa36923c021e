#!/usr/bin/env bash
# Broken issue data files under the real binary: a truncated section, a
# folder and an unreadable file where TARV1.DAT should be each end in the
# runtime's report, which stays on the terminal; a 10 MB line and a
# 5000-line section read normally. The terminal is given back every time.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1" "$2"

ISSUE="$E2E_DIR/TARV1.DAT"
ORIGINAL="$E2E_DIR/TARV1.original"
cp "$ISSUE" "$ORIGINAL"

restore_issue() {
    rm -rf "$ISSUE"
    cp "$ORIGINAL" "$ISSUE"
}

crlf() { printf '%s\r\n' "$@"; }

# Introduction, its first entry: section 1 of TARV1.DAT.
open_first_article() {
    e2e_check "$1: the main menu shows" e2e_wait_for "Introduction"
    e2e_keys Enter
    e2e_check "$1: the introduction pop-up shows" e2e_wait_for "Editorial"
    e2e_keys Enter
}

expect_report() {
    local name=$1 message=$2
    e2e_start 80 25
    open_first_article "$name"
    e2e_check "$name: the report names the error and the module" \
        e2e_wait_for "$message in module TARV     at address"
    e2e_check "$name: it asks for a key" e2e_wait_for "Hit any key to return to system"
    e2e_keys x
    e2e_check "$name: a key ends the program" e2e_wait_for_exit
    e2e_check "$name: the exit status is 1, a failure" e2e_equal "$(e2e_exit_status)" 1
    e2e_check "$name: the report stays on the terminal" e2e_wait_for "$message in module TARV"
    e2e_check "$name: the terminal modes are as they were" e2e_stty_unchanged
    e2e_check "$name: the normal screen is back" \
        e2e_equal "$(e2e_tmux display-message -p -t journey '#{alternate_on}')" 0
    e2e_check "$name: no screen save file is left" e2e_no_save_files_left
    e2e_stop
}

crlf "~@~1" "A Title" "An Author" "06/01/95" "a body line" > "$ISSUE"
printf 'without its end' >> "$ISSUE"
expect_report "a section cut off in its body" "Input past end of file"

rm -f "$ISSUE"
mkdir "$ISSUE"
expect_report "a folder named TARV1.DAT" "Path/File access error"
restore_issue

# Root reads any file whatever its mode: run the reader as nobody then.
chmod 000 "$ISSUE"
if [ "$(id -u)" = 0 ]; then
    chmod 777 "$E2E_DIR"
    cp "$E2E_BINARY" "$E2E_DIR/taravelle"
    chmod 755 "$E2E_DIR/taravelle"
    printf '#!/bin/sh\nexec setpriv --reuid=65534 --regid=65534 --clear-groups -- %s\n' \
        "'$E2E_DIR/taravelle'" > "$E2E_DIR/as-nobody"
    chmod 755 "$E2E_DIR/as-nobody"
    real_binary=$E2E_BINARY
    E2E_BINARY="$E2E_DIR/as-nobody"
    expect_report "an unreadable TARV1.DAT" "Path/File access error"
    E2E_BINARY=$real_binary
    rm -f "$E2E_DIR/taravelle" "$E2E_DIR/as-nobody"
else
    expect_report "an unreadable TARV1.DAT" "Path/File access error"
fi
restore_issue

# A 10 MB line before the section, and a section of 5000 lines.
head -c $((10 * 1024 * 1024)) /dev/zero | tr '\0' 'x' > "$ISSUE"
printf '\r\n' >> "$ISSUE"
crlf "~@~1" "After A Long Line" "An Author" "06/01/95" >> "$ISSUE"
seq -f 'body line %g' 1 5000 | sed 's/$/\r/' >> "$ISSUE"
crlf "~@~1" >> "$ISSUE"
e2e_start 80 25
open_first_article "huge lines and sections"
e2e_check "huge lines and sections: the article opens" e2e_wait_for "After A Long Line"
e2e_check "huge lines and sections: its first lines show" e2e_wait_for "body line 12"
e2e_keys Escape
e2e_check "huge lines and sections: the pop-up is back" e2e_wait_for "Member Listing"
e2e_keys Escape Escape
e2e_check "huge lines and sections: the program ends" e2e_wait_for_exit
e2e_check "huge lines and sections: normally" e2e_wait_for "Thanks for Reading Taravelle Issue #2"
e2e_check "huge lines and sections: the terminal modes are as they were" e2e_stty_unchanged
e2e_stop

e2e_done
