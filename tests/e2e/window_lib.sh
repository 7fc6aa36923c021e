# Helpers for end-to-end journeys of the window edition: the real binary in
# a real X server (an Xvfb of the test's own), driven by real key events
# (xdotool), its window read back (xwd) and compared with the pictures the
# renderer draws (the committed screens in docs/screens).
# A script sources this file, calls window_setup with its arguments (the
# binary and the source directory), then window_start.

set -u

WINDOW_TIMEOUT=${WINDOW_TIMEOUT:-15}  # seconds to wait for a picture
WINDOW_FAILURES=0
WINDOW_HERE=$(dirname "${BASH_SOURCE[0]}")

window_setup() {
    WINDOW_BINARY=$(realpath "$1")
    WINDOW_SOURCE=$(realpath "$2")
    WINDOW_DIR=$(mktemp -d "${TMPDIR:-/tmp}/taravelle-window.XXXXXX")
    # The program keeps its screen save files in a private folder under
    # TMPDIR: one of the test's own, to look into.
    WINDOW_TMP=$(mktemp -d "${TMPDIR:-/tmp}/taravelle-window-tmp.XXXXXX")
    WINDOW_XVFB_PID=
    WINDOW_PID=
    cp "$WINDOW_SOURCE"/data/*.DAT "$WINDOW_DIR"/
    trap window_cleanup EXIT
    local tool
    for tool in Xvfb xdotool xwd convert identify; do
        command -v "$tool" >/dev/null || { echo "FAIL - $tool is not installed"; exit 1; }
    done
    [ -x "${TARAVELLE_CLOSE_WINDOW:-}" ] || { echo "FAIL - no x11_close_window helper"; exit 1; }
    window_start_xvfb
}

# An X server on the first display number nobody uses.
window_start_xvfb() {
    local number
    for number in $(seq 90 190); do
        [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ] && continue
        Xvfb ":$number" -screen 0 1920x1200x24 -nolisten tcp >/dev/null 2>&1 &
        WINDOW_XVFB_PID=$!
        local waited=0
        while [ "$waited" -lt 100 ] && kill -0 "$WINDOW_XVFB_PID" 2>/dev/null; do
            if [ -e "/tmp/.X11-unix/X$number" ] && DISPLAY=":$number" timeout 5 xdotool getdisplaygeometry >/dev/null 2>&1; then
                export DISPLAY=":$number"
                return 0
            fi
            sleep 0.05
            waited=$((waited + 1))
        done
        kill "$WINDOW_XVFB_PID" 2>/dev/null
        wait "$WINDOW_XVFB_PID" 2>/dev/null
        WINDOW_XVFB_PID=
    done
    echo "FAIL - no X server could be started"
    exit 1
}

window_cleanup() {
    [ -n "$WINDOW_PID" ] && kill "$WINDOW_PID" 2>/dev/null
    [ -n "$WINDOW_XVFB_PID" ] && kill "$WINDOW_XVFB_PID" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$WINDOW_DIR" "$WINDOW_TMP"
}

# window_start: runs `taravelle --window` in the directory holding the issue
# data files, without sound; waits for its window.
window_start() {
    rm -f "$WINDOW_DIR/exit.status"
    (cd "$WINDOW_DIR" && env -u XDG_RUNTIME_DIR TMPDIR="$WINDOW_TMP" SDL_AUDIODRIVER=dummy "$WINDOW_BINARY" --window >"$WINDOW_DIR/output" 2>&1
     echo $? >"$WINDOW_DIR/exit.status") &
    WINDOW_PID=$!
    local waited=0
    WINDOW_ID=
    while [ -z "$WINDOW_ID" ]; do
        WINDOW_ID=$(timeout 5 xdotool search --onlyvisible --name '^Taravelle$' 2>/dev/null | head -n 1)
        [ -n "$WINDOW_ID" ] && return 0
        sleep 0.1
        waited=$((waited + 1))
        [ "$waited" -ge $((WINDOW_TIMEOUT * 10)) ] && return 1
    done
}

# window_keys KEY...: xdotool key names (Down, Return, Escape), one at a time.
window_keys() {
    local key
    for key in "$@"; do
        timeout 5 xdotool key --window "$WINDOW_ID" "$key"
        sleep 0.1
    done
}

# The window's contents now, as raw RGB bytes in $WINDOW_DIR/window.rgb;
# prints its width and height.
window_capture() {
    timeout 10 xwd -silent -id "$WINDOW_ID" >"$WINDOW_DIR/window.xwd" 2>/dev/null || return 1
    timeout 10 convert "xwd:$WINDOW_DIR/window.xwd" -depth 8 "rgb:$WINDOW_DIR/window.rgb" || return 1
    timeout 10 identify -format '%w %h' "xwd:$WINDOW_DIR/window.xwd"
}

# window_shows SCREEN.png: the window shows that committed screen (its
# 720 x 400 pixels at 4:3, letterboxed, nearest-neighbour scaled).
window_shows() {
    local size expected="$WINDOW_SOURCE/docs/screens/$1"
    size=$(window_capture) || return 1
    convert "$expected" -depth 8 "rgb:$WINDOW_DIR/expected.rgb" || return 1
    python3 "$WINDOW_HERE/window_matches.py" "$WINDOW_DIR/window.rgb" $size "$WINDOW_DIR/expected.rgb"
}

# window_wait_for SCREEN.png [SECONDS]: waits until the window shows it.
window_wait_for() {
    local screen=$1 limit=${2:-$WINDOW_TIMEOUT} start=$SECONDS
    while ! window_shows "$screen" >"$WINDOW_DIR/mismatch" 2>&1; do
        if [ $((SECONDS - start)) -ge "$limit" ]; then
            cat "$WINDOW_DIR/mismatch"
            return 1
        fi
        sleep 0.2
    done
}

# window_wait_for_exit [SECONDS]: waits until the program has ended.
window_wait_for_exit() {
    local limit=${1:-$WINDOW_TIMEOUT} waited=0
    while [ ! -s "$WINDOW_DIR/exit.status" ]; do
        sleep 0.05
        waited=$((waited + 1))
        [ "$waited" -ge $((limit * 20)) ] && return 1
    done
    WINDOW_PID=
}

window_exit_status() { cat "$WINDOW_DIR/exit.status" 2>/dev/null; }

window_gone() { ! timeout 5 xdotool search --name '^Taravelle$' >/dev/null 2>&1; }

window_close() { "$TARAVELLE_CLOSE_WINDOW" "$WINDOW_ID"; }

# No screen save file anywhere, and no private folder left behind.
window_no_save_files_left() {
    ! ls "$WINDOW_DIR" | grep -qi '\.tmp$' && [ -z "$(ls -A "$WINDOW_TMP")" ]
}

window_save_file_exists() { find "$WINDOW_TMP" "$WINDOW_DIR" -iname '*.tmp' | grep -q .; }

window_check() {
    local description=$1
    shift
    if "$@"; then
        echo "ok   - $description"
    else
        echo "FAIL - $description"
        WINDOW_FAILURES=$((WINDOW_FAILURES + 1))
    fi
}

window_equal() { [ "$1" = "$2" ] || { echo "       got '$1', wanted '$2'"; return 1; }; }

window_done() {
    if [ "$WINDOW_FAILURES" -gt 0 ]; then
        echo "--- program output:"
        cat "$WINDOW_DIR/output" 2>/dev/null
        exit 1
    fi
    exit 0
}
