#!/usr/bin/env bash
# The command line of the real binary: --help, --version, usage errors and
# unusable issue folders answer without a terminal and never touch one, with
# the documented exit statuses; the options that change the screen change it,
# with the issue read from a folder given on the command line.
# Arguments: the taravelle binary and the source directory.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1" "$2"

TRY="Try 'taravelle --help' for more information."
VERSION=$(sed -n 's/^project(taravelle VERSION \([0-9.]*\).*/\1/p' "$E2E_SOURCE/CMakeLists.txt")

ISSUE="$E2E_DIR/issue dir"   # a blank in the name, passed as one argument
mkdir -p "$ISSUE" "$E2E_DIR/only-first" "$E2E_DIR/only-second" "$E2E_DIR/lower" "$E2E_DIR/empty"
mv "$E2E_DIR"/TARV1.DAT "$E2E_DIR"/TARV2.DAT "$ISSUE"/
cp "$ISSUE/TARV1.DAT" "$E2E_DIR/only-first/"
cp "$ISSUE/TARV2.DAT" "$E2E_DIR/only-second/"
cp "$ISSUE/TARV1.DAT" "$E2E_DIR/lower/tarv1.dat"
cp "$ISSUE/TARV2.DAT" "$E2E_DIR/lower/tarv2.dat"

# run ARGS...: runs the binary in the scratch folder (which holds no issue)
# with no terminal; leaves status, out and err.
run() {
    (cd "$E2E_DIR" && "$E2E_BINARY" "$@" </dev/null >"$E2E_DIR/out" 2>"$E2E_DIR/err")
    status=$?
}

# expect NAME STATUS STDOUT-FIRST-LINE STDERR -- ARGS...
expect() {
    local name=$1 want_status=$2 want_out=$3 want_err=$4
    shift 5
    run "$@"
    e2e_check "$name: exit status $want_status" e2e_equal "$status" "$want_status"
    e2e_check "$name: standard output" e2e_equal "$(head -n 1 "$E2E_DIR/out")" "$want_out"
    e2e_check "$name: standard error" e2e_equal "$(cat "$E2E_DIR/err")" "$want_err"
}

USAGE="Usage: taravelle [OPTION]... [ISSUE-DIR]"
expect "--help" 0 "$USAGE" "" -- --help
expect "-h" 0 "$USAGE" "" -- -h
expect "--help after other options" 0 "$USAGE" "" -- --ascii --colors=16 --help
expect "--version" 0 "taravelle $VERSION" "" -- --version
expect "-V" 0 "taravelle $VERSION" "" -- -V
expect "an abbreviated --version" 0 "taravelle $VERSION" "" -- --vers
expect "an unknown long option" 2 "" "taravelle: unrecognized option '--bogus'
$TRY" -- --bogus
expect "an unknown short option" 2 "" "taravelle: invalid option -- 'x'
$TRY" -- -x
expect "a bad colour mode" 2 "" "taravelle: invalid argument 'blue' for '--colors' (24bit, 256, 16 or mono)
$TRY" -- --colors=blue
expect "--colors without its mode" 2 "" "taravelle: option '--colors' requires an argument
$TRY" -- --colors
expect "--ascii with a value" 2 "" "taravelle: option '--ascii' doesn't allow an argument
$TRY" -- --ascii=yes
expect "two issue folders" 2 "" "taravelle: extra operand 'b'
$TRY" -- a b
expect "a usage error before --help" 2 "" "taravelle: invalid option -- 'x'
$TRY" -- -x --help
expect "a missing issue folder" 1 "" \
    "taravelle: cannot open issue folder 'missing': No such file or directory" -- missing
expect "a file for an issue folder" 1 "" \
    "taravelle: issue folder 'only-first/TARV1.DAT' is not a folder" -- only-first/TARV1.DAT
expect "a folder with only TARV1.DAT" 1 "" \
    "taravelle: issue folder 'only-first' holds no TARV2.DAT" -- only-first
expect "a folder with only TARV2.DAT" 1 "" \
    "taravelle: issue folder 'only-second' holds no TARV1.DAT" -- only-second
expect "a folder without the issue" 1 "" \
    "taravelle: issue folder 'empty' holds neither TARV1.DAT nor TARV2.DAT" -- empty
