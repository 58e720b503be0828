#!/usr/bin/env bash
# The logger in a terminal (tmux) whose window shrinks below 80 x 25 and
# grows back while the entry screen waits for a key: the small window asks
# to be enlarged, keys typed meanwhile do nothing, and the grown window shows
# the whole page again, as it was, without a key. Ctrl+L draws the page again
# over whatever else wrote to the terminal.
# Arguments: BINARY_DIR SOURCE_DIR. Exit 77 (skipped) without tmux or without
# the programs and the DXCC database that the build makes.
set -u
bin=$1/bin
session=resize
. "$(dirname "$0")/lib/logger_in_tmux.sh"
one_band_contest
# The page without the clock's digits, which may move on between two looks.
screen_text() { tmux -S "$sock" capture-pane -p -t "$session" | sed -E '2s/[0-9]{2}\.[0-9]{2}/hh.mm/'; }
resize() { tmux -S "$sock" resize-window -t resize -x "$1" -y "$2"; }
# Waits up to 5 s for the page to be the one kept in before.txt.
wait_for_page() {
  local i
  for i in $(seq 1 50); do
    screen_text > "$work/now.txt"
    if cmp -s "$work/before.txt" "$work/now.txt"; then return 0; fi
    sleep 0.1
  done
  diff "$work/before.txt" "$work/now.txt"
  fail "$1"
}

start_logger

wait_for "Main menu"
keys 1
wait_for "Contest comment"
keys Enter
wait_for "Operator callsign"
keys Enter
wait_for "Total-points"
sleep 0.5
screen_text > "$work/before.txt"
grep -qE "^F1-Help .*10-Exit" "$work/before.txt" || fail "no key legend on the bottom row"

resize 60 20
wait_for "please enlarge"
# Typed unseen: none of it may act.
keys -l "DL0GTH 59 59001 JO50VI"
keys Enter
sleep 0.5
resize 80 25
wait_for_page "the page after the resize is not the page before it"

# Something else writes over the terminal; Ctrl+L brings the page back.
printf '\033[2J\033[HSCRIBBLE' > "$(tmux -S "$sock" display-message -p -t resize '#{pane_tty}')"
wait_for "^SCRIBBLE"
keys C-l
wait_for_page "Ctrl+L did not bring the page back"

keys F10
wait_for "Leave the log of this band"
keys 1
wait_for "Main menu"
keys F10
wait_for "mirvak ended: 0"
# Nothing typed while the window was small was logged.
[ -z "$(find "$home" -name 'MV*.DAT' 2> /dev/null)" ] || fail "a data file was written"
echo "resize smoke: the page came back whole, the keys typed while too small did nothing"
