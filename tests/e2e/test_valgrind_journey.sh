#!/usr/bin/env bash
# A short journey with the real binary under valgrind's memcheck: an
# article, an ANSI art page and the closing screen, with no memory error
# and no definite leak.
E2E_TIMEOUT=${E2E_TIMEOUT:-90}  # memcheck runs the program many times slower
source "$(dirname "$0")/lib.sh"
e2e_setup "$1" "$2"

if ! command -v valgrind >/dev/null; then
    echo "SKIP: valgrind is not installed; the journey under memcheck did not run"
    exit 0
fi

LOG="$E2E_DIR/memcheck.log"
cat > "$E2E_DIR/under-memcheck" <<SCRIPT
#!/bin/sh
exec valgrind --tool=memcheck --error-exitcode=99 --leak-check=full --errors-for-leak-kinds=definite \
    --log-file='$LOG' -- '$E2E_BINARY'
SCRIPT
chmod 755 "$E2E_DIR/under-memcheck"
E2E_BINARY="$E2E_DIR/under-memcheck"

wait_then() {
    local text=$1
    shift
    e2e_check "\"$text\" shows" e2e_wait_for "$text"
    sleep 0.5
    e2e_keys "$@"
}

e2e_start 80 25
wait_then "Introduction" Enter
wait_then "Editorial" Enter
wait_then "Jinx" Down
wait_then "Jinx" Escape
wait_then "Member Listing" Escape
wait_then "Introduction" Down Down
sleep 1
e2e_keys Enter
wait_then "Hollow Sun" Enter
wait_then "Press [ENTER] to continue" Enter
wait_then "Night Ferry" Escape
wait_then "Introduction" Escape
e2e_check "the program ends" e2e_wait_for_exit
e2e_check "the closing line shows" e2e_wait_for "Thanks for Reading Taravelle Issue #2"
e2e_check "memcheck found no error (exit status 0, not 99)" e2e_equal "$(e2e_exit_status)" 0
e2e_check "memcheck's summary says 0 errors" grep -q "ERROR SUMMARY: 0 errors" "$LOG"
e2e_check "the terminal modes are as they were" e2e_stty_unchanged
[ "$E2E_FAILURES" -gt 0 ] && cat "$LOG"

e2e_done
