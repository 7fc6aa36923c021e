#!/usr/bin/env bash
# The main menu's colours in terminals of 256 and of 16 colours: the
# highlight stays white on light grey and the entries light grey on black,
# with bright white never made from bold.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1" "$2"

check_tier() {
    local name=$1 term=$2 white=$3 grey=$4
    e2e_start 80 25 "$term" ""
    e2e_check "$name: the main menu shows" e2e_wait_for "Introduction"
    sleep 0.3
    e2e_check "$name: highlight white on light grey" e2e_equal "$(e2e_colours 7 69)" "$white $grey"
    e2e_check "$name: entries light grey on black" e2e_equal "$(e2e_colours 8 69)" "$grey #000000"
    e2e_check "$name: nothing bold" bash -c "! grep -qP '\\e\\[(\\d+;)*1(;\\d+)*m' <<<\"\$1\"" _ "$(e2e_screen_with_colours)"
    e2e_keys Escape
    e2e_check "$name: the program ends" e2e_wait_for_exit
    e2e_check "$name: the terminal modes are as they were" e2e_stty_unchanged
    e2e_stop
}

check_tier "256 colours" xterm-256color "#ffffff" "#a8a8a8"
check_tier "16 colours" xterm "#ffffff" "#aaaaaa"

e2e_done
