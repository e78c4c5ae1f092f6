#!/usr/bin/env bash
# The Debian package, checked with Debian's own tools:
#   check-package.sh build BUILD_DIR OUT_DIR   cpack makes OUT_DIR/cinetrove_*.deb from the built binary
#   check-package.sh CHECK OUT_DIR             one check of that package
# A check whose tool is missing is skipped (exit 77); tools/prepare.sh installs them all.
set -euo pipefail
mode=$1

need() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null 2>&1 || { echo "$tool is not installed: skipped"; exit 77; }
  done
}

if [ "$mode" = build ]; then
  need cpack dpkg-deb dpkg-shlibdeps
  build=$2 out=$3
  rm -rf "$out" && mkdir -p "$out"
  cpack --config "$build/CPackConfig.cmake" -B "$out"
  ls "$out"/cinetrove_*.deb
  exit 0
fi

out=$2
need dpkg-deb
deb=$(ls "$out"/cinetrove_*.deb)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
app=org.cinetrove.Cinetrove

case $mode in
  contents)
    listing=$(dpkg-deb -c "$deb" | awk '{print $NF}')
    status=0
    for file in ./usr/bin/cinetrove ./usr/share/applications/$app.desktop ./usr/share/metainfo/$app.metainfo.xml \
                ./usr/share/icons/hicolor/{48x48,64x64,128x128,256x256}/apps/cinetrove.png \
                ./usr/share/doc/cinetrove/manual.md ./usr/share/doc/cinetrove/label-sheet.png \
                ./usr/share/doc/cinetrove/copyright ./usr/share/doc/cinetrove/changelog.gz \
                ./usr/share/man/man1/cinetrove.1.gz; do
      grep -qxF "$file" <<<"$listing" || { echo "missing from the package: $file"; status=1; }
    done
    # The icons are what their folders say, and the dependencies were worked
    # out from the binary's libraries.
    for size in 48 64 128 256; do
      # A PNG's width and height are the big-endian words at bytes 16 and 20.
      read -r w0 w1 w2 w3 h0 h1 h2 h3 < <(od -An -tu1 -j16 -N8 "$root/usr/share/icons/hicolor/${size}x$size/apps/cinetrove.png")
      (( (w0 << 24 | w1 << 16 | w2 << 8 | w3) == size && (h0 << 24 | h1 << 16 | h2 << 8 | h3) == size )) ||
        { echo "the ${size}x$size icon is not $size pixels square"; status=1; }
    done
    depends=$(dpkg-deb -f "$deb" Depends)
    echo "Depends: $depends"
    for library in libqt6widgets6 libqt6printsupport6 libzint libinih1 libc6; do
      grep -q "$library" <<<"$depends" || { echo "no dependency on $library"; status=1; }
    done
    exit $status
    ;;
  desktop-entry)
    need desktop-file-validate
    desktop-file-validate "$root/usr/share/applications/$app.desktop"
    # Its command makes a demo shop in ~/Cinetrove the first time, then opens it.
    home=$root/home
    mkdir -p "$home" "$root/stub"
    printf '#!/bin/sh\n[ "$1" = --demo ] && exec %q "$@"\necho "opened $*"\n' "$root/usr/bin/cinetrove" \
      >"$root/stub/cinetrove"
    chmod +x "$root/stub/cinetrove"
    command=$(sed -n 's/^Exec=sh -c "\(.*\)"$/\1/p' "$root/usr/share/applications/$app.desktop" |
              sed 's/\\\\/\\/g; s/\\"/"/g; s/\\\$/$/g')
    opened=$(HOME=$home PATH="$root/stub:$PATH" sh -c "$command")
    echo "$opened"
    [ -f "$home/Cinetrove/member.dat" ] && grep -qxF "opened --data $home/Cinetrove" <<<"$opened"
    ;;
  metainfo)
    need appstreamcli
    appstreamcli validate --no-net --strict "$root/usr/share/metainfo/$app.metainfo.xml"
    ;;
  lintian)
    need lintian
    lintian --fail-on error --display-info "$deb"
    ;;
  unpacked-program)
    version=$("$root/usr/bin/cinetrove" --version)
    echo "$version"
    [[ $version =~ ^Cinetrove\ [0-9]+\.[0-9]+$ ]]
    "$root/usr/bin/cinetrove" --demo "$root/shop"
    for file in member.dat film.dat mans.dat ct.cfg resn.dat; do
      [ -s "$root/shop/$file" ] || { echo "the demo shop has no $file"; exit 1; }
    done
    ;;
  *)
    echo "unknown check $mode"
    exit 2
    ;;
esac
