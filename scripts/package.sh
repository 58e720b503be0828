#!/usr/bin/env bash
# Installs what packaging needs, builds the programs into build/ as ./run.sh
# does, and makes the Debian package there. Prints the package's path.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/prepare.sh package
./scripts/build.sh
(cd build && cpack -G DEB >/dev/null)
ls "$PWD"/build/mirvak_*.deb
