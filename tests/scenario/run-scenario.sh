#!/usr/bin/env bash
# Runs one scenario: NAME.script through the real binary in a fresh data
# directory (holding the shop NAME.shop describes, or the group's
# default.shop, built by make-shop), then compares the transcript with NAME.expected and the exit
# status with NAME.status (0 when absent). A NAME.setup script, when present,
# prepares the data directory first (it runs there, with $SCENARIO_DIR set, and
# $SCENARIO_BINARY naming the program, for a setup that runs it once before).
# Every FILE with a NAME.expect-FILE beside the script must have exactly its
# bytes afterwards. A NAME.after describes, as NAME.shop does, the shop the
# data files must be afterwards: every file make-shop writes for it must match
# byte for byte. A NAME.check
# script, when present, runs in the data directory afterwards (with
# $SCENARIO_DIR and $MAKE_SHOP set) and fails the scenario with a non-zero status.
# A NAME.env holds NAME=VALUE lines (# starts a comment) set for the program's
# run only, not for make-shop or the setup: CINETROVE_FAULT=fail-write:N:ENOSPC
# makes the disk refuse a write, as the failure scenarios need.
set -uo pipefail
binary=$1
script=$2
make_shop=${3:-}
base=${script%.script}
export SCENARIO_DIR=$(dirname "$script")
export SCENARIO_BINARY=$binary
data=$(mktemp -d)
after=$(mktemp -d)
trap 'rm -rf "$data" "$after"' EXIT

shop_description=$base.shop
[ -f "$shop_description" ] || shop_description=$SCENARIO_DIR/default.shop
if [ -f "$shop_description" ]; then
  (cd "$data" && "$make_shop" "$shop_description") || { echo "make-shop failed"; exit 1; }
fi
# The receipts after rentals and returns and the careful entry start on in a
# real shop; the scenarios show the counter without them unless their setup
# writes its own settings.
printf 'receipts=never\ncareful_entry=0\n' > "$data/cinetrove.ini"
if [ -f "$base.setup" ]; then
  (cd "$data" && bash "$base.setup") || { echo "setup failed"; exit 1; }
fi
expected_status=0
[ -f "$base.status" ] && expected_status=$(cat "$base.status")

environment=()
if [ -f "$base.env" ]; then
  while IFS= read -r line; do
    case $line in '' | '#'*) continue ;; esac
    environment+=("$line")
  done < "$base.env"
fi

env ${environment[@]+"${environment[@]}"} "$binary" --data "$data" --script "$script" > "$data/.transcript" 2> "$data/.stderr"
status=$?
failed=0
if [ "$status" != "$expected_status" ]; then
  echo "exit status $status, expected $expected_status"
  cat "$data/.stderr"
  failed=1
fi
if ! diff -u "$base.expected" "$data/.transcript"; then
  echo "transcript differs (above: - expected, + actual)"
  cat "$data/.stderr"
  failed=1
fi
if [ -f "$base.stderr" ] && ! diff -u "$base.stderr" <(sed "s|$script|SCRIPT|" "$data/.stderr"); then
  echo "runner messages differ"
  failed=1
fi
# NAME.expect-FILE holds the exact bytes FILE must have afterwards.
for expected in "$base".expect-*; do
  [ -e "$expected" ] || continue
  file=${expected##*.expect-}
  if ! cmp -s "$expected" "$data/$file"; then
    echo "$file: bytes differ from $(basename "$expected")"
    diff <(od -c "$expected") <(od -c "$data/$file" 2>/dev/null) | head -20
    failed=1
  fi
done
if [ -f "$base.after" ]; then
  (cd "$after" && "$make_shop" "$base.after") || { echo "make-shop failed on $(basename "$base.after")"; exit 1; }
  for expected in "$after"/*; do
    file=$(basename "$expected")
    if ! cmp -s "$expected" "$data/$file"; then
      echo "$file: bytes differ from the shop $(basename "$base.after") describes"
      cmp -l "$expected" "$data/$file" 2>&1 | head -20
      failed=1
    fi
  done
fi
# Checksums say nothing of what differs; a NAME.files of them is not read.
if [ -f "$base.files" ]; then
  echo "$(basename "$base.files"): describe the files in $(basename "$base.after") instead"
  failed=1
fi
if [ -f "$base.check" ] && ! (cd "$data" && MAKE_SHOP=$make_shop bash "$base.check"); then
  echo "$(basename "$base.check") failed"
  failed=1
fi
exit $failed
