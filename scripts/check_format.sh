#!/usr/bin/env bash
# Fails when a tracked C++ file differs from the form .clang-format gives it;
# clang-format names each place. Fix with: clang-format -i FILE...
set -euo pipefail
cd "$(dirname "$0")/.."
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files '*.cpp' '*.h')
else
  mapfile -t files < <(find . -path ./build -prune -o -path './build-*' -prune -o \
                            -type f \( -name '*.cpp' -o -name '*.h' \) -print)
fi
if ! clang-format --dry-run -Werror "${files[@]}"; then
  echo "Source form differs from .clang-format: run clang-format -i on the files above" >&2
  exit 1
fi
