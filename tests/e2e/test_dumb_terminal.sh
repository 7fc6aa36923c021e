#!/usr/bin/env bash
# A terminal that cannot position the cursor (TERM=dumb) is refused with one
# line and a non-zero exit status, before anything else is written to it.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1" "$2"

# The program starts a moment after the output is being recorded.
e2e_start 80 25 dumb "" "unset COLORTERM; sleep 0.5"
: > "$E2E_WORK/raw"
e2e_tmux pipe-pane -o -t journey "cat >> '$E2E_WORK/raw'"
e2e_check "the program ends" e2e_wait_for_exit
e2e_check "with exit status 1" e2e_equal "$(e2e_exit_status)" 1
e2e_check "saying why" e2e_wait_for "taravelle: the terminal type 'dumb' cannot position the cursor"
sleep 0.2
e2e_check "its output was recorded" grep -qF "taravelle:" "$E2E_WORK/raw"
e2e_check "no escape sequence was sent" eval '! grep -q $'"'"'\x1b'"'"' "$E2E_WORK/raw"'
e2e_check "one line was written" e2e_equal "$(tr -d '\r' < "$E2E_WORK/raw" | grep -c .)" 1
e2e_check "the terminal modes are as they were" e2e_stty_unchanged

e2e_done
