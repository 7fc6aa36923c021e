#!/usr/bin/env bash
# The reader under the terminal types and environments it meets: each gives
# a readable screen in the right place, with the colour tier it should pick
# (read off the raw output), and gives the terminal back as it was.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1" "$2"

SGR_TIER="$(dirname "$0")/sgr_tier.py"

# Everything the program writes, straight from the pane.
record_output() {
    : > "$E2E_DIR/raw"
    e2e_tmux pipe-pane -o -t journey "cat >> '$E2E_DIR/raw'"
}

output_tier() { python3 "$SGR_TIER" < "$E2E_DIR/raw"; }

output_seven_bit() { python3 "$SGR_TIER" --seven-bit < "$E2E_DIR/raw" >/dev/null; }

# check NAME TERM COLORTERM SETUP TIER [seven-bit]
check() {
    local name=$1 term=$2 colorterm=$3 setup=$4 tier=$5 ascii=${6-}
    e2e_start 80 25 "$term" "$colorterm" "$setup"
    record_output
    e2e_check "$name: the main menu shows" e2e_wait_for "Introduction"
    sleep 0.3
    e2e_check "$name: its first entry at row 7, column 65" e2e_equal "$(e2e_text 7 65 12)" "Introduction"
    e2e_check "$name: the last entry at row 11" e2e_equal "$(e2e_text 11 69 4)" "Exit"
    e2e_check "$name: its output was recorded" grep -qF "Introduction" "$E2E_DIR/raw"
    e2e_check "$name: colours of tier '$tier'" e2e_equal "$(output_tier)" "$tier"
    if [ "$ascii" = seven-bit ]; then
        e2e_check "$name: only 7-bit bytes" output_seven_bit
    fi
    e2e_keys Escape
    e2e_check "$name: the program ends" e2e_wait_for_exit
    e2e_check "$name: the closing line stays" e2e_wait_for "Thanks for Reading Taravelle Issue #2"
    e2e_check "$name: the terminal modes are as they were" e2e_stty_unchanged
    e2e_stop
}

check "xterm-256color with COLORTERM" xterm-256color truecolor "" 24-bit
check "xterm-256color without COLORTERM" xterm-256color "" "unset COLORTERM" 256
check "screen-256color with COLORTERM" screen-256color truecolor "" 24-bit
check "screen-256color without COLORTERM" screen-256color "" "unset COLORTERM" 256
check "tmux-256color without COLORTERM" tmux-256color "" "unset COLORTERM" 256
check "linux console" linux "" "unset COLORTERM" 16
check "vt100" vt100 "" "unset COLORTERM" none
check "NO_COLOR set" xterm-256color truecolor "export NO_COLOR=1" none
check "C locale" xterm-256color truecolor "export LANG=C LC_ALL=C" 24-bit seven-bit

# Sizes: one row short gets the notice (one column short is the small
# terminal test's); a large one centres the screen.
e2e_start 80 24
e2e_check "80 x 24: the size notice" \
    e2e_wait_for "Taravelle needs a terminal of at least 80 x 25 — this one is 80 x 24"
e2e_tmux resize-window -t journey -x 80 -y 25
e2e_check "80 x 25: the main menu shows" e2e_wait_for "Introduction"
e2e_keys Escape
e2e_check "80 x 25: Esc ends the program" e2e_wait_for_exit
e2e_check "80 x 24: the terminal modes are as they were" e2e_stty_unchanged
e2e_stop

e2e_start 200 60
e2e_check "200 x 60: the main menu shows" e2e_wait_for "Introduction"
sleep 0.3
# Centred: 60 columns and 17 rows before the screen.
e2e_check "200 x 60: the first entry at row 24, column 125" e2e_equal "$(e2e_text 24 125 12)" "Introduction"
e2e_check "200 x 60: nothing left of the screen" e2e_equal "$(e2e_text 24 1 60 | tr -d ' ')" ""
e2e_keys Escape
e2e_check "200 x 60: the program ends" e2e_wait_for_exit
e2e_stop

e2e_done
