#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UBSan, and runs
# every test; then builds the fuzz targets with clang and runs each briefly.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/prepare.sh -DMIRVAK_SANITIZE=ON
./scripts/demo_home.sh >/dev/null
ctest --test-dir build --output-on-failure -j "$(nproc)"
./scripts/fuzz.sh "${FUZZ_SECONDS:-5}"
