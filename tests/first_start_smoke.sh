#!/usr/bin/env bash
# A new user's first start, in a terminal (tmux): on a home directory without
# MIRVAK.INI and MIRVAK.DEF the logger asks for the callsign and locator, the
# bands (C and E are picked) and the contest's test defaults, writes the files
# and shows the main menu; then a QSO is logged on C. MIRVAK.DEF, MIRVAK.INI
# and the data file must hold what was typed.
# Arguments: BINARY_DIR SOURCE_DIR. Exit 77 (skipped) without tmux or without
# the programs and the DXCC database that the build makes.
set -u
bin=$1/bin
session=firststart
. "$(dirname "$0")/lib/logger_in_tmux.sh"
type_slowly() {
  local i
  for ((i = 0; i < ${#1}; i++)); do
    keys -l "${1:i:1}"
    sleep 0.05
  done
}
# Presses a key n times, as a person does.
press() {
  local i
  for ((i = 0; i < $2; i++)); do
    keys "$1"
    sleep 0.02
  done
}
[ ! -e "$home/MIRVAK.INI" ] && [ ! -e "$home/MIRVAK.DEF" ] || fail "the home is not new"
start_logger

# 1/3: call and locator.
wait_for "Welcome 1/3: your station"
sleep 0.2
type_slowly ok1abc
keys Down
sleep 0.2
type_slowly jo70fd
keys Down
sleep 0.2
keys Enter

# 2/3: the bands C and E, the band menu starting on C.
wait_for "Bands in use"
sleep 0.2
press BSpace 16
type_slowly CE
keys Down
sleep 0.2
press BSpace 1
type_slowly C
keys Up
sleep 0.1
keys Up
sleep 0.1
keys Enter

# 3/3: the test defaults, with the call and locator typed before.
wait_for "General test defaults"
screen_text | grep -q "OK1ABC" || fail "the test defaults do not show the call typed"
keys Enter
wait_for "Main menu"
screen_text | grep -q "3: Multiband contest" || fail "no multiband item"

# A QSO on C.
keys 1
wait_for "C: +144 MHz"
screen_text | grep -qE "E: +432 MHz" || fail "the band menu does not list 432 MHz"
keys C
wait_for "Contest comment"
type_slowly "First start"
wait_for "First start"
keys Enter
wait_for "Operator callsign"
keys Enter
wait_for "Total-points"
keys -l "DL0GTH 59 57R JO50VI"
keys Enter
wait_for "[0-9]{8} [0-9]{4} DL0GTH "
keys F10
wait_for "Leave the log of this band"
keys 1
wait_for "Main menu"
keys F10
wait_for "mirvak ended: 0"

tr -d '\r' < "$home/MIRVAK.DEF" > "$work/def.txt"
grep -qx "OwnCall=OK1ABC" "$work/def.txt" || fail "MIRVAK.DEF lacks OwnCall=OK1ABC: $(cat "$work/def.txt")"
grep -qx "OwnWWL=JO70FD" "$work/def.txt" || fail "MIRVAK.DEF lacks OwnWWL=JO70FD"
tr -d '\r' < "$home/MIRVAK.INI" > "$work/ini.txt"
grep -qx "SetupBands=CE" "$work/ini.txt" || fail "MIRVAK.INI lacks SetupBands=CE"
grep -qx "StartBand=C" "$work/ini.txt" || fail "MIRVAK.INI lacks StartBand=C"
file=$(find "$home/MV_C_144" -name 'MV*.DAT' 2> /dev/null)
[ "$(echo "$file" | grep -c .)" = 1 ] || fail "not one data file below MV_C_144: $file"
tr -d '\r' < "$file" > "$work/data.txt"
grep -qx "OwnCall=OK1ABC" "$work/data.txt" || fail "the data file's own call is not OK1ABC"
grep -qE "^20[0-9]{6};[0-2][0-9][0-5][0-9];DL0GTH;.*;JO50VI;" "$work/data.txt" ||
  fail "no DL0GTH QSO in $file: $(cat "$work/data.txt")"
[ -z "$(find "$home" -name 'MV_E_432' 2> /dev/null)" ] || fail "a directory for band E was made"
echo "first start: call, locator and bands set up, a QSO logged on C, files as typed"
