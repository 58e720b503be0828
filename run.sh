#!/usr/bin/env bash
# Installs what is missing, builds the programs (no tests, no benchmarks) into
# build/, and starts the logger on a demo home directory.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/prepare.sh build
./scripts/build.sh
home=$(./scripts/demo_home.sh)
if [ ! -t 0 ] || [ ! -t 1 ]; then
  echo "Built. The logger needs a terminal: start it with MIRVAK=$home build/bin/mirvak"
  exit 0
fi
MIRVAK="$PWD/$home" exec build/bin/mirvak
