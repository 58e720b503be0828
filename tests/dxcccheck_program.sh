#!/usr/bin/env bash
# Runs the dxcccheck program as a user would, on the database that the build made:
# calls typed at its prompt (from a file), its output compared word for word.
# Arguments: BINARY_DIR SOURCE_DIR. Exit 77 (skipped) when the build made no database.
set -euo pipefail
binary_dir=$1
source_dir=$2
program=$binary_dir/bin/dxcccheck
database=$binary_dir/bin/DATABASE/MIRVAK.DXC
data=$source_dir/tests/dxcccheck_program
if [[ ! -x $program || ! -f $database ]]; then
  echo "no dxcccheck or DATABASE/MIRVAK.DXC in $binary_dir: skipped"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Without a usable MIRVAK.DXC in the current directory (none, or one cut inside a
# record) it says so and ends with exit code 1.
mkdir "$work/empty" "$work/cut"
head -c 100 "$database" > "$work/cut/MIRVAK.DXC"
printf 'Could not locate MIRVAK.DXC file\n' > "$work/missing_expected.txt"
for dir in empty cut; do
  status=0
  (cd "$work/$dir" && "$program" < /dev/null > "$work/missing.txt") || status=$?
  if [[ $status -ne 1 ]]; then
    echo "FAIL: database $dir: exit code $status, expected 1"
    exit 1
  fi
  if ! cmp -s "$work/missing.txt" "$work/missing_expected.txt"; then
    echo "FAIL: database $dir"
    diff "$work/missing_expected.txt" "$work/missing.txt" || true
    exit 1
  fi
done

# Calls in mixed case, an empty and a one-character line, an over-long line, then "end"
# in lower case; the call after it must not be answered. A normal end exits 0 (set -e).
mkdir "$work/run"
cp "$database" "$work/run/MIRVAK.DXC"
(cd "$work/run" && "$program" < "$data/calls.txt" > "$work/output.txt")
if ! cmp -s "$work/output.txt" "$data/expected.txt"; then
  echo "FAIL: answers differ from $data/expected.txt"
  diff "$data/expected.txt" "$work/output.txt" || true
  exit 1
fi

# The end of the input ends the program too.
printf 'OZ1ABC\n' | (cd "$work/run" && timeout 10 "$program" > "$work/eof.txt")
{ head -n 4 "$data/expected.txt"; printf '\nCall>'; } > "$work/eof_expected.txt"
if ! cmp -s "$work/eof.txt" "$work/eof_expected.txt"; then
  echo "FAIL: at the end of the input"
  diff "$work/eof_expected.txt" "$work/eof.txt" || true
  exit 1
fi
echo "dxcccheck: all answers as expected"
