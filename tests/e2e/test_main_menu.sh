#!/usr/bin/env bash
# The reader's first journey in a real terminal: the title picture, the
# curtain, the main menu and its highlight, and the closing line left on the
# terminal with its modes as they were.
# Arguments: the taravelle binary and the source directory.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1" "$2"

WHITE="#ffffff"
LIGHT_GREY="#aaaaaa"
BLACK="#000000"
MENU=("Introduction " "  Reviews    " "   Top 5     " " Interview   " "    Exit     ")

highlighted_row() {
    local row
    for row in 7 8 9 10 11; do
        if [ "$(e2e_colours "$row" 69)" = "$WHITE $LIGHT_GREY" ]; then
            echo "$row"
            return
        fi
    done
    echo none
}

# The menu entries in normal colours, apart from the highlighted one. Column
# 69 holds a letter of every entry; the bar spans columns 65-77 whatever the
# text, and a blank cell shows only its background.
only_highlight_at() {
    local wanted=$1 row colours background
    for row in 7 8 9 10 11; do
        local text="$LIGHT_GREY $BLACK" bar=$BLACK
        [ "$row" = "$wanted" ] && text="$WHITE $LIGHT_GREY" && bar=$LIGHT_GREY
        colours=$(e2e_colours "$row" 69)
        [ "$colours" = "$text" ] || { echo "       row $row column 69: $colours"; return 1; }
        for column in 65 77; do
            background=$(e2e_colours "$row" "$column" | cut -d' ' -f2)
            [ "$background" = "$bar" ] || { echo "       row $row column $column: $background"; return 1; }
        done
    done
}

move_and_expect() {
    local key=$1 row=$2
    e2e_keys "$key"
    local waited=0
    while [ "$(highlighted_row)" != "$row" ] && [ $waited -lt 40 ]; do
        sleep 0.05
        waited=$((waited + 1))
    done
    e2e_check "$key moves the highlight to row $row" only_highlight_at "$row"
}

e2e_start 80 25

e2e_check "the title picture shows" e2e_wait_for "the text-mode e-mag" 5

# The curtain wipes the title away over a visible stretch of frames: some
# screens between the title and the menu show neither whole.
between=0
for _ in $(seq 1 200); do
    screen=$(e2e_screen)
    if grep -qF "Introduction" <<<"$screen"; then break; fi
    if ! grep -qF "the text-mode e-mag" <<<"$screen"; then between=$((between + 1)); fi
    sleep 0.02
done
e2e_check "the curtain runs between the title and the menu" test "$between" -gt 0

e2e_check "the main menu shows" e2e_wait_for "Introduction"
sleep 0.2
for i in 0 1 2 3 4; do
    row=$((7 + i))
    e2e_check "menu entry $((i + 1)) at row $row, columns 65-77" e2e_equal "$(e2e_text "$row" 65 13)" "${MENU[$i]}"
done
e2e_check "the first entry is highlighted, white on light grey" only_highlight_at 7

move_and_expect Down 8
move_and_expect Up 7
move_and_expect Up 11
move_and_expect Down 7
move_and_expect P 8
move_and_expect P 9
move_and_expect H 8
e2e_keys h p
sleep 0.3
e2e_check "small h and p do nothing" only_highlight_at 8

e2e_keys Escape
e2e_check "the program ends" e2e_wait_for_exit
e2e_check "the closing line stays on the terminal" e2e_wait_for "Thanks for Reading Taravelle Issue #2"
closing_row=$(e2e_screen | grep -nF "Thanks for Reading Taravelle Issue #2" | head -n 1 | cut -d: -f1)
e2e_check "the closing line is white" e2e_equal "$(e2e_colours "$closing_row" 1 | cut -d' ' -f1)" "$WHITE"
e2e_check "the exit status is 0" e2e_equal "$(e2e_exit_status)" 0
e2e_check "the terminal modes are as they were" e2e_stty_unchanged
e2e_check "no screen save file is left" e2e_no_save_files_left

e2e_done
