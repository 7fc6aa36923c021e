#!/usr/bin/env bash
# A terminal that reads slowly (its tmux server stopped for 50 ms in every
# 60): the reader still answers the keys, and after an article has been
# opened and scrolled, the terminal ends on exactly the screen of a run at
# full speed.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1" "$2"

visible_screen() { e2e_tmux capture-pane -t journey -p -e -N | python3 "$(dirname "$0")/visible_cells.py"; }

# The main menu, the introduction pop-up, the editorial, scrolled down.
journey() {
    e2e_wait_for "Introduction" 30 || return 1
    sleep 0.5
    local key
    for key in Enter Enter Down Down Down Down Down Down Down Down; do
        e2e_keys "$key"
        sleep 0.2
    done
}

e2e_start 80 25
journey
sleep 1.5
FULL_SPEED=$(visible_screen)
e2e_stop

e2e_start 80 25
server=$(e2e_tmux display-message -p '#{pid}')
(
    while kill -STOP "$server" 2>/dev/null; do
        sleep 0.05
        kill -CONT "$server" 2>/dev/null
        sleep 0.01
    done
) &
throttle=$!
e2e_check "the journey runs through a slow terminal" journey
kill "$throttle"
wait "$throttle" 2>/dev/null
kill -CONT "$server"
sleep 1.5
same_screen() {
    local differing
    differing=$(diff <(echo "$FULL_SPEED") <(visible_screen) | grep -c '^>')
    [ "$differing" -eq 0 ] || { echo "       $differing cells differ"; return 1; }
}
e2e_check "the slow terminal ends on the full-speed run's screen" same_screen
e2e_check "that screen is the scrolled editorial" e2e_wait_for "From the Editor's Desk" 2
e2e_stop

e2e_done
