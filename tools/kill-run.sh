#!/usr/bin/env bash
# The long random kill run: a scripted counter day (tests/crash/day.script)
# is killed with SIGKILL at a random moment, TRIALS times (1000 unless given),
# and after each the program is started again and the files checked: every
# file loadable, members and films agreeing. Builds what it needs first.
set -euo pipefail
cd "$(dirname "$0")/.."
trials=${1:-1000}
tools/prepare.sh >/dev/null
build=${CINETROVE_BUILD_DIR:-build}
exec "$build/tests/crash_sweep" "$build/cinetrove" "$build/tests/make-shop" tests/crash --random-kill "$trials" day
