#!/usr/bin/env bash
# Builds the benchmarks and the reader in a release build of their own and
# prints one table of figures (Markdown, as in BENCHMARKS.md).
# Usage: bench/run.sh [ansi|loader|pixels|output|journey|reader|web|window]
# (every group but web and window by default; window needs Xvfb and xdotool)
# BENCH_BUILD_DIR names the build directory (default: build-bench); the web
# group builds the web preset and measures it in headless Chromium.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(dirname "$here")"

if [[ "${1:-}" == "web" ]]; then
  cd "$root"
  cmake --preset web >/dev/null
  cmake --build --preset web -j "$(nproc)" >/dev/null
  exec python3 "$here/web_figures.py" "$root/build-web/site"
fi
build="${BENCH_BUILD_DIR:-$root/build-bench}"

# Warnings are errors in the regular builds; GCC 12 at -O3 also warns
# falsely inside std::string (-Wrestrict), which must not stop a benchmark.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARAVELLE_BENCH=ON \
    -DBUILD_TESTING=OFF -DTARAVELLE_TOOLS=OFF -DTARAVELLE_WERROR=OFF >/dev/null
cmake --build "$build" --target taravelle taravelle_bench -j 2 >/dev/null

if [[ "${1:-}" == "window" ]]; then
  exec "$here/window_figures.sh" "$build/taravelle" "$root"
fi

cpu="$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//')"
echo "Measured on ${cpu:-an unknown CPU}, $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)."
echo
"$build/bench/taravelle_bench" "$root" "$build/taravelle" "$@"
