#!/usr/bin/env bash
# Ways out of the window edition: closing the window inside a pop-up ends the
# program as Ctrl-C does (status 130) and removes the screen save file;
# without a display, --window says so in one line and fails.
source "$(dirname "$0")/window_lib.sh"
window_setup "$1" "$2"

window_check "the window opens" window_start
window_check "the main menu shows" window_wait_for 02-main-menu.png
window_keys Return
window_check "the Introduction pop-up opens" window_wait_for 03-introduction-menu.png
window_check "the pop-up has its screen save file" window_save_file_exists
window_close
window_check "closing the window ends the program" window_wait_for_exit
window_check "the exit status says interrupted" window_equal "$(window_exit_status)" 130
window_check "the window is gone" window_gone
window_check "no screen save file is left" window_no_save_files_left

no_display() {
    local output status
    output=$(cd "$WINDOW_DIR" && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER \
        timeout 10 "$WINDOW_BINARY" --window 2>&1 </dev/null)
    status=$?
    echo "$output" | sed 's/^/       /'
    [ "$status" -ne 0 ] && [ "$status" -ne 124 ] && [ "$(echo "$output" | wc -l)" -eq 1 ] &&
        echo "$output" | grep -q "cannot open a window: no display"
}
window_check "without a display, --window fails with one line saying so" no_display

window_done
