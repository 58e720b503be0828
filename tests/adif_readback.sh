#!/usr/bin/env bash
# Reads the ADIF golden file back with an ADIF parser written by others, npm's
# adif-parser-ts: every QSO must come back with its call, date, time, band and
# grid. The parser is installed into the build tree from the pinned version
# and checksum of tests/adif_readback/package-lock.json (npm ci, install
# scripts off). Where the registry cannot be reached it is skipped (exit 77)
# with the reason, except under CI, where that is a failure.
# Arguments: BINARY_DIR SOURCE_DIR.
set -euo pipefail
binary_dir=$1
source_dir=$2
here=$source_dir/tests/adif_readback
tools=$binary_dir/node_tools
unavailable() {
  if [[ -n ${CI:-} ]]; then echo "FAIL: $1"; exit 1; fi
  echo "$1: skipped"
  exit 77
}
command -v node >/dev/null && command -v npm >/dev/null || unavailable "no node or npm"

if ! cmp -s "$here/package-lock.json" "$tools/package-lock.json" ||
  [[ ! -f $tools/node_modules/adif-parser-ts/package.json ]]; then
  rm -rf "$tools"
  mkdir -p "$tools"
  cp "$here/package.json" "$here/package-lock.json" "$tools/"
  if ! (cd "$tools" && timeout 180 npm ci --ignore-scripts --no-audit --no-fund \
    >npm.log 2>&1); then
    tail -5 "$tools/npm.log"
    rm -f "$tools/package-lock.json"
    unavailable "npm could not install adif-parser-ts"
  fi
fi

actual=$(NODE_PATH=$tools/node_modules node "$here/readback.js" \
  "$source_dir/core/export/testdata/OZ1ABC_P_C.ADI")
if [[ $actual != "$(cat "$here/expected.txt")" ]]; then
  echo "FAIL: adif-parser-ts read back other QSOs"
  diff "$here/expected.txt" <(echo "$actual") || true
  exit 1
fi
echo "adif-parser-ts: every QSO back with its call, date, time, band and grid"
