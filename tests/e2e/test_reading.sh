#!/usr/bin/env bash
# Reads a small issue of the tests' own end to end in a real terminal: every
# pop-up entry, the article reader, the ANSI pages and the interview, then the
# closing screen, with no screen save file left behind.
# Arguments: the taravelle binary and the source directory.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1" "$2"
cp "$E2E_SOURCE"/tests/e2e/fixtures/reading/TARV1.DAT "$E2E_SOURCE"/tests/e2e/fixtures/reading/TARV2.DAT "$E2E_DIR"/

# One key at a time, so that an Esc is never read together with what follows.
press() {
    local key
    for key in "$@"; do
        e2e_keys "$key"
        sleep 0.15
    done
}

shows() {
    local text
    for text in "$@"; do
        e2e_wait_for "$text" || { echo "       missing '$text'"; return 1; }
    done
}

# Gives the last key time to act, then looks.
hides() {
    local text
    sleep 0.3
    for text in "$@"; do
        if e2e_screen | grep -qF -- "$text"; then
            echo "       still shows '$text'"
            return 1
        fi
    done
}

# A step: its description, the keys, then what must show and what must not.
step() {
    local description=$1 keys=() show=() hide=() list=keys argument
    shift
    for argument in "$@"; do
        case "$argument" in
            --show) list=show ;;
            --hide) list=hide ;;
            *) eval "$list+=(\"\$argument\")" ;;
        esac
    done
    [ ${#keys[@]} -gt 0 ] && press "${keys[@]}"
    e2e_check "$description" eval 'shows "${show[@]}" && hides "${hide[@]}"'
    if [ "$E2E_FAILURES" -gt 0 ]; then e2e_done; fi
}

e2e_start 80 25

step "main menu" --show "Introduction" "Reviews" "Top 5" "Interview" "Exit"

step "introduction pop-up" Enter --show "Editorial" "Contest #1" "Member Listing"
step "editorial in the article reader" Enter \
    --show "E2E Editorial Title" "Ed Itor" "1995-06-01" "Editorial line 01" "Editorial line 12" \
    --hide "Editorial line 13"
step "fifteen lines scroll three steps" Down Down Down Down \
    --show "Editorial line 04" "Editorial line 15" --hide "Editorial line 03"
step "scrolling back up" Up --show "Editorial line 03" "Editorial line 14" --hide "Editorial line 15"
step "back to the pop-up" Escape --show "Editorial" "Member Listing" --hide "E2E Editorial Title"
step "contest article" Down Enter --show "Contest Rules Title" "Con Test" "Contest body"
step "back from the contest" Escape --show "Member Listing" --hide "Contest Rules Title"
step "member listing as an ANSI page" Down Enter \
    --show "MEMBER LIST" "Alice" "Bob" "Press [ENTER] to continue"
step "Esc does not close an ANSI page" Escape --show "MEMBER LIST" "Press [ENTER] to continue"
step "Enter does" Enter --show "Editorial" "Member Listing" --hide "MEMBER LIST"
step "back to the main menu" Escape --show "Introduction" --hide "Member Listing"

step "reviews pop-up, second review" Down Enter Enter --show "Review Two Title" "Review two body"
step "third review" Escape Down Enter --show "Review Three Title" --hide "Review Two Title"
step "fourth review is an ANSI page" Escape Down Enter \
    --show "REVIEW FOUR ART" "art line two" "Press [ENTER] to continue" --hide "Review Three Title"
step "fifth review" Enter Down Enter --show "Review Five Title" --hide "REVIEW FOUR ART"
step "sixth review" Escape Down Enter --show "Review Six Title" --hide "Review Five Title"
step "reviews pop-up closed" Escape Escape --show "Introduction" --hide "Review Six Title"

step "top five, first entry from the second file" Down Enter Enter --show "Top Entry 1 Title" "Top entry 1 body"
for k in 2 3 4 5; do
    step "top five, entry $k" Escape Down Enter --show "Top Entry $k Title" --hide "Top Entry $((k - 1)) Title"
done
step "top five closed" Escape Escape --show "Introduction" --hide "Top Entry 5 Title"

step "interview, first page" Down Enter \
    --show "Taravelle Interview" "Q Interview line 01" "Q Interview line 19" "[ENTER]=More, [ESC]=Exit" \
    --hide "Interview line 20"
step "interview, rest" Enter --show "Q Interview line 25" "Press Enter to Continue" --hide "[ENTER]=More"
step "interview closed" Enter --show "Introduction" "Exit" --hide "Taravelle Interview"
step "interview left at its pause with Esc" Enter Escape --show "Introduction" --hide "Taravelle Interview"

press Escape
e2e_check "closing line" shows "Thanks for Reading Taravelle Issue #2"
e2e_check "program ended" e2e_wait_for_exit
e2e_check "exit status 0" e2e_equal "$(e2e_exit_status)" 0
e2e_check "no screen save file left" e2e_no_save_files_left
e2e_done
