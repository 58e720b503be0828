#!/usr/bin/env bash
# Runs mvexport as a user would, on a 40-QSO log of 432 MHz (duplicates, an
# ERROR QSO, an incomplete one, modes 8 and 9) in a home directory with the
# DXCC database the build made: all three formats at their default names, the
# EDI through `mvexport check`, the data file untouched; then the failures.
# Arguments: BINARY_DIR SOURCE_DIR. Exit 77 (skipped) when the build made no
# mvexport or no database.
set -euo pipefail
binary_dir=$1
source_dir=$2
program=$binary_dir/bin/mvexport
database=$binary_dir/bin/DATABASE/MIRVAK.DXC
if [[ ! -x $program || ! -f $database ]]; then
  echo "no mvexport or DATABASE/MIRVAK.DXC in $binary_dir: skipped"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $1"; exit 1; }

home=$work/home
contest=$home/MV_E_432/MV260607
mkdir -p "$home/DATABASE" "$contest"
cp "$database" "$home/DATABASE/"
cp "$source_dir/tests/mvexport_program/MV260607.DAT" "$contest/"
printf 'TName=NAC 432\r\nRName=Ole Hansen\r\nPClub=EDR\r\n' > "$home/STATION.INI"
export MIRVAK=$home
data=$contest/MV260607.DAT

# Lines of a file that match an extended regular expression (CR LF lines).
count() { tr -d '\r' < "$1" | grep -cE -- "$2" || true; }

for format in edi:EDI adif:ADI cabrillo:LOG; do
  out=$("$program" "${format%%:*}" "$data") || fail "${format%%:*} ended with $?"
  [[ $out == "$contest/SM7_OZ1ABC_E.${format##*:}" ]] || fail "${format%%:*} printed: $out"
done
edi=$contest/SM7_OZ1ABC_E.EDI
adi=$contest/SM7_OZ1ABC_E.ADI
cab=$contest/SM7_OZ1ABC_E.LOG

# Every byte ASCII, every line ended by CR LF.
for f in "$edi" "$adi" "$cab"; do
  LC_ALL=C grep -q '[^ -~'$'\r'']' <(tr -d '\n' < "$f") && fail "$f holds bytes outside ASCII"
  [[ $(grep -c $'\r$' "$f") == $(wc -l < "$f") ]] || fail "$f has lines without CR LF"
done

# EDI: all 40 QSOs, 4 duplicates, the ERROR line, 34 valid QSOs, the station data.
[[ $(count "$edi" '^[0-9]{6};') == 40 ]] || fail "EDI QSO lines"
[[ $(count "$edi" ';D$') == 4 ]] || fail "EDI duplicates"
[[ $(count "$edi" '^260607;1630;ERROR;;;037;;;;;0;;;;$') == 1 ]] || fail "EDI ERROR line"
[[ $(count "$edi" '^260607;1637;OZ5XY;9;59;040;59;004;;JO46AB;301;') == 1 ]] || fail "EDI mode 8"
[[ $(count "$edi" '^(\[QSORecords;40\]|CQSOs=34;1|TName=NAC 432|RName=Ole Hansen|PBand=435 MHz)$') == 5 ]] ||
  fail "EDI header"
check=$("$program" check "$edi") || fail "the EDI does not pass the check: $check"
[[ $check == "$edi: passed the log check" ]] || fail "check said: $check"

# ADIF leaves the ERROR QSO out; Cabrillo the incomplete one too.
[[ $(tr -d '\r\n' < "$adi" | grep -o '<EOR>' | wc -l) == 39 ]] || fail "ADIF records"
grep -q 'ERROR' "$adi" && fail "ADIF holds the ERROR QSO"
[[ $(count "$cab" '^QSO: ') == 38 ]] || fail "Cabrillo QSO lines"
[[ $(count "$cab" '^QSO:   432 DG 2026-06-07 1637 SM7/OZ1ABC    JO65   OZ5XY         JO46$') == 1 ]] ||
  fail "Cabrillo line of mode 8"
cmp -s "$data" "$source_dir/tests/mvexport_program/MV260607.DAT" || fail "the data file changed"

# A fault in the EDI: listed with its line, exit 1.
sed 's/^CQSOP=\(.*\)\r$/CQSOP=1\r/' "$edi" > "$work/bad.EDI"
status=0
bad=$("$program" check "$work/bad.EDI") || status=$?
[[ $status == 1 && $bad == "Line 29: CQSOP is 1, the QSO points add up to "* ]] ||
  fail "check of a wrong CQSOP: $status $bad"

# A missing data file: one line on stderr, exit 1, nothing written.
rm "$edi"
status=0
"$program" edi "$contest/MV260608.DAT" > "$work/out.txt" 2> "$work/err.txt" || status=$?
[[ $status == 1 ]] || fail "missing data file: exit $status"
[[ $(cat "$work/err.txt") == "mvexport: cannot read $contest/MV260608.DAT" ]] ||
  fail "missing data file said: $(cat "$work/err.txt")"
[[ ! -s $work/out.txt && ! -e $edi ]] || fail "missing data file: something was written"
[[ $(ls "$contest") == $'MV260607.DAT\nSM7_OZ1ABC_E.ADI\nSM7_OZ1ABC_E.LOG' ]] ||
  fail "files left: $(ls "$contest")"

# A write that fails leaves nothing behind and says why in one line.
status=0
"$program" cabrillo "$data" "$work/none/NAC.LOG" > "$work/out.txt" 2> "$work/err.txt" || status=$?
[[ $status == 1 && ! -s $work/out.txt && ! -e $work/none ]] || fail "a failed write: exit $status"
[[ $(wc -l < "$work/err.txt") == 1 ]] && grep -q "^mvexport: cannot write $work/none/NAC.LOG: " "$work/err.txt" ||
  fail "a failed write said: $(cat "$work/err.txt")"

# The data file itself is never the output; bad arguments give the usage.
status=0
"$program" edi "$data" "$contest/../MV260607/MV260607.DAT" 2> "$work/err.txt" || status=$?
[[ $status == 1 ]] && grep -q 'will not write over the data file' "$work/err.txt" ||
  fail "an export over the data file: exit $status"
cmp -s "$data" "$source_dir/tests/mvexport_program/MV260607.DAT" || fail "the data file changed"
status=0
"$program" pdf "$data" 2> "$work/err.txt" || status=$?
[[ $status == 2 && $(head -1 "$work/err.txt") == "usage: mvexport edi|adif|cabrillo DATAFILE [OUTPUT]" ]] ||
  fail "bad arguments: exit $status"
echo "mvexport: three formats written, the EDI passes the check, the data file untouched"
