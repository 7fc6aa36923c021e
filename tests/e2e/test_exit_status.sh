#!/usr/bin/env bash
# The exit status says how the program ended: 0 after the closing screen, 1
# after a fatal error report (whose file is named with its host path on
# standard error once the terminal is given back), 128 + N when signal N
# ended it.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1" "$2"

e2e_start 80 25
e2e_check "closing: the main menu shows" e2e_wait_for "Introduction"
e2e_keys Escape
e2e_check "closing: the program ends" e2e_wait_for_exit
e2e_check "closing: exit status 0" e2e_equal "$(e2e_exit_status)" 0
e2e_stop

# The introduction's first entry, section 1, cut off in its body.
cp "$E2E_DIR/TARV1.DAT" "$E2E_WORK/TARV1.DAT"
printf '~@~1\r\nA Title\r\nAn Author\r\n06/01/95\r\na body line\r\nwithout its end' > "$E2E_DIR/TARV1.DAT"
e2e_start 80 25
e2e_check "fatal error: the main menu shows" e2e_wait_for "Introduction"
e2e_keys Enter
e2e_check "fatal error: the introduction pop-up shows" e2e_wait_for "Editorial"
sleep 1
e2e_keys Enter
e2e_check "fatal error: the report in DOS words" \
    e2e_wait_for "Input past end of file in module TARV     at address"
e2e_check "fatal error: it asks for a key" e2e_wait_for "Hit any key to return to system"
e2e_keys x
e2e_check "fatal error: a key ends the program" e2e_wait_for_exit
e2e_check "fatal error: exit status 1" e2e_equal "$(e2e_exit_status)" 1
e2e_check "fatal error: the report stays on the terminal" e2e_wait_for "Input past end of file in module TARV"
e2e_check "fatal error: the host file is named below it" \
    e2e_wait_for "taravelle: Input past end of file: $E2E_DIR/TARV1.DAT"
e2e_check "fatal error: the terminal modes are as they were" e2e_stty_unchanged
e2e_stop
cp "$E2E_WORK/TARV1.DAT" "$E2E_DIR/TARV1.DAT"

e2e_start 80 25
e2e_check "SIGTERM: the main menu shows" e2e_wait_for "Introduction"
kill -TERM "$(e2e_pid)"
e2e_check "SIGTERM: the program ends" e2e_wait_for_exit
e2e_check "SIGTERM: exit status 143" e2e_equal "$(e2e_exit_status)" 143
e2e_check "SIGTERM: the terminal modes are as they were" e2e_stty_unchanged
e2e_check "no private folder is left by any run" e2e_no_private_folder_left

e2e_done
