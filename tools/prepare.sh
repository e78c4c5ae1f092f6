#!/usr/bin/env bash
# Shared by run.sh, test.sh and bench/run.sh: installs the Debian packages that
# are missing, then configures and builds incrementally into build/ (only the
# targets named, when any are).
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-serialport-dev libgtest-dev libbenchmark-dev libsqlite3-dev libgl-dev libinih-dev clang libclang-rt-14-dev python3 socat)
packages+=(poppler-utils)  # pdftotext and pdftoppm read the printouts of the PDF route back in GUI tests
packages+=(libzint-dev)    # draws the barcodes of labels and member cards
packages+=(zbar-tools)     # zbarimg reads the printed barcodes back in a GUI test
packages+=(dpkg-dev desktop-file-utils appstream lintian)  # cpack's Debian package and its checks
packages+=(sqlite3)  # the sqlite3 shell's .import is the CSV import's peer in bench/run.sh
packages+=(libcups2-dev)  # the window hands its printouts to the spooler itself
packages+=(cups)  # a GUI test prints through a queue of a scheduler of its own
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

build=${CINETROVE_BUILD_DIR:-build}
if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja ${CINETROVE_CMAKE_ARGS:-}
fi
cmake --build "$build" -j"$(nproc)" ${1:+--target "$@"}
