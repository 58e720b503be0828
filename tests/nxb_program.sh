#!/usr/bin/env bash
# Runs the NXB program as a user would: the fixture text to a database and back, the
# exit codes, and the banner alone for an unknown command.
set -euo pipefail
bin="$(realpath "$1")/bin/NXB"
data="$(realpath "$2")/tools/nxb/testdata"
[ -x "$bin" ] || { echo "no $bin"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
cp "$data/FIXTURE.TXT" CALLS.TXT

"$bin" 2 CALLS.TXT > out.txt
printf '  Mirvak .NXB/.TXT utility, version 1,20\n  Converting file - please wait\n  Converted 3 records\n' > want.txt
cmp out.txt want.txt
cmp CALLS.NXB "$data/FIXTURE.NXB"

mv CALLS.TXT ORIGINAL.TXT
"$bin" 0 CALLS.NXB > out.txt
cmp CALLS.TXT ORIGINAL.TXT
[ ! -e CALLS.ERR ]

"$bin" 7 CALLS.NXB > out.txt
printf '  Mirvak .NXB/.TXT utility, version 1,20\n' > want.txt
cmp out.txt want.txt

# A merge of the database with itself keeps it as it is.
cp CALLS.NXB SAME.NXB
"$bin" 3 CALLS.NXB SAME.NXB > out.txt
grep -qx '  Merge 3 records' out.txt
cmp CALLS.NXB SAME.NXB
[ ! -e 'NXB_TEMP.$$$' ]
echo "nxb program: all checks passed"
