# Helpers for end-to-end journeys: the real binary in a real terminal (tmux).
# A script sources this file, calls e2e_setup with its two arguments (the
# binary and the source directory), starts the program with e2e_start and
# reads the screen back with the functions below. Rows and columns are 1-based.

set -u

E2E_TIMEOUT=${E2E_TIMEOUT:-10}   # seconds to wait for a screen to appear
E2E_FAILURES=0

e2e_setup() {
    E2E_BINARY=$(realpath "$1")
    E2E_SOURCE=$(realpath "$2")
    E2E_DIR=$(mktemp -d "${TMPDIR:-/tmp}/taravelle-e2e.XXXXXX")
    E2E_RUNS=0
    cp "$E2E_SOURCE"/data/*.DAT "$E2E_DIR"/
    trap e2e_cleanup EXIT
    command -v tmux >/dev/null || { echo "SKIP: tmux is not installed"; exit 0; }
}

e2e_cleanup() {
    local run
    for run in $(seq 1 "$E2E_RUNS"); do tmux -L "taravelle-e2e-$$-$run" kill-server 2>/dev/null; done
    rm -rf "$E2E_DIR"
}

# Each run has a tmux server of its own, apart from any the user has.
e2e_tmux() { tmux -L "taravelle-e2e-$$-$E2E_RUNS" "$@"; }

e2e_stop() { e2e_tmux kill-server 2>/dev/null; }

# e2e_start COLUMNS ROWS [TERM [COLORTERM [SETUP]]]: runs the program in a
# fresh tmux window of that size, in a directory holding the issue data
# files. SETUP is shell code run just before it (unset or export variables).
# E2E_ARGS, when set, is the program's command line, as shell words.
# The terminal modes are saved before and after, with the exit status.
e2e_start() {
    local columns=$1 rows=$2 term=${3:-xterm-256color} colorterm=${4-truecolor} setup=${5-}
    rm -f "$E2E_DIR"/stty.before "$E2E_DIR"/stty.after "$E2E_DIR"/exit.status
    # The shell survives Ctrl-C and Ctrl-\ (a trap, unlike an ignored signal,
    # is not inherited) to record how the program ended.
    cat > "$E2E_DIR/run.sh" <<SCRIPT
trap : INT QUIT
cd '$E2E_DIR'
stty -g > stty.before
$setup
'$E2E_BINARY' ${E2E_ARGS-}
echo \$? > exit.status
stty -g > stty.after
exec sleep 3600
SCRIPT
    E2E_RUNS=$((E2E_RUNS + 1))
    e2e_tmux -f /dev/null new-session -d -s journey -x "$columns" -y "$rows" \
        "env TERM='$term' COLORTERM='$colorterm' LANG=C.UTF-8 LC_ALL=C.UTF-8 bash --norc '$E2E_DIR/run.sh'"
    e2e_tmux set-option -t journey status off >/dev/null
    e2e_tmux resize-window -t journey -x "$columns" -y "$rows" 2>/dev/null
}

# e2e_keys KEY...: tmux key names (Up, Down, Escape, Enter, C-c) or text.
e2e_keys() { e2e_tmux send-keys -t journey "$@"; }

e2e_screen() { e2e_tmux capture-pane -t journey -p 2>/dev/null; }
e2e_screen_with_colours() { e2e_tmux capture-pane -t journey -p -e 2>/dev/null; }

# e2e_text ROW COLUMN LENGTH: the characters shown there.
e2e_text() {
    e2e_screen | python3 -c '
import sys
sys.stdin.reconfigure(encoding="utf-8", errors="replace")
row, column, length = (int(a) for a in sys.argv[1:4])
lines = sys.stdin.read().split("\n")
line = lines[row - 1] if row <= len(lines) else ""
print(line.ljust(column - 1 + length)[column - 1:column - 1 + length])' "$1" "$2" "$3"
}

# e2e_colours ROW COLUMN: "foreground background" of that cell as #rrggbb.
e2e_colours() {
    e2e_screen_with_colours | python3 "$(dirname "${BASH_SOURCE[0]}")/sgr_at.py" "$1" "$2"
}

# e2e_wait_for TEXT [SECONDS]: waits until the screen shows TEXT.
e2e_wait_for() {
    local text=$1 limit=${2:-$E2E_TIMEOUT} waited=0
    while ! e2e_screen | grep -qF -- "$text"; do
        sleep 0.05
        waited=$((waited + 1))
        [ "$waited" -ge $((limit * 20)) ] && return 1
    done
    return 0
}

# e2e_wait_for_exit [SECONDS]: waits until the program has ended.
e2e_wait_for_exit() {
    local limit=${1:-$E2E_TIMEOUT} waited=0
    while [ ! -s "$E2E_DIR/stty.after" ]; do
        sleep 0.05
        waited=$((waited + 1))
        [ "$waited" -ge $((limit * 20)) ] && return 1
    done
    return 0
}

e2e_exit_status() { cat "$E2E_DIR/exit.status" 2>/dev/null; }

# The program's process id, while it runs.
e2e_pid() {
    local shell
    shell=$(e2e_tmux list-panes -t journey -F '#{pane_pid}')
    pgrep -P "$shell" -f "$E2E_BINARY" | head -n 1
}

e2e_check() {
    local description=$1
    shift
    if "$@"; then
        echo "ok   - $description"
    else
        echo "FAIL - $description"
        E2E_FAILURES=$((E2E_FAILURES + 1))
    fi
}

e2e_equal() { [ "$1" = "$2" ] || { echo "       got '$1', wanted '$2'"; return 1; }; }

e2e_stty_unchanged() { cmp -s "$E2E_DIR/stty.before" "$E2E_DIR/stty.after"; }

e2e_no_save_files_left() { ! ls "$E2E_DIR" | grep -qi '\.tmp$'; }

e2e_done() {
    if [ "$E2E_FAILURES" -gt 0 ]; then
        echo "--- screen at the end:"
        e2e_screen
        exit 1
    fi
    exit 0
}
