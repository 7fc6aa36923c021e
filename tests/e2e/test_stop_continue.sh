#!/usr/bin/env bash
# Stopped from outside (SIGSTOP, which no handler sees) while the main menu
# shows, then brought back with fg in an interactive shell: the shell has put
# the terminal back into line mode and written over the screen meanwhile, so
# the program must take its modes again, repaint, and read keys at once.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1" "$2"

E2E_RUNS=$((E2E_RUNS + 1))
E2E_RUN=$E2E_RUNS
STATE=$(e2e_state)
mkdir -p "$STATE"
e2e_tmux -f /dev/null new-session -d -s journey -x 80 -y 25 \
    "cd '$E2E_DIR' && env -u XDG_RUNTIME_DIR TMPDIR='$E2E_TMP' TERM=xterm-256color COLORTERM=truecolor LANG=C.UTF-8 LC_ALL=C.UTF-8 PS1='ready\$ ' bash --norc --noprofile -i"
e2e_tmux set-option -t journey status off >/dev/null
e2e_check "the shell is ready" e2e_wait_for 'ready$'
e2e_keys "stty -g > '$STATE/stty.before'; '$E2E_BINARY'" Enter
e2e_check "the main menu shows" e2e_wait_for "Introduction"

kill -STOP "$(e2e_pid)"
e2e_check "the shell reports the job stopped" e2e_wait_for "Stopped"
e2e_keys fg Enter

menu_back_whole() { e2e_wait_for "Introduction" && ! e2e_screen | grep -qE "Stopped|^fg"; }
e2e_check "after fg the menu is back, the shell's lines painted over" menu_back_whole
e2e_keys Enter
e2e_check "keys act at once: Enter opens the introduction pop-up" e2e_wait_for "Editorial"
e2e_keys Escape
sleep 0.5
e2e_keys Escape
e2e_check "Esc, Esc: the closing screen" e2e_wait_for "Thanks for Reading Taravelle Issue #2"
e2e_check "the shell's prompt is back" e2e_wait_for 'ready$'
e2e_keys "echo \$? > '$STATE/exit.status'; stty -g > '$STATE/stty.after'" Enter
e2e_check "the program has ended" e2e_wait_for_exit
e2e_check "the exit status is 0" e2e_equal "$(e2e_exit_status)" 0
e2e_check "the terminal modes are as they were" e2e_stty_unchanged

e2e_done
