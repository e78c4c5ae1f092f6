#!/usr/bin/env bash
# A shop directory the program may not write in is refused at start-up with a
# message, and nothing in it changes. Run as a user the directory's
# permissions bind (root passes every permission check, so as root the
# program runs as nobody).
set -uo pipefail
binary=$1
make_shop=$2
shop_description=$3
root=$(mktemp -d)
trap 'chmod -R u+w "$root"; rm -rf "$root"' EXIT
chmod 755 "$root"
mkdir "$root/shop"
(cd "$root/shop" && "$make_shop" "$shop_description") || { echo "make-shop failed"; exit 1; }
printf 'clock 07/03/1998 09:05\nstart\nok\n' > "$root/start.script"
chmod -R a+rX "$root"
chmod 555 "$root/shop"
before=$(cd "$root/shop" && ls -la --time-style=+%s . && sha256sum *)
run=()
if [ "$(id -u)" -eq 0 ]; then
  command -v setpriv >/dev/null || { echo "setpriv is needed to run as another user"; exit 1; }
  run=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
transcript=$("${run[@]}" "$binary" --data "$root/shop" --script "$root/start.script" 2>&1)
status=$?
after=$(cd "$root/shop" && ls -la --time-style=+%s . && sha256sum *)
failed=0
if ! grep -q 'MSG "Fatal error" "The shop'"'"'s data directory .* cannot be written (Permission denied). Nothing has been changed."' <<<"$transcript"; then
  echo "no message refusing the directory:"; echo "$transcript"; failed=1
fi
if grep -q 'Session start' <<<"$transcript"; then echo "the program started all the same"; failed=1; fi
if [ "$status" -ne 0 ]; then echo "exit status $status"; echo "$transcript"; failed=1; fi
if [ "$before" != "$after" ]; then echo "the directory changed:"; diff <(echo "$before") <(echo "$after"); failed=1; fi
exit $failed
