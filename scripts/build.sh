#!/usr/bin/env bash
# Configures and builds the programs only (no tests, no benchmarks) optimised
# into build/: what ./run.sh starts and what the Debian package holds.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DMIRVAK_TESTS=OFF -DMIRVAK_BENCH=OFF -DMIRVAK_SANITIZE=OFF -DMIRVAK_FUZZ=OFF -DMIRVAK_WERROR=OFF \
  >/dev/null
cmake --build build -j "$(nproc)"
