#!/usr/bin/env bash
# Two readers of one issue folder at the same time: each saves its screen in
# a private folder of its own, so a pop-up that one opens and closes leaves
# the other's alone, and neither leaves anything behind.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1" "$2"

# Open once its window has finished drawing and it waits for a key.
popup_open() { e2e_wait_for "Editorial" && sleep 1; }
popup_closed() {
    local waited=0
    while e2e_screen | grep -qF "Editorial"; do
        sleep 0.05
        waited=$((waited + 1))
        [ "$waited" -ge 100 ] && return 1
    done
    return 0
}
no_report() { ! e2e_screen | grep -qF "in module"; }

e2e_start 80 25
e2e_check "A: the main menu shows" e2e_wait_for "Introduction"
e2e_keys Enter
e2e_check "A: its introduction pop-up opens" popup_open

e2e_start 80 25
e2e_check "B: the main menu shows" e2e_wait_for "Introduction"
e2e_keys Enter
e2e_check "B: its introduction pop-up opens" popup_open
e2e_keys Escape
e2e_check "B: its pop-up closes" popup_closed

e2e_use_run 1
e2e_keys Escape
e2e_check "A: its pop-up closes" popup_closed
e2e_check "A: with no error report" no_report
e2e_check "A: its own menu screen is back" e2e_wait_for "Introduction"
e2e_keys Escape
e2e_check "A: the closing screen" e2e_wait_for "Thanks for Reading Taravelle Issue #2"
e2e_check "A: ends" e2e_wait_for_exit
e2e_check "A: exit status 0" e2e_equal "$(e2e_exit_status)" 0

e2e_use_run 2
e2e_keys Escape
e2e_check "B: the closing screen" e2e_wait_for "Thanks for Reading Taravelle Issue #2"
e2e_check "B: ends" e2e_wait_for_exit
e2e_check "B: exit status 0" e2e_equal "$(e2e_exit_status)" 0

e2e_check "nothing was written into the issue folder" e2e_equal "$(ls "$E2E_DIR")" "$(printf 'TARV1.DAT\nTARV2.DAT')"
e2e_check "no private folder is left" e2e_no_private_folder_left

e2e_done
