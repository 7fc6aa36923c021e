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
    # The runs' scripts and records, and the place where the program makes
    # its private folder (TMPDIR), apart from the issue folder.
    E2E_WORK=$(mktemp -d "${TMPDIR:-/tmp}/taravelle-e2e-work.XXXXXX")
    E2E_TMP="$E2E_WORK/tmp"
    mkdir -p "$E2E_TMP"
    chmod 755 "$E2E_WORK"
    chmod 1777 "$E2E_TMP"
    E2E_RUNS=0
    E2E_RUN=0
    cp "$E2E_SOURCE"/data/*.DAT "$E2E_DIR"/
    trap e2e_cleanup EXIT
    command -v tmux >/dev/null || { echo "SKIP: tmux is not installed"; exit 0; }
}

e2e_cleanup() {
    local run
    for run in $(seq 1 "$E2E_RUNS"); do tmux -L "taravelle-e2e-$$-$run" kill-server 2>/dev/null; done
    chmod -R u+w "$E2E_DIR" 2>/dev/null
    rm -rf "$E2E_DIR" "$E2E_WORK"
}

# Each run has a tmux server of its own, apart from any the user has. The
# helpers act on the latest run, or on the one chosen with e2e_use_run N.
e2e_tmux() { tmux -L "taravelle-e2e-$$-$E2E_RUN" "$@"; }
e2e_use_run() { E2E_RUN=$1; }
e2e_state() { echo "$E2E_WORK/run$E2E_RUN"; }

e2e_stop() { e2e_tmux kill-server 2>/dev/null; }

# e2e_start COLUMNS ROWS [TERM [COLORTERM [SETUP [LAUNCHER]]]]: runs the
# program in a fresh tmux window of that size, in a directory holding the
# issue data files. SETUP is shell code run just before it (unset or export
# variables); LAUNCHER is a command the program is run through (setpriv ...).
# E2E_ARGS, when set, is the program's command line, as shell words.
# The terminal modes are saved before and after, with the exit status.
e2e_start() {
    local columns=$1 rows=$2 term=${3:-xterm-256color} colorterm=${4-truecolor} setup=${5-}
    local launcher=${6-}
    E2E_RUNS=$((E2E_RUNS + 1))
    E2E_RUN=$E2E_RUNS
    local state
    state=$(e2e_state)
    mkdir -p "$state"
    # The shell survives Ctrl-C and Ctrl-\ (a trap, unlike an ignored signal,
    # is not inherited) to record how the program ended.
    cat > "$state/run.sh" <<SCRIPT
trap : INT QUIT
cd '$E2E_DIR'
unset XDG_RUNTIME_DIR
export TMPDIR='$E2E_TMP'
stty -g > '$state/stty.before'
$setup
$launcher '$E2E_BINARY' ${E2E_ARGS-}
echo \$? > '$state/exit.status'
stty -g > '$state/stty.after'
exec sleep 3600
SCRIPT
    e2e_tmux -f /dev/null new-session -d -s journey -x "$columns" -y "$rows" \
        "env TERM='$term' COLORTERM='$colorterm' LANG=C.UTF-8 LC_ALL=C.UTF-8 bash --norc '$state/run.sh'"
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
    while [ ! -s "$(e2e_state)/stty.after" ]; do
        sleep 0.05
        waited=$((waited + 1))
        [ "$waited" -ge $((limit * 20)) ] && return 1
    done
    return 0
}

e2e_exit_status() { cat "$(e2e_state)/exit.status" 2>/dev/null; }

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

e2e_stty_unchanged() { cmp -s "$(e2e_state)/stty.before" "$(e2e_state)/stty.after"; }

e2e_no_save_files_left() { ! ls "$E2E_DIR" | grep -qi '\.tmp$'; }

# No private folder of any run is left where the program makes them.
e2e_no_private_folder_left() { [ -z "$(ls -A "$E2E_TMP")" ]; }

e2e_done() {
    if [ "$E2E_FAILURES" -gt 0 ]; then
        echo "--- screen at the end:"
        e2e_screen
        exit 1
    fi
    exit 0
}