expect "a good folder, but no terminal" 1 "" \
    "taravelle: Taravelle needs a terminal: standard input and output must not be redirected" \
    -- --colors=mono "$ISSUE"

# An unreadable folder: root reads every folder, so run as nobody then.
chmod 711 "$E2E_DIR"
mkdir "$E2E_DIR/closed"
cp "$ISSUE"/*.DAT "$E2E_DIR/closed/"
chmod 000 "$E2E_DIR/closed"
as_user=()
[ "$(id -u)" = 0 ] && as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
(cd "$E2E_DIR" && "${as_user[@]}" "$E2E_BINARY" closed </dev/null >"$E2E_DIR/out" 2>"$E2E_DIR/err")
e2e_check "an unreadable issue folder: exit status 1" e2e_equal "$?" 1
e2e_check "an unreadable issue folder: the reason" e2e_equal "$(cat "$E2E_DIR/err")" \
    "taravelle: cannot read issue folder 'closed': Permission denied"
chmod 755 "$E2E_DIR/closed"

# Whatever is refused leaves a terminal untouched: not one escape sequence
# is written to it.
untouched() {
    local want=$1 output
    shift
    output=$(cd "$E2E_DIR" && script -qec "'$E2E_BINARY' $*" /dev/null)
    local code=$?
    [ "$code" = "$want" ] || { echo "       exit status $code"; return 1; }
    if grep -q $'\e' <<<"$output"; then echo "       escape sequences written"; return 1; fi
}
if command -v script >/dev/null; then
    e2e_check "an unknown option in a terminal: untouched, status 2" untouched 2 --bogus
    e2e_check "a bad value in a terminal: untouched, status 2" untouched 2 --colors=8
    e2e_check "a missing folder in a terminal: untouched, status 1" untouched 1 missing
fi

# The options that change the screen, on the issue in the folder given (the
# program runs in the scratch folder, which holds none).
SGR_TIER="$(dirname "$0")/sgr_tier.py"
record_output() {
    : > "$E2E_DIR/raw"
    e2e_tmux pipe-pane -o -t journey "cat >> '$E2E_DIR/raw'"
}

# journey NAME TIER ARGS [COLORTERM [SETUP]]
journey() {
    local name=$1 tier=$2
    E2E_ARGS=$3
    e2e_start 80 25 xterm-256color "${4-truecolor}" "${5-}"
    record_output
    e2e_check "$name: the main menu shows" e2e_wait_for "Introduction"
    e2e_keys Enter
    e2e_check "$name: the issue's pop-up opens" e2e_wait_for "Member Listing"
    e2e_check "$name: colours of tier '$tier'" \
        e2e_equal "$(python3 "$SGR_TIER" < "$E2E_DIR/raw")" "$tier"
    if [ "$name" = "--ascii" ]; then
        e2e_check "$name: only 7-bit bytes in a UTF-8 terminal" \
            python3 "$SGR_TIER" --seven-bit < "$E2E_DIR/raw" >/dev/null
    fi
    e2e_keys Escape
    sleep 0.3
    e2e_keys Escape
    e2e_check "$name: the program ends" e2e_wait_for_exit
    e2e_check "$name: exit status 0" e2e_equal "$(e2e_exit_status)" 0
    e2e_check "$name: the closing line stays" e2e_wait_for "Thanks for Reading Taravelle Issue #2"
    e2e_check "$name: the terminal modes are as they were" e2e_stty_unchanged
    e2e_check "$name: nothing written in the issue folder" \
        e2e_equal "$(ls "$ISSUE" | tr '\n' ' ')" "TARV1.DAT TARV2.DAT "
    e2e_stop
}

journey "an issue folder" 24-bit "'$ISSUE'"
journey "--colors=16 beside COLORTERM=truecolor" 16 "--colors=16 '$ISSUE'"
journey "--colors 256 after the folder" 256 "'$ISSUE' --colors 256"
journey "--colors=24bit beside NO_COLOR" 24-bit "--colors=24bit '$ISSUE'" truecolor "export NO_COLOR=1"
journey "--colors=mono" none "--colors=mono '$ISSUE'"
journey "--ascii" 24-bit "--ascii '$ISSUE'"
journey "names in small letters" 24-bit "lower"

e2e_done
