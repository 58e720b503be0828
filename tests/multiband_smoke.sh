#!/usr/bin/env bash
# A multiband contest run as an operator runs it, in a terminal (tmux): main
# menu 3 on a set-up of 144 and 432 MHz, two QSOs on 144 MHz, Ctrl+E to
# 432 MHz and a QSO there, Ctrl+C back to 144 MHz, whose log comes back from
# its file, and one more QSO. Each band's data file must hold its own QSOs
# and nothing else.
# Arguments: BINARY_DIR SOURCE_DIR. Exit 77 (skipped) without tmux or without
# the programs and the DXCC database that the build makes.
set -u
bin=$1/bin
session=multiband
. "$(dirname "$0")/lib/logger_in_tmux.sh"
printf 'SetupBands=CE\r\n' > "$home/MIRVAK.INI"
printf '%s\r\n' OwnCall=OK1KHL OwnWWL=JO70FD RSTUsed=1 QSOUsed=1 WWLUsed=1 WWLType=Normal \
  QSOCalcMethod=1 > "$home/MIRVAK.DEF"
type_slowly() {
  local i
  for ((i = 0; i < ${#1}; i++)); do
    keys -l "${1:i:1}"
    sleep 0.05
  done
}
qso() {
  keys -l "$1"
  keys Enter
  wait_for "[0-9]{8} [0-9]{4} $2 "
}
# A new band's log: its comment, then the operator as offered.
new_band() {
  wait_for "Contest comment"
  type_slowly "$1"
  wait_for "$1"
  keys Enter
  wait_for "Operator callsign"
  keys Enter
  wait_for "Total-points"
}
start_logger

wait_for "Main menu"
keys 3
wait_for "Multiband"
keys Up  # the OK mark: no stamps, new logs on both bands
sleep 0.3
keys Enter
wait_for "Band menu"
keys c
new_band "Multi C"
wait_for "144 MHz"
qso "DL0GTH 59 59001 JO50VI" DL0GTH
qso "OE3KLU 57 55002 JN88EF" OE3KLU

keys C-e
new_band "Multi E"
wait_for "432 MHz"
screen_text | grep -q DL0GTH && fail "the log of 144 MHz is shown on 432 MHz"
qso "SP6KBL 59 59001 JO81DF" SP6KBL

keys C-c
wait_for "Operator callsign"
keys Enter
wait_for "144 MHz"
wait_for "[0-9]{8} [0-9]{4} OE3KLU "
screen_text | grep -q SP6KBL && fail "the log of 432 MHz is shown on 144 MHz"
qso "OK2ABC 59 59003 JO60AA" OK2ABC

keys F10
wait_for "Leave the log of this band"
keys 1
wait_for "Main menu"
keys F10
wait_for "mirvak ended: 0"

# One data file per band, each with its comment and its own QSOs.
check_band() {  # band directory, comment, the callsigns of its QSOs
  local files file calls
  files=$(find "$home/$1" -name 'MV*.DAT' 2> /dev/null)
  [ "$(echo "$files" | grep -c .)" = 1 ] || fail "not one data file below $1: $files"
  file=$files
  tr -d '\r' < "$file" > "$work/data.txt"
  grep -qx "Comment=$2" "$work/data.txt" || fail "$file lacks Comment=$2"
  calls=$(sed -n '/^\[QSORecords\]$/,$p' "$work/data.txt" | sed 1d | grep . | cut -d';' -f3 |
    tr '\n' ' ')
  [ "$calls" = "$3" ] || fail "$file holds the QSOs of '$calls', not of '$3'"
}
check_band MV_C_144 "Multi C" "DL0GTH OE3KLU OK2ABC "
check_band MV_E_432 "Multi E" "SP6KBL "
echo "multiband smoke: C and E logged in turn, each band's file holds its own QSOs"
