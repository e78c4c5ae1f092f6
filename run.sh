#!/usr/bin/env bash
# Builds what changed and opens the counter window on the shop in ./shop.
set -euo pipefail
cd "$(dirname "$0")"
tools/prepare.sh
mkdir -p shop
exec build/cinetrove --data shop "$@"
