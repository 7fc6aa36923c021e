#!/usr/bin/env bash
# The window edition in a real X server, driven by real key events: the main
# menu, a pop-up and an art page look exactly as the renderer draws them, in
# a window of any shape; Esc leads to the closing line, and the program ends
# with its window gone and no screen save file left.
source "$(dirname "$0")/window_lib.sh"
window_setup "$1" "$2"

window_check "the window opens" window_start
window_check "the main menu shows after the title and the curtain" window_wait_for 02-main-menu.png
timeout 5 xdotool windowsize "$WINDOW_ID" 1200 720
window_check "a wider window shows it letterboxed at 4:3" window_wait_for 02-main-menu.png 5
timeout 5 xdotool windowsize "$WINDOW_ID" 960 720
window_keys Down Down Return
window_check "the Top 5 pop-up opens" window_wait_for 13-top-5-menu.png
window_check "the pop-up has its screen save file" window_save_file_exists
window_keys Return
window_check "number one's art page shows" window_wait_for 14-vektra-hollow-sun-9-7.png
window_keys Return
window_check "Enter goes back to the pop-up" window_wait_for 13-top-5-menu.png
window_keys Escape Up Up
window_check "Esc goes back to the main menu, Up moves its highlight" window_wait_for 02-main-menu.png
window_keys Escape
window_check "Esc in the main menu ends the program" window_wait_for_exit
window_check "the exit status is 0" window_equal "$(window_exit_status)" 0
window_check "the window is gone" window_gone
window_check "no screen save file is left" window_no_save_files_left

window_done
