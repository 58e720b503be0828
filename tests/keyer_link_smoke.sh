#!/usr/bin/env bash
# The external keyer (KeyerKind=3) in a terminal (tmux): Ctrl+F5 on the entry
# screen hands stored message 5 to the keyer program and Esc stops it, first
# over UDP to a listener of the test's own, then to Debian's cwdaemon run in
# the foreground with its null device, whose debug output must show the
# speed and the text it took.
# Arguments: BINARY_DIR SOURCE_DIR. Exit 77 (skipped) without tmux, perl or
# cwdaemon (scripts/prepare.sh installs them), or without the programs and the
# DXCC database that the build makes.
set -u
bin=$1/bin
session=keyerlink
cwdaemon=$(command -v cwdaemon || ls /usr/sbin/cwdaemon 2> /dev/null)
if [ -z "$cwdaemon" ] || ! command -v perl > /dev/null; then
  echo "no cwdaemon or perl: skipped"
  exit 77
fi
. "$(dirname "$0")/lib/logger_in_tmux.sh"
helpers=()
stop_helpers() {
  local pid
  for pid in "${helpers[@]}"; do kill "$pid" 2> /dev/null && wait "$pid" 2> /dev/null; done
  cleanup
}
trap stop_helpers EXIT

# Waits up to 10 s for a file to hold a line with a fixed text.
wait_in_file() {
  local i
  for i in $(seq 1 100); do
    if grep -qF -- "$2" "$1" 2> /dev/null; then return 0; fi
    sleep 0.1
  done
  echo "--- $1:"
  cat -v "$1"
  fail "$1 never showed: $2"
}

# A free UDP port on loopback, as the system hands it out.
free_port() {
  perl -MIO::Socket::INET -e \
    'print IO::Socket::INET->new(LocalAddr => "127.0.0.1", LocalPort => 0, Proto => "udp")->sockport'
}

# The set-up of one band with the external keyer at the given target
# (KeyerPort 0 would be no keyer at all; with KeyerKind 3 no port is opened).
keyer_setup() {
  one_band_contest
  printf '%s\r\n' KeyerKind=3 KeyerPort=1 "KeyerLinkTarget=$1" InitialKeyerSpeed=120 \
    'CwMessage5=CQ TEST $MC' >> "$home/MIRVAK.INI"
}

# A contest started on the band, Ctrl+F5 and Esc on its entry screen, the
# band and the program left again.
send_message_and_stop() {
  start_logger
  wait_for "Main menu"
  keys 1
  wait_for "Contest comment"
  keys Enter
  wait_for "Operator callsign"
  keys Enter
  wait_for "Total-points"
  keys C-F5
  wait_in_file "$1" "$2"
  keys Escape
  wait_in_file "$1" "$3"
  keys F10
  wait_for "Leave the log of this band"
  keys 1
  wait_for "Main menu"
  keys F10
  wait_for "mirvak ended: 0"
  tmux -S "$sock" kill-session -t "$session"
}

# UDP: one datagram per payload, each written by the listener as a line.
received=$work/udp.txt
: > "$received"
perl -MIO::Socket::INET -e '
  my $s = IO::Socket::INET->new(LocalAddr => "127.0.0.1", LocalPort => 0, Proto => "udp") or die;
  open(my $p, ">", $ARGV[0]) or die; print $p $s->sockport; close $p;
  open(my $out, ">>", $ARGV[1]) or die; $out->autoflush(1);
  while (defined $s->recv(my $d, 1024)) { print $out "$d\n"; }' "$work/udp.port" "$received" &
helpers+=($!)
for i in $(seq 1 100); do [ -s "$work/udp.port" ] && break; sleep 0.1; done
keyer_setup "udp:127.0.0.1:$(cat "$work/udp.port")"
send_message_and_stop "$received" '{$MirvakWVK;1;1;CQ TEST OK1KHL;120;0}' '{$MirvakWVK;1;8}'
expected='{$MirvakWVK;1;1;CQ TEST OK1KHL;120;0}
{$MirvakWVK;1;8}'
[ "$(cat "$received")" = "$expected" ] || fail "the datagrams were: $(cat "$received")"

# cwdaemon: the speed as words per minute (120 LPM is 24 WPM), then the text;
# Esc stops the message and takes PTT off.
port=$(free_port)
"$cwdaemon" -n -x n -d null -p "$port" -y i -f stderr > /dev/null 2> "$work/cwdaemon.log" &
helpers+=($!)
hex=$(printf ':%04X ' "$port")
for i in $(seq 1 100); do grep -qF "$hex" /proc/net/udp && break; sleep 0.1; done
keyer_setup "cwdaemon:127.0.0.1:$port"
send_message_and_stop "$work/cwdaemon.log" 'request: "CQ TEST OK1KHL"' 'requested PTT state: "0"'
log=$(grep -E 'requested morse speed|request: "|requested PTT state' "$work/cwdaemon.log")
expected='cwdaemon:II: escaped request: "<ESC>224"
cwdaemon:II: requested morse speed [wpm]: "24"
cwdaemon:II: request: "CQ TEST OK1KHL"
cwdaemon:II: escaped request: "<ESC>4"
cwdaemon:II: escaped request: "<ESC>a0"
cwdaemon:II: requested PTT state: "0"'
[ "$log" = "$expected" ] || fail "cwdaemon took: $log"
echo "keyer link smoke: Ctrl+F5 and Esc reached a UDP listener and cwdaemon"
