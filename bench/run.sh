#!/usr/bin/env bash
# Our operations side by side with SQLite on a generated shop of size S, M or L:
#   bench/run.sh S
# Assumes ./test.sh has configured build/ (or CINETROVE_BUILD_DIR). The shop is
# generated once into the work directory (CINETROVE_BENCH_DIR, default
# build/bench-data) and copied afresh for every run.
set -euo pipefail
cd "$(dirname "$0")/.."
size=${1:-S}
build=${CINETROVE_BUILD_DIR:-build}
work=${CINETROVE_BENCH_DIR:-$build/bench-data}
cmake --build "$build" --target compare_bench >/dev/null
bench="$build/bench/compare_bench"
"$bench" "$size" "$work"
# The start-up alone in a process of its own (the shop exists by now), for its
# peak memory.
"$bench" "$size" "$work" --startup
