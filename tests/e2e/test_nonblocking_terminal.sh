#!/usr/bin/env bash
# A terminal that another program has left non-blocking, and that stops
# reading for a while (its tmux server stopped): no output is lost, the main
# menu ends exactly as in a clean run, and a program ended while the
# terminal is still not reading leaves the alternate screen with the cursor
# shown once the terminal reads again.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1" "$2"

# Every cell as it looks (a blank's foreground shows nowhere).
visible_screen() { e2e_tmux capture-pane -t journey -p -e -N | python3 "$(dirname "$0")/visible_cells.py"; }

NONBLOCKING="python3 -c 'import fcntl, os; fcntl.fcntl(1, fcntl.F_SETFL, fcntl.fcntl(1, fcntl.F_GETFL) | os.O_NONBLOCK)'"

# The menu as a clean run draws it, colours included.
e2e_start 80 25
e2e_check "a clean run reaches the main menu" e2e_wait_for "Introduction"
sleep 1
CLEAN=$(visible_screen)
e2e_stop

same_as_clean() {
    local differing
    differing=$(diff <(echo "$CLEAN") <(echo "$1") | grep -c '^>')
    [ "$differing" -eq 0 ] || { echo "       $differing cells differ"; return 1; }
}

tmux_server_pid() { e2e_tmux display-message -p '#{pid}'; }

wait_for_program() {
    local waited=0
    while [ -z "$(e2e_pid)" ] && [ $waited -lt 100 ]; do sleep 0.05; waited=$((waited + 1)); done
}

# The terminal stops reading during the title and the curtain.
e2e_start 80 25 xterm-256color truecolor "$NONBLOCKING"
wait_for_program
server=$(tmux_server_pid)
sleep 0.2
kill -STOP "$server"
sleep 2
kill -CONT "$server"
e2e_check "the main menu shows after the stall" e2e_wait_for "Introduction"
sleep 1
e2e_check "the main menu is the clean run's, cell for cell" same_as_clean "$(visible_screen)"

# The closing slide while the terminal is not reading: the program ends on
# its own, and its last bytes still arrive.
e2e_keys Escape
kill -STOP "$server"
sleep 2
kill -CONT "$server"
e2e_check "the program ends" e2e_wait_for_exit
e2e_check "the closing line stays on the terminal" e2e_wait_for "Thanks for Reading Taravelle Issue #2"
e2e_check "the exit status is 0" e2e_equal "$(e2e_exit_status)" 0
e2e_check "the normal screen is back" \
    e2e_equal "$(e2e_tmux display-message -p -t journey '#{alternate_on}')" 0
e2e_check "the cursor is shown" \
    e2e_equal "$(e2e_tmux display-message -p -t journey '#{cursor_flag}')" 1
e2e_stop

# Ended by a signal while the terminal is not reading and its buffer is full.
e2e_start 80 25 xterm-256color truecolor "$NONBLOCKING"
wait_for_program
program=$(e2e_pid)
server=$(tmux_server_pid)
sleep 0.2
kill -STOP "$server"
sleep 1.5
kill -TERM "$program"
sleep 0.3
kill -CONT "$server"
e2e_check "the program ends on the signal" e2e_wait_for_exit
e2e_check "the exit status says terminated" e2e_equal "$(e2e_exit_status)" 143
e2e_check "the normal screen is back" \
    e2e_equal "$(e2e_tmux display-message -p -t journey '#{alternate_on}')" 0
e2e_check "the cursor is shown" \
    e2e_equal "$(e2e_tmux display-message -p -t journey '#{cursor_flag}')" 1
e2e_stop

e2e_done
