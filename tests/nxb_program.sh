#!/usr/bin/env bash
# Runs the NXB program as a user would: the fixture text to a database and back, its
# refusals with their messages and exit codes, and a merge.
set -uo pipefail
bin="$(realpath "$1")/bin/NXB"
data="$(realpath "$2")/tools/nxb/testdata"
[ -x "$bin" ] || { echo "no $bin"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
banner='  Mirvak .NXB/.TXT utility, version 1,20'
fail=0

# check NAME EXPECTED_EXIT EXPECTED_OUTPUT ARGS...: runs NXB, compares its exit code
# and its whole output.
check() {
  local name=$1 want_status=$2 want=$3
  shift 3
  local got status
  got=$("$bin" "$@" </dev/null 2>&1)
  status=$?
  if [ "$status" -ne "$want_status" ]; then
    echo "FAIL $name: exit code $status, expected $want_status"
    fail=1
  fi
  if [ "$got" != "$want" ]; then
    printf 'FAIL %s:\n expected: %s\n got:      %s\n' "$name" "$want" "$got"
    fail=1
  fi
}

cp "$data/FIXTURE.TXT" CALLS.TXT
check "text to database" 0 "$banner
  Converting file - please wait
  Converted 3 records" 2 CALLS.TXT
cmp CALLS.NXB "$data/FIXTURE.NXB" || fail=1

mv CALLS.TXT ORIGINAL.TXT
check "database to text" 0 "$banner
  Converting file - please wait
  Converted 3 records" 0 CALLS.NXB
cmp CALLS.TXT ORIGINAL.TXT || fail=1
[ ! -e CALLS.ERR ] || { echo "FAIL: CALLS.ERR left"; fail=1; }

check "unknown command" 2 "$banner
  Unknown command, 7" 7 CALLS.NXB
check "missing file" 1 "$banner
  .TXT file not found NONE.TXT" 2 NONE.TXT
check "unknown file type" 1 "$banner
  Unable to indetify file type, CALLS.DAT" 0 CALLS.DAT
check "missing secondary" 1 "$banner
  Secondary file not found, NONE.NXB" 3 CALLS.NXB NONE.NXB

# The output may not be the input, under any spelling.
check "output is the input" 2 "$banner
  Output would replace the input file, CALLS.TXT" 2 ./CALLS.TXT CALLS.TXT
cmp CALLS.TXT ORIGINAL.TXT || { echo "FAIL: CALLS.TXT changed"; fail=1; }

# An output name that would not be used is refused; the default output stays as it was.
mkdir out
cp CALLS.NXB KEPT.NXB
check "unused output name" 2 "$banner
  Output must be a plain file name, out/mine.nxb" 2 CALLS.TXT out/mine.nxb
cmp CALLS.NXB KEPT.NXB || { echo "FAIL: CALLS.NXB changed"; fail=1; }
[ -z "$(ls out)" ] || { echo "FAIL: out/ written"; fail=1; }

# A merge of the database with itself keeps it as it is and leaves no work file.
cp CALLS.NXB SAME.NXB
check "merge" 0 "$banner
  Converting file - please wait
  Merge 3 records" 3 CALLS.NXB SAME.NXB
cmp CALLS.NXB SAME.NXB || fail=1
[ "$(ls | sort | tr '\n' ' ')" = "CALLS.NXB CALLS.TXT KEPT.NXB ORIGINAL.TXT SAME.NXB out " ] ||
  { echo "FAIL: files after the merge: $(ls)"; fail=1; }

[ $fail -eq 0 ] && echo "nxb program: all checks passed"
exit $fail
