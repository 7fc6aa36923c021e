#!/usr/bin/env bash
# The window edition's idle CPU, in an X server of its own (Xvfb): the main
# menu shown and left alone, then an art page with blinking text; Markdown
# rows as in BENCHMARKS.md.
# Usage: bench/window_figures.sh TARAVELLE-BINARY SOURCE-DIR
set -euo pipefail
binary=$(realpath "$1")
source_dir=$(realpath "$2")
span=10
work=$(mktemp -d "${TMPDIR:-/tmp}/taravelle-window-bench.XXXXXX")
xvfb_pid=
reader_pid=
cleanup() {
    [ -n "$reader_pid" ] && kill "$reader_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

for number in $(seq 150 250); do
    [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ] && continue
    Xvfb ":$number" -screen 0 1920x1200x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$number" ] && break; sleep 0.05; done
    export DISPLAY=":$number"
    break
done

# The first file, and a second one whose art pages blink.
cp "$source_dir/data/TARV1.DAT" "$work/"
for key in 1 2 3 4 5; do
    printf '~@~%s\r\n@ANSI@\r\n\033[5;33mBlinking yellow, as ESC[5m draws it\033[0m\r\n~@~%s\r\n' "$key" "$key"
done >"$work/TARV2.DAT"

(cd "$work" && SDL_AUDIODRIVER=dummy exec "$binary" --window >/dev/null 2>&1) &
reader_pid=$!
window=
for _ in $(seq 100); do
    window=$(timeout 5 xdotool search --onlyvisible --name '^Taravelle$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
    sleep 0.1
done
pid=$(pgrep -P "$reader_pid" -f "$binary" || echo "$reader_pid")

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
idle_percent() {
    local before after ticks
    ticks=$(getconf CLK_TCK)
    before=$(cpu_ticks)
    sleep "$span"
    after=$(cpu_ticks)
    awk -v used="$((after - before))" -v ticks="$ticks" -v span="$span" \
        'BEGIN { printf "%.2f", 100 * used / ticks / span }'
}
row() {  # measure value target
    local met
    met=$(awk -v v="$2" -v t="$3" 'BEGIN { print (v <= t) ? "yes" : "NO" }')
    echo "| $1 | $2 % | <= $3 % | $met | user and system time in 10 ms ticks, 960 x 720 window in Xvfb |"
}

sleep 5  # the title pause and the curtain
echo "| measure | value | target | met | note |"
echo "|---|---|---|---|---|"
row "window: idle CPU in the main menu, ${span} s" "$(idle_percent)" 1
for key in Down Down Return Return; do timeout 5 xdotool key --window "$window" "$key"; sleep 0.5; done
sleep 1
row "window: idle CPU with blinking text on screen, ${span} s" "$(idle_percent)" 2
