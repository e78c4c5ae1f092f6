#!/usr/bin/env bash
# Builds what changed and opens the counter window on the shop in ./shop.
set -euo pipefail
cd "$(dirname "$0")"
tools/prepare.sh
# The first run opens a shop full of demo records to try things on.
if [ ! -e shop ]; then
  build/cinetrove --demo shop
fi
mkdir -p shop
exec build/cinetrove --data shop "$@"
