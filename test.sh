#!/usr/bin/env bash
# Builds what changed and runs the whole test suite; then builds the same
# suite with AddressSanitizer and UndefinedBehaviorSanitizer (in
# build-sanitize/) and runs it again, failing on any report; then, when clang
# is installed, runs each fuzz target for a few seconds (tools/fuzz.sh).
# CINETROVE_QUICK=1 stops after the first run, for a quick look while working.
set -euo pipefail
cd "$(dirname "$0")"
jobs=${CINETROVE_JOBS:-$(nproc)}
tools/prepare.sh
(cd "${CINETROVE_BUILD_DIR:-build}" && ctest --output-on-failure -j"$jobs")
[ "${CINETROVE_QUICK:-0}" = 1 ] && exit 0

sanitize=${CINETROVE_SANITIZE_BUILD_DIR:-build-sanitize}
CINETROVE_BUILD_DIR=$sanitize CINETROVE_CMAKE_ARGS="-DCINETROVE_SANITIZE=ON -DCINETROVE_BENCH=ON" tools/prepare.sh
# A report ends the process with a status no test expects: 99 for ASan, an
# abort for UBSan (the build does not recover), 23 for a leak.
export ASAN_OPTIONS=exitcode=99:detect_leaks=1:abort_on_error=0:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tools/lsan.supp:print_suppressions=0
(cd "$sanitize" && ctest --output-on-failure -j"$jobs")
unset ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS

if command -v clang++ >/dev/null 2>&1; then
  tools/fuzz.sh 3
else
  echo "clang is not installed: the fuzz targets were not run"
fi
