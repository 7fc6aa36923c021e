#!/usr/bin/env bash
# An issue folder the user cannot write (a read-only copy, an installed
# issue): run as nobody on a folder of root's with mode 555, the reader goes
# through a pop-up, an article and out as it would anywhere, and leaves the
# folder as it was.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1" "$2"

if [ "$(id -u)" != 0 ]; then
    echo "SKIP: running as another user (nobody) needs root"
    exit 0
fi

# nobody reaches the program and the issue, but may write neither.
cp "$E2E_BINARY" "$E2E_WORK/taravelle"
chmod 755 "$E2E_WORK/taravelle"
E2E_BINARY="$E2E_WORK/taravelle"
chmod 444 "$E2E_DIR"/*.DAT
chmod 555 "$E2E_DIR"
listing() { ls -l --time-style=full-iso "$E2E_DIR"; stat -c '%y' "$E2E_DIR"; }
listing_before=$(listing)

e2e_start 80 25 xterm-256color truecolor "" "setpriv --reuid=65534 --regid=65534 --clear-groups --"
e2e_check "the main menu shows" e2e_wait_for "Introduction"
e2e_keys Enter
e2e_check "the introduction pop-up opens" e2e_wait_for "Editorial"
e2e_keys Enter
e2e_check "the editorial opens" e2e_wait_for "From the Editor's Desk"
sleep 1
e2e_keys Escape
sleep 0.5
e2e_keys Escape
sleep 0.5
e2e_keys Escape
e2e_check "the closing screen" e2e_wait_for "Thanks for Reading Taravelle Issue #2"
e2e_check "the program ends" e2e_wait_for_exit
e2e_check "with no access error" eval '! e2e_screen | grep -qF "access error"'
e2e_check "exit status 0" e2e_equal "$(e2e_exit_status)" 0
e2e_check "the issue folder is as it was" e2e_equal "$(listing)" "$listing_before"
e2e_check "no private folder is left" e2e_no_private_folder_left

e2e_done
