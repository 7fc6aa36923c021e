#!/usr/bin/env bash
# The README's first command: ./run, typed in any directory, builds what is
# needed and starts the reader on the bundled issue in that terminal.
# Arguments: the taravelle binary and the source directory.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1" "$2"
E2E_TIMEOUT=120  # ./run first checks the packages and the build

# e2e_start runs its program in a scratch directory: ./run must find the
# issue on its own.
E2E_BINARY="$E2E_SOURCE/run"
rm -f "$E2E_DIR"/*.DAT
e2e_start 80 25

e2e_check "the main menu appears" e2e_wait_for "Introduction"
e2e_check "it reads the bundled issue" e2e_wait_for "Interview"
e2e_keys Enter
e2e_check "the bundled issue's pop-up opens" e2e_wait_for "Member Listing"
e2e_keys Escape
sleep 0.5
e2e_keys Escape
e2e_check "the program ends" e2e_wait_for_exit
e2e_check "the closing line stays on the terminal" e2e_wait_for "Thanks for Reading Taravelle Issue #2"
e2e_check "the terminal modes are as they were" e2e_stty_unchanged
e2e_check "no screen save file is left in the issue's folder" bash -c "! ls '$E2E_SOURCE/data' | grep -qi '\.tmp$'"

e2e_done
