#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, the whole program instrumented
# for coverage and under address and undefined-behaviour sanitizers, in a
# build directory of their own, then runs each for a bounded time starting
# from its corpus. New inputs go to a scratch directory, never into the
# sources; a crash leaves its input under <work dir>/crashes.
# Usage: run_fuzzers.sh <source dir> <work dir> <seconds each> <target>...
set -euo pipefail

source_dir="$(realpath "$1")"
work="$2"
seconds="$3"
shift 3

if ! command -v clang++ >/dev/null; then
    echo "SKIPPED: clang++ is not installed; the corpora were replayed by the fuzz_replay tests"
    exit 77
fi

mkdir -p "$work"
work="$(realpath "$work")"
build="$work/build"
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -O1 -g"
cmake -S "$source_dir" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_CXX_FLAGS="$flags" -DTARAVELLE_TOOLS=OFF -DTARAVELLE_FUZZ_BUILD=ON >/dev/null
targets=()
for target in "$@"; do targets+=("${target}_fuzz"); done
cmake --build "$build" --target "${targets[@]}" -j "$(nproc)"

status=0
for target in "$@"; do
    scratch="$work/new-inputs/$target"
    crashes="$work/crashes/$target"
    rm -rf "$scratch"
    mkdir -p "$scratch" "$crashes"
    echo "== $target: ${seconds}s"
    if ! "$build/tests/fuzz/${target}_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$crashes/" "$scratch" "$source_dir/tests/fuzz/corpus/$target"; then
        echo "FAILED: $target; inputs in $crashes" >&2
        status=1
    fi
done
exit "$status"
