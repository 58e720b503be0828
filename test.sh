#!/usr/bin/env bash
# Installs what is missing, checks the form of the sources and the layering,
# builds everything with AddressSanitizer and UBSan into build-test/ and runs
# every test; then builds the fuzz targets with clang into build-fuzz/ and runs
# each briefly. MIRVAK_WERROR=ON makes warnings errors (.ci/run sets it).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/prepare.sh test
./scripts/check_format.sh
./scripts/check_layers.sh
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DMIRVAK_SANITIZE=ON -DMIRVAK_TESTS=ON -DMIRVAK_BENCH=ON -DMIRVAK_FUZZ=OFF \
  -DMIRVAK_WERROR="${MIRVAK_WERROR:-OFF}" >/dev/null
cmake --build build-test -j "$(nproc)"
ctest --test-dir build-test --output-on-failure -j "$(nproc)"
./scripts/fuzz.sh "${FUZZ_SECONDS:-5}"
