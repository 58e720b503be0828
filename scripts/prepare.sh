#!/usr/bin/env bash
# Installs the Debian packages the build needs (when any are missing), then
# configures and builds into build/. Arguments go to CMake's configure step.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(g++ cmake ninja-build pkg-config libncurses-dev libgtest-dev libgmock-dev
          libbenchmark-dev libasound2-dev libsndfile1-dev hamradio-files tmux
          clang libclang-rt-14-dev)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -eq 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update
    apt-get install -y "${missing[@]}"
  elif command -v sudo >/dev/null; then
    sudo apt-get update
    sudo DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
  else
    echo "Please install as root: apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
fi

flags=()
if [ "${CI:-}" = "true" ]; then flags+=(-DMIRVAK_WERROR=ON); fi
cmake -S . -B build -G Ninja "${flags[@]}" "$@"
cmake --build build -j "$(nproc)"
