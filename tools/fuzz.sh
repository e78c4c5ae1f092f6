#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (into build-fuzz/) and runs each
# for SECONDS seconds (default 3), failing on any crash or sanitizer report.
# Corpora grow in build-fuzz/corpus/TARGET across runs. The long run:
#   tools/fuzz.sh 3600          # an hour per target
#   tools/fuzz.sh 600 Shop      # one target
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-3}
shift || true
targets=("$@")
((${#targets[@]})) || targets=(Script Bitmap Journal AlphaFile Shop Csv)
build=$(realpath -m "${CINETROVE_FUZZ_BUILD_DIR:-build-fuzz}")
if [ ! -f "$build/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCINETROVE_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" -j"${CINETROVE_JOBS:-$(nproc)}"
for target in "${targets[@]}"; do
  corpus=$build/corpus/$target
  mkdir -p "$corpus"
  seeds=()
  [ -d "tests/fuzz/seeds/$target" ] && seeds=("$PWD/tests/fuzz/seeds/$target")
  echo "fuzz_$target: ${seconds}s"
  "$build/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -max_len=16384 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=0 "$corpus" "${seeds[@]}" 2>"$build/fuzz_$target.log" ||
    { tail -50 "$build/fuzz_$target.log"; echo "fuzz_$target failed (log: $build/fuzz_$target.log)"; exit 1; }
done
