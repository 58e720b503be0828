#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz and runs each one
# for the given number of seconds over its corpus (fuzz/corpus/NAME).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-5}
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DMIRVAK_FUZZ=ON \
  -DMIRVAK_TESTS=OFF -DMIRVAK_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DMIRVAK_WERROR="${MIRVAK_WERROR:-OFF}" >/dev/null
cmake --build build-fuzz -j "$(nproc)"
shopt -s nullglob
for target in build-fuzz/bin/*_fuzz; do
  name=$(basename "$target")
  work=build-fuzz/corpus/$name
  mkdir -p "$work"
  [ -d "fuzz/corpus/$name" ] && cp -r "fuzz/corpus/$name/." "$work/"
  echo "fuzzing $name for ${seconds}s"
  "$target" -max_total_time="$seconds" -print_final_stats=0 "$work" 2>build-fuzz/$name.log || {
    tail -40 build-fuzz/$name.log; exit 1; }
done
