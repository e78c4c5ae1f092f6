#!/usr/bin/env bash
# Our operations side by side with SQLite on a generated shop of size S, M or L:
#   bench/run.sh S
# Works on a fresh clone: it installs what is missing, configures build/ (or
# CINETROVE_BUILD_DIR) when it is not yet, and builds only the benchmark and
# the program. The shop is generated once into the work directory
# (CINETROVE_BENCH_DIR, default build/bench-data) and copied afresh for every
# run. Fails when the two sides found different results in any row.
set -euo pipefail
cd "$(dirname "$0")/.."
size=${1:-S}
build=${CINETROVE_BUILD_DIR:-build}
work=${CINETROVE_BENCH_DIR:-$build/bench-data}
tools/prepare.sh compare_bench cinetrove >/dev/null
echo "machine: $(nproc) cores, $(uname -m)"
bench="$build/bench/compare_bench"
"$bench" "$size" "$work" "$(pwd)/$build/cinetrove"
# The start-up alone in a process of its own (the shop exists by now), for its
# peak memory.
"$bench" "$size" "$work" --startup
# The backup and the export of a size-M shop, beside cp of the same bytes.
"$bench" M "$work" --files
# Its members and films out to CSV files and into an empty shop, beside the
# sqlite3 shell's CSV output and .import of the same files.
"$bench" M "$work" --csv
