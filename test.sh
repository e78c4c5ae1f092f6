#!/usr/bin/env bash
# Builds what changed and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")"
tools/prepare.sh
cd "${CINETROVE_BUILD_DIR:-build}"
exec ctest --output-on-failure -j"$(nproc)"
