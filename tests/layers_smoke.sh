#!/usr/bin/env bash
# The Shift, Ctrl and Alt layers of the entry screen in a terminal (tmux),
# reached by the modified keys as tmux sends them: each key arrives as one
# sequence, opens its layer, acts, and the layer's legend stands a moment.
# Arguments: BINARY_DIR SOURCE_DIR. Exit 77 (skipped) without tmux or without
# the programs and the DXCC database that the build makes.
set -u
bin=$1/bin
session=layers
. "$(dirname "$0")/lib/logger_in_tmux.sh"
one_band_contest
start_logger

wait_for "Main menu"
keys 1
wait_for "Contest comment"
keys Enter
wait_for "Operator callsign"
keys Enter
wait_for "Total-points"
qso() {
  keys -l "$1"
  keys Enter
  wait_for "[0-9]{8} [0-9]{4} $2 "
}
qso "SP6KBL 599 599012 JO81DF" SP6KBL
qso "DL0GTH 59 59001 JO50VI" DL0GTH

# Shift+F4: the whole log in callsign order, full screen.
keys S-F4
wait_for "Home +End +PageUp +PageDown"
screen_text | grep -A1 "Callsign" | tail -1 | grep -q "DL0GTH" ||
  fail "Shift+F4 does not list DL0GTH first"
keys Escape
wait_for "F1-Help"

# Ctrl+F5: the Ctrl layer's legend of the stored messages.
keys C-F5
wait_for "F1-Msg 1 2-Msg 2"
wait_for "F1-Help"

# Alt+D and Alt+Q: the log window's views.
keys M-d
wait_for "DXCCs ═"
keys M-q
wait_for "QSOs ═"

# Alt+E: the QSO to edit is asked for.
keys M-e
wait_for "Select edit QSO"
keys Escape
wait_for "F1-Help"

keys F10
wait_for "Leave the log of this band"
keys 1
wait_for "Main menu"
keys F10
wait_for "mirvak ended: 0"
echo "layers smoke: Shift+F4, Ctrl+F5, Alt+D, Alt+Q and Alt+E reached their layers"
