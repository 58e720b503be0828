#!/usr/bin/env bash
# The stored messages in a terminal (tmux): Alt+F3 edits a name and a CW text
# and writes them into MIRVAK.INI beside its other lines; Ctrl+F1 with a voice
# file that is missing says so in a box. A keyer device that cannot be opened
# is told at the start, before the main menu.
# Arguments: BINARY_DIR SOURCE_DIR. Exit 77 (skipped) without tmux or without
# the programs and the DXCC database that the build makes.
set -u
bin=$1/bin
session=voice
. "$(dirname "$0")/lib/logger_in_tmux.sh"
one_band_contest
printf '%s\r\n' '! the station keyer' KeyerKind=1 KeyerPort=1 KeyerDevice=/dev/mvnone \
  VoiceMessage1=VOICE/NONE.WAV NoSuchKey=7 >> "$home/MIRVAK.INI"
start_logger

wait_for "Keyer port not open, CW beeps:"
wait_for "/dev/mvnone: "
keys Escape
wait_for "Main menu"
keys 1
wait_for "Contest comment"
keys Enter
wait_for "Operator callsign"
keys Enter
wait_for "Total-points"

# Alt+F3: name 1 becomes "CQ", the CW text of message 5 "CQ TEST $MC".
keys M-F3
wait_for "Stored messages"
wait_for "voice: VOICE/NONE.WAV"
# Each field drops the keys typed before it opened, so a key that changes
# field gets a moment before the next.
keys BSpace BSpace BSpace BSpace BSpace
keys -l "CQ"
wait_for "1 CQ "
for i in 1 2 3 4 5; do
  keys Down
  sleep 0.3
done
keys -l 'CQ TEST $MC'
wait_for " 5 Msg 5 CQ TEST [$]MC"
keys Enter
wait_for "F1-Help"
ini=$(tr -d '\r' < "$home/MIRVAK.INI")
for line in '! the station keyer' 'NoSuchKey=7' 'SetupBands=C' 'MessageName1=CQ' \
  'KeyerKind=1' 'MessageName2=Msg 2' 'CwMessage5=CQ TEST $MC' 'VoiceMessage1=VOICE/NONE.WAV'; do
  grep -qxF -- "$line" <<< "$ini" || fail "MIRVAK.INI lacks the line: $line"
done

# Ctrl+F1: the voice message's file is missing.
keys C-F1
wait_for "Voice message file missing:"
wait_for "VOICE/NONE.WAV"
keys Space
wait_for "F1-Help"

keys F10
wait_for "Leave the log of this band"
keys 1
wait_for "Main menu"
keys F10
wait_for "mirvak ended: 0"
echo "voice smoke: Alt+F3 wrote the messages' keys, Ctrl+F1 reported the missing file"
