#!/usr/bin/env bash
# The logger run as an operator runs it, in a terminal (tmux): a contest
# started from scratch on the one band of the set-up, three QSOs typed, the
# locator of the second corrected with F6, the QSOs looked up with F8 and F4,
# the band left with F10 and the program with F10, then the data file it wrote
# checked line by line.
# Arguments: BINARY_DIR SOURCE_DIR. Exit 77 (skipped) without tmux or without
# the programs and the DXCC database that the build makes.
set -u
bin=$1/bin
session=smoke
. "$(dirname "$0")/lib/logger_in_tmux.sh"
one_band_contest
type_slowly() {
  local i
  for ((i = 0; i < ${#1}; i++)); do
    keys -l "${1:i:1}"
    sleep 0.05
  done
}
start_logger

wait_for "Main menu"
keys 1
wait_for "Contest comment"
# The dialog drops keys typed ahead of it: type as a person does.
type_slowly "Smoke test"
wait_for "Smoke test"
keys Enter
wait_for "Operator callsign"
keys Enter
wait_for "Total-points"

# Each QSO: its line, Enter, and the QSO in the log window (where its time
# stands without a point, unlike the line of the QSO being typed).
qso() {
  keys -l "$1"
  keys Enter
  wait_for "[0-9]{8} [0-9]{4} $2 "
}
qso "DL0GTH 59 59001 JO50VI" DL0GTH
qso "sp6kbl 599 599012 jo81df" SP6KBL
qso "OZ1FDH 57 55003 JO65HP" OZ1FDH
wait_for "QSOs +QSO-points"
screen_text | grep -qE "^. +3 +993 " || fail "the score header does not show 3 QSOs and 993 points"

# F8 with OZ1* lists the OZ1 QSO and no other; F4 lists all three. Each view
# gives the entry screen back with ESC.
find_and_list() {
  keys F8
  wait_for "QSO find"
  type_slowly "OZ1*"
  wait_for "Input > OZ1\\*"
  keys Enter
  wait_for "N -new search"
  screen_text | grep -qE "^ [0-9]{8} [0-9]{4} OZ1FDH " || fail "F8 with OZ1* did not list OZ1FDH"
  if screen_text | grep -qE "DL0GTH|SP6KBL"; then fail "F8 with OZ1* listed other QSOs"; fi
  screen_text | grep -qF -- '- /\/\/\/\/\/\/\/\/\/\ -' || fail "no end mark below the OZ1 QSO"
  keys Escape
  wait_for "Total-points"

  keys F4
  wait_for "PageDown"
  local call
  for call in DL0GTH SP6KBL OZ1FDH; do
    screen_text | grep -qE "^ [0-9]{8} [0-9]{4} $call " || fail "F4 did not list $call"
  done
  keys Escape
  wait_for "Total-points"
}

# QSO 2's locator corrected with F6: the form takes keys one at a time, as typed.
keys F6
wait_for "Select edit QSO"
type_slowly 2
keys Enter
wait_for "Edit QSO 2"
for key in Up Up F3; do
  keys $key
  sleep 0.2
done
type_slowly JO82AA
keys Enter
wait_for "SP6KBL +599 +002 599 +012 +JO82AA +237"

find_and_list

keys F10
wait_for "Leave the log of this band"
keys 1
wait_for "Main menu"
keys F10
wait_for "mirvak ended: 0"

# The data file of today's contest, written whole when the band was left.
files=$(find "$home/MV_C_144" -name 'MV*.DAT' 2> /dev/null)
[ "$(echo "$files" | grep -c .)" = 1 ] || fail "not one data file below MV_C_144: $files"
file=$files
stamp=$(basename "$file" .DAT)
[ "$(dirname "$file")" = "$home/MV_C_144/$stamp" ] || fail "data file in the wrong directory: $file"
if [ "$(grep -c $'\r$' "$file")" != "$(wc -l < "$file")" ]; then
  fail "not every line of $file ends in CR LF"
fi
tr -d '\r' < "$file" > "$work/data.txt"
check_line() {  # line number, extended regular expression of the whole line
  local got
  got=$(sed -n "$1p" "$work/data.txt")
  if ! echo "$got" | grep -qE "^$2\$"; then
    echo "FAIL: line $1 of $file"
    echo " expected /^$2\$/"
    echo " got       $got"
    exit 1
  fi
}
check_line 1 '\[Mirvak Data\]'
check_line 3 'Comment=Smoke test'
check_line 4 'OwnCall=OK1KHL'
check_line 5 'OwnWWL=JO70FD'
check_line 7 'Band=C'
first=$(grep -n '^\[QSORecords\]$' "$work/data.txt" | cut -d: -f1)
[ -n "$first" ] || fail "no [QSORecords] section in $file"
[ "$(sed -n '/^\[Operators\]$/,$p' "$work/data.txt" | sed -n 2p)" = "Operator0=OK1KHL" ] ||
  fail "the operator is not OK1KHL"
day='20[0-9]{6};[0-2][0-9][0-5][0-9]'
check_line $((first + 1)) "$day;DL0GTH;1;59;1;59;1;;JO50VI;0;192;278;192;;N;N;;V;0"
check_line $((first + 2)) "$day;SP6KBL;2;599;2;599;12;;JO82AA;0;237;27;237;;N;N;;V;0"
check_line $((first + 3)) "$day;OZ1FDH;1;57;3;55;3;;JO65HP;0;624;349;624;;N;N;;V;0"
[ "$(sed -n "$((first + 1)),\$p" "$work/data.txt" | grep -c .)" = 3 ] ||
  fail "not exactly three QSO lines in $file"
echo "entry smoke: three QSOs logged, one corrected, and saved as expected"
