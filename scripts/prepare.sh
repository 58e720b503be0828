#!/usr/bin/env bash
# Installs the Debian packages that are missing for one purpose:
#   build    what ./run.sh needs to build the programs
#   package  that, and what CPack needs to make the Debian package
#   test     all of that, and what ./test.sh needs: tests, benchmarks, fuzzing, checks
set -euo pipefail

build_packages=(g++ cmake ninja-build pkg-config libncurses-dev libasound2-dev
                libsndfile1-dev hamradio-files)
package_packages=(dpkg-dev file)
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev tmux clang libclang-rt-14-dev
               clang-format cwdaemon libhamlib-utils libxml2-utils librsvg2-bin)
# Node and npm read the ADIF files back with an npm parser. A Node.js that
# brings its own npm (as other distributions of it do) is kept as it is.
if ! command -v npm >/dev/null; then
  test_packages+=(nodejs npm)
fi

case "${1:-}" in
  build) packages=("${build_packages[@]}") ;;
  package) packages=("${build_packages[@]}" "${package_packages[@]}") ;;
  test) packages=("${build_packages[@]}" "${package_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: $0 build|package|test" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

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
