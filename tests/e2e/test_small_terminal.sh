#!/usr/bin/env bash
# A terminal smaller than 80 x 25 gets a notice until it is large enough;
# a larger one shows the screen centred. Keys typed while the notice is up
# wait, as a PC's keyboard would hold them, and act once the screen shows.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1" "$2"

e2e_start 79 25
e2e_check "a 79 x 25 terminal shows the size notice" \
    e2e_wait_for "Taravelle needs a terminal of at least 80 x 25 — this one is 79 x 25"
e2e_tmux resize-window -t journey -x 100 -y 31
e2e_check "once larger, the menu shows" e2e_wait_for "Introduction"
e2e_check "centred: the first entry at row 10, column 75" e2e_equal "$(e2e_text 10 75 12)" "Introduction"
e2e_keys Escape
e2e_check "the program ends" e2e_wait_for_exit
e2e_check "the terminal modes are as they were" e2e_stty_unchanged

e2e_stop

e2e_start 80 25
e2e_check "the main menu shows" e2e_wait_for "Introduction"
e2e_tmux resize-window -t journey -x 80 -y 24
e2e_check "made smaller, the size notice shows" e2e_wait_for "this one is 80 x 24"
e2e_keys Escape
sleep 1.5
e2e_check "Esc during the notice does not end the program" eval '[ ! -s "$(e2e_state)/stty.after" ]'
e2e_check "the notice is still up" e2e_wait_for "this one is 80 x 24" 1
e2e_tmux resize-window -t journey -x 80 -y 25
e2e_check "once large enough, the waiting Esc acts: the closing screen" \
    e2e_wait_for "Thanks for Reading Taravelle Issue #2"
e2e_check "the program ends" e2e_wait_for_exit
e2e_check "exit status 0" e2e_equal "$(e2e_exit_status)" 0
e2e_check "the terminal modes are as they were" e2e_stty_unchanged

e2e_done
