#!/usr/bin/env bash
# Ctrl-C in the main menu ends the program with the terminal given back, and
# from inside a pop-up it also removes the screen save file.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1" "$2"

e2e_start 80 25
e2e_check "the main menu shows" e2e_wait_for "Introduction"
e2e_keys C-c
e2e_check "Ctrl-C ends the program" e2e_wait_for_exit
e2e_check "the exit status says interrupted" e2e_equal "$(e2e_exit_status)" 130
e2e_check "the terminal modes are as they were" e2e_stty_unchanged
e2e_check "the normal screen is back" e2e_equal "$(e2e_tmux display-message -p -t journey '#{alternate_on}')" 0
e2e_stop

e2e_start 80 25
e2e_check "the main menu shows again" e2e_wait_for "Introduction"
e2e_keys Enter
sleep 1
e2e_keys 'C-\'
e2e_check "Ctrl-\\ inside a pop-up ends the program" e2e_wait_for_exit
e2e_check "the terminal modes are as they were" e2e_stty_unchanged
e2e_check "no screen save file is left" e2e_no_save_files_left

e2e_done
